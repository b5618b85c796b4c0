sumlace_layer(LevelGen Tools/levelgen PUBLIC Rules)
sumlace_program(levelgen Tools/levelgen/main.cpp LevelGen CLI11::CLI11)
# Unoptimised, making the levels would take minutes.
target_compile_options(Rules PRIVATE -O2)
target_compile_options(LevelGen PRIVATE -O2)
add_custom_target(Levels
    COMMAND ${CMAKE_COMMAND} -DLEVELGEN=$<TARGET_FILE:levelgen> -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
        -DGENERATED_DIR=${SUMLACE_GENERATED_DIR} -DLINK=${SUMLACE_ASSETS_DIR}/Level
        -P ${PROJECT_SOURCE_DIR}/cmake/GenerateLevels.cmake
    DEPENDS levelgen
    COMMENT "Checking that the levels are made"
    USES_TERMINAL)
add_dependencies(GeneratedAssets Levels)

sumlace_layer(SoundGen Tools/soundgen PUBLIC HostBase)
sumlace_program(soundgen Tools/soundgen/main.cpp SoundGen)
add_custom_command(OUTPUT Sounds.stamp
    COMMAND soundgen ${SUMLACE_ASSETS_DIR}/Sound
    COMMAND ${CMAKE_COMMAND} -E touch Sounds.stamp
    DEPENDS soundgen
    COMMENT "Making the sounds")
add_custom_target(Sounds DEPENDS Sounds.stamp)
add_dependencies(GeneratedAssets Sounds)

sumlace_layer(Playtest Tools/playtest PUBLIC App)
sumlace_program(playtest Tools/playtest/main.cpp Playtest CLI11::CLI11)
if(TARGET playtest)
    add_dependencies(playtest GeneratedAssets)
endif()

# These two watch the real program from outside, and need Xvfb and xdotool to run.
sumlace_layer(Harness Tools/harness PUBLIC Playtest)
sumlace_program(bench Tools/bench/*.cpp Harness benchmark::benchmark)
target_include_directories(bench PRIVATE ${PROJECT_SOURCE_DIR})
sumlace_program(killtest Tools/killtest/main.cpp Harness CLI11::CLI11)
add_dependencies(bench sumlace)
add_dependencies(killtest sumlace)
