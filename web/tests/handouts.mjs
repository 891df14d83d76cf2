// SPDX-License-Identifier: MIT
// The handout as a class gets it: Handout pressed and printed to A4, what is
// on its sheets, and what every handout holds, in any view.
import assert from "node:assert/strict";

// Handout pressed, window.print stubbed so that nothing blocks, and print media on.
export async function pressHandout(page) {
  await page.evaluate(() => { window.printed = 0; window.print = () => { window.printed += 1; }; });
  await page.locator("#handout").click();
  await page.emulateMedia({ media: "print" });
}

// What print media shows after Handout: the PDF's page count, and each half's sheets and items.
export async function printHandout(page) {
  await pressHandout(page);
  const seen = await page.evaluate(() => ({
    printed: window.printed,
    // The parts the view declares for its handout's items, where not a slot array's, and whether the run is its program's.
    parts: heapStepper.page.view.handout?.parts ?? null,
    program: Boolean(heapStepper.page.runs[heapStepper.page.view.id].run),
    // What of the page outside the handout still has a box on paper.
    shown: [...document.body.querySelectorAll("*")].filter((e) => !e.closest("#handout-print") && e.getClientRects().length)
      .map((e) => e.id || e.tagName),
    // What the sheets would cut off: a cell, shape or heading outside its item, an item outside its sheet.
    clipped: [...document.querySelectorAll("#handout-print .item")].flatMap((item) => {
      const within = (e, box) => {
        const r = e.getBoundingClientRect();
        return r.left >= box.left - 0.5 && r.right <= box.right + 0.5 && r.top >= box.top - 0.5 && r.bottom <= box.bottom + 0.5;
      };
      const inside = [...item.querySelectorAll("h3, svg, th, td, figcaption, .line, .written, .counts")].filter((e) => !within(e, item.getBoundingClientRect()));
      if (!within(item, item.closest(".sheet").getBoundingClientRect())) inside.push(item);
      return inside.map((e) => `${item.querySelector("h3").textContent}: ${e.tagName} ${e.textContent}`);
    }).concat([...document.querySelectorAll("#handout-print .sheet > header")].flatMap((header) => {
      // A header's lines past its room would run into the first item.
      const box = header.getBoundingClientRect();
      return [...header.children].filter((e) => e.getBoundingClientRect().bottom > box.bottom + 0.5).map((e) => `the header: ${e.textContent}`);
    })),
    halves: [...document.querySelectorAll("#handout-print .half")].map((half) => ({
      sheets: half.querySelectorAll(".sheet").length,
      title: half.querySelector("h2").textContent,
      note: half.querySelector(".shows")?.textContent ?? null,
      sortedNote: half.querySelector(".sorted-note")?.textContent ?? null,
      items: [...half.querySelectorAll(".item")].map((item) => ({
        heading: item.querySelector("h3").textContent,
        nodes: item.querySelectorAll("svg .node").length,
        // The sorted part, set apart: squares with no edge, and cells edged thick.
        squares: [...item.querySelectorAll("svg g[data-slot]")].filter((g) => g.querySelector("rect.sorted"))
          .map((g) => Number(g.dataset.slot)),
        edges: item.querySelectorAll("svg line").length,
        sortedCells: [...item.querySelectorAll("td")].map((td, i) => td.classList.contains("sorted") ? i : null)
          .filter((i) => i !== null),
        treeSlots: [...item.querySelectorAll("svg g[data-slot]")].map((g) => Number(g.dataset.slot)),
        treeKeys: [...item.querySelectorAll("svg text.key")].map((t) => Number(t.textContent)),
        slots: [...item.querySelectorAll("th")].map((th) => Number(th.textContent)),
        cells: [...item.querySelectorAll("td")].map((td) => td.textContent),
        // A view of linked trees: each tree drawn, its preorder line, what the program wrote, the counts.
        trees: [...item.querySelectorAll("figure.tree")].map((f) => ({
          caption: f.querySelector("figcaption").textContent,
          nodes: f.querySelectorAll("svg .node").length, badges: f.querySelectorAll("svg .badge").length,
          edges: f.querySelectorAll("svg line").length,
          keys: [...f.querySelectorAll("svg text.key")].map((t) => Number(t.textContent)),
          s: [...f.querySelectorAll("svg text.s")].map((t) => Number(t.textContent)),
        })),
        lines: [...item.querySelectorAll(".line")].map((p) => ({ tree: p.dataset.tree, text: p.querySelector(".fill").textContent })),
        written: [...item.querySelectorAll(".written .said")].map((p) => p.textContent),
        counts: [...item.querySelectorAll(".count")].map((c) => c.textContent),
      })),
    })),
  }));
  // Read before printing to PDF, which ends the print as the browser's dialog does (afterprint).
  const pdf = (await page.pdf({ format: "A4" })).toString("latin1");
  const pages = (pdf.match(/\/Type\s*\/Page\b/g) ?? []).length;
  const [worksheet, answers] = seen.halves;
  return { pages, printed: seen.printed, shown: seen.shown, clipped: seen.clipped, parts: seen.parts, program: seen.program, worksheet, answers };
}

const HALVES = { en: { worksheet: "Worksheet", answers: "Answer key" }, ko: { worksheet: "학습지", answers: "정답" } };

