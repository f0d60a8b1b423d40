// Measures the web edition in Debian's headless Chromium, as scripts/web serves it: how long a
// tracing worker takes per frame (trace, thin and draw, with the copy handed to the page),
// median and 95th percentile, and the frames per second the page shows, for the defaults, a
// heavy case, the defaults with the magnetic field, the energy flow and a probe with its chart,
// the half-wave antenna, and the defaults in the presentation on a 1920x1080 screen (a 1080x1080
// picture), each with the CPU throttled 1x and 4x (the page's thread by Chromium, the workers'
// by the bench, see timeWorkers); and how soon a freshly opened page has drawn its picture.
// Beside each case drawn at the page's own size: the native renderer's time per frame for the
// same texts. Prints one JSON object for bench/table.py.
//
// node bench/web/page_bench.mjs [CASE...]   (only the cases named, such as antenna)
import { execFileSync } from "node:child_process";
import { join } from "node:path";
import { openBrowser, openPage, placeProbe, repository, startServer, tracingWorkers, watchdog } from "../../tests/web/support/harness.mjs";

const renderer = join(repository, "build/release/tools/render/vortelin-render");
const cases = {
  defaults: {},
  heavy: { omega: "1E6", k: "3.3333E-003", dt: "3.9270E-007", constants: "1.8/1.9/2.0/2.1/2.2/2.3/2.4/2.5/2.6/2.7" },
  fields: {},
  antenna: {},
  presentation: {},
};
// The cases opened by a link: its query, the renderer's options that draw the same, and whether
// a probe is placed with Shift and a click.
const linked = {
  fields: { query: "?show=magnetic,energy,chart", render: ["--show", "magnetic,energy,chart", "--probe", "0.25,0.25"], probe: true },
  antenna: { query: "?source=antenna&length=0.5", render: ["--source", "antenna", "--length", "0.5"] },
};
// The cases shown in the presentation, on a screen of this size.
const presented = { presentation: { width: 1920, height: 1080, deviceScaleFactor: 1 } };
const shownFrames = 120;
const warmUpFrames = 10;

const percentile = (values, p) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor((p / 100) * sorted.length))];
};

async function setTexts(page, texts) {
  // ω first: leaving it derives k and Δt, which the heavy case then sets as its own.
  for (const id of ["omega", "k", "dt", "constants", "rmax", "dr"].filter((id) => id in texts)) {
    await page.click(`#${id}`, { clickCount: 3 });
    await page.keyboard.press("Backspace");
    await page.type(`#${id}`, texts[id]);
    await page.keyboard.press("Tab");
  }
}

// Each tracing worker's own clock around each frame it answers, read only by this bench: its
// message handler is wrapped around "frame" messages through the DevTools protocol, so the page
// carries no measuring code.
//
// Chromium's CPU throttling slows the page's own thread only, and the protocol refuses it for
// a worker ("only supported for pages"). So the wrapper slows each worker by the same rate the
// way Chromium's throttler slows a thread, which it keeps spinning for rate - 1 times each
// stretch it ran: after a frame that took t, the worker spins for (rate - 1) t more and only
// then answers, as a processor `rate` times slower would. The time recorded is the slowed one.
async function timeWorkers(page) {
  // As many as the page says it runs: a worker's modules may still be loading.
  const count = Number(await page.$eval("body", (body) => body.dataset.tracers));
  const deadline = Date.now() + watchdog;
  let workers = [];
  while (workers.length < count) {
    if (Date.now() > deadline) throw new Error(`the page started ${workers.length} of ${count} tracing workers`);
    workers = await tracingWorkers(page);
    if (workers.length < count) {
      await Promise.race([new Promise((next) => page.once("workercreated", next)),
        new Promise((next) => setTimeout(next, 50))]);
    }
  }
  for (const worker of workers) {
    await worker.evaluate(() => {
      const handle = self.onmessage;
      const post = self.postMessage.bind(self);
      self.frameTimes = [];
      self.throttle = 1;
      self.onmessage = (event) => {
        if (event.data.type !== "frame") {
          handle(event);
          return;
        }
        const held = [];
        self.postMessage = (...answer) => held.push(answer);
        const start = performance.now();
        try {
          handle(event);
        } finally {
          self.postMessage = post;
        }
        const slowedEnd = start + (performance.now() - start) * self.throttle;
        while (performance.now() < slowedEnd);
        self.frameTimes.push(performance.now() - start);
        for (const answer of held) post(...answer);
      };
    });
  }
  return workers;
}

// Enters the presentation through the picture's menu, as a click does it.
async function present(page, screen) {
  await page.setViewport(screen);
  await page.click("#picture-menu");
  await page.waitForSelector("#picture-actions [data-action=present]:not([disabled])", { visible: true });
  await page.click("#picture-actions [data-action=present]");
  await page.waitForFunction((side) => document.getElementById("picture").width === side, {},
    Math.min(screen.width, screen.height) * screen.deviceScaleFactor);
}

