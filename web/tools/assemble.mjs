// Finishes build/web/ once the page's files, its WebAssembly core and the icons are in it:
// links the manifest, the icon and the service worker into index.html, stamps the service worker
// with the build's content hash and its list of assets, and writes vortelin.html, the whole page
// in one file that works when opened from disk.
//
// node web/tools/assemble.mjs OUT_FOLDER
import { createHash } from "node:crypto";
import { existsSync, readdirSync, readFileSync, renameSync, writeFileSync } from "node:fs";
import { extname, join, relative, sep } from "node:path";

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

// What the page needs to be installable and to work offline, added where the page lacks it.
function linkOffline(html) {
  const head = [];
  if (!/<link[^>]+rel="manifest"/.test(html)) head.push('<link rel="manifest" href="manifest.webmanifest">');
  if (!/<link[^>]+rel="icon"/.test(html)) {
    head.push('<link rel="icon" href="icons/vortelin.svg" type="image/svg+xml">');
    head.push('<link rel="icon" href="icons/vortelin-192.png" sizes="192x192" type="image/png">');
  }
  if (!/<link[^>]+rel="apple-touch-icon"/.test(html)) head.push('<link rel="apple-touch-icon" href="icons/vortelin-192.png">');
  if (!/<meta[^>]+name="theme-color"/.test(html)) head.push('<meta name="theme-color" content="#000000">');
  if (!html.includes(serviceWorker)) {
    // Only pages served over http(s) can have a service worker; from disk there is none to register.
    head.push(
      "<script>if (\"serviceWorker\" in navigator && location.protocol.startsWith(\"http\")) " +
        `addEventListener("load", () => navigator.serviceWorker.register("${serviceWorker}"));</script>`,
    );
  }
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

// Opened from disk, a page may load no file: styles and scripts are inlined where they were
// linked (a script keeps its id: the page hands the core's source to its workers by it), the
// worker's source is carried in <script id="worker-source">, which the page starts as a Blob, the
// English texts in <script id="texts-en"> in the head, where the page finds them as it starts,
// and the icons are data URLs. There is no manifest and no service worker.
function makeSingleFile() {
  let html = readFileSync(join(out, "index.html"), "utf8");
  html = html.replace(/^\s*<link[^>]+rel="manifest"[^>]*>\n?/gm, "");
  html = html.replace(/^\s*<script>[^<]*serviceWorker[^<]*<\/script>\n?/gm, "");
  html = html.replace(/<link\b[^>]*>/g, (tag) => {
    const rel = tag.match(/\srel="([^"]+)"/)?.[1];
    const href = tag.match(/\shref="([^"]+)"/)?.[1];
    if (rel === "stylesheet") return `<style>\n${styleSafe(readFileSync(join(out, href), "utf8"))}</style>`;
    if (rel === "icon" || rel === "apple-touch-icon") return tag.replace(href, dataUrl(href));
    return tag;
  });
  html = html.replace(/<script\b([^>]*?)\ssrc="([^"]+)"([^>]*)><\/script>/g, (all, before, src, after) => {
    if (/\s(defer|async|type="module")/.test(before + after)) {
      throw new Error(`${src} is not a plain classic script; the single file would run it at another time`);
    }
    return `<script${before}${after}>\n${scriptSafe(readFileSync(join(out, src), "utf8"))}</script>`;
  });
  const worker = join(out, "app/worker.js");
  if (existsSync(worker)) {
    html = html.replace("</body>", () =>
      `<script type="text/plain" id="worker-source">\n${scriptSafe(readFileSync(worker, "utf8"))}</script>\n</body>`);
  }
  // The English texts ride along as JSON data; "<" is escaped so no tag can end the script.
  const catalogue = join(out, "texts-en.json");
  if (existsSync(catalogue)) {
    const json = JSON.stringify(JSON.parse(readFileSync(catalogue, "utf8"))).replace(/</g, "\\u003c");
    html = html.replace("</head>", () =>
      `<script type="application/json" id="texts-en">${json}</script>\n</head>`);
  }
  const leftover = html.match(/\s(?:src|href)="(?!data:|#|https?:|mailto:)[^"]+"/);
  if (leftover) throw new Error(`${singleFile} would still load${leftover[0]}`);
  writeWhole(join(out, singleFile), html);
}

let html = readFileSync(join(out, "index.html"), "utf8");
writeWhole(join(out, "index.html"), linkOffline(html));
const assets = filesUnder(out);
const version = stampServiceWorker(assets);
makeSingleFile();
console.log(`build/web: ${assets.length} assets, version ${version}, and ${singleFile}`);
