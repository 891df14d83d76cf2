# SPDX-License-Identifier: MIT
# Runs each program given after -P and shows its EUC-KR transcript as UTF-8.
# Without iconv (a Korean Windows console reads EUC-KR as it is) the bytes pass unchanged.
find_program(ICONV iconv)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(n RANGE 3 ${last})
  set(program "${CMAKE_ARGV${n}}")
  get_filename_component(name "${program}" NAME_WE)
  message("==> ${name}")
  if(ICONV)
    execute_process(COMMAND "${program}" COMMAND "${ICONV}" -f EUC-KR -t UTF-8
                    RESULTS_VARIABLE results)
  else()
    execute_process(COMMAND "${program}" RESULTS_VARIABLE results)
  endif()
  foreach(rc IN LISTS results)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "${name} failed: ${results}")
    endif()
  endforeach()
  message("")
endforeach()
