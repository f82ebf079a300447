# A program that the build, its packages or its tests run, looked for now:
# where it is missing the configuration stops at once, naming the Debian
# package that has it and the option that needs it, rather than the build
# failing later on a bare "No such file or directory".
#   sf36_require_program(NAME PACKAGE OPTION WHAT)
# sets SF36_PROGRAM_<NAME> (upper case, other than letters and digits as
# "_": SF36_PROGRAM_G__ for g++) to its path. OPTION is
# the -D option that turns off what needs it, or "" where nothing can.
function(sf36_require_program name package option what)
  string(TOUPPER "SF36_PROGRAM_${name}" var)
  string(REGEX REPLACE "[^A-Z0-9_]" "_" var "${var}")
  find_program(${var} ${name} DOC "${name}, for ${what} (Debian's ${package})")
  if(NOT ${var})
    set(way "apt-get install ${package}")
    if(option)
      string(APPEND way ", or configure with -D${option}=OFF")
    endif()
    message(FATAL_ERROR "${name} is not installed, and ${what} needs it: ${way}")
  endif()
endfunction()
