// SPDX-License-Identifier: MIT
// A link to any step: the URL's fragment holds the view, the language, the
// view's own fields (its `link`: the heap view's capacity and operations, a
// keyed view's keys) and the step, e.g.
//   #view=heap&lang=en&capacity=20&ops=5,3,11,r,c2:9,d1&step=7
//   #view=VIEW&lang=ko&keys=5,3,1&step=9   (a view whose run is made from its keys)
// and, in any view, the presets' seed where it is not the default (seed=7),
// and practice's answers where practice is on (practice=12.3,15.1: step 12
// answered slot 3; practice= alone: on, nothing answered).
// Anything else is refused, with the reason, and the page shows the
// program's run of the view named (history.js), the address left as it came;
// so is what the view itself refuses once its run is made.
import * as Input from "./input.js";
import { MAX_SEED } from "./presets.js";
import { viewById, views } from "./registry.js";

export function encode(link) {
  const parts = [`view=${link.view}`, `lang=${link.lang}`];
  for (const field of viewById(link.view).link.fields) {
    if (link.fields[field] !== undefined) parts.push(`${field}=${link.fields[field]}`);
  }
  if (link.seed !== undefined) parts.push(`seed=${link.seed}`);
  if (link.practice !== undefined) parts.push(`practice=${link.practice}`);
  parts.push(`step=${link.step}`);
  return `#${parts.join("&")}`;
}

// { link } for a fragment the page can open (its view's fields read by the
// view, as `values`), { why: [reason, ...values], view, lang } for one it
// refuses (the view and language it names, where it names them), or null for none at all.
export function parse(hash) {
  const text = hash.startsWith("#") ? hash.slice(1) : hash;
  if (text === "") return null;
  const known = new Set(["view", "lang", "step", "seed", "practice", ...views().flatMap((v) => v.link.fields)]);
  const fields = new Map();
  // The first fault is the one named, but the view is read past it, so that a refusal shows that view.
  let fault = null;
  for (const part of text.split("&")) {
    const eq = part.indexOf("=");
    const key = eq < 0 ? part : part.slice(0, eq);
    if (!known.has(key)) fault ??= ["unknown", key];
    else if (fields.has(key)) fault ??= ["twice", key];
    else fields.set(key, eq < 0 ? "" : part.slice(eq + 1));
  }
  const name = fields.get("view");
  const view = name === undefined ? null : viewById(name);
  const lang = ["en", "ko"].includes(fields.get("lang")) ? fields.get("lang") : null;
  const refused = (why) => ({ why, view: view?.id ?? null, lang });
  const read = readFields(fault, name, view, fields);
  return read.why ? refused(read.why) : read;
}

function readFields(fault, name, view, fields) {
  if (fault) return { why: fault };
  if (name === undefined) return { why: ["missing", "view"] };
  if (view === null) return { why: ["value", "view", name] };
  const optional = view.link.optional ?? [];
  const wanted = ["lang", ...view.link.fields, "step"];
  for (const key of wanted) if (!fields.has(key) && !optional.includes(key)) return { why: ["missing", key] };
  // The presets' seed and practice are optional in every view.
  const anyView = ["view", "seed", "practice"];
  for (const key of fields.keys()) if (!anyView.includes(key) && !wanted.includes(key)) return { why: ["unknown", key] };
  const lang = fields.get("lang");
  if (lang !== "en" && lang !== "ko") return { why: ["value", "lang", lang] };
  const step = fields.get("step");
  if (!/^[1-9]\d{0,6}$/.test(step)) return { why: ["value", "step", step] };
  const link = { view: name, lang, step: Number(step) };
  if (fields.has("seed")) {
    const seed = fields.get("seed");
    if (!/^\d{1,10}$/.test(seed) || Number(seed) > MAX_SEED) return { why: ["value", "seed", seed] };
    link.seed = Number(seed);
  }
  // Whether each answer names a question of the run, only its steps can tell (practice.js).
  if (fields.has("practice")) link.practice = fields.get("practice");
  const own = new Map(view.link.fields.filter((f) => fields.has(f)).map((f) => [f, fields.get(f)]));
  const read = view.link.parse(own);
  if (read.why) return read;
  link.values = read.values;
  return { link };
}

// The link of a view whose run is made whole from its keys: the keys, in
// order, left out for the program's own, so that a link from before the view
// took keys reads as the program's run.
export function keysLink(max) {
  const same = (run, keys) => run.keys.length === keys.length && run.keys.every((k, i) => k === keys[i]);
  return {
    fields: ["keys"],
    optional: ["keys"],
    write: (run) => run.run ? {} : { keys: run.keys.join(",") },
    parse(fields) {
      if (!fields.has("keys")) return { values: {} };
      const text = fields.get("keys");
      const items = text === "" ? [] : text.split(",");
      if (items.length === 0) return { why: ["noKeys"] };
      if (items.length > max) return { why: ["tooMany", items.length, max] };
      const keys = [];
      for (let i = 0; i < items.length; i++) {
        const k = Input.key(items[i]);
        if (k.error) return { why: ["key", i + 1, items[i]] };
        keys.push(k.key);
      }
      return { values: { keys } };
    },
    // The run shown or the program's where it has these keys, else made by the engine.
    open({ keys }, ctx) {
      if (keys === undefined) return ctx.program();
      for (const run of [ctx.shown, ctx.program()]) if (same(run, keys)) return run;
      return { ...ctx.make(keys), run: false };
    },
  };
}
