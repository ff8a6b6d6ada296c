# Renders every score and recipe of assets/sound into assets_sound beside the program.
file(GLOB sound_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/sound/*.abc
                                          ${PROJECT_SOURCE_DIR}/assets/sound/*.sox)
set(bake_sound ${PROJECT_SOURCE_DIR}/tools/bake/bake-sound)
set(sounds)
foreach(source IN LISTS sound_sources)
    cmake_path(GET source STEM id)
    set(sound ${BRAKKO_ASSET_DIR}/assets_sound/${id}.wav)
    add_custom_command(
        OUTPUT ${sound}
        COMMAND ${bake_sound} ${source} ${sound}
        DEPENDS ${bake_sound} ${source} ${PROJECT_SOURCE_DIR}/assets/sound/drums.abh
        COMMENT "Rendering ${id}"
        VERBATIM)
    list(APPEND sounds ${sound})
endforeach()
