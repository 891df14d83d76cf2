# SPDX-License-Identifier: MIT
# The toolchain file for the browser page: finds emcc on PATH, as the build
# runs it, and then uses the Emscripten.cmake that comes with that emcc.
find_program(EMCC emcc NO_CACHE NO_CMAKE_SYSTEM_PATH)
if(NOT EMCC)
  message(FATAL_ERROR "emcc not found on PATH (apt-get install emscripten).\n"
          "The browser page is compiled with Emscripten; emsdk's emsdk_env.sh puts its emcc on PATH too.")
endif()
# emsdk's emcc is a script in Emscripten's own folder; Debian's is a link to one there.
get_filename_component(emscripten_root "${EMCC}" REALPATH)
get_filename_component(emscripten_root "${emscripten_root}" DIRECTORY)
set(emscripten_toolchain "${emscripten_root}/cmake/Modules/Platform/Emscripten.cmake")
if(NOT EXISTS "${emscripten_toolchain}")
  message(FATAL_ERROR "Emscripten.cmake not found beside emcc (apt-get install emscripten).\n"
          "emcc is ${EMCC}; looked for ${emscripten_toolchain}.")
endif()
include("${emscripten_toolchain}")
