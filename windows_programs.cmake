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

if(SF36_WINDOWS_READSTAT)
  set(SF36_SCORE_DESCRIPTION "SF-36 scoring of CSV, SPSS and Stata files")
else()
  set(SF36_SCORE_DESCRIPTION "SF-36 scoring of CSV files")
endif()
sf36_version_resource(sf36-score sf36-score "${SF36_SCORE_DESCRIPTION}")

# The icon, from the window's XPM by the same exporter as the Debian
# package's, built for this machine.
set(icon_export ${CMAKE_BINARY_DIR}/host/icon-export)
add_custom_command(OUTPUT ${icon_export}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/host
  COMMAND ${SF36_PROGRAM_G__} -std=c++20 -O1 -I${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/packaging/icon_export.cpp
          ${PROJECT_SOURCE_DIR}/app/icon.cpp ${PROJECT_SOURCE_DIR}/toolkit/xpm_pixels.cpp -lz -o ${icon_export}
  DEPENDS ${PROJECT_SOURCE_DIR}/packaging/icon_export.cpp ${PROJECT_SOURCE_DIR}/app/icon.cpp
          ${PROJECT_SOURCE_DIR}/toolkit/xpm_pixels.cpp ${PROJECT_SOURCE_DIR}/toolkit/xpm_pixels.h VERBATIM)
set(SF36_ICO ${CMAKE_BINARY_DIR}/icon/sf36.ico)
add_custom_command(OUTPUT ${SF36_ICO}
  COMMAND ${icon_export} ${CMAKE_BINARY_DIR}/icon sf36
  DEPENDS ${icon_export} VERBATIM)
set(SF36_MANIFEST ${CMAKE_BINARY_DIR}/sf36.manifest)
configure_file(packaging/windows/sf36.manifest ${SF36_MANIFEST} @ONLY)
configure_file(packaging/windows/sf36.rc.in ${CMAKE_BINARY_DIR}/sf36.rc @ONLY)
set_source_files_properties(${CMAKE_BINARY_DIR}/sf36.rc PROPERTIES OBJECT_DEPENDS "${SF36_ICO};${SF36_MANIFEST}")

# A window program: no console.
add_executable(sf36 WIN32 app/main.cpp ${CMAKE_BINARY_DIR}/sf36.rc)
target_link_libraries(sf36 PRIVATE sf36core)
sf36_version_resource(sf36 sf36 "Методика оценки Качества Жизни SF-36")

# Each program's link map tells which libraries went into it: the notices
# name every one.
foreach(program sf36 sf36-score)
  target_link_options(${program} PRIVATE -Wl,-Map=${CMAKE_BINARY_DIR}/${program}.map)
endforeach()
if(SF36_PACKAGING)
  include(packaging/windows/notices.cmake)
endif()

include(CTest)
if(BUILD_TESTING)
  add_subdirectory(tests/windows)
endif()
