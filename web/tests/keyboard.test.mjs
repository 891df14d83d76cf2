// SPDX-License-Identifier: MIT
// A keyboard-only run, in every view: every control is reached by Tab, and
// the shortcuts work wherever focus is but in a text field; Space follows one
// rule, a focused pane that scrolls keeps the arrows, and Enter in Keys runs
// the view's own action, as its button does.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { done, drawsArray, open, position, reopen, state, viewIds } from "./helpers.mjs";

let page;
before(async () => ({ page } = await open()));
after(done);

const press = (key) => page.keyboard.press(key);
// The name of what has focus: its label, its text, or its id.
const focused = () => page.evaluate(() => {
  const e = document.activeElement;
  if (!e || e === document.body) return "(the page)";
  if (e.labels && e.labels.length) return e.labels[0].querySelector("span").textContent.trim();
  return e.getAttribute("aria-label") || e.textContent.trim() || e.id;
});

// The names of every control the view shown has of its own, as the page labels them.
const ownControls = () => page.locator("#input-row button.declared, #input-row label.declared > span").allTextContents();

// The Keys field's own action: the button that Enter in it presses, by its id.
const enterButton = () => page.evaluate(() => {
  const view = heapStepper.page.view;
  return view.controls.find((c) => c.input === "keys").enter.replace(/[A-Z]/g, (c) => `-${c.toLowerCase()}`);
});

test("Tab reaches every control, in every view", async () => {
  const views = await page.locator("#views button").allTextContents();
  assert.equal(views.length, (await viewIds(page)).length);
  for (const id of await viewIds(page)) {
    await page.locator(`#view-${id}`).click();
    const wanted = ["한국어", "English", ...views, "Practice", "Copy link", "First step", "Previous operation",
                    "Previous step", "Play", "Next step", "Next operation", "Last step", "Speed", ...await ownControls(),
                    "Undo", "Program's run", "Legend", "Tree", ...await drawsArray(page) ? ["Array"] : [], "Transcript"];
    // Round the page once at most: past as many presses as it has elements, Tab only comes round again.
    const names = new Set();
    const elements = await page.evaluate(() => document.querySelectorAll("*").length);
    for (let i = 0; i < elements && !wanted.every((n) => names.has(n)); i++) {
      await press("Tab");
      names.add(await focused());
    }
    for (const name of wanted) {
      assert.ok(names.has(name), `${id}: Tab never reached ${name}; it reached ${[...names].join(", ")}`);
    }
  }
  await reopen(page);
});

test("arrows step, Shift moves by operation, Home and End go to either end", async () => {
  await page.locator("#sentence").click();  // focus on the page, in no field
  await press("Home");
  assert.equal((await position(page)).step, 1);
  await press("ArrowRight");
  await press("ArrowRight");
  assert.equal((await position(page)).step, 3);
  await press("ArrowLeft");
  assert.equal((await position(page)).step, 2);
  await press("Shift+ArrowRight");
  await press("Shift+ArrowRight");
  assert.equal((await position(page)).op, 2);
  // At the operation's end.
  assert.equal((await position(page)).step, await page.evaluate(() => heapStepper.page.opLast[2] + 1));
  await press("Shift+ArrowLeft");
  assert.equal((await position(page)).op, 1);
  await press("End");
  const end = await position(page);
  assert.equal(end.step, end.steps);
});

test("Space plays and pauses, on a focused button too, as the page says", async () => {
  await press("Home");
  await press(" ");
  assert.equal(await page.locator("#play").textContent(), "Pause");
  await page.waitForFunction(() => /^Step [3-9]/.test(document.getElementById("step-line").textContent));
  await press(" ");
  assert.equal(await page.locator("#play").textContent(), "Play");
  const paused = await position(page);
  await page.waitForTimeout(1200);
  assert.deepEqual(await position(page), paused);
  // After a click on the view's own button, Space does not press it again.
  await page.locator("#keys").fill("7");
  await page.locator(`#${await enterButton()}`).click();
  const ran = await position(page);
  // Keys to run, were the button pressed again; the focus stays on the button.
  await page.locator("#keys").evaluate((e) => { e.value = "8"; });
  await press(" ");
  await press(" ");
  assert.equal((await position(page)).ops, ran.ops, "Space pressed the focused button");
  assert.equal(await page.locator("#keys").inputValue(), "8", "Space pressed the focused button");
  assert.match(await page.locator("#keys-hint").textContent(), /Space plays or pauses \(not in a text field\)/);
  assert.match(await page.locator("#keys-hint-full").textContent(), /Space plays and pauses wherever the focus is, except in a text field/);
});

test("in a focused pane that scrolls, the arrows scroll it and step nothing", async () => {
  await reopen(page);
  await page.locator("#sentence").click();
  await press("End");
  const here = await position(page);
  const pane = page.getByRole("region", { name: "Transcript", exact: true });
  await pane.focus();
  assert.ok(await pane.evaluate((e) => e.scrollHeight > e.clientHeight), "the transcript does not scroll here");
  const top = await pane.evaluate((e) => e.scrollTop);
  for (const key of ["ArrowLeft", "ArrowLeft", "Home", "ArrowUp", "ArrowUp"]) await press(key);
  assert.deepEqual(await position(page), here);
  // Keyboard scrolling is smooth: it arrives a little later.
  await page.waitForFunction((t) => document.getElementById("transcript").scrollTop < t, top, { timeout: 3000 });
});

test("P turns practice on and off", async () => {
  await page.locator("#sentence").click();
  await press("p");
  assert.equal(await page.getByRole("switch", { name: "Practice" }).getAttribute("aria-checked"), "true");
  await press("P");
  assert.equal(await page.getByRole("switch", { name: "Practice" }).getAttribute("aria-checked"), "false");
});

test("in Keys the keys type, and Enter runs them as the view's own button does, in every view", async () => {
  for (const id of await viewIds(page)) {
    const pressed = {};
    for (const how of ["Enter", "button"]) {
      await reopen(page);
      await page.locator(`#view-${id}`).click();
      await press("Home");
      // The Keys field, whatever the view calls it ("Keys", "Keys for A").
      const keys = page.locator("#keys");
      await keys.fill("");
      await keys.focus();
      const here = await state(page);
      await page.keyboard.type("12 7");
      if (how === "button") {
        await page.locator(`#${await enterButton()}`).click();
      } else {
        await press("ArrowLeft");
        await press("Home");
        await press(" ");
        assert.deepEqual(await state(page), here, `${id}: a shortcut acted inside the field`);
        assert.equal(await keys.inputValue(), " 12 7");
        await press("Enter");
      }
      pressed[how] = { ...await state(page), hash: await page.evaluate(() => location.hash) };
      assert.notDeepEqual(pressed[how].transcript + pressed[how].step, here.transcript + here.step, `${id}, ${how}: nothing ran`);
    }
    assert.deepEqual(pressed.Enter, pressed.button, `${id}: Enter did not do what the button does`);
  }
});
