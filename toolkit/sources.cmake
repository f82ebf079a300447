# The window's toolkit: one API, and each system's backend beneath it.
set(SF36_TOOLKIT_SOURCES)
foreach(name application clicks control edit form radio_group)
  list(APPEND SF36_TOOLKIT_SOURCES ${CMAKE_CURRENT_LIST_DIR}/${name}.cpp)
endforeach()
if(WIN32)
  foreach(name answer_accessible application button control edit form group_box label memo native radio_group)
    list(APPEND SF36_TOOLKIT_SOURCES ${CMAKE_CURRENT_LIST_DIR}/win32/${name}.cpp)
  endforeach()
else()
  # The window's icon is decoded here: Qt's own XPM reader takes ten times the instructions.
  list(APPEND SF36_TOOLKIT_SOURCES ${CMAKE_CURRENT_LIST_DIR}/xpm_pixels.cpp)
  foreach(name answer_button application button control edit form group_box label memo qt_text radio_group
               radio_group_widget)
    list(APPEND SF36_TOOLKIT_SOURCES ${CMAKE_CURRENT_LIST_DIR}/qt/${name}.cpp)
  endforeach()
endif()
