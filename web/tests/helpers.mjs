// SPDX-License-Identifier: MIT
// Opens heap_stepper.html in Debian's Chromium, headless, and reads the page
// the way its users see it: by roles, names and the cells of the array.
import { execFileSync } from "node:child_process";
import { existsSync, readFileSync } from "node:fs";
import { delimiter, join } from "node:path";
import { pathToFileURL } from "node:url";
import { chromium } from "playwright-core";

export const PAGE = process.env.PAGE;
export const NATIVE = process.env.NATIVE;
export const SOURCE = process.env.SOURCE;

// The browser on PATH, or the one CHROMIUM names; never a downloaded one.
function browserPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || "").split(delimiter)) {
    for (const name of ["chromium", "chromium-browser"]) {
      if (existsSync(join(dir, name))) return join(dir, name);
    }
  }
  throw new Error("no chromium on PATH (apt-get install chromium), and CHROMIUM is not set");
}

let browser = null;
export async function launch() {
  browser ??= await chromium.launch({
    executablePath: browserPath(),
    args: ["--disable-gpu", "--disable-background-networking", "--disable-component-update", "--disable-sync",
           "--no-first-run"],
  });
  return browser;
}

export async function close() {
  if (browser) await browser.close();
  browser = null;
}

// A fresh page on the stepper, with every console error, page error and
// request it makes collected; ready once the first tree is drawn.
export async function open({ query = "", width = 1280, height = 800, locale = "en-GB" } = {}) {
  const context = await (await launch()).newContext({ viewport: { width, height }, locale });
  const page = await context.newPage();
  const problems = [];
  const requests = [];
  page.on("console", (m) => { if (m.type() === "error" || m.type() === "warning") problems.push(`${m.type()}: ${m.text()}`); });
  page.on("pageerror", (e) => problems.push(`uncaught: ${e.message}`));
  page.on("request", (r) => requests.push(r.url()));
  await page.goto(pathToFileURL(PAGE).href + query);
  await page.waitForSelector("body[data-ready=true]", { timeout: 20000 });
  return { page, problems, requests, context };
}

export const button = (page, name) => page.getByRole("button", { name, exact: true });

// The keys the array shows, slot 1 (or 0) onwards, empty cells left out.
export async function cells(page) {
  return page.locator("#array .cell").evaluateAll((all) =>
    all.map((c) => ({ slot: Number(c.dataset.slot), key: c.querySelector(".key").textContent }))
       .filter((c) => c.key !== ""));
}

export async function arrayKeys(page) {
  return (await cells(page)).map((c) => Number(c.key));
}

export async function transcript(page) {
  return page.getByRole("region", { name: "Transcript", exact: true }).textContent();
}

export async function stepLine(page) {
  return page.locator("#step-line").textContent();
}

// Everything the page shows of its state: what must not change when input is refused.
export async function state(page) {
  return {
    step: await stepLine(page),
    cells: await cells(page),
    transcript: await transcript(page),
    sentence: await page.locator("#sentence").textContent(),
  };
}

// display()'s keys: " [22,20,8, ] " gives [22, 20, 8].
export function displayKeys(line) {
  const m = line.match(/^ \[((?:-?\d+,)*) \] $/);
  if (!m) throw new Error(`not a display line: ${JSON.stringify(line)}`);
  return m[1].split(",").slice(0, -1).map(Number);
}

// The arrays the header gives natively, one after each operation.
export function native(capacity, operations) {
  const out = execFileSync(NATIVE, [String(capacity), ...operations], { encoding: "latin1" });
  return out.split("\n").slice(0, -1).map(displayKeys);
}

export function expected(name) {
  return new TextDecoder("euc-kr").decode(readFileSync(join(SOURCE, "tests", "expected", name)));
}

// The program's operations, as native_display takes them.
export const PROGRAM = [...[5, 3, 11, 3, 15, 2, 8, 22, 20, 9].map((k) => `i${k}`), ...Array(8).fill("r")];

// The step and operation the step line names.
export async function position(page) {
  const line = await stepLine(page);
  const m = line.match(/^Step (\d+) of (\d+) · (?:operation (\d+) of (\d+)|before the first of (\d+) operations)/);
  if (!m) throw new Error(`step line not understood: ${line}`);
  return { step: Number(m[1]), steps: Number(m[2]), op: Number(m[3] ?? 0), ops: Number(m[4] ?? m[5]) };
}

// The first or the last step, from wherever the page is.
export async function first(page) {
  const b = button(page, "First step");
  if (!(await b.isDisabled())) await b.click();
}

export async function last(page) {
  const b = button(page, "Last step");
  if (!(await b.isDisabled())) await b.click();
}
