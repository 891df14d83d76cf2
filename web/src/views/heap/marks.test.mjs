// SPDX-License-Identifier: MIT
// The heap view's marks at its ties and its ends: both equal children
// ringed, the equal parent that stops a climb, the key in hand before it
// enters, the key a full heap drops, and the old keys memory keeps past the
// heap's end, drawn greyed and said so in both languages.
import assert from "node:assert/strict";
import { after, test } from "node:test";
import { viewOf } from "../../../tests/engine_module.mjs";
import { button, done, everyStep, last, marksSeen, open, openView, program } from "../../../tests/helpers.mjs";

after(done);
const VIEW = viewOf(import.meta.url);

// The program's run, opened by its link.
const programRun = async (lang = "en") => (await openView(VIEW, { lang })).page;

test("maxheap_walk's ties: both equal children ringed, the equal parent that stops a climb; a key enters in hand", async () => {
  const steps = await everyStep(await programRun(), marksSeen);
  const equal = steps.find((s) => /both hold/.test(s.sentence));
  assert.ok(equal, "no step with two equal children");
  const [, left, right] = equal.sentence.match(/slots (\d+) and (\d+), both hold/);
  assert.ok(equal.slots[left].compared && equal.slots[right].compared);
  assert.ok(steps.some((s) => /holds an equal 3\S*, and a key climbs only past a strictly smaller parent/.test(s.sentence)));
  // An insertion starts with its key in hand, not in a slot.
  const enter = steps.find((s) => s.kind === "enter");
  assert.equal(enter.sides.hand, "5");
  assert.equal(enter.slots["1"].key, null);
});

test("the dropped key is drawn, crossed out", async () => {
  const { page } = await open({ hash: `#view=${VIEW}&lang=en&capacity=2&ops=4,8,6&step=1` });
  await last(page);
  const full = await page.evaluate(marksSeen);
  assert.equal(full.kind, "full");
  assert.equal(full.sides.dropped, "6");
  assert.match(full.sentence, /6 is dropped/);
});

// The first removal's third step: 22 has left, 3 is in hand, and slot 10, now past the end, still holds 3.
const PAST = [
  { lang: "en", next: "Next operation", step: "Next step", said: "slot 10 (past the end, still holds 3)", cell: "slot 10: (past the end, still holds 3)" },
  { lang: "ko", next: "다음 연산", step: "다음 단계", said: "10번 칸 (끝 너머, 아직 3이 남아 있음)", cell: "10번 칸: (끝 너머, 아직 3이 남아 있음)" },
];

test("a slot past the end shows the old key memory still holds, greyed, and says so, in both languages", async () => {
  for (const c of PAST) {
    const page = await programRun(c.lang);
    for (let i = 0; i < 10; i++) await button(page, c.next).click();
    for (let i = 0; i < 2; i++) await button(page, c.step).click();
    const drawn = await page.evaluate(() => {
      const g = document.querySelector('#tree g[data-slot="10"]');
      const cell = document.querySelector('#array .cell[data-slot="10"]');
      const muted = (e) => getComputedStyle(e).getPropertyValue("fill") === getComputedStyle(document.body).color ? "text" : "other";
      return { mark: g.dataset.mark, tree: g.querySelector("text.old")?.textContent ?? null, treeKey: g.querySelector("text.key") !== null,
               greyed: muted(g.querySelector("text.old")) !== "text", cell: cell.querySelector(".old")?.textContent ?? null,
               cellKey: cell.querySelector(".key").textContent };
    });
    // Drawn as memory holds it, but as no key of the heap: not in the heap's key labels, nor in its cells' keys.
    assert.deepEqual(drawn, { mark: "past", tree: "3", treeKey: false, greyed: true, cell: "3", cellKey: "" }, c.lang);
    const cells = await page.locator("#array").ariaSnapshot();
    assert.ok(cells.includes(`listitem: "${c.cell}"`), `${c.lang}: ${cells}`);
    assert.ok((await page.locator("#tree").getAttribute("aria-label")).includes(c.said), c.lang);
  }
});

// After the eight removals two keys are left, and slots 3 to 10 still hold
// what the removals left there: each drawn greyed, as the engine's slots say.
test("every slot the run wrote past the end shows its old key, not only the one the step gave up", async () => {
  const page = await programRun();
  await last(page);
  const seen = await page.evaluate(() => {
    const shown = heapStepper.page;
    const step = shown.steps[shown.position];
    const drawn = [...document.querySelectorAll("#tree g[data-slot]")].map((g) => ({
      slot: Number(g.dataset.slot), mark: g.dataset.mark, old: g.querySelector("text.old")?.textContent ?? null,
      cell: document.querySelector(`#array .cell[data-slot="${g.dataset.slot}"] .old`)?.textContent ?? null,
    }));
    return { drawn, slots: step.slots, count: step.count };
  });
  assert.equal(seen.count, 2);
  assert.deepEqual(seen.drawn.map((d) => d.slot), [1, 2, 3, 4, 5, 6, 7, 8, 9, 10]);
  for (const d of seen.drawn.slice(2)) {
    assert.deepEqual(d, { slot: d.slot, mark: "past", old: String(seen.slots[d.slot]), cell: String(seen.slots[d.slot]) });
  }
  // A new heap has written nothing yet: nothing past its end is drawn.
  assert.equal((await program(page)).capacity, 20);
  await page.getByLabel("Capacity", { exact: true }).fill("5");
  await button(page, "Reset").click();
  assert.equal(await page.locator("#tree g[data-slot]").count(), 1);
});
