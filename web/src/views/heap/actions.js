// SPDX-License-Identifier: MIT
// The heap view's run: a capacity and the operations on it, each the engine's
// reply. What the learner does (insert keys, remove the largest, change or
// remove a slot's key, start a new heap) adds operations after the step
// shown, in this view's own session of the engine; links carry them as
//   capacity=20&ops=5,3,11,r,c2:9,d1
// an operation being a key to insert, r (remove the largest), c<slot>:<key>
// (ChangeKey) or d<slot> (DeleteAt).
import * as Input from "../../input.js";

// --- The session's heap ---------------------------------------------------------

// What the session's heap holds: the run's capacity and operations, and how
// many of them it has done; null until it has done any.
let held = null;

const holds = (capacity, ops, count) => { held = { capacity, ops, count }; };

// Many keys in one call, then each other operation: the session brought to
// where `ops` leave it, from empty, its replies unread.
function replay(engine, capacity, ops) {
  engine.run("reset", [capacity]);
  let keys = [];
  for (const op of ops) {
    if (op.kind === "insert") { keys.push(op.key); continue; }
    if (keys.length) engine.run("insertMany", keys);
    keys = [];
    if (op.kind === "changeKey") engine.run("changeKey", [op.slot, op.key]);
    else if (op.kind === "deleteAt") engine.run("deleteAt", [op.slot]);
    else engine.run("remove");
  }
  if (keys.length) engine.run("insertMany", keys);
}

// Brings the session's heap to where `count` operations of `ops` leave it, replaying from empty if need be.
function heapAt(engine, capacity, ops, count) {
  if (held && held.capacity === capacity && held.ops === ops && held.count === count) return;
  replay(engine, capacity, ops.slice(0, count));
  holds(capacity, ops, count);
}

// maxheap_walk's run: its heap and its ten keys, then its eight removals.
export function programRun({ engine, data }) {
  const p = data.maxheap_walk;
  engine.call("reset", [p.capacity]);
  const ops = engine.call("insertMany", p.keys).operations;
  for (let i = 0; i < p.removals; i++) ops.push(engine.call("remove"));
  holds(p.capacity, ops, ops.length);
  return { capacity: p.capacity, ops };
}

// --- What the learner does --------------------------------------------------------

// New operations go after the current step's operation; any after it are
// dropped, and the page says so. Given a capacity other than the heap's, they
// go into a new empty heap of it instead, as Reset makes, and all of the old
// run is dropped. `make` returns the operations, or null where the engine refused.
function addOperations(ctx, make, capacity = ctx.run.capacity) {
  const r = ctx.run;
  const fresh = capacity !== r.capacity;
  const base = fresh ? [] : r.ops;
  const cut = fresh ? 0 : ctx.cut;
  heapAt(ctx.engine, capacity, base, cut);
  const added = make();
  if (added === null) return null;
  const ops = base.slice(0, cut).concat(added);
  holds(capacity, ops, ops.length);
  const dropped = r.ops.length - cut;
  // At the start of the last new operation: all that came before it is in the
  // heap, its own steps are still to watch, and the next operation goes after it.
  return { run: { capacity, ops }, kept: cut, at: { opFirst: ops.length }, added, fresh, cut,
           dropped: dropped > 0 ? ctx.words.droppedOps(cut, dropped) : "" };
}

function insert(ctx) {
  const keys = ctx.read("keys");
  // The Capacity field is read too: a capacity typed but not yet applied is applied now.
  const capacity = keys && ctx.read("capacity");
  if (!keys || capacity === null) return null;
  const done = addOperations(ctx, () => ctx.engine.call("insertMany", keys).operations, capacity);
  const w = ctx.words;
  const full = done.added.filter((op) => op.count === op.countBefore).map((op) => op.key);
  const said = [];
  if (done.fresh) said.push(w.capacityApplied(capacity));
  if (full.length) said.push(w.dropped(full.length <= 6 ? full : [...full.slice(0, 3), full.at(-1)], full.length));
  if (done.dropped) said.push(done.dropped);
  // The keys are operations now; Undo brings back what they replaced.
  return { ...done, status: said.join(" "), clear: ["keys"] };
}

function remove(ctx) {
  const done = addOperations(ctx, () => [ctx.engine.call("remove")]);
  return { ...done, status: done.dropped };
}

// Whether the engine refused a ChangeKey or DeleteAt: a slot outside the heap, and nothing changed.
const refused = (op) => (op.kind === "changeKey" && !op.changed) || (op.kind === "deleteAt" && op.removed === null);

// A slot as the engine takes it: one past an int's ends (a BigInt) is outside every heap, as int's end is.
const asInt = (slot) => typeof slot !== "bigint" ? slot : slot > 0n ? 2147483647 : -2147483648;

// ChangeKey or DeleteAt on the slot typed. The engine decides whether the slot
// is inside the heap; a refusal is named, and no operation is added.
function slotOperation(ctx, slot, call) {
  const done = addOperations(ctx, () => {
    const op = call(asInt(slot));
    if (!refused(op)) return [op];
    ctx.alert(ctx.words.errors.slotOutside(slot, op.countBefore));
    return null;
  });
  return done && { ...done, status: done.dropped };
}

function changeKey(ctx) {
  const slot = ctx.read("slot");
  if (slot === null) return null;
  const w = ctx.words;
  const keys = ctx.read("keys", { empty: w.errors.newKey });
  if (!keys) return null;
  if (keys.length > 1) return ctx.alert(w.errors.oneKey(keys.length));
  const done = slotOperation(ctx, slot, (at) => ctx.engine.call("changeKey", [at, keys[0]]));
  return done && { ...done, clear: ["keys"] };
}

