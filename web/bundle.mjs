// SPDX-License-Identifier: MIT
// Makes the one self-contained page: esbuild bundles the page's ES modules
// (src/start.js and all it imports), the views found under src/views/ (each
// folder's view.js, with the folder's name as the view's id) and the engine
// Emscripten made, into one module script; the marks' colours go where
// /*PALETTE_CSS*/ stands in the page's style, the script where
// <!--PAGE_SCRIPT--> stands.
//
// usage: node bundle.mjs TEMPLATE PALETTE ENGINE OUT [VIEW,VIEW,...]
//   VIEWS: only these folders' views (the screenshots' page), else all of them.
import { build } from "esbuild";
import { existsSync, readdirSync, readFileSync, writeFileSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";

const HERE = dirname(fileURLToPath(import.meta.url));
const VIEWS = join(HERE, "src", "views");

// The folders that declare a view, sorted by name; or those asked for, each of which must.
export function viewFolders(asked) {
  const all = readdirSync(VIEWS, { withFileTypes: true })
    .filter((e) => e.isDirectory() && existsSync(join(VIEWS, e.name, "view.js"))).map((e) => e.name).sort();
  if (!asked) return all;
  for (const name of asked) if (!all.includes(name)) throw new Error(`bundle.mjs: no view in src/views/${name}/view.js`);
  return asked;
}

// The module "page:views": every view, with its id, for the registry.
function viewsModule(folders) {
  const imports = folders.map((f, i) => `import v${i} from ${JSON.stringify(join(VIEWS, f, "view.js"))};`);
  const list = folders.map((f, i) => `{ id: ${JSON.stringify(f)}, view: v${i} }`);
  return `${imports.join("\n")}\nexport default [${list.join(", ")}];\n`;
}

function pagePlugin(folders, engine) {
  return {
    name: "page",
    setup(b) {
      b.onResolve({ filter: /^page:views$/ }, () => ({ path: "views", namespace: "page" }));
      b.onLoad({ filter: /^views$/, namespace: "page" }, () => ({ contents: viewsModule(folders), resolveDir: VIEWS }));
      // Emscripten's script is CommonJS: exported as module.exports, it needs Node's modules only under Node.
      b.onResolve({ filter: /^page:engine$/ }, () => ({ path: engine }));
    },
  };
}

function replaceOnce(text, marker, by, file) {
  const at = text.indexOf(marker);
  if (at < 0 || text.indexOf(marker, at + 1) >= 0) throw new Error(`${file} must hold the marker ${marker} once`);
  // A function, so that no "$" in what goes in is read as a pattern.
  return text.replace(marker, () => by);
}

// Makes the page OUT of these views' folders (all of them where none are
// asked for). Gives the files it was made of: the template, the palette and
// every module esbuild read, the engine among them.
export async function bundle({ template, palette, engine, out, views: asked = null }) {
  const folders = viewFolders(asked);
  const result = await build({
    entryPoints: [join(HERE, "src", "start.js")],
    bundle: true,
    format: "esm",
    platform: "browser",
    target: "es2022",
    charset: "utf8",
    // The page is one file within its budget: whitespace and comments go, every name stays as written.
    minifyWhitespace: true,
    write: false,
    metafile: true,
    absWorkingDir: HERE,
    external: ["fs", "path", "crypto"],
    plugins: [pagePlugin(folders, engine)],
    logLevel: "warning",
    // Without the sources' comments and indentation the page stays within its size with six views;
    // names are kept, so that the page's script still reads.
    minifyWhitespace: true,
  });
  const script = result.outputFiles[0].text;
  // Each piece goes inside an element, which the first closing tag would end.
  if (/<\/script/i.test(script)) throw new Error("the bundle holds </script, which would end the page's script early");
  const colours = readFileSync(palette, "utf8");
  if (/<\/style/i.test(colours)) throw new Error(`${palette} holds </style, which would end the page's style early`);
  let html = readFileSync(template, "utf8");
  html = replaceOnce(html, "/*PALETTE_CSS*/", colours, template);
  html = replaceOnce(html, "<!--PAGE_SCRIPT-->", `<script type="module">\n${script}</script>`, template);
  writeFileSync(out, html);
  // esbuild names what it read from its working folder; the views' list is made here, from no file.
  const read = Object.keys(result.metafile.inputs).filter((f) => !f.startsWith("page:")).map((f) => resolve(HERE, f));
  return [template, palette, ...read];
}

async function main([template, palette, engine, out, asked]) {
  if (!out) {
    console.error("usage: node bundle.mjs TEMPLATE PALETTE ENGINE OUT [VIEW,VIEW,...]");
    process.exit(2);
  }
  await bundle({ template, palette, engine, out, views: asked ? asked.split(",") : null });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  main(process.argv.slice(2)).catch((e) => {
    console.error(e.message);
    process.exit(1);
  });
}
