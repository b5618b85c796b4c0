# Programs read their resources from ../assets. The hand-made ones are linked there, so an edited layout or
# drawing shows at the next start without a build.
set(SUMLACE_ASSETS_DIR ${CMAKE_BINARY_DIR}/assets)
set(SUMLACE_GENERATED_DIR ${PROJECT_SOURCE_DIR}/build/generated CACHE PATH "Where generated levels are kept for all presets")

file(MAKE_DIRECTORY ${SUMLACE_ASSETS_DIR})
file(GLOB assets CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/Assets Assets/*)
foreach(asset IN LISTS assets)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/Assets/${asset} ${SUMLACE_ASSETS_DIR}/${asset} SYMBOLIC)
endforeach()

# Everything that a tool makes during the build hangs on this target.
add_custom_target(GeneratedAssets ALL)
if(TARGET sumlace)
    add_dependencies(sumlace GeneratedAssets)
endif()
