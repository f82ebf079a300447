# The template of sf36-score's messages, from every source of the folders
# it is built from: the English of each Tr(...), Message(...) and
# Marked(...) (text/message.h, platform/messages.h).
#   cmake -DXGETTEXT=... -DSOURCE=... -DPOT=... -P messages_pot.cmake
file(GLOB_RECURSE sources RELATIVE ${SOURCE}
  ${SOURCE}/batch/*.cpp ${SOURCE}/change/*.cpp ${SOURCE}/csv/*.cpp ${SOURCE}/header/*.cpp ${SOURCE}/platform/*.cpp
  ${SOURCE}/report/*.cpp ${SOURCE}/scoring/*.cpp ${SOURCE}/text/*.cpp
  ${SOURCE}/batch/*.h ${SOURCE}/change/*.h ${SOURCE}/csv/*.h ${SOURCE}/header/*.h ${SOURCE}/platform/*.h
  ${SOURCE}/report/*.h ${SOURCE}/scoring/*.h ${SOURCE}/text/*.h)
list(SORT sources)
get_filename_component(folder ${POT} DIRECTORY)
file(MAKE_DIRECTORY ${folder})
execute_process(
  COMMAND ${XGETTEXT} --language=C++ --from-code=UTF-8 --keyword=Tr --keyword=Message --keyword=Marked
          --add-location=file --sort-by-file --package-name=sf36-score --msgid-bugs-address= --width=100
          -o ${POT} ${sources}
  WORKING_DIRECTORY ${SOURCE} RESULT_VARIABLE result ERROR_VARIABLE errors)
# xgettext's one warning, of the address left empty, is no failure.
if(NOT result EQUAL 0)
  message(FATAL_ERROR "xgettext failed: ${errors}")
endif()
