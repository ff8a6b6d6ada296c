# Two ways to install the same files. `cmake --install` gives one folder that runs wherever it is moved: the
# program finds its assets and fonts beside itself. The component "package", which only CPack installs, puts
# them where a Debian system keeps a game's files, and the program finds them at ../share/games/brakko.
set(BRAKKO_ASSET_FOLDERS assets_dailylogin assets_icon assets_intro assets_level assets_loading assets_menu
                         assets_sound assets_title)
set(sound_font_licence /usr/share/doc/musescore-general-soundfont-small/copyright)
set(package_folder ${PROJECT_SOURCE_DIR}/package)

install(TARGETS brakko DESTINATION .)
foreach(folder fonts ${BRAKKO_ASSET_FOLDERS})
    install(DIRECTORY ${BRAKKO_ASSET_DIR}/${folder} DESTINATION .)
endforeach()
install(FILES ${sound_font_licence} DESTINATION assets_sound RENAME LICENSE-sound-font.txt)

set(data share/games/brakko)
set(doc share/doc/brakko)
install(TARGETS brakko DESTINATION games COMPONENT package EXCLUDE_FROM_ALL)
# Stripped as Debian strips its own programs, of the compilers' notes too.
install(CODE "execute_process(COMMAND ${CMAKE_STRIP} --remove-section=.comment --remove-section=.note
                              \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/games/brakko\" COMMAND_ERROR_IS_FATAL ANY)"
        COMPONENT package EXCLUDE_FROM_ALL)
foreach(folder ${BRAKKO_ASSET_FOLDERS})
    install(DIRECTORY ${BRAKKO_ASSET_DIR}/${folder} DESTINATION ${data} COMPONENT package EXCLUDE_FROM_ALL)
endforeach()
# The fonts are those of the system's packages, linked to rather than copied.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
get_property(fonts GLOBAL PROPERTY BRAKKO_FONT_FILES)
set(link_fonts "set(fonts \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${data}/fonts)\nfile(MAKE_DIRECTORY \${fonts})\n")
while(fonts)
    list(POP_FRONT fonts source name)
    cmake_path(RELATIVE_PATH source BASE_DIRECTORY ${CPACK_PACKAGING_INSTALL_PREFIX}/${data}/fonts)
    string(APPEND link_fonts "file(CREATE_LINK \"${source}\" \"\${fonts}/${name}\" SYMBOLIC)\n")
endwhile()
install(CODE "${link_fonts}" COMPONENT package EXCLUDE_FROM_ALL)
get_property(font_packages GLOBAL PROPERTY BRAKKO_FONT_PACKAGES)
string(REPLACE ";" ", " CPACK_DEBIAN_PACKAGE_DEPENDS "${font_packages}")
# SDL draws the dialog that says why the game cannot start in the X server's core fonts, which not every desktop
# has; without them the game still says it on stderr.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xfonts-base)
install(DIRECTORY ${BRAKKO_ASSET_DIR}/fonts/ DESTINATION ${doc} COMPONENT package EXCLUDE_FROM_ALL
        FILES_MATCHING PATTERN LICENSE-*)
install(FILES ${sound_font_licence} DESTINATION ${doc} RENAME LICENSE-sound-font.txt COMPONENT package
        EXCLUDE_FROM_ALL)
install(FILES ${package_folder}/copyright DESTINATION ${doc} COMPONENT package EXCLUDE_FROM_ALL)
install(FILES ${package_folder}/${BRAKKO_ID}.desktop DESTINATION share/applications COMPONENT package
        EXCLUDE_FROM_ALL)
install(FILES ${package_folder}/${BRAKKO_ID}.metainfo.xml DESTINATION share/metainfo COMPONENT package
        EXCLUDE_FROM_ALL)
foreach(pixels 16 24 32 48 64 128 256 512)
    install(FILES ${BRAKKO_ASSET_DIR}/assets_desktop/icon_${pixels}.png
            DESTINATION share/icons/hicolor/${pixels}x${pixels}/apps RENAME ${BRAKKO_ID}.png COMPONENT package
            EXCLUDE_FROM_ALL)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brakko)
set(CPACK_PACKAGE_VENDOR Lomaru)
# The maker has no public address for the package yet, which the reserved domain .invalid says.
set(CPACK_PACKAGE_CONTACT "Lomaru <brakko@lomaru.invalid>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CPACK_PACKAGE_CONTACT})
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)
set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};${PROJECT_NAME};package;/")
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(BRAKKO_PACKAGE_VERSION ${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE})
execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE CPACK_DEBIAN_PACKAGE_ARCHITECTURE
                OUTPUT_STRIP_TRAILING_WHITESPACE)
set(CPACK_DEBIAN_FILE_NAME ${CPACK_PACKAGE_NAME}_${BRAKKO_PACKAGE_VERSION}_${CPACK_DEBIAN_PACKAGE_ARCHITECTURE}.deb)
set(BRAKKO_PACKAGE_FILE ${CPACK_PACKAGE_DIRECTORY}/${CPACK_DEBIAN_FILE_NAME})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "endless runner: escape from the lab
Zu the rabbit, Vo the raccoon and Ka the cat have had enough of the lab. Jump,
drop and shoot your way through five stages to the surface, and spend the
chips you collect on heroes, costumes and power-ups. Played by touch screen or
mouse.")
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                                WORLD_READ WORLD_EXECUTE)

# Debian keeps the changes and the manual compressed, without a time stamp.
configure_file(${package_folder}/changelog.in ${PROJECT_BINARY_DIR}/package/changelog.Debian @ONLY)
set(compressed)
foreach(source ${PROJECT_BINARY_DIR}/package/changelog.Debian ${package_folder}/brakko.6)
    cmake_path(GET source FILENAME name)
    set(target ${PROJECT_BINARY_DIR}/package/${name}.gz)
    add_custom_command(OUTPUT ${target} COMMAND gzip -9nc ${source} > ${target} DEPENDS ${source} VERBATIM)
    list(APPEND compressed ${target})
endforeach()
add_custom_target(package_documents ALL DEPENDS ${compressed})
install(FILES ${PROJECT_BINARY_DIR}/package/changelog.Debian.gz DESTINATION ${doc} COMPONENT package
        EXCLUDE_FROM_ALL)
install(FILES ${PROJECT_BINARY_DIR}/package/brakko.6.gz DESTINATION share/man/man6 COMPONENT package
        EXCLUDE_FROM_ALL)

include(CPack)
