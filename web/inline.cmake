# SPDX-License-Identifier: MIT
# Makes the one self-contained page: the marks' colours where /*PALETTE_CSS*/
# stands in its style, the engine's JavaScript (the WebAssembly embedded in
# it) where /*STEPPER_JS*/ stands, and the page's own scripts, each a classic
# script of its own, in the order given, where <!--PAGE_SCRIPTS--> stands.
# usage: cmake -DTEMPLATE=page.html -DPALETTE=palette.css -DENGINE=engine.js "-DSCRIPTS=a.js|b.js" -DOUT=out.html
#              -P inline.cmake
file(READ ${TEMPLATE} html)
file(READ ${PALETTE} palette)
file(READ ${ENGINE} engine)
get_filename_component(page_dir ${TEMPLATE} DIRECTORY)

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
  file(RELATIVE_PATH name ${page_dir}/src ${script})
  string(APPEND page_scripts "<script>/* ${name} */\n${text}</script>\n")
endforeach()

string(FIND "${palette}" "</style" closing)
if(NOT closing EQUAL -1)
  message(FATAL_ERROR "${PALETTE} holds </style, which would end the page's style early")
endif()
replace_marker("/*PALETTE_CSS*/" "${palette}")
replace_marker("/*STEPPER_JS*/" "${engine}")
replace_marker("<!--PAGE_SCRIPTS-->" "${page_scripts}")
file(WRITE ${OUT} "${html}")
