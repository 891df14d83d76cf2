// SPDX-License-Identifier: MIT
// Where the page's parts are on the screen, for the tests of its layout.

// Run in the page: the boxes that must be in view, and whether the sentence fits its own.
// `drawn` is what the tree draws (every node, side key and label), not its box, which may scroll.
export function boxes() {
  const rect = (r) => ({ top: r.top, bottom: r.bottom, left: r.left, right: r.right });
  const box = (id) => rect(document.getElementById(id).getBoundingClientRect());
  const union = (rs) => rs.reduce((u, r) => ({ top: Math.min(u.top, r.top), bottom: Math.max(u.bottom, r.bottom),
                                               left: Math.min(u.left, r.left), right: Math.max(u.right, r.right) }));
  const tree = document.getElementById("tree");
  const sentence = document.getElementById("sentence");
  const px = (t) => parseFloat(getComputedStyle(t).fontSize) * t.getScreenCTM().a;
  return {
    tree: box("tree-box"), sentence: box("sentence"), next: box("next"), first: box("first"), last: box("last"),
    // A slot, a key held aside, a node of a drawing of nodes and links, a tree's caption.
    drawn: union([...tree.querySelectorAll("g[data-slot], g[data-side], g[data-node], text.caption")].map((g) => rect(g.getBoundingClientRect()))),
    svg: box("tree"),
    labels: [...tree.querySelectorAll("g[data-side] text.label, text.caption")].map((t) => ({ text: t.textContent, ...rect(t.getBoundingClientRect()) })),
    smallestKey: Math.min(...[...tree.querySelectorAll("text.key")].map(px)),
    sentenceFits: sentence.scrollHeight <= sentence.clientHeight + 1,
    text: sentence.textContent.slice(0, 60),
    scroll: [scrollX, scrollY], width: innerWidth, height: innerHeight,
    // What of the header a row does not hold: each part shown outside the header's box (the views' row may scroll).
    headerCut: [...document.querySelectorAll("header.top > *")].filter((e) => e.getClientRects().length > 0).filter((e) => {
      const r = e.getBoundingClientRect();
      const h = document.querySelector("header.top").getBoundingClientRect();
      return r.top < h.top - 1 || r.bottom > h.bottom + 1 || r.left < h.left - 1 || r.right > h.right + 1;
    }).map((e) => e.id || e.tagName),
  };
}

export const inView = (b, s) => b.top >= 0 && b.left >= 0 && b.bottom <= s.height && b.right <= s.width;
export const inside = (b, o) => b.top >= o.top - 1 && b.left >= o.left - 1 && b.bottom <= o.bottom + 1 && b.right <= o.right + 1;

// The sizes the layout test walks: laptops, a phone, projectors at 150 % and 200 %, a short window.
export const LAYOUT_SIZES = [[1280, 800], [1366, 768], [375, 700], [853, 480], [640, 360], [853, 400], [1280, 600]];

// The sentence at a link's last step, at each of those sizes in both
// languages, wherever it overflows its box: its text and heights.
export async function endOverflows(open, link) {
  const over = [];
  for (const [width, height] of LAYOUT_SIZES) {
    for (const lang of ["en", "ko"]) {
      const { page, context } = await open({ width, height, hash: link.replace("lang=en", `lang=${lang}`) });
      await page.evaluate(() => heapStepper.go(heapStepper.page.steps.length - 1));
      const s = await page.evaluate(() => {
        const e = document.getElementById("sentence");
        return { text: e.textContent, scrollHeight: e.scrollHeight, clientHeight: e.clientHeight };
      });
      if (s.scrollHeight > s.clientHeight + 1) over.push({ width, height, lang, ...s });
      await context.close();
    }
  }
  return over;
}
