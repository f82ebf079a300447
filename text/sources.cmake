# Text as files hold it: UTF-8, Windows-1251, UTF-16, names and cells compared.
set(SF36_TEXT_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/message.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mo_catalogue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_encoding.cpp
  ${CMAKE_CURRENT_LIST_DIR}/utf16.cpp
)
# Windows' wide strings, whose wchar_t is a UTF-16 unit.
if(WIN32)
  list(APPEND SF36_TEXT_SOURCES ${CMAKE_CURRENT_LIST_DIR}/utf16_windows.cpp)
endif()
