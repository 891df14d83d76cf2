// SPDX-License-Identifier: MIT
// A link to any step, in every view: the fragment holds the view, the
// language, the view's own fields and the step; opening it, from the file and
// offline, restores exactly that. Every step and input updates it, Back and
// Forward go by operation, "Copy link" copies it, and a bad fragment is
// refused with a message and its view's program run shown instead (the first
// view's where it names none), the address left as it came.
// (How each view writes its own fields: its folder's link.test.mjs.)
import assert from "node:assert/strict";
import { after, test } from "node:test";
import { cells, done, enterKeys, open, position, state, viewIds } from "./helpers.mjs";

after(done);

const hashOf = (page) => page.evaluate(() => location.hash);

// Everything a link must bring back: the view shown and the values of its own fields too.
async function everything(page) {
  const text = (id) => page.locator(`#${id}`).textContent();
  return {
    step: await text("step-line"), sentence: await text("sentence"), transcript: await text("transcript"),
    lang: await page.locator("html").getAttribute("lang"),
    cells: await cells(page),
    view: await page.locator('#views button[aria-pressed="true"]').getAttribute("id"),
    fields: await page.locator("#input-row input.declared, #input-row .declared input, #input-row .declared textarea")
      .evaluateAll((all) => all.map((e) => [e.id, e.value])),
  };
}

test("a link round-trips in every view: own keys, step and language, and the program's run", async () => {
  const { page } = await open();
  for (const id of await viewIds(page)) {
    await page.locator(`#view-${id}`).click();
    await page.locator("#lang-en").click();
    await enterKeys(page, "4 9 −2 9");
    await page.keyboard.press("End");
    await page.keyboard.press("ArrowLeft");
    await page.keyboard.press("ArrowLeft");
    await page.locator("#lang-ko").click();
    const wanted = await everything(page);
    assert.equal(wanted.view, `view-${id}`);
    const { page: other, requests, problems, context } = await open({ hash: await hashOf(page) });
    assert.deepEqual(await everything(other), wanted, id);
    assert.deepEqual(requests.filter((url) => !url.startsWith("file:")), [], `${id}: the link asked the network`);
    assert.deepEqual(problems, []);
    await context.close();
    // The program's run, some way in.
    await page.locator("#program-run").click();
    for (let i = 0; i < 30; i++) await page.keyboard.press("ArrowRight");
    const program = await everything(page);
    const { page: third, context: thirdContext } = await open({ hash: await hashOf(page) });
    assert.deepEqual(await everything(third), program, `${id}, the program's run`);
    await thirdContext.close();
  }
});

test("every step and every input updates the link; Back and Forward go by operation, in every view", async () => {
  const { page } = await open();
  for (const id of await viewIds(page)) {
    await page.locator(`#view-${id}`).click();
    await page.keyboard.press("Home");
    const length = () => page.evaluate(() => history.length);
    const start = await length();
    // Into the third operation, or to the end of a run of fewer: the last step seen of each operation.
    const seen = new Map([[0, await position(page)]]);
    for (let i = 0; i < 400; i++) {
      const here = await position(page);
      if (here.op === 3 || here.step === here.steps) break;
      await page.locator("#next").click();
      const now = await position(page);
      assert.match(await hashOf(page), new RegExp(`&step=${now.step}$`), id);
      seen.set(now.op, now);
    }
    const ops = [...seen.keys()];
    assert.equal(await length(), start + ops.length - 1, `${id}: one entry an operation`);
    for (const op of ops.slice(0, -1).reverse()) {
      await page.goBack();
      assert.deepEqual(await position(page), seen.get(op), `${id}: Back to operation ${op}`);
    }
    for (const op of ops.slice(1)) {
      await page.goForward();
      assert.deepEqual(await position(page), seen.get(op), `${id}: Forward to operation ${op}`);
    }
    const before = await hashOf(page);
    await enterKeys(page, "42");
    assert.notEqual(await hashOf(page), before, `${id}: the input left the link as it was`);
    await page.goBack();
    assert.equal(await hashOf(page), before, `${id}: Back did not return to before the input`);
  }
});

