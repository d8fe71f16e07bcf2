# The help file: the French topic pages of help/ packed into one file that lies
# beside the executable and bears its name.
file(GLOB CYC_AIDE CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/help/*.html)
set(CYC_AIDE_QRC "<!DOCTYPE RCC><RCC version=\"1.0\"><qresource prefix=\"/\">\n")
foreach(page ${CYC_AIDE})
    get_filename_component(nom ${page} NAME)
    string(APPEND CYC_AIDE_QRC "<file alias=\"${nom}\">${page}</file>\n")
endforeach()
string(APPEND CYC_AIDE_QRC "</qresource></RCC>\n")
file(CONFIGURE OUTPUT ${CYC_SORTIE}/aide.qrc CONTENT "${CYC_AIDE_QRC}")
set(CYC_FICHIER_AIDE ${CYC_SORTIE}/cyclorelle.HLP)
add_custom_command(OUTPUT ${CYC_FICHIER_AIDE}
                   COMMAND Qt6::rcc --binary ${CYC_SORTIE}/aide.qrc -o ${CYC_FICHIER_AIDE}
                   DEPENDS ${CYC_AIDE} ${CYC_SORTIE}/aide.qrc
                   COMMENT "Fichier d'aide cyclorelle.HLP")
# The pages of another language, in help/<code>/ under the same names, make a
# help file of their own beside the French one ("cyclorelle-en.HLP"); the
# viewer opens the one of the language in use, the French one when there is
# none. The folders are looked for at every build.
file(GLOB CYC_DOSSIERS_AIDE LIST_DIRECTORIES true CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/help/*)
set(CYC_FICHIERS_AIDE_LANGUES)
foreach(dossier ${CYC_DOSSIERS_AIDE})
    get_filename_component(code ${dossier} NAME)
    if(NOT IS_DIRECTORY ${dossier} OR NOT code IN_LIST CYC_LANGUES)
        continue()
    endif()
    file(GLOB pages CONFIGURE_DEPENDS ${dossier}/*.html)
    set(qrc "<!DOCTYPE RCC><RCC version=\"1.0\"><qresource prefix=\"/\">\n")
    foreach(page ${pages})
        get_filename_component(nom ${page} NAME)
        string(APPEND qrc "<file alias=\"${nom}\">${page}</file>\n")
    endforeach()
    string(APPEND qrc "</qresource></RCC>\n")
    file(CONFIGURE OUTPUT ${CYC_SORTIE}/aide-${code}.qrc CONTENT "${qrc}")
    set(fichier ${CYC_SORTIE}/cyclorelle-${code}.HLP)
    add_custom_command(OUTPUT ${fichier}
                       COMMAND Qt6::rcc --binary ${CYC_SORTIE}/aide-${code}.qrc -o ${fichier}
                       DEPENDS ${pages} ${CYC_SORTIE}/aide-${code}.qrc
                       COMMENT "Fichier d'aide cyclorelle-${code}.HLP")
    list(APPEND CYC_FICHIERS_AIDE_LANGUES ${fichier})
endforeach()
add_custom_target(aide ALL DEPENDS ${CYC_FICHIER_AIDE} ${CYC_FICHIERS_AIDE_LANGUES})

set(CYC_FICHIER_AIDE ${CYC_FICHIER_AIDE} CACHE INTERNAL "The French help file, which the tests read")
