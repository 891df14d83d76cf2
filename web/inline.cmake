# SPDX-License-Identifier: MIT
# Puts the engine's JavaScript (the WebAssembly embedded in it) into the page.
# usage: cmake -DTEMPLATE=page.html -DENGINE=engine.js -DOUT=out.html -P inline.cmake
file(READ ${TEMPLATE} html)
file(READ ${ENGINE} engine)
string(FIND "${engine}" "</script" closing)
if(NOT closing EQUAL -1)
  message(FATAL_ERROR "${ENGINE} holds </script, which would end the page's script early")
endif()
string(FIND "${html}" "/*STEPPER_JS*/" marker)
if(marker EQUAL -1)
  message(FATAL_ERROR "${TEMPLATE} has no /*STEPPER_JS*/ marker")
endif()
string(REPLACE "/*STEPPER_JS*/" "${engine}" html "${html}")
file(WRITE ${OUT} "${html}")
