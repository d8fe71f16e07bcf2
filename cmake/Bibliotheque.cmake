# Each folder of src/ is a library that links only what lies below it, so a
# window folder cannot reach another one, and the link step refuses a cycle:
#   calendrier <- noyau <- plateforme <- personnes, courbes, affinites, annorama, rappels <- application
#   plateforme <- synchro <- application
# scripts/check-layers.sh checks the same order on the includes.

# Where the program, its modules and its help files are put, side by side: the
# program finds its modules and its help beside itself.
set(CYC_SORTIE ${PROJECT_BINARY_DIR}/src)

# cyc_bibliotheque(NAME [SUBFOLDERS] [EXCEPT files...] LINKS ...): the sources
# of the calling folder (and of its subfolders with SUBFOLDERS) but EXCEPT as
# one static library; every header is included from src/, as "folder/File.h".
function(cyc_bibliotheque name)
    cmake_parse_arguments(ARG "SUBFOLDERS" "" "LINKS;EXCEPT" ${ARGN})
    set(motifs ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    if(ARG_SUBFOLDERS)
        list(APPEND motifs ${CMAKE_CURRENT_SOURCE_DIR}/*/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*/*.h)
    endif()
    file(GLOB sources CONFIGURE_DEPENDS ${motifs})
    foreach(exclu ${ARG_EXCEPT})
        list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${exclu})
    endforeach()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_LINKS})
endfunction()

# A module the program opens at run time (printing, network): built beside the
# program, hardened as Debian builds programs.
function(cyc_module name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
    add_library(${name} MODULE ${ARG_SOURCES})
    set_target_properties(${name} PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${CYC_SORTIE})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PRIVATE ${ARG_LINKS})
    target_link_options(${name} PRIVATE -Wl,-z,relro -Wl,-z,now)
endfunction()

# The installation's folders; the platform finds the modules from the program's.
include(GNUInstallDirs)
set(CYC_DOSSIER_MODULES ${CMAKE_INSTALL_LIBDIR}/cyclorelle)
# The languages other than French (the language of the sources): their
# catalogues, help files and manual pages.
set(CYC_LANGUES en de es it)
