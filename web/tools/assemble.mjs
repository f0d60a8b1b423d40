// Finishes build/web/ once the page's files, its WebAssembly core, the English catalogue as
// texts-en.json and the icons are in it:
// - writes the markup's marked texts into index.html in Italian, the fields' order and default
//   texts, the default source's settings, and the empty picture (black, the default grid, the stamp of time 0) as an inline SVG
//   drawn by the page's own drawing code, all from the core run under Node, so the page shows
//   whole before any script has run;
// - turns the catalogue into the module app/texts-en.js (the page's English);
// - links the page's modules for preloading, the manifest, the icons and the service worker's
//   registration into index.html, stamps the service worker with the build's content hash and
//   its list of assets (every file of the build, every module among them);
// - writes vortelin.html, the whole page in one file that works when opened from disk, its
//   modules bundled into one inline module (web/tools/bundle.mjs), under a policy that lets only
//   its own inline scripts run (by their hashes).
//
// node web/tools/assemble.mjs OUT_FOLDER
import { createHash } from "node:crypto";
import { existsSync, readdirSync, readFileSync, renameSync, rmSync, writeFileSync } from "node:fs";
import { extname, join, relative, sep } from "node:path";
import { bundle, runBundled } from "./bundle.mjs";

const out = process.argv[2];
if (!out) {
  console.error("usage: assemble.mjs OUT_FOLDER");
  process.exit(2);
}
const singleFile = "vortelin.html";
const serviceWorker = "sw.js";

// Writes under a temporary name and renames, so a failed build leaves no half file.
function writeWhole(path, text) {
  writeFileSync(path + ".part", text);
  renameSync(path + ".part", path);
}

function filesUnder(folder) {
  return readdirSync(folder, { withFileTypes: true, recursive: true })
    .filter((entry) => entry.isFile())
    .map((entry) => relative(out, join(entry.parentPath ?? entry.path, entry.name)).split(sep).join("/"))
    .filter((path) => path !== singleFile && path !== serviceWorker && !path.endsWith(".part"))
    .sort();
}

const escapeHtml = (text) =>
  text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;");
const unescapeHtml = (text) =>
  text.replace(/&quot;/g, "\"").replace(/&lt;/g, "<").replace(/&gt;/g, ">").replace(/&amp;/g, "&");

// The exports of one of the page's modules that touch no document as they load (nor do those
// they import), run here as the page would run them.
const pageModule = (path) => runBundled(out, path);

// The Italian of each marked text written in: a caption with its accelerator underlined, a
// hint as the title, an accessible name as aria-label (app/panel.js writes the same at run time
// in the chosen language).
function writeTexts(html, captionParts) {
  return html.replace(/<(\w+)\b([^>]*\sdata-context="[^"]*"[^>]*)>(<\/\1>)?/g, (tag, name, attributes, end) => {
    const attribute = (key) => {
      const value = attributes.match(new RegExp(`\\sdata-${key}="([^"]*)"`))?.[1];
      return value === undefined ? undefined : unescapeHtml(value);
    };
    // A page assembled before (a test assembles a build again) keeps what it has.
    let opening = attributes;
    const title = attribute("title");
    if (title !== undefined && !/\stitle=/.test(opening)) opening += ` title="${escapeHtml(title.replaceAll("^", "\n"))}"`;
    const label = attribute("label");
    if (label !== undefined && !/\saria-label=/.test(opening)) opening += ` aria-label="${escapeHtml(label)}"`;
    const source = attribute("source");
    if (source === undefined || end === undefined) return `<${name}${opening}>${end ?? ""}`;
    const { before, key, after } = captionParts(source);
    if (key && name !== "title") {
      opening += ` data-accelerator="${escapeHtml(key.toLowerCase())}" aria-keyshortcuts="Alt+${escapeHtml(key.toUpperCase())}"`;
      return `<${name}${opening}>${escapeHtml(before)}<u>${escapeHtml(key)}</u>${escapeHtml(after)}</${name}>`;
    }
    return `<${name}${opening}>${escapeHtml(source)}</${name}>`;
  });
}

