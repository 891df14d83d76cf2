// SPDX-License-Identifier: MIT
// The user's own keys: what is refused, and how; what the heap drops when
// full; where new operations go; and that no input loses work without saying
// so: how many operations were dropped, Undo, and the program's run.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { viewOf } from "../../../tests/engine_module.mjs";
import { arrayKeys, button, done, last, native, open, position, program, reopen, state, transcript, viewButton,
         viewIds } from "../../../tests/helpers.mjs";

const VIEW = viewOf(import.meta.url);

let page;
before(async () => ({ page } = await open()));
after(done);

const keysField = () => page.getByLabel("Keys", { exact: true });
const capacityField = () => page.getByLabel("Capacity", { exact: true });
const alerts = () => page.getByRole("alert").allTextContents();
const status = () => page.getByRole("status").textContent();

// Each is refused as a whole; the message names the first bad item, where it
// is, and at most about twenty characters of it.
const REFUSED = [
  { name: "a word among keys", field: "keys", text: "3, x, 5, y", says: "Item 2, “x”" },
  { name: "a fraction", field: "keys", text: "4 1.5", says: "Item 2, “1.5”" },
  { name: "an exponent", field: "keys", text: "1e3", says: "Item 1, “1e3”" },
  { name: "one past the largest int", field: "keys", text: "7, 2147483648", says: "Item 2, 2147483648" },
  { name: "one below the smallest int", field: "keys", text: "-2147483649", says: "Item 1, -2147483649" },
  { name: "a huge number, cut short", field: "keys", text: "99999999999999999999999", says: "Item 1, 99999999999999999999…" },
  { name: "a long word, cut short", field: "keys", text: `1 2 ${"abcdefghij".repeat(50)}`, says: "Item 3, “abcdefghijabcdefghij…”" },
  { name: "a minus that is neither - nor −", field: "keys", text: "–5", says: "Item 1, “–5”" },
  { name: "no key at all", field: "keys", text: " ,, \n ", says: "at least one key" },
  { name: "an empty field", field: "keys", text: "", says: "at least one key" },
  { name: "capacity 0", field: "capacity", text: "0", says: "“0”" },
  { name: "capacity 64", field: "capacity", text: "64", says: "“64”" },
  { name: "letters for a capacity", field: "capacity", text: "ten", says: "Capacity “ten”" },
  // What cannot be seen is named by its code point.
  { name: "a zero-width space after a key", field: "keys", text: "3 5\u200B", says: "Item 2, “5⟨U+200B⟩”, is not an integer: it holds U+200B" },
  { name: "a joiner in a capacity", field: "capacity", text: "1\u200D0", says: "Capacity “1⟨U+200D⟩0”" },
  { name: "a slot past an int's end", field: "slot", text: "2147483648", says: "Slot 2147483648 is outside the heap, which holds slots 1 to 2: nothing changed." },
  { name: "a slot far past it", field: "slot", text: "-99999999999999999999", says: "Slot -99999999999999999999 is outside the heap" },
  { name: "a word for a slot", field: "slot", text: "two", says: "Slot “two” is not a whole number" },
  // Last, so that the capacity field is left empty for what follows.
  { name: "no capacity", field: "capacity", text: "", says: "Type a capacity" },
];
const FIELDS = { keys: ["Keys", "Insert"], capacity: ["Capacity", "Reset"], slot: ["Slot", "Remove slot"] };

test("bad input is refused whole, named briefly, and nothing is lost", async () => {
  await button(page, "Next operation").click();
  await button(page, "Next operation").click();
  for (const c of REFUSED) {
    const before = await state(page);
    const [label, action] = FIELDS[c.field];
    const field = page.getByLabel(label, { exact: true });
    await field.fill(c.text);
    await button(page, action).click();
    const said = (await alerts()).join(" ");
    assert.ok(said.includes(c.says), `${c.name}: the alert says ${JSON.stringify(said)}`);
    assert.ok(said.length < 100, `${c.name}: the alert is long: ${said}`);
    assert.deepEqual(await state(page), before, `${c.name}: the heap, its history or the view changed`);
    assert.equal(await field.inputValue(), c.text, `${c.name}: the typed text changed`);
    for (const text of [said, ...Object.values(await state(page)).map(JSON.stringify)]) {
      assert.ok(!/NaN|undefined/.test(text), `${c.name}: ${text}`);
    }
  }
  // Insert reads the Capacity field too, so a bad capacity refuses the keys as well.
  const before = await state(page);
  await keysField().fill("1");
  await button(page, "Insert").click();
  assert.match((await alerts()).join(" "), /Type a capacity/);
  assert.deepEqual(await state(page), before, "keys went in with no capacity");
  // The next good input clears the message; so does a step.
  await capacityField().fill(String((await program(page)).capacity));
  await button(page, "Insert").click();
  assert.deepEqual((await alerts()).filter((t) => t !== ""), []);
  await keysField().fill("x");
  await button(page, "Insert").click();
  await button(page, "Next step").click();
  assert.deepEqual((await alerts()).filter((t) => t !== ""), [], "the message stayed after a step");
});

