# Installation. A portable copy (`cmake --install` into a folder of one's own)
# and the Debian package have the same tree: the executable in bin, its help
# file in share/cyclorelle, where the program looks when the file is not
# beside it; the menu entry, the icon, the software-centre description and
# the manual pages in English and French.
install(TARGETS cyclorelle RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS cyclorelle-impression LIBRARY DESTINATION ${CYC_DOSSIER_MODULES})
install(TARGETS cyclorelle-sync LIBRARY DESTINATION ${CYC_DOSSIER_MODULES})
install(FILES ${CYC_FICHIER_AIDE} ${CYC_FICHIERS_AIDE_LANGUES} DESTINATION ${CMAKE_INSTALL_DATADIR}/cyclorelle)
set(CYC_ID fr.cyclorelle.Cyclorelle)
install(FILES ${PROJECT_SOURCE_DIR}/resources/${CYC_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/images/cyclorelle.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
configure_file(${PROJECT_SOURCE_DIR}/resources/${CYC_ID}.metainfo.xml.in
               ${CYC_SORTIE}/${CYC_ID}.metainfo.xml @ONLY)
install(FILES ${CYC_SORTIE}/${CYC_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# Manual pages and the Debian changelog are installed compressed, as Debian
# policy asks; -n keeps the archive the same from one build to the next.
configure_file(${PROJECT_SOURCE_DIR}/resources/debian/changelog.in ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog
               @ONLY)
set(CYC_COMPRESSES)
function(cyc_compresse source sortie)
    set(gz ${CMAKE_CURRENT_BINARY_DIR}/installe/${sortie}.gz)
    get_filename_component(dossier ${gz} DIRECTORY)
    add_custom_command(OUTPUT ${gz}
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${dossier}
                       COMMAND gzip -9n -c ${source} > ${gz}
                       DEPENDS ${source})
    set(CYC_COMPRESSES ${CYC_COMPRESSES} ${gz} PARENT_SCOPE)
endfunction()
cyc_compresse(${PROJECT_SOURCE_DIR}/resources/man/cyclorelle.1 man/cyclorelle.1)
cyc_compresse(${PROJECT_SOURCE_DIR}/resources/man/fr/cyclorelle.1 man/fr/cyclorelle.1)
# The manual page of each other language that has one.
set(CYC_MANUELS_LANGUES)
foreach(code ${CYC_LANGUES})
    if(EXISTS ${PROJECT_SOURCE_DIR}/resources/man/${code}/cyclorelle.1)
        cyc_compresse(${PROJECT_SOURCE_DIR}/resources/man/${code}/cyclorelle.1 man/${code}/cyclorelle.1)
        list(APPEND CYC_MANUELS_LANGUES ${code})
    endif()
endforeach()
cyc_compresse(${CMAKE_CURRENT_BINARY_DIR}/debian/changelog debian/changelog)
add_custom_target(compresses ALL DEPENDS ${CYC_COMPRESSES})
set(dossier ${CMAKE_CURRENT_BINARY_DIR}/installe)
install(FILES ${dossier}/man/cyclorelle.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${dossier}/man/fr/cyclorelle.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/fr/man1)
foreach(code ${CYC_MANUELS_LANGUES})
    install(FILES ${dossier}/man/${code}/cyclorelle.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/${code}/man1)
endforeach()
install(FILES ${dossier}/debian/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/cyclorelle RENAME changelog.Debian.gz)
install(FILES ${PROJECT_SOURCE_DIR}/resources/debian/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/cyclorelle)
