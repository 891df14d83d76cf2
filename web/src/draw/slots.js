// SPDX-License-Identifier: MIT
// What each slot is at a step (a key of the heap, the hole, past the heap,
// sorted, compared, asked about), for the tree, the array and practice alike;
// and the small helpers that make their elements. Nothing here decides a move.
import { tagOf } from "../steps.js";

const NS = "http://www.w3.org/2000/svg";

export function svg(name, attributes, text) {
  const element = document.createElementNS(NS, name);
  for (const [k, v] of Object.entries(attributes)) if (v !== null && v !== undefined) element.setAttribute(k, v);
  if (text !== undefined) element.textContent = text;
  return element;
}

export function html(name, attributes = {}, text) {
  const element = document.createElement(name);
  for (const [k, v] of Object.entries(attributes)) element.setAttribute(k, v);
  if (text !== undefined) element.textContent = text;
  return element;
}

// The tree's drawing emptied and sized to hold `box` in a box of `size`: it
// fits the box, but never with a key label below `least` times its size, nor
// blown up past 1.5. Returns the scale.
export function sizeDrawing(box, size, least) {
  const el = document.getElementById("tree");
  el.replaceChildren();
  const { x, y, width, height } = box;
  el.setAttribute("viewBox", `${x} ${y} ${width} ${height}`);
  const scale = Math.max(Math.min((size.width - 4) / width, (size.height - 4) / height, 1.5), least);
  el.setAttribute("width", Math.ceil(width * scale));
  el.setAttribute("height", Math.ceil(height * scale));
  el.dataset.scale = scale.toFixed(3);
  return scale;
}


// --- What each slot is at this step --------------------------------------------

// The slots drawn and the state of each: a key of the heap, the hole, a slot
// past the heap (its key kept in the min-queue's vector, whose size it still
// counts), and whether the step compared it.
export function slotsOf(step, view) {
  const root = view.root;
  const inHeap = (s) => s >= root && s < root + step.count;
  // The slots the container holds: a vector still holds those past its heap.
  const size = view.keepsPast ? (step.size ?? step.count) : step.count;
  // Past a heap's end, every slot the run has written still holds its old key.
  const written = view.keepsPast ? -1 : step.written ?? -1;
  // An array sorted in place: its sorted part, slots from `sorted` on, past the heap, their keys kept.
  const sorted = step.sorted ?? Infinity;
  const last = Math.max(root + size - 1, step.hole ?? -1, step.past ?? -1, written, root);
  const passed = new Set(step.passed);
  const compared = new Set(step.compared);
  // While practice asks (practice.js): the slots it offers, and the one the arrows stand on.
  const asked = new Set(step.asked ?? []);
  const slots = [];
  for (let slot = root; slot <= last; slot++) {
    let state;
    if (step.hole === slot) state = "hole";
    else if (inHeap(slot)) state = "key";
    else if (view.keepsPast && slot < root + size) state = "past";
    else if (slot >= sorted && slot <= written) state = "sorted";
    else if (step.past === slot || slot <= written) state = "past";
    else state = "empty";
    const keyShown = state === "key" || state === "sorted" || (state === "past" && view.keepsPast);
    let mark = state;
    if (state === "key") {
      if (step.stayed === slot) mark = "stayed";
      else if (step.rest === slot) mark = "traveller";
      else if (passed.has(slot)) mark = "moved";
      else mark = "plain";
    }
    // A slot past the heap's end still holds its old key in memory: shown greyed, as no key of the heap.
    const old = state === "past" && !keyShown ? step.slots[slot] ?? null : null;
    slots.push({ slot, state, mark, key: keyShown ? step.slots[slot] : null, old, compared: compared.has(slot),
                 asked: asked.has(slot), chosen: step.chosen === slot });
  }
  return { root, slots, last };
}


// The key that left: DeleteMax's argument x, or the min-queue's popped key (its view says which).
export const leftId = (step) => step.leftId ?? step.held?.out ?? null;
export const tagAt = (step, slot) => tagOf(step.tie, step.ids[slot]);

