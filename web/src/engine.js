// SPDX-License-Identifier: MIT
// Calls into the WebAssembly engine, the only source of moves, and decodes its bytes.
"use strict";

// --- The engine ------------------------------------------------------------------

let engine = null;

function callEngine(name, ...args) {
  const pointer = engine.ccall(name, "number", args.map(() => "number"), args);
  return JSON.parse(engine.UTF8ToString(pointer));
}

const EUC_KR = new TextDecoder("euc-kr");
function decodeHex(hex) {
  const bytes = new Uint8Array(hex.length / 2);
  for (let i = 0; i < bytes.length; i++) bytes[i] = parseInt(hex.substr(2 * i, 2), 16);
  return EUC_KR.decode(bytes);
}
