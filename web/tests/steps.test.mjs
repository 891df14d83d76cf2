// SPDX-License-Identifier: MIT
// What every view's steps show of equal keys: the tag that tells them apart
// is the same in the tree and the array at every step of each view's
// program run, and never reaches the transcript. (The tags' own rules, and
// what each view's steps say, its folder's tests hold.)
import assert from "node:assert/strict";
import { after, test } from "node:test";
import { tagged } from "./checks.mjs";
import { done, everyStep, last, open, transcript, viewButton, viewIds } from "./helpers.mjs";

after(done);

test("in every view, each key the tree and the array both show carries the same tag, and the transcript none", async (t) => {
  const { page } = await open();
  let tags = 0;
  for (const id of await viewIds(page)) {
    await viewButton(page, id).click();
    for (const [i, s] of (await everyStep(page, tagged)).entries()) {
      for (const [slot, key] of Object.entries(s.tree)) {
        if (slot in s.array) assert.equal(s.array[slot], key, `${id}, step ${i + 1}, slot ${slot}`);
        if (/[^\d-]/.test(key)) tags += 1;
      }
    }
    await last(page);
    assert.doesNotMatch(await transcript(page), /[ᵃᵇᶜᵈᵉᶠᵍʰⁱʲᵏˡᵐⁿᵒᵖʳˢᵗᵘᵛʷˣʸᶻ₀₁₂₃₄₅₆₇₈₉]/, id);
  }
  t.diagnostic(`${tags} tagged keys drawn`);
});