test("a bad or hand-edited link to any view is refused with a message, its view's program run shown, its address kept", async () => {
  const { page: plain } = await open();
  const pressed = (page) => page.locator("#views [aria-pressed=true]").getAttribute("id");
  const ids = await viewIds(plain);
  // Each view's program run at its first step; a link that names no view shows the first view's.
  const shown = {};
  const broken = [["#%3Cscript%3E", "it has an unknown part “%3Cscript%3E”", ids[0]]];
  for (const id of ids) {
    await plain.locator(`#view-${id}`).click();
    await plain.keyboard.press("Home");
    shown[id] = { view: `view-${id}`, state: await state(plain) };
    const good = await hashOf(plain);
    const steps = (await position(plain)).steps;
    broken.push(
      [good.replace("&lang=en&", "&lang=fr&"), "its lang “fr” is not allowed", id],
      [good.replace(`#view=${id}&`, "#view=tree&"), "its view “tree” is not allowed", ids[0]],
      [good.replace(`#view=${id}&`, "#"), "it has no view", ids[0]],
      [good.replace(`#view=${id}&`, `#view=${id}&view=${id}&`), "it gives view twice", id],
      [good.replace(/&step=1$/, `&step=${steps + 1}`), `its step ${steps + 1} is not one of the ${steps} steps`, id],
      [good.replace(/&step=1$/, "&step=0"), "its step “0” is not allowed", id],
      [`${good}&more=1`, "it has an unknown part “more”", id],
      [`#more=1&${good.slice(1)}`, "it has an unknown part “more”", id],
      [good.replace(/&step=1$/, "&seed=x1&step=1"), "its seed “x1” is not allowed", id],
    );
  }
  for (const [hash, why, id] of broken) {
    const { page, problems, context } = await open({ hash });
    assert.equal(await page.getByRole("alert").textContent(), `This link could not be opened (${why}), so the program's run is shown instead.`, hash);
    assert.deepEqual({ view: await pressed(page), state: await state(page) }, shown[id], `${hash}: not ${id}'s program run`);
    assert.equal(await hashOf(page), hash, "the address is kept, to be mended");
    // The first step taken writes the address of what is shown.
    await page.keyboard.press("ArrowRight");
    assert.match(await hashOf(page), new RegExp(`^#view=${id}&.*&step=2$`), hash);
    assert.deepEqual(problems, [], hash);
    await context.close();
  }
});

test("a link edited by hand into another good one is followed, also while the page is open", async () => {
  const { page } = await open();
  const ids = await viewIds(page);
  const links = [];
  for (const id of ids) {
    await page.locator(`#view-${id}`).click();
    await page.keyboard.press("Home");
    await page.keyboard.press("ArrowRight");
    links.push({ id, hash: await hashOf(page), state: await state(page) });
  }
  const { page: other } = await open({ hash: links[0].hash });
  for (const { id, hash, state: wanted } of [...links.slice(1), links[0]]) {
    await other.evaluate((h) => { location.hash = h; }, hash);
    await other.waitForFunction((v) => document.getElementById(`view-${v}`).getAttribute("aria-pressed") === "true", id);
    assert.deepEqual(await state(other), wanted, id);
  }
});

test("Copy link puts the link to this step on the clipboard", async () => {
  const { page } = await open({ permissions: ["clipboard-read", "clipboard-write"] });
  for (let i = 0; i < 3; i++) await page.locator("#next").click();
  await page.locator("#copy-link").click();
  await page.waitForFunction(() => document.getElementById("status").textContent !== "");
  assert.equal(await page.getByRole("status").textContent(), "The link to this step is copied.");
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), page.url());
  const first = (await viewIds(page))[0];
  assert.match(page.url(), new RegExp(`^file:.*heap_stepper\\.html#view=${first}&.*&step=4$`));
});

test("Back and Forward keep the language the reader chose; a link edited by hand brings its own", async () => {
  const { page } = await open();
  const [, other] = await viewIds(page);
  await page.locator(`#view-${other}`).click();
  await page.keyboard.press("ArrowRight");
  const otherLink = await hashOf(page);
  await page.keyboard.press("Home");
  await page.locator("#views button").first().click();
  await page.locator("#next-op").click();
  const back = (await hashOf(page)).replace("&lang=en&", "&lang=ko&");
  await page.locator("#next-op").click();
  const forward = (await hashOf(page)).replace("&lang=en&", "&lang=ko&");
  await page.locator("#lang-ko").click();
  const lang = () => page.locator("html").getAttribute("lang");
  await page.goBack();
  assert.deepEqual([await hashOf(page), await lang()], [back, "ko"], "Back took the language back too");
  assert.match(await page.locator("#step-line").textContent(), /^\d+단계 중 /);
  await page.goForward();
  assert.deepEqual([await hashOf(page), await lang()], [forward, "ko"]);
  await page.evaluate((h) => { location.hash = h; }, otherLink);
  await page.waitForFunction(() => document.documentElement.lang === "en");
  assert.equal(await page.locator(`#view-${other}`).getAttribute("aria-pressed"), "true");
});
