# SPDX-License-Identifier: MIT
# Makes the one self-contained page: the engine's JavaScript (the WebAssembly
# embedded in it) where /*STEPPER_JS*/ stands, and the page's own scripts,
# each a classic script of its own, in the order given, where
# <!--PAGE_SCRIPTS--> stands.
# usage: cmake -DTEMPLATE=page.html -DENGINE=engine.js "-DSCRIPTS=a.js|b.js" -DOUT=out.html -P inline.cmake
file(READ ${TEMPLATE} html)
file(READ ${ENGINE} engine)

# Each piece goes inside a <script> element, which the first "</script" would end.
function(check_script file text)
  string(FIND "${text}" "</script" closing)
  if(NOT closing EQUAL -1)
    message(FATAL_ERROR "${file} holds </script, which would end the page's script early")
  endif()
endfunction()

function(replace_marker marker text)
  string(FIND "${html}" "${marker}" at)
  string(FIND "${html}" "${marker}" last REVERSE)
  if(at EQUAL -1 OR NOT at EQUAL last)
    message(FATAL_ERROR "${TEMPLATE} must hold the marker ${marker} once")
  endif()
  string(REPLACE "${marker}" "${text}" replaced "${html}")
  set(html "${replaced}" PARENT_SCOPE)
endfunction()

check_script(${ENGINE} "${engine}")
string(REPLACE "|" ";" scripts "${SCRIPTS}")
set(page_scripts "")
foreach(script IN LISTS scripts)
  file(READ ${script} text)
  check_script(${script} "${text}")
  get_filename_component(name ${script} NAME)
  string(APPEND page_scripts "<script>/* ${name} */\n${text}</script>\n")
endforeach()

replace_marker("/*STEPPER_JS*/" "${engine}")
replace_marker("<!--PAGE_SCRIPTS-->" "${page_scripts}")
file(WRITE ${OUT} "${html}")