test("Korean messages say the same, briefly", async () => {
  await button(page, "한국어").click();
  await page.getByLabel("키", { exact: true }).fill("1 2 3 4 abcdefghijabcdefghijabcdefghij");
  await page.getByRole("button", { name: "삽입", exact: true }).click();
  assert.equal((await alerts()).join(""), "5번째 항목은 정수가 아닙니다: “abcdefghijabcdefghij…”");
  await page.getByLabel("용량", { exact: true }).fill("");
  await page.getByRole("button", { name: "초기화", exact: true }).click();
  assert.match((await alerts()).join(""), /용량으로 1부터 63까지/);
  await page.getByLabel("키", { exact: true }).fill("5\u200B");
  await page.getByRole("button", { name: "삽입", exact: true }).click();
  assert.equal((await alerts()).join(""), "1번째 항목은 정수가 아닙니다. 보이지 않는 문자(U+200B)가 들어 있습니다: “5⟨U+200B⟩”");
  await page.getByLabel("칸", { exact: true }).fill("2147483648");
  await page.getByRole("button", { name: "칸 삭제", exact: true }).click();
  assert.match((await alerts()).join(""), /^2147483648번 칸은 힙 밖입니다\(힙은 1번부터 \d+번 칸까지\)/);
  await button(page, "English").click();
});

// What a keyboard types besides ASCII: the page's own minus sign (U+2212), and
// a Korean keyboard's full-width digits, signs, comma (U+FF0C) and space (U+3000).
const READ_AS = [
  ["\u22127, 3, \u22122147483648", ["i-7", "i3", "i-2147483648"]],
  ["１２ ３", ["i12", "i3"]],
  ["－３，＋７　２１４７４８３６４７，０", ["i-3", "i7", "i2147483647", "i0"]],
];

test("the page's own minus sign is a minus; full-width digits, signs, commas and spaces are those", async () => {
  for (const [typed, ops] of READ_AS) {
    await capacityField().fill("１０");
    await button(page, "Reset").click();
    await keysField().fill(typed);
    await button(page, "Insert").click();
    assert.deepEqual((await alerts()).filter((t) => t !== ""), [], typed);
    await last(page);
    assert.deepEqual(await arrayKeys(page), native(10, ops).at(-1), typed);
  }
  // Beyond an int's end, full-width or not, is refused as such.
  await keysField().fill("２１４７４８３６４８");
  await button(page, "Insert").click();
  assert.match((await alerts()).join(""), /lies outside −2147483648 to 2147483647/);
});

test("commas, spaces and line ends all separate keys, one operation each", async () => {
  await capacityField().fill("10");
  await button(page, "Reset").click();
  await keysField().fill("4,1 7\n9,\n\n2");
  await button(page, "Insert").click();
  await last(page);
  assert.equal((await position(page)).ops, 5);
  assert.deepEqual(await arrayKeys(page), native(10, ["i4", "i1", "i7", "i9", "i2"]).at(-1));
});

test("keys beyond the capacity get the heap's own Heap Full, and the page names them, briefly", async () => {
  await capacityField().fill("3");
  await button(page, "Reset").click();
  await keysField().fill("5 1 9 7 2");
  await button(page, "Insert").click();
  assert.equal(await status(), "Heap Full: the heap was full, so 7 and 2 were dropped.");
  await last(page);
  assert.deepEqual(await arrayKeys(page), [9, 1, 5]);
  // The heap writes "Heap Full" with no line end; the program has written nothing else yet.
  assert.equal(await transcript(page), "Heap FullHeap Full");
  await keysField().fill("4");
  await button(page, "Insert").click();
  assert.equal(await status(), "Heap Full: the heap was full, so 4 was dropped.");
  await keysField().fill(Array.from({ length: 5000 }, (_, i) => i).join(" "));
  await button(page, "Insert").click();
  assert.equal(await status(), "Heap Full: the heap was full, so 5,000 keys were dropped (0, 1, 2, …, 4999).");
});

