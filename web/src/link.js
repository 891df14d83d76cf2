// SPDX-License-Identifier: MIT
// A link to any step: the URL's fragment holds the view, the language, the
// capacity, the operations and the step, e.g.
//   #view=heap&lang=en&capacity=20&ops=5,3,11,r&step=7
//   #view=minqueue&lang=ko&step=30
// An operation is a key to insert or r, a removal of the largest. Anything
// else is refused, with the reason, and the page shows the program's run.
"use strict";

const Link = (() => {
  const INT_MIN = -2147483648n;
  const INT_MAX = 2147483647n;
  const MAX_OPS = 100000;
  const opTokens = new WeakMap();

  // The operations as the fragment writes them; kept per list, which never changes once made.
  function tokens(ops) {
    let text = opTokens.get(ops);
    if (text === undefined) {
      text = ops.map((op) => op.kind === "insert" ? String(op.key) : "r").join(",");
      opTokens.set(ops, text);
    }
    return text;
  }

  function encode(link) {
    const parts = [`view=${link.view}`, `lang=${link.lang}`];
    if (link.view === "heap") parts.push(`capacity=${link.capacity}`, `ops=${tokens(link.ops)}`);
    parts.push(`step=${link.step}`);
    return `#${parts.join("&")}`;
  }

  // { link } for a fragment the page can open, { why: [reason, ...values] } for
  // one it refuses, or null for none at all.
  function parse(hash) {
    const text = hash.startsWith("#") ? hash.slice(1) : hash;
    if (text === "") return null;
    const fields = new Map();
    for (const part of text.split("&")) {
      const eq = part.indexOf("=");
      const key = eq < 0 ? part : part.slice(0, eq);
      if (!["view", "lang", "capacity", "ops", "step"].includes(key)) return { why: ["unknown", key] };
      if (fields.has(key)) return { why: ["twice", key] };
      fields.set(key, eq < 0 ? "" : part.slice(eq + 1));
    }
    const view = fields.get("view");
    if (view === undefined) return { why: ["missing", "view"] };
    if (view !== "heap" && view !== "minqueue") return { why: ["value", "view", view] };
    const wanted = view === "heap" ? ["lang", "capacity", "ops", "step"] : ["lang", "step"];
    for (const key of wanted) if (!fields.has(key)) return { why: ["missing", key] };
    for (const key of fields.keys()) if (key !== "view" && !wanted.includes(key)) return { why: ["unknown", key] };
    const lang = fields.get("lang");
    if (lang !== "en" && lang !== "ko") return { why: ["value", "lang", lang] };
    const step = fields.get("step");
    if (!/^[1-9]\d{0,6}$/.test(step)) return { why: ["value", "step", step] };
    const link = { view, lang, step: Number(step) };
    if (view === "minqueue") return { link };
    const capacity = fields.get("capacity");
    if (!/^[1-9]\d?$/.test(capacity) || Number(capacity) > 63) return { why: ["value", "capacity", capacity] };
    link.capacity = Number(capacity);
    const ops = fields.get("ops") === "" ? [] : fields.get("ops").split(",");
    if (ops.length > MAX_OPS) return { why: ["value", "ops", `${ops.length}`] };
    link.ops = [];
    for (let i = 0; i < ops.length; i++) {
      const t = ops[i];
      if (t === "r") { link.ops.push(null); continue; }
      if (!/^-?\d{1,10}$/.test(t) || BigInt(t) < INT_MIN || BigInt(t) > INT_MAX) return { why: ["op", i + 1, t] };
      link.ops.push(Number(t));
    }
    return { link };
  }

  return { encode, parse, tokens };
})();
