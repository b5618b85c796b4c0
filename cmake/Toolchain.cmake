set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Records are filled by designated initialisers that leave the defaults out.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    # GCC 12 reports these falsely inside std::string and std::optional once it optimises.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
endif()

# The fuzzers of the readers of outside data (Tests/Fuzz, Tools/fuzz/run.sh). Everything is built with coverage and the
# sanitizers then, so it has a build folder of its own (the "fuzz" preset).
option(SUMLACE_FUZZ "Build the fuzzers; needs clang" OFF)
if(SUMLACE_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL Clang)
        message(FATAL_ERROR "The fuzzers need clang: configure with the fuzz preset")
    endif()
    set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
    add_compile_options(-fsanitize=fuzzer-no-link ${sanitizers} -fno-omit-frame-pointer)
    add_link_options(${sanitizers})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    # Debian's mold 1.10 may end the read-only-after-relocation region on a page that it never maps, and the program
    # then fails to load ("cannot apply additional memory protection after relocation"), depending only on how large
    # its sections come out. Starting each segment on a page of its own keeps the region whole.
    add_link_options(-fuse-ld=mold -Wl,-z,separate-loadable-segments)
endif()
add_link_options(-Wl,--as-needed)
