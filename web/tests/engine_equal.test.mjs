// SPDX-License-Identifier: MIT
// The WebAssembly engine, under Node.js, held to the same engine built
// natively, whose lines gdb has checked: every registered view's replies to
// the runs it declares must be the native ones field for field, but for the
// fields that depend on the standard library (a view's runs.json names them):
// of those only the calls the events name are compared, for this page runs
// its own library. Each view keeps its own session in one module.
import assert from "node:assert/strict";
import { test } from "node:test";

import { declared, load, native, nativeReplies, tally, views } from "./engine_module.mjs";

// A reply without the fields that depend on the library, and its events as
// the calls they name: a run of key events of one line, or a line event.
function comparable(reply, library) {
  if (!library.length) return reply;
  const calls = (events) => {
    const out = [];
    for (const e of events) {
      const last = out[out.length - 1];
      if (e.did !== "line" && last && last.line === e.line && last.keys) last.keys++;
      else out.push({ line: e.line, keys: e.did === "line" ? 0 : 1 });
    }
    return out.map((c) => c.line);
  };
  const strip = (op) => ({
    ...Object.fromEntries(Object.entries(op).filter(([field]) => !library.includes(field))),
    calls: calls(op.events),
  });
  return reply.operations ? { ...reply, operations: reply.operations.map(strip) } : strip(reply);
}

const operationsOf = (replies) => replies.flatMap((r) => r.operations ?? (r.kind ? [r] : []));

test("every view answers its runs as the native engine does", async () => {
  assert.ok(views().length >= 2);
  for (const view of views()) {
    const { runs, library } = declared(view);
    for (const [number, run] of runs.entries()) {
      const engine = await load();
      const wasm = run.map((item) => engine.act(view, item));
      const mine = nativeReplies(view, ...run);
      assert.equal(wasm.length, mine.length);
      wasm.forEach((reply, i) => assert.deepEqual(comparable(reply, library), comparable(mine[i], library),
                                                  `${view}, run ${number + 1}, ${run[i]}`));
      for (const op of operationsOf(wasm)) assert.deepEqual(op.counts, tally(op), `${view}: the events' own counts`);
    }
  }
});

test("each view keeps its own session: the views' runs taken in turns are each as alone", async () => {
  const engine = await load();
  const runs = views().map((view) => [view, declared(view).runs[0], declared(view).library]);
  const wasm = runs.map(() => []);
  for (let i = 0; i < Math.max(...runs.map(([, run]) => run.length)); i++) {
    runs.forEach(([view, run], k) => i < run.length && wasm[k].push(engine.act(view, run[i])));
  }
  runs.forEach(([view, run, library], k) => {
    assert.deepEqual(wasm[k].map((r) => comparable(r, library)),
                     nativeReplies(view, ...run).map((r) => comparable(r, library)), view);
  });
});

test("a call that cannot be answered is the native error", async () => {
  const engine = await load();
  const view = views()[0];
  for (const [name, item] of [["no-such-view", "run"], [view, "no-such-action,1"]]) {
    const mine = native(name, item);
    assert.equal(mine.status, 1);
    assert.deepEqual(engine.act(name, item), mine.replies[0]);
  }
  engine.call(view, "no-such-action", [1, 2]);
  assert.match(engine.raw(view, "no-such-action", 3).error, /has no action/);
  const [action] = declared(view).runs[0][0].split(",");
  assert.deepEqual(engine.raw(view, action, 3), { error: `view "${view}", ${action}: 3 arguments, but stepper_buffer holds 2` });
  assert.match(engine.raw(view, action, -1).error, /-1 arguments/);
});

test("source_code() and program_data() are the native ones", async () => {
  const engine = await load();
  assert.deepEqual(engine.entry("source_code"), nativeReplies("source")[0]);
  assert.deepEqual(engine.entry("program_data"), nativeReplies("program")[0]);
});
