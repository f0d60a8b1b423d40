// What the browser tests share: the page served by scripts/web on a free port, Debian's headless
// Chromium with a profile of its own, downloads caught into a folder, and the page's console
// errors collected. Nothing here waits a fixed time: every wait is for an event, under a watchdog.
import { spawn } from "node:child_process";
import { existsSync, mkdtempSync, rmSync } from "node:fs";
import { readFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { after, before } from "node:test";
import puppeteer from "puppeteer-core";

export const repository = resolve(dirname(fileURLToPath(import.meta.url)), "../../..");
export const watchdog = 60_000;

// Starts scripts/web on a free port, serving build/web/ as scripts/test-web built it.
export async function startServer(folder) {
  const command = folder
    ? ["node", [join(repository, "web/tools/serve.mjs"), folder, "0"]]
    : [join(repository, "scripts/web"), ["--port", "0", "--no-build"]];
  const server = spawn(command[0], command[1], { stdio: ["ignore", "pipe", "inherit"] });
  const url = await new Promise((done, fail) => {
    let output = "";
    const timer = setTimeout(() => fail(new Error("scripts/web printed no address")), watchdog);
    server.stdout.on("data", (chunk) => {
      output += chunk;
      const match = output.match(/http:\/\/localhost:\d+\//);
      if (match) {
        clearTimeout(timer);
        done(match[0]);
      }
    });
    server.on("exit", (code) => fail(new Error(`scripts/web ended with ${code} before serving`)));
  });
  return {
    url,
    stop: () =>
      new Promise((done) => {
        if (server.exitCode !== null || server.signalCode !== null) return done();
        server.on("exit", () => done());
        server.kill("SIGTERM");
      }),
  };
}

// One server and one browser for the tests of a file: started before the first, ended after the
// last. The returned object's `server` and `browser` are set once started.
export function sharedServerAndBrowser() {
  const shared = { server: null, browser: null };
  before(async () => {
    shared.server = await startServer();
    shared.browser = await openBrowser();
  });
  after(async () => {
    await shared.browser?.close();
    await shared.server?.stop();
  });
  return shared;
}

export function temporaryFolder(prefix) {
  return mkdtempSync(join(tmpdir(), prefix));
}

// Headless Chromium on a profile folder (a fresh one unless given), with downloads caught.
export async function openBrowser({ profile, viewport = { width: 1280, height: 900 } } = {}) {
  const ownProfile = !profile;
  const userDataDir = profile ?? temporaryFolder("vortelin-profile-");
  const browser = await puppeteer.launch({
    executablePath: process.env.VORTELIN_CHROMIUM ?? "/usr/bin/chromium",
    headless: true,
    userDataDir,
    defaultViewport: viewport,
    args: [
      "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
      "--disable-background-networking", "--disable-component-update", "--disable-sync",
    ],
    protocolTimeout: watchdog * 2,
  });
  const downloads = temporaryFolder("vortelin-downloads-");
  const names = new Map();
  const finished = [];
  const cdp = await browser.target().createCDPSession();
  cdp.on("Browser.downloadWillBegin", (event) => names.set(event.guid, event.suggestedFilename));
  cdp.on("Browser.downloadProgress", (event) => {
    if (event.state === "completed") finished.push({ name: names.get(event.guid), path: join(downloads, event.guid) });
  });
  await cdp.send("Browser.setDownloadBehavior", { behavior: "allowAndName", downloadPath: downloads, eventsEnabled: true });

  return {
    browser,
    profile: userDataDir,
    // The next download to complete with this name, as bytes.
    async download(name, start, limit = watchdog) {
      const before = finished.length;
      await start();
      const deadline = Date.now() + limit;
      for (;;) {
        const found = finished.slice(before).find((item) => item.name === name);
        if (found) return readFile(found.path);
        const left = deadline - Date.now();
        if (left <= 0) throw new Error(`no download named ${name} completed`);
        await new Promise((next) => {
          const timer = setTimeout(next, left);
          cdp.once("Browser.downloadProgress", () => {
            clearTimeout(timer);
            next();
          });
        });
      }
    },
    async close() {
      await browser.close();
      rmSync(downloads, { recursive: true, force: true });
      if (ownProfile) rmSync(userDataDir, { recursive: true, force: true });
    },
  };
}

// A page that records every console error, uncaught exception and failed request.
export async function openPage(browser, url) {
  const page = await browser.newPage();
  page.setDefaultTimeout(watchdog);
  const errors = [];
  page.on("console", (message) => {
    if (message.type() === "error") errors.push(`console: ${message.text()} ${message.location()?.url ?? ""}`);
  });
  page.on("pageerror", (error) => errors.push(`exception: ${error.message}`));
  page.on("requestfailed", (request) => errors.push(`request failed: ${request.url()} ${request.failure()?.errorText}`));
  page.errors = errors;
  if (url) await page.goto(url, { waitUntil: "load" });
  return page;
}

// Places the probe as a person does, with Shift and a click at (x, y) CSS pixels from the
// picture's top-left corner.
export async function placeProbe(page, x, y) {
  const box = await page.$eval("#picture", (canvas) => {
    const r = canvas.getBoundingClientRect();
    return { left: r.left, top: r.top };
  });
  await page.keyboard.down("Shift");
  await page.mouse.click(box.left + x, box.top + y);
  await page.keyboard.up("Shift");
}

// Every text the page's polite live region is given, in order, from the moment this is called:
// returns a function that takes the texts so far.
export async function recordAnnouncements(page) {
  await page.evaluate(() => {
    window.announced = [];
    new MutationObserver(() => window.announced.push(document.getElementById("announcer").textContent))
      .observe(document.getElementById("announcer"), { childList: true, characterData: true, subtree: true });
  });
  return () => page.evaluate(() => window.announced.splice(0));
}

// The page's tracing workers as they stand: those whose module has set up its message handler,
// which a worker still loading its modules has not. (An export's worker has it too, while the
// export runs.)
export async function tracingWorkers(page) {
  const found = [];
  for (const worker of page.workers()) {
    if (await worker.evaluate(() => typeof onmessage === "function").catch(() => false)) found.push(worker);
  }
  return found;
}

export function buildExists() {
  return existsSync(join(repository, "build/web/index.html"));
}
