// The page as an installable app: served with the right types, precached by its service worker
// so that it loads with the server stopped, replaced whole by a new build, and carried in one
// file that works from disk with nothing loaded from anywhere.
import assert from "node:assert/strict";
import { cpSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { execFileSync } from "node:child_process";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import { after, before, test } from "node:test";
import { openBrowser, openPage, repository, startServer, temporaryFolder, watchdog } from "./support/harness.mjs";

const built = join(repository, "build/web");

// Waits until the page's service worker controls it and has stored its build.
async function waitForServiceWorker(page) {
  await page.waitForFunction(
    async () => {
      if (!navigator.serviceWorker.controller) return false;
      const names = await caches.keys();
      return names.some((name) => name.startsWith("vortelin-"));
    },
    { timeout: watchdog, polling: 100 },
  );
  return page.evaluate(() => caches.keys());
}

test("every asset is served with its type, compressed and revalidated, and nothing outside the folder", async () => {
  const server = await startServer();
  try {
    const expected = {
      "": "text/html", "manifest.webmanifest": "application/manifest+json", "sw.js": "text/javascript",
      "icons/vortelin-192.png": "image/png", "icons/vortelin.svg": "image/svg+xml",
      "app/texts-en.js": "text/javascript", "vortelin-core.wasm": "application/wasm",
    };
    for (const [path, type] of Object.entries(expected)) {
      const response = await fetch(server.url + path);
      assert.equal(response.status, 200, path);
      assert.equal(response.headers.get("content-type").split(";")[0], type, path);
    }
    const stamped = readFileSync(join(built, "sw.js"), "utf8").match(/^const BUILD = (.*);$/m);
    for (const asset of ["app/texts-en.js", "vortelin-core.wasm"]) {
      assert.ok(JSON.parse(stamped[1]).assets.includes(asset), `${asset} is precached`);
    }
    for (const asset of JSON.parse(stamped[1]).assets) {
      const response = await fetch(server.url + asset);
      assert.equal(response.status, 200, asset);
      if (asset.endsWith(".wasm")) assert.equal(response.headers.get("content-type"), "application/wasm");
      if (asset.endsWith(".js")) assert.match(response.headers.get("content-type"), /^text\/javascript/);
    }
    // Compressed as the browser accepts, asked again each time and answered 304 while unchanged,
    // and never framed by another site.
    for (const [accepted, encoding] of [["br, gzip", "br"], ["gzip", "gzip"], ["identity", null]]) {
      const response = await fetch(server.url + "vortelin-core.wasm", { headers: { "Accept-Encoding": accepted } });
      assert.equal(response.headers.get("content-encoding"), encoding, accepted);
      assert.equal(response.headers.get("cache-control"), "no-cache");
      assert.equal(response.headers.get("content-security-policy"), "frame-ancestors 'self'");
      const again = await fetch(server.url + "vortelin-core.wasm",
        { headers: { "Accept-Encoding": accepted, "If-None-Match": response.headers.get("etag") } });
      assert.equal(again.status, 304, accepted);
    }
    for (const path of ["../README.md", "%2e%2e/README.md", "missing.html"]) {
      const response = await fetch(server.url + path);
      assert.notEqual(response.status, 200, path);
    }
  } finally {
    await server.stop();
  }
});

test("after one visit the page opens from the same profile with the server stopped", async () => {
  const server = await startServer();
  const first = await openBrowser();
  const profile = first.profile;
  let second;
  try {
    const page = await openPage(first.browser, server.url);
    await waitForServiceWorker(page);
    assert.deepEqual(page.errors, []);
    await first.browser.close();
    await server.stop();

    second = await openBrowser({ profile });
    // Any query of the page (a shared link's settings) is answered from the cache.
    const offline = await openPage(second.browser, `${server.url}?omega=1#picture`);
    await offline.waitForSelector("body[data-state=idle]");
    if (await offline.$("#start")) {
      await offline.click("#start");
      await offline.waitForFunction(() => Number(document.body.dataset.frame) >= 3, { timeout: watchdog });
    }
    assert.deepEqual(offline.errors, []);
  } finally {
    await second?.close();
    await server.stop();
    rmSync(profile, { recursive: true, force: true });
  }
});

test("a new build takes over and deletes the old build's cache", async () => {
  const folder = temporaryFolder("vortelin-web-");
  cpSync(built, folder, { recursive: true });
  const server = await startServer(folder);
  const { browser, close } = await openBrowser();
  try {
    const page = await openPage(browser, server.url);
    const [old] = await waitForServiceWorker(page);

    writeFileSync(join(folder, "index.html"), readFileSync(join(folder, "index.html"), "utf8") + "<!-- next -->\n");
    execFileSync("node", [join(repository, "web/tools/assemble.mjs"), folder], { stdio: "ignore" });
    await page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r.update()));
    await page.waitForFunction((old) => caches.keys().then((names) => names.length === 1 && names[0] !== old),
      { timeout: watchdog, polling: 100 }, old);
    await page.reload({ waitUntil: "load" });
    assert.match(await page.content(), /<!-- next -->/);
    assert.deepEqual(page.errors, []);
  } finally {
    await close();
    await server.stop();
    rmSync(folder, { recursive: true, force: true });
  }
});

test("vortelin.html works from disk and loads nothing from anywhere", async () => {
  const { browser, close } = await openBrowser();
  try {
    const page = await openPage(browser);
    const loaded = [];
    page.on("request", (request) => loaded.push(request.url()));
    const file = pathToFileURL(join(built, "vortelin.html")).href;
    await page.goto(file, { waitUntil: "load" });
    await page.waitForSelector("body[data-state=idle]");
    if (await page.$("#start")) {
      await page.click("#start");
      await page.waitForFunction(() => Number(document.body.dataset.frame) >= 3, { timeout: watchdog });
      // The English texts travel inside the file too.
      await page.select("#language", "en");
      assert.equal(await page.$eval("#start", (element) => element.textContent), "Start");
    }
    assert.deepEqual(loaded.filter((url) => url !== file && !/^(data|blob):/.test(url)), []);
    assert.deepEqual(page.errors, []);
  } finally {
    await close();
  }
});
