# The Windows programs' own parts: version resources, and the tests that
# run them under Wine.
set(SF36_PUBLISHER "The sf36 developers")

function(sf36_version_resource target name description)
  set(SF36_RC_NAME ${name})
  set(SF36_RC_FILE ${name}.exe)
  set(SF36_RC_DESCRIPTION ${description})
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/version.rc.in ${CMAKE_BINARY_DIR}/${name}-version.rc @ONLY)
  target_sources(${target} PRIVATE ${CMAKE_BINARY_DIR}/${name}-version.rc)
endfunction()

sf36_version_resource(sf36-score sf36-score "SF-36 scoring of CSV files")
# CommandLineToArgvW
target_link_libraries(sf36batch PUBLIC shell32)

include(CTest)
if(BUILD_TESTING)
  add_subdirectory(tests/windows)
endif()