// A 2D context that writes SVG: the calls the page's drawing of the empty picture makes.
class SvgContext {
  constructor() {
    this.parts = [];
    this.path = [];
    this.dash = [];
    Object.assign(this, { fillStyle: "#000", strokeStyle: "#000", lineWidth: 1, font: "", textBaseline: "alphabetic" });
  }
  setLineDash(dash) { this.dash = [...dash]; }
  beginPath() { this.path = []; }
  moveTo(x, y) { this.path.push(`M${x} ${y}`); }
  lineTo(x, y) { this.path.push(`L${x} ${y}`); }
  ellipse(x, y, rx, ry) {
    this.path.push(`M${x - rx} ${y}A${rx} ${ry} 0 1 0 ${x + rx} ${y}A${rx} ${ry} 0 1 0 ${x - rx} ${y}Z`);
  }
  stroke() {
    const dash = this.dash.length ? ` stroke-dasharray="${this.dash.join(" ")}"` : "";
    this.parts.push(`<path d="${this.path.join("")}" fill="none" stroke="${this.strokeStyle}" stroke-width="${this.lineWidth}"${dash}/>`);
  }
  fillRect(x, y, width, height) {
    this.parts.push(`<rect x="${x}" y="${y}" width="${width}" height="${height}" fill="${this.fillStyle}"/>`);
  }
  // No font to measure by: the page's drawing then takes its own line height.
  measureText() { return {}; }
  fillText(text, x, y) {
    const baseline = this.textBaseline === "top" ? ' dominant-baseline="text-before-edge"' : "";
    this.parts.push(`<text x="${x}" y="${y}" fill="${this.fillStyle}"${baseline}>${escapeHtml(text)}</text>`);
  }
  svg(size, font) {
    const family = font.replace(/^[\d.]+px\s*/, "").replace(/"/g, "'");
    const px = parseFloat(font);
    return `<svg id="empty-picture" viewBox="0 0 ${size} ${size}" aria-hidden="true" font-size="${px}" font-family="${family}">` +
      this.parts.join("") + "</svg>";
  }
}

// The core, run under Node.
async function loadCore() {
  const VortelinCore = pageModule("vortelin-core.js").default;
  return VortelinCore({ wasmBinary: readFileSync(join(out, "vortelin-core.wasm")) });
}

// The fields' order (the panel's data-fields) and their default texts, k and Δt derived from ω
// as the page derives them when it shows the defaults.
function writeFields(html, core) {
  const fields = core.parameterFields();
  const texts = core.defaultTexts();
  const derived = core.derivedFromOmega(texts[fields.indexOf("omega")]) ?? {};
  if (derived.k !== undefined) texts[fields.indexOf("k")] = derived.k;
  if (derived.dt !== undefined) texts[fields.indexOf("dt")] = derived.dt;
  html = html.replace(/<form id="panel"(?![^>]*data-fields)/, `$& data-fields="${fields.join(" ")}"`);
  fields.forEach((id, i) => {
    html = html.replace(new RegExp(`<input id="${id}"(?![^>]*\\svalue=)`), (tag) => `${tag} value="${escapeHtml(texts[i])}"`);
  });
  return html;
}

// The default source's settings into the source group: each setting's field (source-NAME) holds
// its text, or its list has that option selected.
function writeSource(html, core) {
  for (const [name, text] of Object.entries(core.defaultSource())) {
    const value = escapeHtml(text);
    const field = new RegExp(`<input id="source-${name}"(?![^>]*\\svalue=)`);
    const list = new RegExp(`(<select id="source-${name}"[^>]*>(?:(?!</select>)[^])*?<option value="${value}")(?! selected)`);
    if (field.test(html)) html = html.replace(field, (tag) => `${tag} value="${value}"`);
    else if (list.test(html)) html = html.replace(list, "$1 selected");
    else if (!new RegExp(`<(input|select) id="source-${name}"`).test(html)) throw new Error(`index.html has no field source-${name}`);
  }
  return html;
}

// The empty picture of the core's default texts, drawn by app/picture.js's drawing code.
function emptyPicture(core) {
  const { drawEmpty } = pageModule("app/picture.js");
  const size = core.pictureSize();
  const context = new SvgContext();
  drawEmpty(context, core, size, core.defaultTexts());
  return context.svg(size, context.font);
}

// The English catalogue as the module app/texts-en.js; the JSON itself is not shipped.
function writeEnglish() {
  const json = join(out, "texts-en.json");
  if (!existsSync(json) && existsSync(join(out, "app/texts-en.js"))) return;
  const catalogue = JSON.parse(readFileSync(json, "utf8"));
  const texts = JSON.stringify(catalogue.texts).replace(/</g, "\\u003c");
  writeWhole(join(out, "app/texts-en.js"),
    "// The English catalogue's texts, made by the build (web/tools/assemble.mjs): context -> Italian -> English.\n" +
    `export const english = ${texts};\n`);
  rmSync(json);
}

// The modules the page's module scripts import, directly or not, linked for preloading: the
// browser then fetches them all at once, not each only once the module that imports it has come.
function preloadModules(html) {
  if (/<link[^>]+rel="modulepreload"/.test(html)) return html;
  const entries = [...html.matchAll(/<script type="module" src="([^"]+)"><\/script>/g)].map((found) => found[1]);
  const imported = new Set(entries.flatMap((entry) => bundle(out, entry).modules).filter((path) => !entries.includes(path)));
  return html.replace("</head>", [...imported].map((path) => `  <link rel="modulepreload" href="${path}">\n`).join("") + "</head>");
}

// What the page needs to be installable and to work offline, added where the page lacks it.
function linkOffline(html) {
  const head = [];
  if (!/<link[^>]+rel="manifest"/.test(html)) head.push('<link rel="manifest" href="manifest.webmanifest">');
  // The PNG alone: an SVG icon is a document of its own that the page's thread parses and lays
  // out as the page opens, a long task on a slow phone for a 32-pixel picture.
  if (!/<link[^>]+rel="icon"/.test(html)) {
    head.push('<link rel="icon" href="icons/vortelin-192.png" sizes="192x192" type="image/png">');
  }
  if (!/<link[^>]+rel="apple-touch-icon"/.test(html)) head.push('<link rel="apple-touch-icon" href="icons/vortelin-192.png">');
  if (!/<meta[^>]+name="theme-color"/.test(html)) head.push('<meta name="theme-color" content="#000000">');
  if (!html.includes("app/offline.js")) head.push('<script type="module" src="app/offline.js"></script>');
  return html.replace("</head>", head.map((line) => `  ${line}\n`).join("") + "</head>");
}

function stampServiceWorker(assets) {
  const hash = createHash("sha256");
  for (const asset of assets) {
    hash.update(asset + "\0");
    hash.update(readFileSync(join(out, asset)));
  }
  const build = { version: hash.digest("hex").slice(0, 16), assets: ["./", ...assets] };
  const path = join(out, serviceWorker);
  const source = readFileSync(path, "utf8");
  const placeholder = /^const BUILD = .*;$/m;
  if (!placeholder.test(source)) throw new Error(`${serviceWorker} has no line "const BUILD = ...;" to stamp`);
  writeWhole(path, source.replace(placeholder, `const BUILD = ${JSON.stringify(build)};`));
  return build.version;
}

const mimeTypes = { ".png": "image/png", ".svg": "image/svg+xml" };
const dataUrl = (path) => `data:${mimeTypes[extname(path)]};base64,${readFileSync(join(out, path)).toString("base64")}`;
// Text placed inside an inline <script> or <style> must not end it early; in script these
// escapes keep their meaning ("<\/" is "</" in a string, a regular expression or a comment).
const scriptSafe = (text) => text.replace(/<\/(script)/gi, "<\\/$1").replace(/<!--/g, "<\\!--");
const styleSafe = (text) => text.replace(/<\/(style)/gi, "<\\/$1");
const sha256 = (text) => `'sha256-${createHash("sha256").update(text, "utf8").digest("base64")}'`;

// Opened from disk, a page may load no file: styles are inlined where they were linked, and the
// page's entry module with all it imports where it was linked, as one inline module (which runs
// when the linked one would, once the document is parsed); the core's WebAssembly rides along as
// base64 in <script type="application/octet-stream" id="core-wasm">, the tracing worker's module
// with all it imports bundled in <script type="text/plain" id="worker-source"> (both in the
// head, there before the page's module runs; the page starts its workers from a Blob of that
// source, run as a classic script), and the icons are data URLs.
// There is no manifest and no service worker. The policy lets exactly these scripts and this
// style in, by their hashes, and workers from Blobs.
function makeSingleFile() {
  let html = readFileSync(join(out, "index.html"), "utf8");
  html = html.replace(/^\s*<link[^>]+rel="(?:manifest|modulepreload)"[^>]*>\n?/gm, "");
  html = html.replace(/^\s*<script\b[^>]*\ssrc="app\/offline.js"[^>]*><\/script>\n?/gm, "");
  const hashes = { script: [], style: [] };
  html = html.replace(/<link\b[^>]*>/g, (tag) => {
    const rel = tag.match(/\srel="([^"]+)"/)?.[1];
    const href = tag.match(/\shref="([^"]+)"/)?.[1];
    if (rel === "stylesheet") {
      const style = `\n${styleSafe(readFileSync(join(out, href), "utf8"))}`;
      hashes.style.push(sha256(style));
      return `<style>${style}</style>`;
    }
    if (rel === "icon" || rel === "apple-touch-icon") return tag.replace(href, dataUrl(href));
    return tag;
  });
  html = html.replace(/<script\b([^>]*?)\ssrc="([^"]+)"([^>]*)><\/script>/g, (all, before, src, after) => {
    if (!/\stype="module"/.test(before + after) || /\sasync\b/.test(before + after)) {
      throw new Error(`${src} is not a module the page runs once parsed; the single file would run it at another time`);
    }
    const script = `\n${scriptSafe(bundle(out, src).code)}\n`;
    hashes.script.push(sha256(script));
    return `<script${before}${after}>${script}</script>`;
  });
  const carried = [
    ["text/plain", "worker-source", `\n${scriptSafe(bundle(out, "app/worker.js").code)}\n`],
    ["application/octet-stream", "core-wasm", readFileSync(join(out, "vortelin-core.wasm")).toString("base64")],
  ];
  for (const [type, id, body] of carried) {
    html = html.replace("</head>", () => `<script type="${type}" id="${id}">${body}</script>\n</head>`);
  }
  const policy = html.match(/<meta http-equiv="Content-Security-Policy" content="([^"]*)">/);
  if (!policy) throw new Error("index.html has no Content-Security-Policy to adapt");
  const single = policy[1]
    .replace(/script-src [^;]*/, `script-src ${hashes.script.join(" ")} 'wasm-unsafe-eval'`)
    .replace(/style-src [^;]*/, `style-src ${hashes.style.join(" ")}`)
    .replace(/worker-src [^;]*/, "worker-src blob:");
  html = html.replace(policy[0], () => `<meta http-equiv="Content-Security-Policy" content="${single}">`);
  const leftover = html.match(/\s(?:src|href)="(?!data:|#|https?:|mailto:)[^"]+"/);
  if (leftover) throw new Error(`${singleFile} would still load${leftover[0]}`);
  writeWhole(join(out, singleFile), html);
}

writeEnglish();
let html = readFileSync(join(out, "index.html"), "utf8");
html = writeTexts(html, pageModule("app/texts.js").captionParts);
const core = await loadCore();
html = writeFields(html, core);
html = writeSource(html, core);
if (!html.includes('<svg id="empty-picture"')) {
  if (!html.includes("<!-- empty-picture -->")) throw new Error("index.html has no <!-- empty-picture --> to fill");
  html = html.replace("<!-- empty-picture -->", emptyPicture(core));
}
writeWhole(join(out, "index.html"), linkOffline(preloadModules(html)));
const assets = filesUnder(out);
const version = stampServiceWorker(assets);
makeSingleFile();
console.log(`build/web: ${assets.length} assets, version ${version}, and ${singleFile}`);
