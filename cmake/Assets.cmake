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

# Level sources: assets/levels/levelN.lvl becomes Map/Map N.json, and levelN_troll.lvl Map/Map N_troll.json; a level
# without a troll source gives its troll variant from its own `troll:` lines. The chunks of the random levels,
# assets/levels/stages/Stage_N.lvl, give Stages/Stage_N.json and Stages/Stage_N_troll.json; the chunks that serve
# both modes (StageStart, Stage_49, StageFinish) give one map each.
function(velmora_level source output)
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${VELMORA_ASSETS_OUT}/Map ${VELMORA_ASSETS_OUT}/Stages
        COMMAND levelc ${ARGN} ${source} ${output}
        DEPENDS ${source} levelc
        COMMENT "Compiling ${output}" VERBATIM)
    set(velmora_asset_outputs ${velmora_asset_outputs} ${output} PARENT_SCOPE)
endfunction()

file(GLOB velmora_levels CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/levels/level*.lvl)
foreach(level ${velmora_levels})
    get_filename_component(name ${level} NAME_WE)
    string(REGEX REPLACE "^level0*" "" name ${name})
    velmora_level(${level} "${VELMORA_ASSETS_OUT}/Map/Map ${name}.json")
    if(NOT name MATCHES "_troll$" AND NOT EXISTS ${PROJECT_SOURCE_DIR}/assets/levels/level${name}_troll.lvl)
        velmora_level(${level} "${VELMORA_ASSETS_OUT}/Map/Map ${name}_troll.json" --troll)
    endif()
endforeach()

file(GLOB velmora_stages CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/levels/stages/*.lvl)
foreach(stage ${velmora_stages})
    get_filename_component(name ${stage} NAME_WE)
    velmora_level(${stage} "${VELMORA_ASSETS_OUT}/Stages/${name}.json")
    if(name MATCHES "^Stage_[0-9]+$" AND NOT name STREQUAL "Stage_49")
        velmora_level(${stage} "${VELMORA_ASSETS_OUT}/Stages/${name}_troll.json" --troll)
    endif()
endforeach()

add_custom_target(velmora_assets ALL DEPENDS ${velmora_asset_outputs})
