# Copies the system's font files, and their licences, into fonts/ beside the program. The package links to the
# files instead and depends on their packages, which BRAKKO_FONT_PACKAGES and BRAKKO_FONT_FILES list.
function(brakko_add_font package)
    set_property(GLOBAL APPEND PROPERTY BRAKKO_FONT_PACKAGES ${package})
    set(pairs ${ARGN} /usr/share/doc/${package}/copyright LICENSE-${package}.txt)
    while(pairs)
        list(POP_FRONT pairs source name)
        if(NOT EXISTS ${source})
            message(FATAL_ERROR "${source} is missing: install ${package}")
        endif()
        configure_file(${source} ${PROJECT_BINARY_DIR}/fonts/${name} COPYONLY)
        if(NOT name MATCHES "^LICENSE-")
            set_property(GLOBAL APPEND PROPERTY BRAKKO_FONT_FILES "${source}" ${name})
        endif()
    endwhile()
endfunction()

brakko_add_font(fonts-play
    /usr/share/fonts/truetype/play/Play-Regular.ttf Play-Regular.ttf
    /usr/share/fonts/truetype/play/Play-Bold.ttf Play-Bold.ttf)
brakko_add_font(fonts-millimetre
    "/usr/share/fonts/opentype/millimetre/millimetreA Bold 01.otf" Millimetre-Bold.otf)
brakko_add_font(fonts-open-sans
    /usr/share/fonts/truetype/open-sans/OpenSans-Regular.ttf OpenSans-Regular.ttf
    /usr/share/fonts/truetype/open-sans/OpenSans-Bold.ttf OpenSans-Bold.ttf)
