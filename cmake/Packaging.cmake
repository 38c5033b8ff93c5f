# What ties Cantorelle into a Linux desktop (desktop entry, MIME type, icons in the
# hicolor sizes, AppStream metainfo, manual pages) and the Debian package made from
# the installed tree with `cpack -G DEB`.

set(CANTORELLE_APPSTREAM_ID example.zelvo_software.Cantorelle)
set(CANTORELLE_METAINFO ${PROJECT_SOURCE_DIR}/data/${CANTORELLE_APPSTREAM_ID}.metainfo.xml)

# Icons: PNGs in the hicolor sizes, rendered at build time from the one SVG so that
# they never drift from it; the SVG itself goes to the scalable folder.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(CANTORELLE_ICON_SIZES 16 22 24 32 48 64 128 256)
set(icon_svg ${PROJECT_SOURCE_DIR}/data/icons/cantorelle.svg)
set(icon_pngs)
foreach(size IN LISTS CANTORELLE_ICON_SIZES)
    set(png ${CMAKE_BINARY_DIR}/icons/hicolor/${size}x${size}/apps/cantorelle.png)
    add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/hicolor/${size}x${size}/apps
        COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --keep-aspect-ratio
                --output ${png} ${icon_svg}
        DEPENDS ${icon_svg}
        COMMENT "Rendering the ${size}x${size} icon" VERBATIM)
    list(APPEND icon_pngs ${png})
endforeach()
add_custom_target(cantorelle_icons ALL DEPENDS ${icon_pngs})

# Manual pages: cantorelle-cli's is written from the built program's own help (its
# verb list and each verb's usage), so it always says what the program does; the
# desktop program's is a short fixed text. Both are installed gzipped.
set(man_dir ${CMAKE_BINARY_DIR}/man)
add_custom_command(OUTPUT ${man_dir}/cantorelle-cli.1 ${man_dir}/cantorelle-cli.1.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${man_dir}
    COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/cli-manpage.sh $<TARGET_FILE:cantorelle-cli>
            ${PROJECT_VERSION} ${man_dir}/cantorelle-cli.1
    COMMAND gzip -9 -n -k -f ${man_dir}/cantorelle-cli.1
    DEPENDS cantorelle-cli ${PROJECT_SOURCE_DIR}/scripts/cli-manpage.sh
    COMMENT "Writing the manual page of cantorelle-cli from its help" VERBATIM)
add_custom_command(OUTPUT ${man_dir}/cantorelle.1.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${man_dir}
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/data/man/cantorelle.1 ${man_dir}/cantorelle.1
    COMMAND gzip -9 -n -f ${man_dir}/cantorelle.1
    DEPENDS ${PROJECT_SOURCE_DIR}/data/man/cantorelle.1 VERBATIM)
add_custom_target(cantorelle_man ALL
    DEPENDS ${man_dir}/cantorelle-cli.1.gz ${man_dir}/cantorelle.1.gz)

install(FILES ${PROJECT_SOURCE_DIR}/data/cantorelle.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/data/mime/cantorelle.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size IN LISTS CANTORELLE_ICON_SIZES)
    install(FILES ${CMAKE_BINARY_DIR}/icons/hicolor/${size}x${size}/apps/cantorelle.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${CANTORELLE_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${man_dir}/cantorelle-cli.1.gz ${man_dir}/cantorelle.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The package's copyright statement, where Debian keeps one for every package.
install(FILES ${PROJECT_SOURCE_DIR}/data/doc/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/cantorelle)

# The Debian package. Its Depends are the shared libraries the programs link
# (found by dpkg-shlibdeps) plus what they load or use at run time: Qt's platform
# plugins (xcb and offscreen), its SVG plugins (every icon is an SVG) and the
# Liberation fonts that stand in metric for metric for the song sheets' fonts.
# The desktop's MIME, menu and icon caches are refreshed by the triggers of
# shared-mime-info, desktop-file-utils and the icon theme, so the package needs no
# scripts of its own.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME cantorelle)
set(CPACK_PACKAGE_VENDOR "Zelvo Software")
set(CPACK_PACKAGE_CONTACT "Zelvo Software <support@zelvo-software.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "songbook editor: song sheets with chords above the words")
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Cantorelle makes songbooks: collections of song sheets on which the chord"
    "names stand above the words. Songs are edited in their own windows, chords"
    "picked from a grid and dropped on the syllables; books print as song sheets,"
    "overheads, an index and a table of contents, or as one PDF."
    ""
    "The batch tool cantorelle-cli does the same work on whole books from the"
    "command line.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.zelvo-software.example/cantorelle")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, libqt6svg6, qt6-qpa-plugins")
# Wayland sessions without X need Qt's Wayland plugin; links to the web site and
# mail open through xdg-open; Qt's own texts (standard buttons, file dialogs) in the
# user's language come from qt6-translations-l10n.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, xdg-utils, qt6-translations-l10n")
include(CPack)
