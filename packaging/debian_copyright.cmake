# cmake -DCOPYRIGHT=... -DPROGRAM=... -DINSTALLED=... -DOUTPUT=... -P debian_copyright.cmake
# Writes OUTPUT, the package's copyright file: COPYRIGHT with a comment
# naming each shared library that PROGRAM (installed as INSTALLED) links,
# by the Debian package it comes from, whose own copyright file tells its
# licence: the package depends on each of them.
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/run_quietly.cmake)

run(dynamic objdump -p ${PROGRAM})
string(REGEX MATCHALL "NEEDED +[^\n]+" needed "${dynamic}")
run(resolved ldd ${PROGRAM})
if(NOT needed OR NOT resolved)
  message(FATAL_ERROR "objdump -p or ldd tells nothing of ${PROGRAM}'s libraries")
endif()
set(lines)
foreach(entry ${needed})
  string(REGEX REPLACE "^NEEDED +" "" soname "${entry}")
  string(STRIP "${soname}" soname)
  string(REPLACE "+" "\\+" pattern "${soname}")
  if(NOT resolved MATCHES "${pattern} => ([^ ]+)")
    message(FATAL_ERROR "ldd does not find ${soname}, which ${PROGRAM} needs")
  endif()
  get_filename_component(path "${CMAKE_MATCH_1}" REALPATH)
  debian_package(package arch "${path}")
  if(NOT package)
    message(FATAL_ERROR "no Debian package holds ${path} (${soname})")
  endif()
  # Of this architecture alone, where another's is installed too.
  run(fields dpkg-query -W "-f=\${Version} (source package \${source:Package} \${source:Version})"
      ${package}${arch})
  list(APPEND lines " ${soname}: ${package} ${fields}, /usr/share/doc/${package}/copyright")
endforeach()
list(JOIN lines "\n" lines)

file(READ ${COPYRIGHT} text)
string(FIND "${text}" "\n\n" end)
string(SUBSTRING "${text}" 0 ${end} header)
string(SUBSTRING "${text}" ${end} -1 rest)
file(WRITE ${OUTPUT} "${header}
Comment: ${INSTALLED} links these shared libraries, each from a Debian
 package that this one depends on, under the licence that package's
 copyright file gives:
${lines}${rest}")
