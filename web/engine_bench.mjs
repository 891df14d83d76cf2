// SPDX-License-Identifier: MIT
// What a long paste costs the engine, under Node.js: the heap view's heap of
// capacity 63 filled to one short of full, then KEYS keys at once through its
// insertMany (nearly all of them dropped by Heap Full), against the same keys
// one insert at a time. A measurement, not a test: it asserts nothing.
//
// usage: node web/engine_bench.mjs ENGINE_JS [KEYS] [ROUNDS]
//        (ENGINE_JS: build/web/web/heap_stepper_engine.js)
import { createRequire } from "node:module";
import { resolve } from "node:path";
import { performance } from "node:perf_hooks";

const [enginePath, keysArg = "10000", roundsArg = "9"] = process.argv.slice(2);
if (!enginePath) {
  console.error("usage: node web/engine_bench.mjs ENGINE_JS [KEYS] [ROUNDS]");
  process.exit(2);
}
const engine = await createRequire(import.meta.url)(resolve(enginePath))();
const count = Number(keysArg);
const rounds = Number(roundsArg);

const text = (pointer) => engine.UTF8ToString(pointer);
// The heap view's `action` on `args`, written into the engine's room for them: the reply's address.
function call(action, ...args) {
  engine.HEAP32.set(args, engine.ccall("stepper_buffer", "number", ["number"], [args.length]) / 4);
  return engine.ccall("stepper_call", "number", ["string", "string", "number"], ["heap", action, args.length]);
}

// Keys as a paste gives them: many small numbers, some equal.
const keys = Int32Array.from({ length: count }, (_, i) => (i * 7919) % 1000);

function nearlyFull() {
  call("reset", 63);
  for (let k = 0; k < 62; k++) call("insert", (k * 37) % 100);
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

const batch = { engine: [], decode: [], parse: [], bytes: 0, heap: [] };
for (let round = 0; round < rounds; round++) {
  nearlyFull();
  const t0 = performance.now();
  const at = engine.ccall("stepper_buffer", "number", ["number"], [count]);
  engine.HEAP32.set(keys, at / 4);
  const pointer = engine.ccall("stepper_call", "number", ["string", "string", "number"], ["heap", "insertMany", count]);
  const t1 = performance.now();
  const reply = text(pointer);
  const t2 = performance.now();
  const heapBefore = process.memoryUsage().heapUsed;
  const parsed = JSON.parse(reply);
  const t3 = performance.now();
  batch.heap.push(process.memoryUsage().heapUsed - heapBefore);
  batch.engine.push(t1 - t0);
  batch.decode.push(t2 - t1);
  batch.parse.push(t3 - t2);
  batch.bytes = reply.length;  // ASCII: one byte a character
  if (parsed.operations.length !== count) throw new Error("the batch lost operations");
}

// One insert a key, for comparison.
const perKey = [];
let perKeyBytes = 0;
for (let round = 0; round < rounds; round++) {
  nearlyFull();
  const t0 = performance.now();
  perKeyBytes = 0;
  for (const key of keys) {
    const reply = text(call("insert", key));
    perKeyBytes += reply.length;
    JSON.parse(reply);
  }
  perKey.push(performance.now() - t0);
}

const ms = (values) => `${median(values).toFixed(1)} ms`;
console.log(`${count} keys into a heap of capacity 63 holding 62, median of ${rounds} rounds (Node.js ${process.version}):`);
console.log(`  insertMany: engine ${ms(batch.engine)}, UTF8ToString ${ms(batch.decode)}, JSON.parse ${ms(batch.parse)};` +
            ` reply ${(batch.bytes / 1e6).toFixed(2)} MB (${Math.round(batch.bytes / count)} bytes a key);` +
            ` parsed reply ${(median(batch.heap) / 1e6).toFixed(1)} MB of JS heap`);
console.log(`  insert a key: ${ms(perKey)} in all, engine, decoding and parsing; ${(perKeyBytes / 1e6).toFixed(2)} MB of replies`);
