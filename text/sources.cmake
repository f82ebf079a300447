# Text as files hold it: UTF-8, Windows-1251, names and cells compared.
set(SF36_TEXT_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_encoding.cpp
)
