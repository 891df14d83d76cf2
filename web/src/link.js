// SPDX-License-Identifier: MIT
// A link to any step: the URL's fragment holds the view, the language, the
// view's own fields (its `link`: for the heap view the capacity and the
// operations) and the step, e.g.
//   #view=heap&lang=en&capacity=20&ops=5,3,11,r,c2:9,d1&step=7
//   #view=minqueue&lang=ko&step=30
// and, in any view, the presets' seed where it is not the default (seed=7).
// An operation is a key to insert (input.js's rule), r, a removal of the
// largest, c<slot>:<key>, ChangeKey(slot, key), or d<slot>, DeleteAt(slot).
// Anything else is refused, with the reason, and the page shows the
// program's run; so is a slot outside the heap once the run gets there.
"use strict";

const Link = (() => {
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
  // for ChangeKey and DeleteAt; or undefined. A slot is read as a key is (an
  // int): whether the heap holds it, only the run can tell.
  function readOp(text) {
    if (text === "r") return null;
    const slotted = text.match(/^c([^:]*):(.*)$/) ?? text.match(/^d(.*)$/);
    if (slotted) {
      const slot = Input.key(slotted[1]);
      const key = slotted.length > 2 ? Input.key(slotted[2]) : { key: 0 };
      if (slot.error || key.error) return undefined;
      return text[0] === "c" ? { kind: "changeKey", slot: slot.key, key: key.key } : { kind: "deleteAt", slot: slot.key };
    }
    const k = Input.key(text);
    return k.error ? undefined : k.key;
  }

  // Each field a view's link may carry: how it is written, and read back
  // ({ value } or { why: [reason, ...values] }).
  const FIELDS = {
    capacity: {
      write: (link) => String(link.capacity),
      read(text, view) {
        const capacity = Input.capacity(text, view.edit.capacity);
        return capacity === null ? { why: ["value", "capacity", text] } : { value: capacity };
      },
    },
    // A view whose run is made whole from its keys (its edit.keys): the keys, in order.
    keys: {
      write: (link) => link.keys.join(","),
      read(text, view) {
        const items = text === "" ? [] : text.split(",");
        if (items.length === 0 || items.length > view.edit.keys.max) return { why: ["value", "keys", `${items.length}`] };
        const value = [];
        for (let i = 0; i < items.length; i++) {
          const k = Input.key(items[i]);
          if (k.error) return { why: ["key", i + 1, items[i]] };
          value.push(k.key);
        }
        return { value };
      },
    },
    ops: {
      write: (link) => tokens(link.ops),
      read(text) {
        const ops = text === "" ? [] : text.split(",");
        if (ops.length > MAX_OPS) return { why: ["value", "ops", `${ops.length}`] };
        const value = [];
        for (let i = 0; i < ops.length; i++) {
          const op = readOp(ops[i]);
          if (op === undefined) return { why: ["op", i + 1, ops[i]] };
          value.push(op);
        }
        return { value };
      },
    },
  };

  function encode(link) {
    const parts = [`view=${link.view}`, `lang=${link.lang}`];
    for (const field of Views.get(link.view).link) if (link[field] !== undefined) parts.push(`${field}=${FIELDS[field].write(link)}`);
    if (link.seed !== undefined) parts.push(`seed=${link.seed}`);
    parts.push(`step=${link.step}`);
    return `#${parts.join("&")}`;
  }

  // { link } for a fragment the page can open, { why: [reason, ...values] } for
  // one it refuses, or null for none at all.
  function parse(hash) {
    const text = hash.startsWith("#") ? hash.slice(1) : hash;
    if (text === "") return null;
    const known = new Set(["view", "lang", "step", "seed", ...Views.list.flatMap((v) => v.link)]);
    const fields = new Map();
    for (const part of text.split("&")) {
      const eq = part.indexOf("=");
      const key = eq < 0 ? part : part.slice(0, eq);
      if (!known.has(key)) return { why: ["unknown", key] };
      if (fields.has(key)) return { why: ["twice", key] };
      fields.set(key, eq < 0 ? "" : part.slice(eq + 1));
    }
    const name = fields.get("view");
    if (name === undefined) return { why: ["missing", "view"] };
    const view = Views.get(name);
    if (view === null) return { why: ["value", "view", name] };
    const wanted = ["lang", ...view.link, "step"];
    // A view's keys left out are the program's: its links from before it took keys stay good.
    for (const key of wanted) if (!fields.has(key) && key !== "keys") return { why: ["missing", key] };
    // The presets' seed is optional in every view.
    for (const key of fields.keys()) if (key !== "view" && key !== "seed" && !wanted.includes(key)) return { why: ["unknown", key] };
    const lang = fields.get("lang");
    if (lang !== "en" && lang !== "ko") return { why: ["value", "lang", lang] };
    const step = fields.get("step");
    if (!/^[1-9]\d{0,6}$/.test(step)) return { why: ["value", "step", step] };
    const link = { view: name, lang, step: Number(step) };
    if (fields.has("seed")) {
      const seed = fields.get("seed");
      if (!/^\d{1,10}$/.test(seed) || Number(seed) > Presets.MAX_SEED) return { why: ["value", "seed", seed] };
      link.seed = Number(seed);
    }
    for (const field of view.link) {
      if (!fields.has(field)) continue;
      const read = FIELDS[field].read(fields.get(field), view);
      if (read.why) return read;
      link[field] = read.value;
    }
    return { link };
  }

  return { encode, parse, tokens, token };
})();
