// SPDX-License-Identifier: MIT
// The engine's tests under Node.js: the WebAssembly engine loaded as the page
// loads it, and called as the page calls it; the same engine built natively;
// the registered views and the runs each declares (its runs.json).
import { spawnSync } from "node:child_process";
import { existsSync, readFileSync, readdirSync } from "node:fs";
import { createRequire } from "node:module";
import { join } from "node:path";

const { ENGINE, STEPPER, SOURCE } = process.env;
const VIEWS = join(SOURCE, "web", "src", "views");
// Each module loaded listens for unhandled rejections, and the tests load one a run.
process.setMaxListeners(100);

// A new module, whose every view is yet to be called.
export async function load() {
  const module = await createRequire(import.meta.url)(ENGINE)();
  return {
    module,
    // The reply of `view`'s `action` on `args`, parsed.
    call(view, action, args = []) {
      const at = module.ccall("stepper_buffer", "number", ["number"], [args.length]);
      // The room may have grown the memory: HEAP32 is read after it.
      module.HEAP32.set(args, at / 4);
      return this.raw(view, action, args.length);
    },
    raw(view, action, count) {
      const reply = module.ccall("stepper_call", "number", ["string", "string", "number"], [view, action, count]);
      return JSON.parse(module.UTF8ToString(reply));
    },
    // One of native_stepper's ACTION[,INT...] arguments, as the page calls it.
    act(view, item) {
      const [action, ...args] = item.split(",");
      return this.call(view, action, args.map(Number));
    },
    entry: (name) => JSON.parse(module.UTF8ToString(module.ccall(name, "number", [], []))),
  };
}

// native_stepper's replies to `args`, one a line, parsed, and its exit status.
export function native(...args) {
  const run = spawnSync(STEPPER, args, { encoding: "utf8", maxBuffer: 1 << 26 });
  return { replies: run.stdout.trimEnd().split("\n").map((line) => JSON.parse(line)), status: run.status };
}

export const nativeReplies = (...args) => native(...args).replies;

// The registered views: each folder of web/src/views with an engine.cpp, by name.
export const views = () => readdirSync(VIEWS).filter((id) => existsSync(join(VIEWS, id, "engine.cpp"))).sort();

// A view's runs.json: "runs", and "library", the fields that depend on the standard library.
export function declared(view) {
  return { library: [], ...JSON.parse(readFileSync(join(VIEWS, view, "runs.json"), "utf8")) };
}

// The folder a test file in a view's folder is about.
export const viewOf = (url) => new URL(".", url).pathname.split("/").filter(Boolean).pop();

// The page's modules under Node: every folder's view registered as the page
// registers them (bundle.mjs, registry.js), and the page's engine module
// loaded with the WebAssembly engine. Gives the views, in their buttons' order.
export async function pageViews() {
  const src = new URL("../src/", import.meta.url);
  const [{ register, views: registered }, Engine] = await Promise.all(
    ["registry.js", "engine.js"].map((f) => import(new URL(f, src))));
  const folders = readdirSync(new URL("views", src)).filter((id) => existsSync(new URL(`views/${id}/view.js`, src))).sort();
  register(await Promise.all(folders.map(async (id) => ({ id, view: (await import(new URL(`views/${id}/view.js`, src))).default }))));
  await Engine.load(createRequire(import.meta.url)(ENGINE));
  return registered();
}

// An operation's comparisons and copies, counted from its events.
export function tally(op) {
  const comparisons = op.events.filter((e) => e.did === "less" || e.did === "greater").length;
  return { comparisons, copies: op.events.filter((e) => !["less", "greater", "line"].includes(e.did)).length };
}