function removeSlot(ctx) {
  const slot = ctx.read("slot");
  return slot === null ? null : slotOperation(ctx, slot, (at) => ctx.engine.call("deleteAt", [at]));
}

function reset(ctx) {
  const capacity = ctx.read("capacity");
  if (capacity === null) return null;
  const dropped = ctx.run.ops.length;
  ctx.engine.call("reset", [capacity]);
  const ops = [];
  holds(capacity, ops, 0);
  const w = ctx.words;
  return { run: { capacity, ops }, at: 0, status: [w.resetDone(capacity), dropped > 0 ? w.droppedOps(0, dropped) : ""].join(" ").trim() };
}

export const ACTIONS = { insert, remove, changeKey, removeSlot, reset };

// --- Links ------------------------------------------------------------------------

const MAX_OPS = 100000;
const opTokens = new WeakMap();

// An operation as the fragment writes it: the engine's, or one read from a
// link (a key, null for r, or the slot operation's { kind, slot, key }).
function token(op) {
  if (op === null) return "r";
  if (typeof op === "number") return String(op);
  if (op.kind === "insert") return String(op.key);
  if (op.kind === "changeKey") return `c${op.slot}:${op.key}`;
  return op.kind === "deleteAt" ? `d${op.slot}` : "r";
}

// The operations as the fragment writes them; kept per list, which never changes once made.
function tokens(ops) {
  let text = opTokens.get(ops);
  if (text === undefined) {
    text = ops.map(token).join(",");
    opTokens.set(ops, text);
  }
  return text;
}

// One operation of a link: a key to insert, null for r, { kind, slot, key }
// for ChangeKey and DeleteAt; or undefined. A slot is read as a typed one is
// (Input.slot): whether the heap holds it, only the run can tell.
function readOp(text) {
  if (text === "r") return null;
  const slotted = text.match(/^c([^:]*):(.*)$/) ?? text.match(/^d(.*)$/);
  if (slotted) {
    const slot = Input.slot(slotted[1]);
    const key = slotted.length > 2 ? Input.key(slotted[2]) : { key: 0 };
    if (slot.error || key.error) return undefined;
    return text[0] === "c" ? { kind: "changeKey", slot: slot.key, key: key.key } : { kind: "deleteAt", slot: slot.key };
  }
  const k = Input.key(text);
  return k.error ? undefined : k.key;
}

export function linkFields(capacityBounds) {
  return {
    fields: ["capacity", "ops"],
    write: (run) => ({ capacity: String(run.capacity), ops: tokens(run.ops) }),
    // The fields read: { values } or { why: [reason, ...values] }.
    parse(fields) {
      const capacity = Input.count(fields.get("capacity"), capacityBounds);
      if (capacity === null) return { why: ["value", "capacity", fields.get("capacity")] };
      const text = fields.get("ops");
      const items = text === "" ? [] : text.split(",");
      if (items.length > MAX_OPS) return { why: ["tooManyOps", items.length, MAX_OPS] };
      const ops = [];
      for (let i = 0; i < items.length; i++) {
        const op = readOp(items[i]);
        if (op === undefined) return { why: ["op", i + 1, items[i]] };
        ops.push(op);
      }
      return { values: { capacity, ops } };
    },
    // The run a link asks for: the one shown or the program's if it is either, else made by the engine.
    open({ capacity, ops: wanted }, ctx) {
      const asked = wanted.map(token).join(",");
      for (const r of [ctx.shown, ctx.program()]) if (r.capacity === capacity && tokens(r.ops) === asked) return r;
      const engine = ctx.engine;
      engine.call("reset", [capacity]);
      const ops = [];
      let keys = [];
      const flush = () => { if (keys.length) ops.push(...engine.call("insertMany", keys).operations); keys = []; };
      for (const [i, k] of wanted.entries()) {
        if (typeof k === "number") { keys.push(k); continue; }
        flush();
        if (k === null) { ops.push(engine.call("remove")); continue; }
        const at = asInt(k.slot);
        const op = k.kind === "changeKey" ? engine.call("changeKey", [at, k.key]) : engine.call("deleteAt", [at]);
        // The engine refused a slot outside the heap: so does the link, naming it.
        if (refused(op)) {
          held = null;
          return { why: ["slot", i + 1, token(k), op.countBefore] };
        }
        ops.push(op);
      }
      flush();
      holds(capacity, ops, ops.length);
      return { capacity, ops, run: false };
    },
  };
}

// --- Exercises ----------------------------------------------------------------------

// An exercise's run on a heap of n: the keys inserted, then ⌊n/2⌋ removals of
// the largest; or, for "slots", a few ChangeKey and DeleteAt operations at
// slots and with keys drawn by `next`, each inside the heap as it then stands
// (a removal short of the last slot, whose removal moves nothing to ask about).
export function exerciseRun(task, keys, { engine, next }) {
  const capacity = keys.length;
  engine.call("reset", [capacity]);
  const ops = engine.call("insertMany", keys).operations;
  if (task === "drain") {
    for (let i = 0; i < Math.floor(keys.length / 2); i++) ops.push(engine.call("remove"));
  } else {
    let count = keys.length;
    for (let i = 0; i < SLOT_OPERATIONS && count > 0; i++) {
      if (i % 2 === 0) {
        ops.push(engine.call("changeKey", [1 + Math.floor(next() * count), 1 + Math.floor(next() * 99)]));
      } else {
        ops.push(engine.call("deleteAt", [1 + Math.floor(next() * Math.max(1, count - 1))]));
        count--;
      }
    }
  }
  // The session now holds this run, which the page's own run of the view must replay past.
  holds(capacity, ops, ops.length);
  return { capacity, ops };
}

const SLOT_OPERATIONS = 4;
