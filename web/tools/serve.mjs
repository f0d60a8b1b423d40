// Serves one folder of static files on the loopback address only, with the MIME types a web app
// and its service worker need, until stopped. Prints the address once it listens, so a script
// or a test can wait for that line instead of a fixed time.
//
// node web/tools/serve.mjs FOLDER [PORT]   (PORT 0 takes a free one)
import { createReadStream } from "node:fs";
import { stat } from "node:fs/promises";
import { createServer } from "node:http";
import { extname, join, normalize, resolve, sep } from "node:path";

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
  response.writeHead(200, {
    "Content-Type": types[extname(file).toLowerCase()] ?? "application/octet-stream",
    "Content-Length": info.size,
    // The service worker decides what is fresh; the browser's own cache must not keep an old one.
    "Cache-Control": "no-cache",
    "X-Content-Type-Options": "nosniff",
  });
  if (request.method === "HEAD") {
    response.end();
    return;
  }
  createReadStream(file)
    .on("error", () => response.destroy())
    .pipe(response);
});

server.on("error", (error) => {
  console.error(`serve.mjs: ${error.message}`);
  process.exit(1);
});
server.listen(Number(portArgument), "127.0.0.1", () => {
  console.log(`http://localhost:${server.address().port}/`);
});
for (const signal of ["SIGINT", "SIGTERM"]) process.on(signal, () => process.exit(0));
