# The assets that the programs read at run time, in build/PRESET/assets: the source assets copied as they are, and
# the clips rendered from the ABC scores. Programs find this folder next to their bin folder.

set(VELMORA_ASSETS_OUT ${PROJECT_BINARY_DIR}/assets)

file(GLOB_RECURSE velmora_asset_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)
list(FILTER velmora_asset_files EXCLUDE REGEX "\\.(abc|lvl)$")
set(velmora_asset_outputs)
foreach(file ${velmora_asset_files})
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR}/assets ${file})
    set(output ${VELMORA_ASSETS_OUT}/${relative})
    add_custom_command(OUTPUT ${output} COMMAND ${CMAKE_COMMAND} -E copy_if_different ${file} ${output}
        DEPENDS ${file} VERBATIM)
    list(APPEND velmora_asset_outputs ${output})
endforeach()

file(GLOB_RECURSE velmora_scores CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/scores/*.abc)
foreach(score ${velmora_scores})
    get_filename_component(name ${score} NAME_WE)
    set(output ${VELMORA_ASSETS_OUT}/sound/${name}.ogg)
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${VELMORA_ASSETS_OUT}/sound
        COMMAND ${PROJECT_SOURCE_DIR}/scripts/render-score ${score} ${output}
        DEPENDS ${score} ${PROJECT_SOURCE_DIR}/scripts/render-score
        COMMENT "Rendering the score ${name}" VERBATIM)
    list(APPEND velmora_asset_outputs ${output})
endforeach()

# Level sources: assets/levels/levelN.lvl becomes Map/Map N.json, levelN_troll.lvl Map/Map N_troll.json.
file(GLOB velmora_levels CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/levels/level*.lvl)
foreach(level ${velmora_levels})
    get_filename_component(name ${level} NAME_WE)
    string(REGEX REPLACE "^level0*" "" name ${name})
    set(output "${VELMORA_ASSETS_OUT}/Map/Map ${name}.json")
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${VELMORA_ASSETS_OUT}/Map
        COMMAND levelc ${level} ${output}
        DEPENDS ${level} levelc
        COMMENT "Compiling the level ${name}" VERBATIM)
    list(APPEND velmora_asset_outputs ${output})
endforeach()

add_custom_target(velmora_assets ALL DEPENDS ${velmora_asset_outputs})
