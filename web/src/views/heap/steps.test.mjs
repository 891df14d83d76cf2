// SPDX-License-Identifier: MIT
// What the heap view's steps teach beyond the moves: equal keys told apart
// by a tag that follows each key through the engine's copies (in the tree,
// the array, the tree's name and the sentences, never the transcript), the
// shape rule at the first insertion and removal, the index arithmetic, and
// the order the keys left, said at the end of the run.
import assert from "node:assert/strict";
import { after, test } from "node:test";
import { assertSummary, swapNoted, tagged } from "../../../tests/checks.mjs";
import { button, done, everyStep, expected, last, look, open, transcript, treeName } from "../../../tests/helpers.mjs";

after(done);

async function ownKeys(page, capacity, keys) {
  await page.getByLabel("Capacity", { exact: true }).fill(String(capacity));
  await button(page, "Reset").click();
  await page.getByLabel("Keys", { exact: true }).fill(keys);
  await button(page, "Insert").click();
  await last(page);
}

test("equal keys carry tags that follow each key's copies, in the tree, the array and what is heard, not the transcript", async () => {
  const { page } = await open();
  // 3 3 5: 5 climbs past the first 3, which moves down to slot 3; the second
  // stays in slot 2. A tag by slot order would put ᵃ on slot 2.
  await ownKeys(page, 7, "3 3 5");
  let s = await page.evaluate(tagged);
  assert.deepEqual(s.tree, { 1: "5", 2: "3ᵇ", 3: "3ᵃ" });
  assert.deepEqual(s.array, s.tree);
  assert.match(await treeName(page), /slot 2: 3, tagged b; slot 3: 3, tagged a\./);
  assert.match(await page.locator('#array .cell[data-slot="3"]').ariaSnapshot(), /slot 3: 3 ?, tagged a/);
  assert.doesNotMatch(await transcript(page), /[ᵃᵇ]/);
  // Removing 5 sets the last key, 3ᵃ, aside; it stops below no larger child and takes the root.
  await button(page, "Remove largest").click();
  const steps = await everyStep(page, tagged);
  const aside = steps.find((x) => /The last key, 3ᵃ, is copied out of slot 3/.test(x.sentence));
  assert.ok(aside, "no step sets 3ᵃ aside");
  assert.equal(aside.hand, "3ᵃ");
  assert.match(steps.at(-1).sentence, /holds an equal 3ᵇ, and a key sinks only below a strictly larger child: 3ᵃ comes to rest/);
  assert.deepEqual(steps.at(-1).array, { 1: "3ᵃ", 2: "3ᵇ" });
});

test("more equal keys than letters: ᵃ to ᶻ (no q), then numbered subscripts, each key its own", async () => {
  const { page } = await open();
  // No 7 climbs past an equal parent, so the k-th 7 rests in slot k.
  await ownKeys(page, 30, Array(30).fill("7").join(" "));
  const s = await page.evaluate(tagged);
  const letters = [..."ᵃᵇᶜᵈᵉᶠᵍʰⁱʲᵏˡᵐⁿᵒᵖʳˢᵗᵘᵛʷˣʸᶻ"];
  const want = Object.fromEntries(Array.from({ length: 30 }, (_, k) =>
    [k + 1, `7${k < 25 ? letters[k] : String(k + 1).replace(/\d/g, (d) => "₀₁₂₃₄₅₆₇₈₉"[d])}`]));
  assert.deepEqual(s.array, want);
  assert.deepEqual(s.tree, want);
  assert.equal(new Set(Object.values(s.array)).size, 30);
  const heard = await treeName(page);
  assert.match(heard, /slot 25: 7, tagged z; slot 26: 7, tagged 26;/);
  // A key that no other equals carries no tag.
  await button(page, "Reset").click();
  await page.getByLabel("Keys", { exact: true }).fill("7 8 7");
  await button(page, "Insert").click();
  await last(page);
  assert.deepEqual((await page.evaluate(tagged)).array, { 1: "8", 2: "7ᵃ", 3: "7ᵇ" });
});

test("maxheap_walk's sentences name which 3 they mean, and a screen reader hears it, in both languages", async () => {
  for (const [lang, sink, heard] of [["en", /11 is strictly larger than 3ᵃ: it moves up into the hole at slot 4/, /slot 8: 3, tagged b/],
                                     ["ko", /11이 3ᵃ보다 큽니다/, /8번 칸: 3 \(꼬리표 b\)/]]) {
    const { page } = await open({ query: `?lang=${lang}` });
    const steps = await everyStep(page, tagged);
    const i = steps.findIndex((x) => sink.test(x.sentence));
    assert.ok(i >= 0, `${lang}: no step says which 3 moved`);
    assert.equal(steps[i].array[8], "3ᵇ");
    assert.match(steps[i].name, heard);
  }
});

test("the shape rule at the run's first insertion and first removal, and nowhere else", async () => {
  for (const [lang, insert, remove] of [["en", /the tree stays complete, each level filled left to right, so the next slot is always the old count \+ 1/,
                                         /only emptying the last slot keeps the tree complete/],
                                        ["ko", /다음 칸은 언제나 원래 count \+ 1번 칸입니다/, /마지막 칸을 비워야만 트리가 완전 트리로 남습니다/]]) {
    const { page } = await open({ query: `?lang=${lang}` });
    const said = (await everyStep(page, () => document.getElementById("sentence").textContent));
    for (const rule of [insert, remove]) assert.equal(said.filter((x) => rule.test(x)).length, 1, `${lang}: ${rule}`);
    assert.ok(said.findIndex((x) => insert.test(x)) === 1, `${lang}: not at the first insertion`);
  }
});

