# SPDX-License-Identifier: MIT
# The Windows programs under Wine: each transcript with CR LF line ends, and a
# failed write reported. Debian keeps the wine64 loader off PATH.
execute_process(COMMAND dpkg -L wine64 OUTPUT_VARIABLE wine_files ERROR_QUIET)
string(REGEX MATCH "[^\n]*/wine64\n" wine_loader "${wine_files}")
get_filename_component(wine_hint "${wine_loader}" DIRECTORY)
require_program(WINE wine64 "The windows preset runs its tests under Wine." wine64 wine HINTS ${wine_hint})
get_filename_component(wine_dir "${WINE}" DIRECTORY)
require_program(WINESERVER wine64 "Wine's server keeps the tests' prefix." wineserver64 wineserver HINTS ${wine_dir})

set(wine_env WINEPREFIX=${CMAKE_CURRENT_BINARY_DIR}/wineprefix WINEDEBUG=-all)
# A prefix made once, before the programs run, so that none of them prints Wine's set-up.
add_test(NAME wine.prefix
         COMMAND sh -c "\"$0\" wineboot --init >/dev/null 2>&1; \"$1\" -w" ${WINE} ${WINESERVER})
set_tests_properties(wine.prefix PROPERTIES FIXTURES_SETUP wine ENVIRONMENT "${wine_env}")

foreach(program maxheap_walk minqueue_drain meld_walk)
  foreach(condition plain stdout_full)
    add_test(NAME ${program}.windows.${condition}
             COMMAND ${program_test} --crlf ${condition} ${expected}/${program}.out
                     ${WINE} $<TARGET_FILE:${program}>)
    set_tests_properties(${program}.windows.${condition} PROPERTIES
                         FIXTURES_REQUIRED wine ENVIRONMENT "${wine_env}")
  endforeach()
endforeach()

set(zip_files LICENSE.txt README.txt maxheap_walk.exe meld_walk.exe minqueue_drain.exe)
if(TARGET heap_stepper)
  list(APPEND zip_files heap_stepper.html)
endif()
add_test(NAME windows.zip
         COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/zip_test.sh ${PROJECT_BINARY_DIR}
                 ${CMAKE_CURRENT_SOURCE_DIR}/program_test.sh ${expected} ${WINE} ${PROJECT_SOURCE_DIR}/LICENSE
                 ${zip_files})
set_tests_properties(windows.zip PROPERTIES FIXTURES_REQUIRED wine ENVIRONMENT "${wine_env}")
