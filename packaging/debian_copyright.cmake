# cmake -DCOPYRIGHT=... -DPROGRAM=... -DINSTALLED=... [-DSTATIC=A|B...] -DOUTPUT=... -P debian_copyright.cmake
# Writes OUTPUT, the package's copyright file: COPYRIGHT with a comment
# naming each shared library that PROGRAM (installed as INSTALLED) links,
# by the Debian package it comes from, whose own copyright file tells its
# licence: the package depends on each of them. Each static library in
# STATIC, which PROGRAM holds whole, is named there too, and its package's
# notice for the library's own files follows, with the licences it names.
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/run_quietly.cmake)

run(dynamic objdump -p ${PROGRAM})
string(REGEX MATCHALL "NEEDED +[^\n]+" needed "${dynamic}")
run(resolved ldd ${PROGRAM})
if(NOT needed OR NOT resolved)
  message(FATAL_ERROR "objdump -p or ldd tells nothing of ${PROGRAM}'s libraries")
endif()
# The package that holds `path` (`name` in a refusal) and its version and
# source, of this architecture alone where another's is installed too.
function(held_by package fields path name)
  debian_package(found arch "${path}")
  if(NOT found)
    message(FATAL_ERROR "no Debian package holds ${path} (${name})")
  endif()
  run(told dpkg-query -W "-f=\${Version} (source package \${source:Package} \${source:Version})" ${found}${arch})
  set(${package} ${found} PARENT_SCOPE)
  set(${fields} "${told}" PARENT_SCOPE)
endfunction()

set(lines)
foreach(entry ${needed})
  string(REGEX REPLACE "^NEEDED +" "" soname "${entry}")
  string(STRIP "${soname}" soname)
  string(REPLACE "+" "\\+" pattern "${soname}")
  if(NOT resolved MATCHES "${pattern} => ([^ ]+)")
    message(FATAL_ERROR "ldd does not find ${soname}, which ${PROGRAM} needs")
  endif()
  get_filename_component(path "${CMAKE_MATCH_1}" REALPATH)
  held_by(package fields "${path}" "${soname}")
  list(APPEND lines " ${soname}: ${package} ${fields}, /usr/share/doc/${package}/copyright")
endforeach()
list(JOIN lines "\n" lines)

# Paragraphs are cut by blank lines; the texts hold semicolons, so no lists.
function(paragraph out text start)
  string(FIND "${text}" "\n\n${start}\n" at)
  if(at EQUAL -1)
    set(${out} "" PARENT_SCOPE)
    return()
  endif()
  math(EXPR at "${at} + 2")
  string(SUBSTRING "${text}" ${at} -1 rest)
  string(FIND "${rest}" "\n\n" end)
  string(SUBSTRING "${rest}" 0 ${end} found)
  string(STRIP "${found}" found)
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

set(held "")
set(notices "")
set(licences "")
if(STATIC)
  string(REPLACE "|" ";" archives "${STATIC}")
  foreach(archive ${archives})
    get_filename_component(name "${archive}" NAME)
    get_filename_component(path "${archive}" REALPATH)
    held_by(package fields "${path}" "${name}")
    string(APPEND held "\n ${name}: ${package} ${fields}")
    set(their /usr/share/doc/${package}/copyright)
    file(READ ${their} text)
    paragraph(files "\n\n${text}" "Files: *")
    if(NOT files)
      message(FATAL_ERROR "${their} has no paragraph for the library's own files")
    endif()
    string(REPLACE "Files: *\n" "Files: ${name}\n" files "${files}")
    string(APPEND notices "\n${files}\n")
    if(NOT files MATCHES "\nLicense: ([^\n]+)")
      message(FATAL_ERROR "${their} gives no licence for the library's own files")
    endif()
    set(named "${CMAKE_MATCH_1}")
    # A licence named without its text has a paragraph of its own there.
    if(NOT files MATCHES "\nLicense: [^\n]+\n ")
      string(REGEX REPLACE " (or|and) " ";" names "${named}")
      foreach(licence ${names})
        string(STRIP "${licence}" licence)
        paragraph(own "\n\n${text}" "License: ${licence}")
        string(FIND "\n${licences}" "\n\nLicense: ${licence}\n" known)
        if(own AND known EQUAL -1)
          string(APPEND licences "\n${own}\n")
        elseif(NOT own)
          message(FATAL_ERROR "${their} names the licence ${licence} but gives no text for it")
        endif()
      endforeach()
    endif()
  endforeach()
  set(held "\n .\n ${INSTALLED} holds these static libraries whole, each from a Debian package
 named in its Built-Using field, under the licence that follows below:${held}")
endif()

file(READ ${COPYRIGHT} text)
string(FIND "${text}" "\n\n" end)
string(SUBSTRING "${text}" 0 ${end} header)
string(SUBSTRING "${text}" ${end} -1 rest)
file(WRITE ${OUTPUT} "${header}
Comment: ${INSTALLED} links these shared libraries, each from a Debian
 package that this one depends on, under the licence that package's
 copyright file gives:
${lines}${held}${rest}${notices}${licences}")
