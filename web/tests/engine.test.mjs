// SPDX-License-Identifier: MIT
// The WebAssembly engine, under Node.js, held to the same engine built
// natively, whose lines gdb has checked: the heap's replies must be the native
// ones field for field. The min-queue runs this page's standard library, not
// the native one, so only what does not depend on it is compared: the texts,
// and the calls of main that the events name.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { join } from "node:path";
import { before, test } from "node:test";

const { ENGINE, STEPPER, SOURCE } = process.env;
let engine;
before(async () => {
  engine = await createRequire(import.meta.url)(ENGINE)();
});

function call(name, ...args) {
  return JSON.parse(engine.UTF8ToString(engine.ccall(name, "number", args.map(() => "number"), args)));
}

// An entry point that takes its keys from heap_key_buffer's room.
function withKeys(name, keys) {
  const at = engine.ccall("heap_key_buffer", "number", ["number"], [keys.length]);
  engine.HEAP32.set(keys, at / 4);
  return call(name, keys.length);
}

const keysOf = (list) => (list === "" ? [] : list.split(",").map(Number));
const byKeys = { m: "heap_insert_many", b: "heap_build", s: "heapsort" };

// The replies to native_stepper's operations (i<key>, r, m<key>,<key>,...,
// b<key>,..., c<slot>,<key>, d<slot>, s<key>,...).
function run(capacity, ops) {
  const replies = [call("heap_reset", capacity)];
  for (const op of ops) {
    const rest = op.slice(1);
    if (op === "r") replies.push(call("heap_remove"));
    else if (op[0] === "i") replies.push(call("heap_insert", Number(rest)));
    else if (op[0] === "c") replies.push(call("heap_change_key", ...rest.split(",").map(Number)));
    else if (op[0] === "d") replies.push(call("heap_delete_at", Number(rest)));
    else replies.push(withKeys(byKeys[op[0]], keysOf(rest)));
  }
  return replies;
}

const native = (...args) => execFileSync(STEPPER, args, { encoding: "utf8", maxBuffer: 1 << 26 })
  .trimEnd().split("\n").map((line) => JSON.parse(line));

const written = (ops) => Buffer.concat(ops.map((op) => Buffer.from(op.textBefore + op.textDuring + op.textAfter, "hex")));
const expected = (name) => readFileSync(join(SOURCE, "tests", "expected", name));

// The same mix of operations on every run: many equal keys, full and empty
// heaps, a batch; with `slots`, changed keys and removals at slots (some
// outside the heap) and builds.
function mix(seed, count, slots = false) {
  let x = seed;
  const next = (n) => {
    x = (x * 1103515245 + 12345) % 2147483648;
    return Math.floor((x / 2147483648) * n);
  };
  const keys = (n) => Array.from({ length: n }, () => next(5) - 2).join(",");
  const ops = [];
  for (let i = 0; i < count; i++) {
    ops.push(next(100) < (Math.floor(i / 30) % 2 === 0 ? 80 : 30) ? `i${next(5) - 2}` : "r");
    if (slots && next(100) < 30) ops[ops.length - 1] = next(2) ? `c${next(15) - 1},${next(7) - 3}` : `d${next(14)}`;
    if (slots && next(100) < 3) ops[ops.length - 1] = `b${keys(next(15))}`;
    if (i === count / 2) ops.push(`m${keys(40)}`);
  }
  return ops;
}

test("the heap's replies are the native engine's, field for field", () => {
  const cases = [
    [12, mix(20261222, 300)],
    [5, ["i2147483647", "i-2147483648", "i0", "i-2147483648", "r", "i2147483647", "r", "r", "r", "r", "r"]],
    [1, ["r", "i4", "i4", "r", "r", "m1,2,3"]],
    [9, mix(28, 300, true)],
    [4, ["b1,2,3,4,5", "b", "b-2147483648,2147483647,0,0", "c4,2147483647", "d1", "s", "s1", "s3,1,2,3,1,2,9,-9"]],
  ];
  for (const [capacity, ops] of cases) {
    const wasm = run(capacity, ops);
    const mine = native("heap", String(capacity), ...ops);
    assert.equal(wasm.length, mine.length);
    wasm.forEach((reply, i) => assert.deepEqual(reply, mine[i], `capacity ${capacity}, reply ${i}: ${ops[i - 1]}`));
  }
  assert.deepEqual(run(20, []), native("walk").slice(0, 1));
});