test("a new operation goes after the current one; the page says how many it dropped, and Undo brings them back", async () => {
  await reopen(page);
  for (let i = 0; i < 3; i++) await button(page, "Next operation").click();
  await button(page, "Previous step").click();  // inside operation 3
  const before = await state(page);
  await keysField().fill("99");
  await button(page, "Insert").click();
  assert.deepEqual(await position(page), { ...(await position(page)), op: 4, ops: 4 });
  assert.equal(await status(), "Adding after operation 3 dropped the 15 operations that came after it. Undo brings them back.");
  await last(page);
  const { capacity, ops } = await program(page);
  assert.deepEqual(await arrayKeys(page), native(capacity, [...ops.slice(0, 3), "i99"]).at(-1));
  await button(page, "Undo").click();
  assert.deepEqual(await state(page), before, "Undo did not bring back the step and its operations");
  assert.equal(await status(), "Undone: the operations are as they were.");
  assert.equal((await position(page)).ops, 18);
  // Ctrl+Z outside a text field undoes too; inside one it is the field's own.
  await button(page, "Remove largest").click();
  assert.match(await status(), /dropped the 15 operations/);
  await keysField().focus();
  await page.keyboard.press("Control+z");
  assert.equal((await position(page)).ops, 4);
  await page.locator("#sentence").click();
  await page.keyboard.press("Control+z");
  assert.equal((await position(page)).ops, 18);
  assert.deepEqual(await state(page), before);
});

test("Reset says what it dropped too, and Program's run brings the run back at any time", async () => {
  await capacityField().fill("5");
  await button(page, "Reset").click();
  assert.equal(await status(), "An empty heap of capacity 5. Starting before the first operation dropped the 18 operations that came after it. Undo brings them back.");
  await keysField().fill("1 2 3");
  await button(page, "Insert").click();
  // Another view, and back.
  await viewButton(page, (await viewIds(page)).find((id) => id !== VIEW)).click();
  await viewButton(page, VIEW).click();
  await button(page, "Program's run").click();
  assert.deepEqual(await position(page), { step: 1, steps: 66, op: 0, ops: 18 });
  assert.equal(await status(), "The program's run is back.");
  assert.equal(await capacityField().inputValue(), String((await program(page)).capacity));
  await last(page);
  assert.deepEqual(await arrayKeys(page), [3, 2]);
  // And it can be undone like any other change.
  await button(page, "Undo").click();
  assert.equal((await position(page)).ops, 3);
  await button(page, "한국어").click();
  assert.equal(await page.getByRole("button", { name: "프로그램의 실행", exact: true }).count(), 1);
  assert.equal(await page.getByRole("button", { name: "되돌리기", exact: true }).count(), 1);
  await button(page, "English").click();
});

// Typed as a student types them: keys then Remove largest, or a capacity and
// keys with no Reset between. Each ends in the heap the header makes of the
// same operations, and Undo brings back what was there.
const TYPED = [
  { name: "insert seven keys, then remove the largest", capacity: "10", reset: true, keys: "7 7 7 3 7 9 7", remove: true,
    ops: ["i7", "i7", "i7", "i3", "i7", "i9", "i7", "r"], says: "" },
  { name: "a capacity typed but not applied, then Enter in Keys", capacity: "3", reset: false, keys: "1 2 3 4 5", remove: false,
    ops: ["i1", "i2", "i3", "i4", "i5"],
    says: "Capacity 3, as the field says: a new empty heap of capacity 3, then your keys. " +
      "Heap Full: the heap was full, so 4 and 5 were dropped. " +
      "Starting before the first operation dropped the 18 operations that came after it. Undo brings them back." },
];

test("nothing typed is lost: a following removal goes after every key inserted, and a typed capacity is applied", async () => {
  for (const c of TYPED) {
    await reopen(page);
    const { capacity: programCapacity } = await program(page);
    await capacityField().fill(c.capacity);
    if (c.reset) await button(page, "Reset").click();
    const before = await state(page);
    const opsBefore = (await position(page)).ops;
    await keysField().fill(c.keys);
    await keysField().press("Enter");
    if (c.says) assert.equal(await status(), c.says, c.name);
    const inserted = c.keys.split(" ").length;
    // The page stands at the last insertion's first step, with every key before it in the heap.
    assert.deepEqual(await position(page), { ...(await position(page)), op: inserted, ops: inserted }, c.name);
    if (c.remove) await button(page, "Remove largest").click();
    await last(page);
    assert.equal((await position(page)).ops, c.ops.length, c.name);
    assert.deepEqual(await arrayKeys(page), native(Number(c.capacity), c.ops).at(-1), c.name);
    assert.equal(await capacityField().inputValue(), c.capacity, c.name);
    // Undo, once for each change, brings the heap back as it was before the keys.
    for (let i = c.remove ? 2 : 1; i > 0; i--) await button(page, "Undo").click();
    assert.deepEqual(await state(page), before, `${c.name}: Undo`);
    assert.equal((await position(page)).ops, opsBefore, `${c.name}: Undo`);
    assert.equal(await capacityField().inputValue(), c.reset ? c.capacity : String(programCapacity), `${c.name}: Undo`);
  }
});
