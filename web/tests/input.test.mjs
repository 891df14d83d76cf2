// SPDX-License-Identifier: MIT
// The user's own keys: what is refused, and how; what the heap drops when
// full; and where new operations go.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { arrayKeys, button, close, last, native, open, position, state, transcript } from "./helpers.mjs";

let page;
let problems;
before(async () => ({ page, problems } = await open()));
after(close);

const keysField = () => page.getByLabel("Keys", { exact: true });
const capacityField = () => page.getByLabel("Capacity", { exact: true });
const alerts = () => page.getByRole("alert").allTextContents();

// Each is refused as a whole; the message names the first bad item.
const REFUSED = [
  { name: "a word among keys", field: "keys", text: "3, x, 5, y", says: "“x”" },
  { name: "a fraction", field: "keys", text: "4 1.5", says: "“1.5”" },
  { name: "an exponent", field: "keys", text: "1e3", says: "“1e3”" },
  { name: "one past the largest int", field: "keys", text: "7, 2147483648", says: "2147483648" },
  { name: "one below the smallest int", field: "keys", text: "-2147483649", says: "-2147483649" },
  { name: "a huge number", field: "keys", text: "99999999999999999999999", says: "99999999999999999999999" },
  { name: "no key at all", field: "keys", text: " ,, \n ", says: "at least one key" },
  { name: "an empty field", field: "keys", text: "", says: "at least one key" },
  { name: "capacity 0", field: "capacity", text: "0", says: "“0”" },
  { name: "capacity 64", field: "capacity", text: "64", says: "“64”" },
  { name: "a capacity that is no number", field: "capacity", text: "", says: "“”" },
];

test("bad input is refused whole, named, and nothing is lost", async () => {
  await button(page, "Next operation").click();
  await button(page, "Next operation").click();
  for (const c of REFUSED) {
    const before = await state(page);
    const field = c.field === "keys" ? keysField() : capacityField();
    await field.fill(c.text);
    await button(page, c.field === "keys" ? "Insert" : "Reset").click();
    const said = (await alerts()).join(" ");
    assert.ok(said.includes(c.says), `${c.name}: the alert says ${JSON.stringify(said)}`);
    assert.deepEqual(await state(page), before, `${c.name}: the heap, its history or the view changed`);
    assert.equal(await field.inputValue(), c.text, `${c.name}: the typed text changed`);
    for (const text of [said, ...Object.values(await state(page)).map(JSON.stringify)]) {
      assert.ok(!/NaN|undefined/.test(text), `${c.name}: ${text}`);
    }
  }
  // The next good input clears the message.
  await keysField().fill("1");
  await button(page, "Insert").click();
  assert.deepEqual((await alerts()).filter((t) => t !== ""), []);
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

test("keys beyond the capacity get the heap's own Heap Full, and the page names them", async () => {
  await capacityField().fill("3");
  await button(page, "Reset").click();
  await keysField().fill("5 1 9 7 2");
  await button(page, "Insert").click();
  const status = await page.getByRole("status").textContent();
  assert.match(status, /Heap Full/);
  assert.match(status, /7, 2/);
  await last(page);
  assert.deepEqual(await arrayKeys(page), [9, 1, 5]);
  // The heap writes "Heap Full" with no line end; the program has written nothing else yet.
  assert.equal(await transcript(page), "Heap FullHeap Full");
});

test("a new operation goes after the current one and drops those queued after it", async () => {
  await page.reload();
  await page.waitForSelector("body[data-ready=true]");
  for (let i = 0; i < 3; i++) await button(page, "Next operation").click();
  await button(page, "Previous step").click();  // inside operation 3
  await keysField().fill("99");
  await button(page, "Insert").click();
  assert.deepEqual(await position(page), { ...(await position(page)), op: 4, ops: 4 });
  await last(page);
  assert.deepEqual(await arrayKeys(page), native(20, ["i5", "i3", "i11", "i99"]).at(-1));
  await button(page, "Remove largest").click();
  await last(page);
  assert.equal((await position(page)).ops, 5);
  assert.deepEqual(await arrayKeys(page), native(20, ["i5", "i3", "i11", "i99", "r"]).at(-1));
});

test("the page made no console error", () => {
  assert.deepEqual(problems, []);
});