async function measureRun(browser, url, texts, throttle, screen, link) {
  const page = await openPage(browser, url + (link?.query ?? ""));
  await page.waitForSelector("body[data-state=idle]");
  // The page starts its workers at the person's first gesture; a focus is one.
  await page.focus("#omega");
  const workers = await timeWorkers(page);
  await setTexts(page, texts);
  const cdp = await page.createCDPSession();
  await cdp.send("Emulation.setCPUThrottlingRate", { rate: throttle });
  for (const worker of workers) await worker.evaluate((rate) => (self.throttle = rate), throttle);
  await page.click("#start");
  // 100 pixels right of and above the centre: (0.25, 0.25).
  if (link?.probe) await placeProbe(page, 300, 100);
  // The panel is hidden behind the presentation: the run starts before it and goes on through it.
  if (screen) await present(page, screen);
  await page.waitForFunction((n) => Number(document.body.dataset.frame) >= n, { timeout: watchdog * 5 },
    Number(await page.$eval("body", (body) => body.dataset.frame)) + warmUpFrames);
  for (const worker of workers) await worker.evaluate(() => (self.frameTimes = []));
  // Frames shown per second, by the page's clock over the next frames it shows.
  const perSecond = await page.evaluate((count) => new Promise((done) => {
    const first = Number(document.body.dataset.frame);
    const start = performance.now();
    const watch = () => {
      const shown = Number(document.body.dataset.frame) - first;
      if (shown >= count) done((shown * 1000) / (performance.now() - start));
      else requestAnimationFrame(watch);
    };
    requestAnimationFrame(watch);
  }), shownFrames);
  const times = [];
  for (const worker of workers) times.push(...(await worker.evaluate(() => self.frameTimes)));
  await cdp.send("Emulation.setCPUThrottlingRate", { rate: 1 });
  if (screen) await page.evaluate(() => document.exitFullscreen());
  await page.click("#stop");
  await page.close();
  return { median: percentile(times, 50), p95: percentile(times, 95), framesPerSecond: perSecond, frames: times.length,
    workers: workers.length };
}

// From the start of navigation to the picture drawn and the page ready (data-state "idle").
async function firstFrame(browser, url) {
  const page = await browser.newPage();
  await page.evaluateOnNewDocument(() => {
    new MutationObserver((changes, observer) => {
      if (document.body?.dataset.state === "idle") {
        window.readyAt = performance.now();
        observer.disconnect();
      }
    }).observe(document, { subtree: true, attributes: true, attributeFilter: ["data-state"], childList: true });
  });
  await page.goto(url, { waitUntil: "load" });
  await page.waitForFunction(() => window.readyAt !== undefined, { timeout: watchdog });
  const ms = await page.evaluate(() => window.readyAt);
  await page.close();
  return ms;
}

function nativeMsPerFrame(texts, shown = []) {
  const options = Object.entries(texts).flatMap(([id, text]) => [`--${id}`, text]);
  const output = execFileSync(renderer, [...options, ...shown, "--frames", "64"], { encoding: "utf8", stdio: ["ignore", "pipe", "ignore"] });
  return Number(output.match(/([\d.]+) ms per frame/)[1]);
}

const chosen = process.argv.slice(2);
const unknown = chosen.filter((name) => !(name in cases));
if (unknown.length > 0) {
  console.error(`page_bench: no case ${unknown.join(", ")}; the cases: ${Object.keys(cases).join(", ")}`);
  process.exit(2);
}

const server = await startServer();
const session = await openBrowser();
try {
  const results = { runs: {}, native: {}, firstFrameMs: [] };
  for (let round = 0; round < 3; round++) results.firstFrameMs.push(await firstFrame(session.browser, server.url));
  for (const [name, texts] of Object.entries(cases).filter(([name]) => chosen.length === 0 || chosen.includes(name))) {
    if (!presented[name]) results.native[name] = nativeMsPerFrame(texts, linked[name]?.render);
    for (const throttle of [1, 4]) {
      const measured = await measureRun(session.browser, server.url, texts, throttle, presented[name], linked[name]);
      results.runs[`${name}@${throttle}x`] = measured;
      console.error(`web ${name} ${throttle}x, tracing workers: ${measured.workers}, ${measured.median.toFixed(2)} ms median, ` +
        `${measured.p95.toFixed(2)} ms 95th percentile, ${measured.framesPerSecond.toFixed(1)} frames/s shown` +
        (name in results.native ? `; native ${results.native[name]} ms per frame` : ""));
    }
  }
  console.error(`web first frame: ${results.firstFrameMs.map((ms) => ms.toFixed(0)).join(", ")} ms`);
  console.log(JSON.stringify(results));
} finally {
  await session.close();
  await server.stop();
}
