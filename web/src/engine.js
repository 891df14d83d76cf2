// SPDX-License-Identifier: MIT
// Calls into the WebAssembly engine (stepper.cpp), the only source of moves,
// and decodes the bytes it reports the programs write (EUC-KR, in hexadecimal).
"use strict";

const Engine = (() => {
  let module = null;
  const EUC_KR = new TextDecoder("euc-kr");

  function call(name, ...args) {
    const pointer = module.ccall(name, "number", args.map(() => "number"), args);
    return JSON.parse(module.UTF8ToString(pointer));
  }

  const has = (name) => typeof module[`_${name}`] === "function";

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

  // What the code did to its keys, counted, where the engine does not count it itself.
  function counted(op) {
    if (op.counts) return op;
    let comparisons = 0;
    let copies = 0;
    for (const e of op.events) {
      if (e.did === "less" || e.did === "greater") comparisons += 1;
      else if (e.did !== "line") copies += 1;
    }
    op.counts = { comparisons, copies };
    return op;
  }

  function reset(capacity) {
    return call("heap_reset", capacity);
  }

  const insert = (key) => counted(call("heap_insert", key));
  const remove = () => counted(call("heap_remove"));

  // Many keys in one call where the engine has one, through its memory; the
  // reply's pointer, or the replies of one call a key.
  function insertManyRaw(keys, read) {
    if (!has("heap_insert_many")) return keys.map((k) => read ? insert(k) : module._heap_insert(k));
    const at = module._malloc(Math.max(4, keys.length * 4));
    try {
      module.HEAP32.set(Int32Array.from(keys), at / 4);
      const pointer = module._heap_insert_many(at, keys.length);
      return read ? JSON.parse(module.UTF8ToString(pointer)).operations.map(counted) : pointer;
    } finally {
      module._free(at);
    }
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
      module._heap_remove();
    }
    if (keys.length) insertManyRaw(keys, false);
  }

  function drain() {
    const run = call("minqueue_drain");
    run.operations.forEach(counted);
    return run;
  }

  // The source text the code pane shows, with the line of each anchor; null
  // from an engine that gives none.
  const sourceCode = () => has("source_code") ? call("source_code") : null;

  async function load() {
    module = await createStepper();
  }

  return { load, reset, insert, insertMany, remove, replay, drain, sourceCode, decode };
})();
