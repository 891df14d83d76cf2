// SPDX-License-Identifier: MIT
// Takes the README's pictures of heap_stepper.html at a removal's middle step,
// 1280×800 and 375×700, in Debian's Chromium. Each PNG carries a hash of what
// it was drawn from (a "source" text chunk), so that a stale one can be told.
//
// usage: node web/screenshots.mjs PAGE DOCS_DIR           draw both into DOCS_DIR
//        node web/screenshots.mjs --check DOCS_DIR        fail if either is stale
//
// Needs a font with Hangul (apt-get install fonts-nanum) for the transcript.
import { createHash } from "node:crypto";
import { mkdtempSync, readFileSync, readdirSync, renameSync, rmSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";
import { crc32 } from "node:zlib";

const ROOT = join(dirname(fileURLToPath(import.meta.url)), "..");
const SOURCES = ["web/heap_stepper.html", ...readdirSync(join(ROOT, "web", "src")).sort().map((f) => `web/src/${f}`),
                 "web/stepper.cpp", "heap/max_heap.h", "web/screenshots.mjs"];
const SHOTS = [
  { name: "heap_stepper-1280.png", width: 1280, height: 800 },
  { name: "heap_stepper-375.png", width: 375, height: 700 },
];

function sourceHash() {
  const hash = createHash("sha256");
  for (const file of SOURCES) hash.update(file).update(readFileSync(join(ROOT, file)));
  return hash.digest("hex").slice(0, 16);
}

// A PNG's chunks, after its 8-byte signature.
function* chunks(png) {
  for (let at = 8; at < png.length;) {
    const length = png.readUInt32BE(at);
    yield { type: png.toString("latin1", at + 4, at + 8), data: png.subarray(at + 8, at + 8 + length), at };
    at += 12 + length;
  }
}

function withSource(png, hash) {
  const data = Buffer.from(`source\0${hash}`, "latin1");
  const chunk = Buffer.alloc(12 + data.length);
  chunk.writeUInt32BE(data.length, 0);
  chunk.write("tEXt", 4, "latin1");
  data.copy(chunk, 8);
  chunk.writeUInt32BE(crc32(chunk.subarray(4, 8 + data.length)), 8 + data.length);
  const afterHeader = 8 + 12 + png.readUInt32BE(8);
  return Buffer.concat([png.subarray(0, afterHeader), chunk, png.subarray(afterHeader)]);
}

function sourceOf(png) {
  for (const c of chunks(png)) {
    if (c.type === "tEXt" && c.data.toString("latin1").startsWith("source\0")) return c.data.toString("latin1").slice(7);
  }
  return null;
}

async function draw(pagePath, docs) {
  const { launch, close } = await import("./tests/helpers.mjs");
  const browser = await launch();
  const hash = sourceHash();
  // Drawn aside first: the checked-in pictures are replaced only once both are.
  const scratch = mkdtempSync(join(docs, ".screenshots-"));
  try {
    for (const shot of SHOTS) {
      const context = await browser.newContext({ viewport: { width: shot.width, height: shot.height }, locale: "en-GB" });
      const page = await context.newPage();
      await page.goto(pathToFileURL(pagePath).href + "?lang=en");
      await page.waitForSelector("body[data-ready=true]");
      // Removal 2, its last key half-way down: the hole, the key in hand, the path.
      for (let i = 0; i < 11; i++) await page.keyboard.press("Shift+ArrowRight");
      for (let i = 0; i < 3; i++) await page.keyboard.press("ArrowRight");
      writeFileSync(join(scratch, shot.name), withSource(await page.screenshot(), hash));
      await context.close();
    }
    for (const shot of SHOTS) renameSync(join(scratch, shot.name), join(docs, shot.name));
  } finally {
    rmSync(scratch, { recursive: true, force: true });
    await close();
  }
  console.log(`drew ${SHOTS.map((s) => s.name).join(" and ")} from sources ${hash}`);
}

function check(docs) {
  const hash = sourceHash();
  const stale = SHOTS.filter((s) => {
    try {
      return sourceOf(readFileSync(join(docs, s.name))) !== hash;
    } catch {
      return true;
    }
  });
  if (stale.length) {
    console.log(`stale, redraw with the screenshots target: ${stale.map((s) => s.name).join(", ")}`);
    process.exit(1);
  }
  console.log(`screenshots up to date with sources ${hash}`);
}

const args = process.argv.slice(2);
if (args[0] === "--check" && args.length === 2) check(args[1]);
else if (args.length === 2) await draw(args[0], args[1]);
else {
  console.error("usage: screenshots.mjs PAGE DOCS_DIR | --check DOCS_DIR");
  process.exit(2);
}
