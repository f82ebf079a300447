# THIRD-PARTY-NOTICES.txt, for the zip and the installer: made once both
# programs are linked, from their link maps, so that it names each library
# that went into them, at the version that did.
set(SF36_NOTICES ${CMAKE_BINARY_DIR}/THIRD-PARTY-NOTICES.txt)
set(built "libcsv=$<TARGET_FILE:csv>=libcsv" "mini-gmp=$<TARGET_FILE:gmp>=gmp")
if(SF36_WINDOWS_READSTAT)
  list(APPEND built "ReadStat=$<TARGET_FILE:readstat>=readstat")
endif()
string(JOIN "|" built ${built})
add_custom_command(OUTPUT ${SF36_NOTICES}
  COMMAND ${CMAKE_COMMAND} -DVERSION=${PROJECT_VERSION} -DBUILD=${CMAKE_BINARY_DIR}
          -DSOURCES=${SF36_WINDOWS_SOURCES} "-DBUILT=${built}" -DOUTPUT=${SF36_NOTICES}
          -P ${CMAKE_CURRENT_LIST_DIR}/third_party_notices.cmake
  DEPENDS sf36 sf36-score ${CMAKE_CURRENT_LIST_DIR}/third_party_notices.cmake
          ${CMAKE_CURRENT_LIST_DIR}/../run_quietly.cmake VERBATIM)
add_custom_target(notices ALL DEPENDS ${SF36_NOTICES})
