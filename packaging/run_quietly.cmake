# What the package scripts ask of tools (objdump, ldd, dpkg-query), going
# on without what one cannot tell.
# run(OUT COMMAND...): OUT is what COMMAND printed, or empty where it failed.
function(run out)
  execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE said RESULT_VARIABLE status OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT status EQUAL 0)
    set(said "")
  endif()
  set(${out} "${said}" PARENT_SCOPE)
endfunction()

# debian_package(OUT ARCH PATH): the Debian package that holds PATH (as
# dpkg knows it, with or without its /usr, merged or not) in OUT, and its
# ":architecture" where dpkg names one in ARCH; OUT empty where none does.
function(debian_package out arch path)
  run(found dpkg-query -S "${path}")
  if(NOT found)
    string(REGEX REPLACE "^/usr/" "/" bare "${path}")
    run(found dpkg-query -S "${bare}")
  endif()
  if(found MATCHES "^([^:, ]+)(:[^:]+)?: ")
    set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
    set(${arch} "${CMAKE_MATCH_2}" PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
    set(${arch} "" PARENT_SCOPE)
  endif()
endfunction()
