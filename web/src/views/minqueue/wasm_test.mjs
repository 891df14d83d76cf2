// SPDX-License-Identifier: MIT
// The min-queue view on the WebAssembly engine, whose library is not the
// native one: its broken edges are still those its moves leave, and the
// program's keys given are still the program's run.
import assert from "node:assert/strict";
import { test } from "node:test";

import { load, nativeReplies, viewOf } from "../../../tests/engine_module.mjs";

const VIEW = viewOf(import.meta.url);

test("the broken edges are those the moves leave, on this page's library too", async () => {
  // Worked out here: a slot holds a key once one is put in it, until one is moved out of it. The heap
  // part is the whole vector while it is built, the slots that stay after pop_back during a pop.
  const holds = new Set();
  const broken = (slots, heap) => slots.slice(1, heap).flatMap((key, i) => {
    const [child, parent] = [i + 1, Math.floor(i / 2)];
    return holds.has(child) && holds.has(parent) && key < slots[parent] ? [[parent, child]] : [];
  });
  const { operations } = (await load()).call(VIEW, "program");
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

test("the program's keys given are the program's run", async () => {
  const engine = await load();
  const keys = nativeReplies("program")[0].minqueue_drain.keys;
  assert.deepEqual(engine.call(VIEW, "run", keys), engine.call(VIEW, "program"));
});
