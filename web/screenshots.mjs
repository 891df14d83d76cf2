// SPDX-License-Identifier: MIT
// Takes the README's pictures of heap_stepper.html in Debian's Chromium: a
// removal's middle step with its code at 1280×800, at 375×700 and on a
// projector at 150 % (853×480), a practice question answered at a tie, the
// min-queue view in the middle of a pop, the Build heap view sinking a slot,
// a heapsort round, a ChangeKey climbing, a leftist tree's children swapped
// by their s-values, a skew heap's long right path, and the first page of
// the handout.
// They are drawn from a page of their own, made with only the views they show
// (VIEWS), so that a view added, or a file of a view they do not show, leaves
// them as they are. DOCS_DIR/screenshots.sha256 records their bytes and those
// of every file that page is made of (docs/pictures.py), so that a stale one
// can be told.
//
// usage: node web/screenshots.mjs ENGINE DOCS_DIR     draw them into DOCS_DIR
//   ENGINE: the engine Emscripten built (heap_stepper_engine.js)
//
// Needs the fonts the page names, and fails where one is missing (apt-get
// install fonts-dejavu-core fonts-nanum).
import { execFileSync } from "node:child_process";
import { existsSync, mkdtempSync, readFileSync, renameSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";
import { bundle } from "./bundle.mjs";

const ROOT = join(dirname(fileURLToPath(import.meta.url)), "..");
const WEB = join(ROOT, "web");
// The views the pictures show.
const VIEWS = ["heap", "minqueue", "buildheap", "heapsort", "leftist_tree", "skew_heap"];
// The fonts the page names (heap_stepper.html), from fonts-dejavu-core and fonts-nanum: where one is
// missing, Chromium would draw another in its place, and the pictures would change with the machine.
const FONTS = ["NanumGothic", "DejaVu Sans", "DejaVu Sans Mono", "NanumGothicCoding"];
// Each picture is a link to its step, then what a learner does there.
const SHOTS = [
  // Removal 2, its last key half-way down: the hole, the key in hand, the path, the lit line.
  { name: "heap_stepper-1280.png", width: 1280, height: 800, hash: "#RUN&step=40" },
  { name: "heap_stepper-375.png", width: 375, height: 700, hash: "#RUN&step=40" },
  // The same step projected: a 1280×720 projector at 150 % zoom, in the presentation layout.
  { name: "heap_stepper-projector.png", width: 853, height: 480, hash: "#RUN&step=40" },
  // Practice, before the step at two equal children: the learner picks the right one, which is wrong.
  { name: "heap_stepper-practice.png", width: 1280, height: 800, hash: "#RUN&step=50", practise: true },
  // minqueue_drain's first pop, sifting: 3 waits in slot 11, past the heap, for pop_back.
  { name: "heap_stepper-minqueue.png", width: 1280, height: 800, hash: "#view=minqueue&lang=en&step=35" },
  // Heapsort on the program's ten keys, round m = 6 storing 9: slots 6 to 10 sorted, apart from the heap.
  { name: "heap_stepper-heapsort.png", width: 1280, height: 800, hash: "#view=heapsort&lang=en&keys=5,3,11,3,15,2,8,22,20,9&step=45" },
  // The build of the program's ten keys, slot 2 sinking: 20 moves up, and the Counts set the inserts beside it.
  { name: "heap_stepper-buildheap.png", width: 1280, height: 800,
    hash: "#view=buildheap&lang=en&keys=5,3,11,3,15,2,8,22,20,9&step=21" },
  // The program's ten keys, then ChangeKey(9, 21): its first climb done, the hole at slot 2 under 22.
  { name: "heap_stepper-slots.png", width: 1280, height: 800,
    hash: "#view=heap&lang=en&capacity=20&ops=5,3,11,3,15,2,8,22,20,9,c9:21&step=34" },
  // meld_walk's leftist merge: at A's root 2, s(left) = 1 < s(right) = 2, so its children trade places.
  { name: "heap_stepper-leftist.png", width: 1280, height: 800, hash: "#view=leftist_tree&lang=en&step=150" },
  // The skew heap's Long right path after its sixteen pushes: A's right path 8 nodes long against ⌊log₂ 17⌋ = 4.
  { name: "heap_stepper-skew.png", width: 1280, height: 800,
    hash: "#view=skew_heap&lang=en&ops=a8,a9,a7,a10,a6,a11,a5,a12,a4,a13,a3,a14,a2,a15,a1,a16,p&step=140" },
  // The handout's first worksheet page, printed from the program's run: A4's width at 96 px an inch.
  { name: "heap_stepper-handout.png", width: 794, height: 1123, hash: "#RUN&step=1", handout: true },
];

// The fonts of FONTS that the browser does not have: a text set in one, with
// a generic family after it, is as wide as in that family alone, for two of them.
function missingFonts(fonts) {
  const context = document.createElement("canvas").getContext("2d");
  const width = (family) => {
    context.font = `32px ${family}`;
    return context.measureText("mmmmmmmmmmlli 0123 힙 단계별 보기").width;
  };
  return fonts.filter((font) => ["monospace", "serif"].every((generic) => width(`"${font}", ${generic}`) === width(generic)));
}

// The files of the tree an engine source is made of: it and what it
// includes, by its own folder, web/ or the tree's top (the build's include
// folders); the header cut for the code pane at build time is another's.
function included(file, seen = new Set()) {
  if (seen.has(file)) return seen;
  seen.add(file);
  for (const [, name] of readFileSync(file, "utf8").matchAll(/^#include "([^"]+)"/gm)) {
    const found = [dirname(file), WEB, ROOT].map((dir) => join(dir, name)).find(existsSync);
    if (found) included(found, seen);
  }
  return seen;
}

// What the pictures' page is made of: the files bundle.mjs read (but the
// engine, which is built), the engine's sources for these views and the code
// their panes show (source_code.py, the code.json files and the files they
// name), and the two scripts that make the page and draw it.
function pageSources(read, engine) {
  const files = new Set(read.filter((f) => f !== engine));
  const code = [join(WEB, "code.json"), ...VIEWS.map((v) => join(WEB, "src", "views", v, "code.json"))];
  for (const c of code) {
    files.add(c);
    for (const f of Object.values(JSON.parse(readFileSync(c, "utf8")).functions ?? {})) files.add(join(ROOT, f.file));
  }
  for (const source of [join(WEB, "stepper.cpp"), ...VIEWS.map((v) => join(WEB, "src", "views", v, "engine.cpp"))]) {
    for (const f of included(source)) files.add(f);
  }
  for (const f of ["source_code.py", "bundle.mjs", "screenshots.mjs"]) files.add(join(WEB, f));
  return [...files].sort();
}

async function draw(engine, docs) {
  process.env.SOURCE ??= ROOT;
  const { launch, close } = await import("./tests/helpers.mjs");
  const made = mkdtempSync(join(tmpdir(), "screenshots-"));
  const pagePath = join(made, "heap_stepper.html");
  const read = await bundle({ template: join(WEB, "heap_stepper.html"), palette: join(WEB, "palette.css"), engine,
                              out: pagePath, views: VIEWS });
  const sources = pageSources(read, engine);
  const browser = await launch();
  // The program's run, as the engine gives it, in a link's words.
  const first = await browser.newContext();
  const opened = await first.newPage();
  await opened.goto(pathToFileURL(pagePath).href);
  await opened.waitForSelector("body[data-ready=true]");
  const run = await opened.evaluate(() => {
    const heap = heapStepper.Engine.program().maxheap_walk;
    return `view=heap&lang=en&capacity=${heap.capacity}&ops=${[...heap.keys, ...Array(heap.removals).fill("r")].join(",")}`;
  });
  const missing = await opened.evaluate(missingFonts, FONTS);
  await first.close();
  if (missing.length) {
    await close();
    rmSync(made, { recursive: true, force: true });
    console.error(`screenshots.mjs: the browser has no ${missing.join(", ")} (apt-get install fonts-dejavu-core fonts-nanum)`);
    process.exit(1);
  }
  // Drawn aside first: the checked-in pictures are replaced only once both are.
  const scratch = mkdtempSync(join(docs, ".screenshots-"));
  try {
    for (const shot of SHOTS) {
      const context = await browser.newContext({ viewport: { width: shot.width, height: shot.height }, locale: "en-GB",
                                                  reducedMotion: "reduce" });
      const page = await context.newPage();
      await page.goto(pathToFileURL(pagePath).href + shot.hash.replace("RUN", run));
      await page.waitForSelector("body[data-ready=true]");
      if (shot.practise) {
        await page.keyboard.press("p");
        await page.keyboard.press("ArrowRight");
        const question = await page.locator("#sentence").textContent();
        const right = question.match(/slot \d+ or slot (\d+)/)[1];
        await page.locator(`#tree g[data-slot="${right}"]`).click();
        await page.mouse.move(0, 0);
      }
      if (shot.handout) {
        await page.evaluate(() => { window.print = () => {}; });
        await page.locator("#handout").click();
        await page.emulateMedia({ media: "print" });
        // The page's margins, which print media on a screen leaves out, and the first sheet alone: an A4 page.
        await page.addStyleTag({ content: "#handout-print { padding: 12mm; } #handout-print .sheet:not(:first-child), #handout-print .answers { display: none; }" });
      }
      const clip = shot.handout ? { x: 0, y: 0, width: shot.width, height: shot.height } : undefined;
      writeFileSync(join(scratch, shot.name), await page.screenshot({ clip }));
      await context.close();
    }
    for (const shot of SHOTS) renameSync(join(scratch, shot.name), join(docs, shot.name));
    const drawn = SHOTS.map((s) => join(docs, s.name));
    execFileSync("python3", [join(ROOT, "docs/pictures.py"), "write", join(docs, "screenshots.sha256"), ...drawn, ...sources]);
  } finally {
    rmSync(scratch, { recursive: true, force: true });
    rmSync(made, { recursive: true, force: true });
    await close();
  }
  console.log(`drew ${SHOTS.map((s) => s.name).join(" and ")}`);
}

const args = process.argv.slice(2);
if (args.length === 2) await draw(args[0], args[1]);
else {
  console.error("usage: screenshots.mjs ENGINE DOCS_DIR");
  process.exit(2);
}
