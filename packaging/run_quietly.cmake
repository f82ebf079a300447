# run(OUT COMMAND...): OUT is what COMMAND printed, or empty where it failed;
# for the package scripts, which ask tools (objdump, ldd, dpkg-query) and
# go on without what one cannot tell.
function(run out)
  execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE said RESULT_VARIABLE status OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT status EQUAL 0)
    set(said "")
  endif()
  set(${out} "${said}" PARENT_SCOPE)
endfunction()
