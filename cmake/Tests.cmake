enable_testing()
include(GoogleTest)

function(sumlace_tests name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;EXCLUDE;LINK" ${ARGN})
    sumlace_sources(sources ${ARG_FOLDERS} EXCLUDE ${ARG_EXCLUDE})
    if(sources)
        add_executable(${name} ${sources})
        target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
        sumlace_link(${name} ${ARG_LINK} GTest::gtest_main)
        add_dependencies(${name} GeneratedAssets)
        gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 900)
    endif()
endfunction()

file(CREATE_LINK ${PROJECT_SOURCE_DIR}/Tests/Fixtures ${CMAKE_BINARY_DIR}/fixtures SYMBOLIC)

sumlace_layer(TestSupport Tests/Support PUBLIC Host GTest::gtest PRIVATE SQLite::SQLite3)

sumlace_tests(HostTests FOLDERS Tests/Host LINK TestSupport PkgConfig::Httplib PkgConfig::Sdl PkgConfig::X11
    PkgConfig::Drawing OpenSSL::SSL)
sumlace_tests(RulesTests FOLDERS Tests/MainGame/Game/Rules Tests/Tools LINK LevelGen SoundGen)
sumlace_tests(GameTests FOLDERS Tests/MainGame Tests/Platform Tests/App Tests/Fuzz EXCLUDE Tests/MainGame/Game/Rules
    LINK TestSupport Harness PkgConfig::Httplib PkgConfig::Zip SQLite::SQLite3)
add_dependencies(GameTests sumlace)
sumlace_tests(JourneyTests FOLDERS Tests/Journeys LINK TestSupport Playtest)

# A few monkeys on every run, whose seeds take each side of the three choices in monkeys.sh: a new player and a
# veteran, online and offline, the product and the test build.
foreach(seed 0 3 5 6)
    add_test(NAME Monkey.Seed${seed}
        COMMAND bash ${PROJECT_SOURCE_DIR}/Tools/playtest/monkeys.sh $<TARGET_FILE:playtest> ${seed} ${seed} 500)
    set_tests_properties(Monkey.Seed${seed} PROPERTIES ENVIRONMENT JOBS=1 TIMEOUT 600)
endforeach()

# What the set-up scripts and the tools refuse before they install, build or measure anything.
add_test(NAME Scripts.Refusals
    COMMAND bash ${PROJECT_SOURCE_DIR}/Tests/Scripts/refusals.sh ${PROJECT_SOURCE_DIR} $<TARGET_FILE:bench>)