test("the texts of both runs are the programs' transcripts, byte for byte", () => {
  // What the programs run on, as the engine says (programs.h), which programs_test.py holds to their mains.
  const { heap } = call("program_data");
  const ops = run(heap.capacity, [...heap.keys.map((k) => `i${k}`), ...Array(heap.removals).fill("r")]).slice(1);
  assert.deepEqual(ops, native("walk").slice(1));
  assert.deepEqual(written(ops), expected("maxheap_walk.out"));
  assert.deepEqual(written(call("minqueue_drain").operations), expected("minqueue_drain.out"));
});

test("the min-queue's events name main's calls in the order it makes them, and count them", () => {
  // A call: a run of key events of one line, or a line event.
  const calls = (reply) => {
    const out = [];
    for (const op of reply.operations) {
      for (const e of op.events) {
        const last = out[out.length - 1];
        if (e.did !== "line" && last && last.line === e.line && last.keys) last.keys++;
        else out.push({ line: e.line, keys: e.did === "line" ? 0 : 1 });
      }
    }
    return out.map((c) => c.line);
  };
  const wasm = call("minqueue_drain");
  assert.deepEqual(calls(wasm), calls(native("minqueue")[0]));
  for (const op of wasm.operations) {
    const comparisons = op.events.filter((e) => e.did === "less" || e.did === "greater").length;
    const copies = op.events.filter((e) => !["less", "greater", "line"].includes(e.did)).length;
    assert.deepEqual(op.counts, { comparisons, copies });
  }
});

test("the min-queue's broken edges are those its moves leave, on this page's library too", () => {
  // Worked out here: a slot holds a key once one is put in it, until one is moved out of it. The heap
  // part is the whole vector while it is built, the slots that stay after pop_back during a pop.
  const holds = new Set();
  const broken = (slots, heap) => slots.slice(1, heap).flatMap((key, i) => {
    const [child, parent] = [i + 1, Math.floor(i / 2)];
    return holds.has(child) && holds.has(parent) && key < slots[parent] ? [[parent, child]] : [];
  });
  const { operations } = call("minqueue_drain");
  for (const [number, op] of operations.entries()) {
    if (op.before) assert.deepEqual(op.brokenBefore, [], `operation ${number + 1} starts from a heap`);
    for (const e of op.events.filter((x) => x.slots)) {
      if (e.did.startsWith("move") && e.from.at === "slot") holds.delete(e.from.index);
      if (e.to.at === "slot") holds.add(e.to.index);
      assert.deepEqual(e.broken, broken(e.slots, op.count), `operation ${number + 1}: ${JSON.stringify(e)}`);
    }
  }
  // The first pop's last key, 32, put into the root above 27 and 6.
  const into = operations[1].events.find((e) => e.to?.index === 0 && e.from?.at === "slot");
  assert.deepEqual([into.value, into.broken], [32, [[0, 1], [0, 2]]]);
});

test("the min-queue on own keys has the native run's texts and calls", () => {
  const keys = [5, 5, -1, 3, 5, 0, -1, 8, 2147483647, -2147483648];
  const wasm = withKeys("minqueue_run", keys);
  const mine = native("minqueue", keys.join(","))[0];
  assert.deepEqual(wasm.input, keys);
  assert.deepEqual(written(wasm.operations), written(mine.operations));
  assert.deepEqual(wasm.operations.map((op) => op.removed), mine.operations.map((op) => op.removed));
  assert.deepEqual(withKeys("minqueue_run", call("program_data").minqueue.keys), call("minqueue_drain"));
});

test("source_code() and program_data() are the native ones", () => {
  assert.deepEqual(call("source_code"), native("source")[0]);
  assert.deepEqual(call("program_data"), native("program")[0]);
});
