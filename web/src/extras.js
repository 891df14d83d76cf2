// SPDX-License-Identifier: MIT
// A view's extra panels (its `extras`): each a block of its own beside the
// code and the counts, closed until the learner opens it, then drawn by the
// view, from its own engine session, and drawn again in another language or
// at another width. The shell only makes the blocks and says when to draw.
// An extra: { id, title(lang), hint(lang) (optional), draw(body, { lang, width, engine, titleId }) },
// titleId naming the element that holds its title.
import { $, engineOf, page } from "./state.js";

const made = new Map();

function draw(view, entry) {
  if (!entry.block.open || view !== page.view) return;
  const width = Math.round(entry.body.clientWidth);
  // Hidden (printing, a layout that puts the side away): nothing to fit yet.
  if (width === 0) return;
  const key = `${page.lang} ${width}`;
  if (entry.drawn === key) return;
  entry.drawn = key;
  entry.extra.draw(entry.body, { lang: page.lang, width, engine: engineOf(view), titleId: `${entry.summary.id}-name` });
}

function blocks(view) {
  if (!made.has(view.id)) {
    made.set(view.id, (view.extras ?? []).map((extra) => {
      const block = document.createElement("details");
      block.className = "panel extra";
      block.id = `extra-${extra.id}`;
      const summary = document.createElement("summary");
      summary.id = `extra-${extra.id}-title`;
      const body = document.createElement("div");
      body.className = "extra-body";
      block.append(summary, body);
      $("extras").append(block);
      const entry = { extra, block, summary, body, drawn: "" };
      block.addEventListener("toggle", () => draw(view, entry));
      // Only a new width (or language) draws again: a height the drawing itself changes does not.
      new ResizeObserver(() => draw(view, entry)).observe(body);
      return entry;
    }));
  }
  return made.get(view.id);
}

// The view's own blocks shown, titled in the page's language and drawn where
// open; every other view's hidden, and the room kept for none where it has none.
export function show(view) {
  for (const [id, entries] of made) {
    if (id !== view.id) for (const e of entries) e.block.hidden = true;
  }
  const own = blocks(view);
  for (const e of own) {
    e.block.hidden = false;
    // The title alone names the block (and its figure); the hint only says what it holds.
    const title = document.createElement("span");
    title.id = `${e.summary.id}-name`;
    title.textContent = e.extra.title(page.lang);
    const hint = document.createElement("span");
    hint.className = "hint";
    hint.textContent = e.extra.hint ? ` · ${e.extra.hint(page.lang)}` : "";
    e.summary.replaceChildren(title, hint);
    draw(view, e);
  }
  $("extras").hidden = own.length === 0;
}
