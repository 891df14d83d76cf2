// SPDX-License-Identifier: MIT
// Calls into the WebAssembly engine (web/stepper.cpp and each view's
// engine.cpp), the only source of moves, and decodes the bytes it reports the
// programs write (EUC-KR, in hexadecimal). Each view has a session of its own
// there, so that no view's run disturbs another's.
let module = null;
const EUC_KR = new TextDecoder("euc-kr");

// A reply is UTF-8 up to its terminating zero: the zero found natively, the text decoded at once.
const UTF8 = new TextDecoder("utf-8");
const text = (pointer) => UTF8.decode(module.HEAPU8.subarray(pointer, module.HEAPU8.indexOf(0, pointer)));

// The engine's reply to `action` of `view`'s session, its arguments passed
// through the module's memory (a paste of thousands of keys among them).
function callRaw(view, action, args) {
  const at = module.ccall("stepper_buffer", "number", ["number"], [args.length]);
  // The buffer may have grown the memory: HEAP32 is read after it.
  module.HEAP32.set(args, at / 4);
  return module.ccall("stepper_call", "number", ["string", "string", "number"], [view, action, args.length]);
}

function parsed(pointer) {
  const reply = JSON.parse(text(pointer));
  if (reply.error) throw new Error(`engine: ${reply.error}`);
  return reply;
}

// A view's session: `call` gives the reply, `run` only runs it (a replay
// whose replies nobody reads).
export function session(view) {
  return {
    call: (action, args = []) => parsed(callRaw(view, action, args)),
    run: (action, args = []) => { callRaw(view, action, args); },
  };
}

const entry = (name) => parsed(module.ccall(name, "number", [], []));

// Many operations write the same few texts ("Heap Full"): each is decoded once.
const decoded = new Map();
export function decode(hex) {
  if (!hex) return "";
  let out = decoded.get(hex);
  if (out === undefined) {
    const bytes = new Uint8Array(hex.length / 2);
    for (let i = 0; i < bytes.length; i++) bytes[i] = parseInt(hex.substr(2 * i, 2), 16);
    out = EUC_KR.decode(bytes);
    if (decoded.size < 4096) decoded.set(hex, out);
  }
  return out;
}

// What the two programs run on (programs.h), and their captions decoded; asked once.
let data = null;
export function program() {
  if (data === null) {
    data = entry("program_data");
    data.text = Object.fromEntries(Object.entries(data.captions).map(([k, hex]) => [k, decode(hex)]));
  }
  return data;
}

// The source text the code pane shows, with the line of each anchor.
export const sourceCode = () => entry("source_code");

// Loads the engine from Emscripten's factory (createStepper), which the page's
// entry brings in, so that every module here can be loaded without it too.
export async function load(create) {
  module = await create();
}
