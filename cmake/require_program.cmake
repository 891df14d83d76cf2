# SPDX-License-Identifier: MIT
# require_program(VAR PACKAGE WHY NAME... [find_program options])
# Finds a program as find_program(VAR NAMES NAME...) does, or stops with an
# error whose first line names the program and the Debian package with it.
function(require_program var package why)
  find_program(${var} NAMES ${ARGN})
  if(NOT ${var})
    list(GET ARGN 0 name)
    message(FATAL_ERROR "${name} not found (apt-get install ${package}).\n${why}")
  endif()
endfunction()
