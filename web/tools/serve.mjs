// Serves one folder of static files on the loopback address only, with the MIME types a web app
// and its service worker need, until stopped. Prints the address once it listens, so a script
// or a test can wait for that line instead of a fixed time.
//
// What any static host of the page needs, this does: the .wasm as application/wasm; text and
// WebAssembly compressed (brotli or gzip, as the browser accepts, made once per file and kept);
// "Cache-Control: no-cache" with an ETag, so the browser asks each time and is answered "304 Not
// Modified" while the file is the same (the service worker, versioned by the build's hash, is
// what keeps a build offline; it must never be served stale itself); and the header the page's
// <meta> policy cannot carry: frame-ancestors 'self', so no other site frames the page.
//
// node web/tools/serve.mjs FOLDER [PORT]   (PORT 0 takes a free one)
import { createHash } from "node:crypto";
import { readdir, readFile, stat } from "node:fs/promises";
import { createServer } from "node:http";
import { extname, join, normalize, resolve, sep } from "node:path";
import { brotliCompressSync, constants, gzipSync } from "node:zlib";

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".json": "application/json; charset=utf-8",
  ".webmanifest": "application/manifest+json; charset=utf-8",
  ".wasm": "application/wasm",
  ".png": "image/png",
  ".svg": "image/svg+xml",
  ".gif": "image/gif",
  ".ico": "image/x-icon",
  ".txt": "text/plain; charset=utf-8",
};

const [folderArgument, portArgument = "8000"] = process.argv.slice(2);
if (!folderArgument || !/^\d+$/.test(portArgument) || Number(portArgument) > 65535) {
  console.error("usage: serve.mjs FOLDER [PORT]");
  process.exit(2);
}
const root = resolve(folderArgument);

// The file a request names, or null when it would leave the folder.
function fileFor(url) {
  let path;
  try {
    path = decodeURIComponent(new URL(url, "http://localhost").pathname);
  } catch {
    return null;
  }
  if (path.includes("\0")) return null;
  const file = normalize(join(root, path));
  if (file !== root && !file.startsWith(root + sep)) return null;
  return path.endsWith("/") ? join(file, "index.html") : file;
}

function refuse(response, status, text) {
  response.writeHead(status, { "Content-Type": "text/plain; charset=utf-8" });
  response.end(text + "\n");
}

// Text and WebAssembly shrink well; pictures are compressed already.
const compressible = /\.(html|js|mjs|css|json|webmanifest|wasm|svg|txt)$/i;
// A file's bytes in each encoding, made once for its size and time of change.
const encoded = new Map();

// The file's bytes in the best encoding the request accepts, with their ETag.
async function encodedFile(file, info, acceptEncoding) {
  const accepts = (name) => new RegExp(`\\b${name}\\b(?!;q=0(\\.0*)?\\b)`).test(acceptEncoding);
  const encoding = !compressible.test(file) ? "" : accepts("br") ? "br" : accepts("gzip") ? "gzip" : "";
  const key = `${file}\0${encoding}`;
  const stamp = `${info.size}-${info.mtimeMs}`;
  const kept = encoded.get(key);
  if (kept && kept.stamp === stamp) return kept;
  const raw = await readFile(file);
  const bytes = encoding === "br"
    ? brotliCompressSync(raw, { params: { [constants.BROTLI_PARAM_QUALITY]: 11, [constants.BROTLI_PARAM_SIZE_HINT]: raw.length } })
    : encoding === "gzip" ? gzipSync(raw, { level: 9 }) : raw;
  const etag = `"${createHash("sha256").update(raw).digest("base64url").slice(0, 22)}${encoding ? "-" + encoding : ""}"`;
  const made = { stamp, encoding, bytes, etag };
  encoded.set(key, made);
  return made;
}

const server = createServer(async (request, response) => {
  if (request.method !== "GET" && request.method !== "HEAD") {
    refuse(response, 405, "method not allowed");
    return;
  }
  let file = fileFor(request.url);
  if (!file) {
    refuse(response, 400, "bad path");
    return;
  }
  let info;
  try {
    info = await stat(file);
    if (info.isDirectory()) {
      file = join(file, "index.html");
      info = await stat(file);
    }
  } catch {
    refuse(response, 404, "not found");
    return;
  }
  let body;
  try {
    body = await encodedFile(file, info, request.headers["accept-encoding"] ?? "");
  } catch {
    refuse(response, 404, "not found");
    return;
  }
  const headers = {
    "Content-Type": types[extname(file).toLowerCase()] ?? "application/octet-stream",
    "Cache-Control": "no-cache",
    ETag: body.etag,
    Vary: "Accept-Encoding",
    "X-Content-Type-Options": "nosniff",
    "Content-Security-Policy": "frame-ancestors 'self'",
  };
  if (body.encoding) headers["Content-Encoding"] = body.encoding;
  if (request.headers["if-none-match"] === body.etag) {
    response.writeHead(304, headers);
    response.end();
    return;
  }
  headers["Content-Length"] = body.bytes.length;
  response.writeHead(200, headers);
  response.end(request.method === "HEAD" ? undefined : body.bytes);
});

server.on("error", (error) => {
  console.error(`serve.mjs: ${error.message}`);
  process.exit(1);
});
// Every file compressed before the first request, so no answer waits for its compression.
for (const entry of await readdir(root, { withFileTypes: true, recursive: true })) {
  const file = join(entry.parentPath ?? entry.path, entry.name);
  if (!entry.isFile() || !compressible.test(file)) continue;
  const info = await stat(file);
  for (const accepted of ["br", "gzip"]) await encodedFile(file, info, accepted);
}
server.listen(Number(portArgument), "127.0.0.1", () => {
  console.log(`http://localhost:${server.address().port}/`);
});
for (const signal of ["SIGINT", "SIGTERM"]) process.on(signal, () => process.exit(0));
