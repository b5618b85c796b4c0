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

sumlace_layer(TestSupport Tests/Support PUBLIC Host GTest::gtest)

sumlace_tests(HostTests FOLDERS Tests/Host LINK TestSupport PkgConfig::Httplib PkgConfig::Sdl)
sumlace_tests(RulesTests FOLDERS Tests/MainGame/Game/Rules Tests/Tools LINK LevelGen SoundGen)
sumlace_tests(GameTests FOLDERS Tests/MainGame Tests/Platform Tests/App Tests/Fuzz EXCLUDE Tests/MainGame/Game/Rules
    LINK TestSupport Harness PkgConfig::Httplib PkgConfig::Zip SQLite::SQLite3)
add_dependencies(GameTests sumlace)
sumlace_tests(JourneyTests FOLDERS Tests/Journeys LINK TestSupport Playtest)