test("the index arithmetic: a parent is i/2 and the children 2i and 2i+1, the hole's own slots", async () => {
  const { page } = await open();
  const steps = await everyStep(page, () => ({
    sentence: document.getElementById("sentence").textContent,
    hole: document.querySelector('#tree g[data-mark="hole"]')?.dataset.slot ?? null,
  }));
  let parents = 0;
  let children = 0;
  for (const s of steps) {
    for (const [, i, p] of s.sentence.matchAll(/(\d+)\/2 = (\d+)/g)) {
      assert.equal(Number(p), Math.floor(Number(i) / 2), s.sentence);
      parents += 1;
    }
    const climb = s.sentence.match(/the hole climbs to slot (\d+)\/2 = (\d+)\./);
    if (climb) assert.equal(s.hole, climb[2], `${s.sentence}: the hole is drawn in slot ${s.hole}`);
    for (const [, h, left, h2, right] of s.sentence.matchAll(/2·(\d+) = (\d+) and 2·(\d+)\+1 = (\d+)/g)) {
      assert.deepEqual([Number(left), Number(right)], [2 * h, 2 * h2 + 1], s.sentence);
      children += 1;
    }
  }
  assert.ok(parents >= 10 && children >= 10, `${parents} parents, ${children} pairs of children`);
});

test("the run ends by saying the keys in the order they left, as maxheap_walk writes them", async () => {
  const { page } = await open();
  const left = [...expected("maxheap_walk.out").matchAll(/^(-?\d+) 제거 후/gm)].map((m) => m[1]);
  await assertSummary(page, left, /largest first/);
  // Own keys that leave in no such order are not said to.
  await ownKeys(page, 5, "1");
  await button(page, "Remove largest").click();
  await page.getByLabel("Keys", { exact: true }).fill("5");
  await button(page, "Insert").click();
  await last(page);
  await button(page, "Remove largest").click();
  await last(page);
  const end = await page.locator("#sentence").textContent();
  assert.match(end, /The keys left in this order: 1, 5\.$/);
});

test("the run's first move sets the hole beside a textbook's swap, once, in both languages", async () => {
  // Its keys are the step's: 11 held aside, and 5, the parent that moved down past it.
  assert.deepEqual(await swapNoted("#view=heap&lang=en&capacity=10&ops=5,3,11,3,15&step=1", ["climb", "sink"]),
                   { en: ["11", "5"], ko: ["11", "5"] });
  // A run whose first move is a sink: Remove slot 1 of a heap that no insert climbed in.
  assert.deepEqual(await swapNoted("#view=heap&lang=en&capacity=10&ops=9,5,7,1,d1&step=1", ["climb", "sink"]),
                   { en: ["1", "7"], ko: ["1", "7"] });
});

test("the run's first ChangeKey says why a key made larger only climbs and one made smaller only sinks, as the engine then moves it", async () => {
  const HEAP = "5,3,11,3,15";  // slots 1 to 5: 15, 11, 5, 3ᵇ, 3ᵃ
  const CASES = [
    // [operations after the heap, the first ChangeKey's words (en, ko), a kind of step its Place never makes]
    ["c2:1,c1:30", /1 is smaller than 11: a key made smaller can break the order only with its children .*so it can only sink/,
     /1은 11보다 작습니다\. 키가 작아지면 자식과의 순서만 어긋날 수 있으므로.*내려갈 수만 있고/, "climb"],
    ["c4:20", /20 is larger than 3ᵇ: a key made larger can break the order only with its parent .*so it can only climb/,
     /20은 3ᵇ보다 큽니다\. 키가 커지면 부모와의 순서만 어긋날 수 있으므로.*올라갈 수만 있고/, "sink"],
    ["c3:5", /5ᵇ equals 5ᵃ: it can break the order with neither its parent nor its children, so it stays/,
     /5ᵇ는 5ᵃ와 같아서 부모와도 자식과도 순서가 어긋나지 않으므로 그 칸에 머뭅니다/, "climb"],
  ];
  for (const [ops, en, ko, never] of CASES) {
    for (const [lang, words] of [["en", en], ["ko", ko]]) {
      const { page } = await open({ hash: `#view=heap&lang=${lang}&capacity=15&ops=${HEAP},${ops}&step=1` });
      const steps = await everyStep(page, look);
      const changes = steps.filter((s) => s.kind === "changeEnter");
      assert.equal(changes.length, ops.split(",").length, `${ops} (${lang})`);
      assert.match(changes[0].sentence, words, `${ops} (${lang})`);
      // Said once: a later ChangeKey gives Place's rule alone.
      for (const later of changes.slice(1)) assert.doesNotMatch(later.sentence, /can only|수만 있고/, `${ops} (${lang})`);
      const first = changes[0].line.match(/operation (\d+)|연산 \d+개 중 (\d+)번째/).slice(1).find(Boolean);
      const own = steps.filter((s) => new RegExp(`operation ${first} of|중 ${first}번째`).test(s.line)).map((s) => s.kind);
      assert.ok(!own.includes(never) && (ops.startsWith("c3") || own.includes(never === "climb" ? "sink" : "climb")), `${ops}: ${own}`);
    }
  }
});
