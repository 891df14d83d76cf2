// SPDX-License-Identifier: MIT
// Calls into the WebAssembly engine (stepper.cpp), the only source of moves,
// and decodes the bytes it reports the programs write (EUC-KR, in hexadecimal).
"use strict";

const Engine = (() => {
  let module = null;
  const EUC_KR = new TextDecoder("euc-kr");

  // A reply is UTF-8 up to its terminating zero: the zero found natively, the text decoded at once.
  const UTF8 = new TextDecoder("utf-8");
  const text = (pointer) => UTF8.decode(module.HEAPU8.subarray(pointer, module.HEAPU8.indexOf(0, pointer)));

  function call(name, ...args) {
    return JSON.parse(text(module.ccall(name, "number", args.map(() => "number"), args)));
  }

  // Many operations write the same few texts ("Heap Full"): each is decoded once.
  const decoded = new Map();
  function decode(hex) {
    if (!hex) return "";
    let text = decoded.get(hex);
    if (text === undefined) {
      const bytes = new Uint8Array(hex.length / 2);
      for (let i = 0; i < bytes.length; i++) bytes[i] = parseInt(hex.substr(2 * i, 2), 16);
      text = EUC_KR.decode(bytes);
      if (decoded.size < 4096) decoded.set(hex, text);
    }
    return text;
  }

  function reset(capacity) {
    return call("heap_reset", capacity);
  }

  const insert = (key) => call("heap_insert", key);
  const remove = () => call("heap_remove");
  // ChangeKey and DeleteAt: for a slot outside the heap the engine's reply says refused, and nothing changed.
  const changeKey = (slot, key) => call("heap_change_key", slot, key);
  const deleteAt = (slot) => call("heap_delete_at", slot);

  // Many keys in one call, through the module's memory: the reply's pointer,
  // or its operations when `read`.
  function insertManyRaw(keys, read) {
    const at = module._heap_key_buffer(keys.length);
    // The buffer may have grown the memory: HEAP32 is read after it.
    module.HEAP32.set(keys, at / 4);
    const pointer = module._heap_insert_many(keys.length);
    return read ? JSON.parse(text(pointer)).operations : pointer;
  }

  const insertMany = (keys) => insertManyRaw(keys, true);

  // The engine's heap brought to where `ops` leave it, from empty, its replies unread.
  function replay(capacity, ops) {
    reset(capacity);
    let keys = [];
    for (const op of ops) {
      if (op.kind === "insert") { keys.push(op.key); continue; }
      if (keys.length) insertManyRaw(keys, false);
      keys = [];
      if (op.kind === "changeKey") module._heap_change_key(op.slot, op.key);
      else if (op.kind === "deleteAt") module._heap_delete_at(op.slot);
      else module._heap_remove();
    }
    if (keys.length) insertManyRaw(keys, false);
  }

  // A view's whole run from its entry point, such as minqueue_drain().
  const run = (entry) => call(entry);

  // An entry that takes keys, such as minqueue_run(count): they go through
  // the module's memory, as insertMany's do.
  function withKeys(entry, keys) {
    const at = module._heap_key_buffer(keys.length);
    module.HEAP32.set(keys, at / 4);
    return call(entry, keys.length);
  }

  // What the two programs run on (programs.h), and their captions decoded; asked once.
  let data = null;
  function program() {
    if (data === null) {
      data = call("program_data");
      data.text = Object.fromEntries(Object.entries(data.captions).map(([k, hex]) => [k, decode(hex)]));
    }
    return data;
  }

  // The source text the code pane shows, with the line of each anchor.
  const sourceCode = () => call("source_code");

  async function load() {
    module = await createStepper();
  }

  return { load, reset, insert, insertMany, remove, changeKey, deleteAt, replay, run, withKeys, program, sourceCode, decode };
})();
