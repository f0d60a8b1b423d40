// Lighthouse's audit of the web edition as scripts/web serves it, the way a browser's own audit
// judges a first visit on a phone: the mobile preset (a 4x slower processor, a slow 4G link,
// simulated), each run in a fresh Chromium profile, so nothing is cached. Three runs; prints one
// JSON object for bench/table.py with each run's scores and timings, their median, and the
// core's weight (its .wasm and loader as built, raw and compressed as scripts/web serves them).
// Nothing is fetched from the network: the page is on localhost and Lighthouse runs offline.
//
// node bench/web/lighthouse.mjs [--url URL] [RUNS]   (CHROME_PATH defaults to /usr/bin/chromium)
// --url audits a page served elsewhere (an older build, say) instead of scripts/web's.
import { launch } from "chrome-launcher";
import lighthouse from "lighthouse";
import { readFileSync, rmSync } from "node:fs";
import { join } from "node:path";
import { brotliCompressSync, constants, gzipSync } from "node:zlib";
import { repository, startServer, temporaryFolder } from "../../tests/web/support/harness.mjs";

const options = process.argv.slice(2);
const urlAt = options.indexOf("--url");
const givenUrl = urlAt >= 0 ? options.splice(urlAt, 2)[1] : null;
const runs = Number(options[0] ?? 3);
const chromePath = process.env.CHROME_PATH ?? "/usr/bin/chromium";

// One audit of `url` in a Chromium of its own: the figures the table shows.
async function audit(url) {
  const profile = temporaryFolder("vortelin-lighthouse-");
  const chrome = await launch({
    chromePath,
    userDataDir: profile,
    chromeFlags: ["--headless=new", "--no-sandbox", "--disable-gpu", "--no-first-run",
      "--disable-background-networking", "--disable-component-update", "--disable-sync"],
  });
  try {
    const result = await lighthouse(url, {
      port: chrome.port,
      output: "json",
      logLevel: "error",
      onlyCategories: ["performance", "accessibility", "best-practices"],
    });
    const { categories, audits } = result.lhr;
    if (result.lhr.runtimeError) throw new Error(result.lhr.runtimeError.message);
    return {
      performance: categories.performance.score,
      accessibility: categories.accessibility.score,
      bestPractices: categories["best-practices"].score,
      totalBlockingTimeMs: audits["total-blocking-time"].numericValue,
      firstContentfulPaintMs: audits["first-contentful-paint"].numericValue,
      largestContentfulPaintMs: audits["largest-contentful-paint"].numericValue,
      bytesTransferred: audits["total-byte-weight"].numericValue,
      failedAudits: Object.values(audits)
        .filter((a) => a.score !== null && a.score < 1 && a.scoreDisplayMode === "binary")
        .map((a) => a.id),
    };
  } finally {
    await chrome.kill();
    rmSync(profile, { recursive: true, force: true });
  }
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

function coreWeight() {
  const files = ["vortelin-core.wasm", "vortelin-core.js"].map((name) => readFileSync(join(repository, "build/web", name)));
  const total = (measure) => files.reduce((sum, bytes) => sum + measure(bytes), 0);
  return {
    raw: total((bytes) => bytes.length),
    gzip: total((bytes) => gzipSync(bytes, { level: 9 }).length),
    brotli: total((bytes) => brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length),
  };
}

const server = givenUrl ? { url: givenUrl, stop: async () => {} } : await startServer();
try {
  const all = [];
  for (let i = 0; i < runs; ++i) all.push(await audit(server.url));
  const keys = ["performance", "accessibility", "bestPractices", "totalBlockingTimeMs",
    "firstContentfulPaintMs", "largestContentfulPaintMs", "bytesTransferred"];
  const medians = Object.fromEntries(keys.map((key) => [key, median(all.map((run) => run[key]))]));
  console.log(JSON.stringify({ runs: all, median: medians, core: givenUrl ? null : coreWeight() }, null, 1));
} finally {
  await server.stop();
}