// What every handout holds: one print, nothing but the handout on paper, a
// page for each sheet and at most six, the worksheet's shapes in the answer
// key's, blank where the answers are filled, in slot order from the root (a
// view of linked trees: checkLinks).
export function checkHandout(h, root, lang) {
  const range = (from, n) => Array.from({ length: n }, (_, i) => from + i);
  assert.equal(h.printed, 1, "Handout prints once");
  assert.deepEqual(h.shown, [], "nothing of the page but the handout is printed");
  assert.deepEqual(h.clipped, [], "nothing cut off at an item's or a sheet's edge");
  assert.equal(h.pages, h.worksheet.sheets + h.answers.sheets, "each sheet on a page of its own");
  assert.ok(h.pages <= 6, `${h.pages} pages`);
  assert.ok(h.worksheet.title.includes(HALVES[lang].worksheet) && h.answers.title.includes(HALVES[lang].answers),
            `${h.worksheet.title} / ${h.answers.title}`);
  assert.equal(h.worksheet.items.length, h.answers.items.length);
  if (h.parts?.includes("trees")) {
    checkLinks(h);
    return;
  }
  h.worksheet.items.forEach((item, i) => {
    const answer = h.answers.items[i];
    const n = answer.cells.length;
    assert.equal(item.heading, answer.heading);
    assert.deepEqual([item.nodes, item.cells.length, answer.nodes], [n, n, n], item.heading);
    assert.deepEqual([item.slots, item.treeSlots, answer.slots], Array(3).fill(range(root, n)), item.heading);
    assert.ok(item.cells.every((c) => c === "") && item.treeKeys.length === 0, `${item.heading}: blank`);
    assert.deepEqual(answer.treeKeys, answer.cells.map(Number), `${answer.heading}: the tree holds the array's keys`);
    // A sorted part is the array's last slots, drawn apart in the tree and the cells alike, hanging from no edge.
    const heap = n - answer.squares.length;
    assert.deepEqual([item.squares, answer.squares], Array(2).fill(range(root + heap, n - heap)), item.heading);
    assert.deepEqual([item.sortedCells, answer.sortedCells], Array(2).fill(range(heap, n - heap)), item.heading);
    assert.deepEqual([item.edges, answer.edges], Array(2).fill(Math.max(0, heap - 1)), item.heading);
  });
}

// A tree's preorder line, (key s left right) or (key left right), "." an empty
// subtree, read back: its keys and s-values in preorder and its links, or null
// where it is not such a line.
export function readLine(text) {
  const tokens = text.match(/[()]|[^\s()]+/g) ?? [];
  const keys = [];
  const s = [];
  let links = 0;
  let at = 0;
  const tree = () => {
    if (tokens[at] === ".") return (at += 1, true);
    if (tokens[at++] !== "(" || !/^-?\d+$/.test(tokens[at] ?? "")) return false;
    keys.push(Number(tokens[at++]));
    if (/^\d+$/.test(tokens[at] ?? "")) s.push(Number(tokens[at++]));
    for (let side = 0; side < 2; side++) {
      if (tokens[at] === "(") links += 1;
      if (!tree()) return false;
    }
    return tokens[at++] === ")";
  };
  return tree() && at === tokens.length ? { keys, s, links } : null;
}

// A handout of linked trees: the worksheet's trees are the answer key's shapes
// (each node, its s-value's circle and link), blank, with a blank line and
// blank counts; the answer key's keys and s-values, drawn in preorder, are its
// line's, each link of the line drawn; the counts are numbers; in the
// program's run each item has what it writes, each tree it writes one of the
// item's lines.
function checkLinks(h) {
  h.worksheet.items.forEach((item, i) => {
    const answer = h.answers.items[i];
    const at = item.heading;
    assert.equal(at, answer.heading);
    const shape = (t) => ({ caption: t.caption, nodes: t.nodes, badges: t.badges, edges: t.edges });
    assert.ok(answer.trees.length > 0, `${at}: no tree`);
    assert.deepEqual(item.trees.map(shape), answer.trees.map(shape), `${at}: the worksheet's shapes are not the answers'`);
    assert.ok(item.trees.every((t) => t.keys.length === 0 && t.s.length === 0), `${at}: the worksheet's trees are not blank`);
    assert.deepEqual(item.lines.map((l) => [l.tree, l.text]), answer.trees.map((t) => [t.caption, ""]), `${at}: a blank line a tree`);
    assert.deepEqual(answer.lines.map((l) => l.tree), answer.trees.map((t) => t.caption), at);
    answer.trees.forEach((t, k) => {
      const line = readLine(answer.lines[k].text);
      assert.ok(line, `${at}: ${answer.lines[k].text} is no preorder line`);
      assert.deepEqual({ keys: t.keys, s: t.s, edges: t.edges, badges: t.badges },
                       { keys: line.keys, s: line.s, edges: line.links, badges: line.s.length }, `${at}, tree ${t.caption}: not its line`);
      assert.equal(t.nodes, line.keys.length, at);
    });
    assert.deepEqual([item.counts, item.written], [["", ""], []], `${at}: the worksheet gives its counts or the program's lines`);
    assert.ok(answer.counts.length === 2 && answer.counts.every((c) => /^\d+$/.test(c)), `${at}: counts ${answer.counts}`);
    if (!h.program) {
      assert.deepEqual(answer.written, [], at);
      return;
    }
    assert.ok(answer.written.length > 0, `${at}: nothing the program writes`);
    const lines = answer.lines.map((l) => l.text);
    for (const said of answer.written) assert.ok(lines.includes(said.slice(said.lastIndexOf(": ") + 2)), `${at}: ${said} is none of its trees`);
  });
}
