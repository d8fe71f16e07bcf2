# Writes the program's list of exported symbols (ld's --dynamic-list): the
# symbols of the program's own namespace that its modules leave undefined, and
# take from the program when they are opened.
#   cmake -DNM=nm -DMODULES="a.so;b.so" -DSORTIE=list -P SymbolesModules.cmake
set(symboles)
foreach(module ${MODULES})
    execute_process(COMMAND ${NM} -D --undefined-only --format=just-symbols ${module}
                    OUTPUT_VARIABLE sortie RESULT_VARIABLE statut)
    if(NOT statut EQUAL 0)
        message(FATAL_ERROR "${NM} ${module} : ${statut}")
    endif()
    string(REPLACE "\n" ";" lignes "${sortie}")
    foreach(symbole ${lignes})
        # Mangled names of the namespace cyc (functions, methods, vtables, type info).
        if(symbole MATCHES "3cyc")
            string(REGEX REPLACE "@.*$" "" symbole "${symbole}")
            list(APPEND symboles "${symbole}")
        endif()
    endforeach()
endforeach()
list(REMOVE_DUPLICATES symboles)
list(SORT symboles)
set(contenu "{\n")
foreach(symbole ${symboles})
    string(APPEND contenu "    ${symbole};\n")
endforeach()
string(APPEND contenu "};\n")
# Rewritten only when it changes, so that the program is linked again only then.
file(CONFIGURE OUTPUT ${SORTIE} CONTENT "${contenu}" @ONLY)
