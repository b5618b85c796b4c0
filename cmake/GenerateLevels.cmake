# Run as a script during the build, with LEVELGEN, SOURCE_DIR, GENERATED_DIR and LINK set.
#
# The levels depend on nothing but the sources of the generator and the rules. They are kept under the hash of those,
# so presets and checkouts share one run, and relinking the generator alone doesn't start another.
file(GLOB sources ${SOURCE_DIR}/Tools/levelgen/* ${SOURCE_DIR}/MainGame/Game/Rules/*)
set(hashes "")
foreach(source IN LISTS sources)
    file(MD5 ${source} hash)
    string(APPEND hashes ${hash})
endforeach()
string(MD5 hash ${hashes})
set(levels ${GENERATED_DIR}/levels-${hash})

file(MAKE_DIRECTORY ${GENERATED_DIR})
file(LOCK ${levels}.lock)
if(NOT EXISTS ${levels}/complete)
    execute_process(COMMAND ${LEVELGEN} --output ${levels} COMMAND_ERROR_IS_FATAL ANY)
    file(TOUCH ${levels}/complete)
endif()
file(CREATE_LINK ${levels} ${LINK} SYMBOLIC)
