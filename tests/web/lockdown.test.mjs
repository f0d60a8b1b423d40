// The page before any script and under its policy: its HTML alone shows the panel (captions and
// the fields' defaults) and the empty picture with its grid; an injected inline script and a
// fetch to elsewhere are refused, in the served page and in the one file opened from disk, which
// still works.
import assert from "node:assert/strict";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import { test } from "node:test";
import { openPage, repository, sharedServerAndBrowser } from "./support/harness.mjs";

const shared = sharedServerAndBrowser();

test("with scripts blocked the page shows the panel's captions and the picture's grid", async () => {
  const page = await openPage(shared.browser.browser);
  await page.setJavaScriptEnabled(false);
  await page.goto(shared.server.url, { waitUntil: "load" });
  const shown = await page.evaluate(() => {
    const box = (element) => {
      const r = element.getBoundingClientRect();
      return { width: r.width, height: r.height, left: r.left, top: r.top };
    };
    const grid = document.getElementById("empty-picture");
    return {
      start: document.getElementById("start").textContent,
      accelerator: document.querySelector("#start u")?.textContent,
      load: document.getElementById("load-params").textContent,
      language: document.getElementById("language-label").textContent,
      omegaHint: document.getElementById("omega").title,
      fields: [...document.querySelectorAll("#panel input[type=text]")].map((field) => field.value),
      title: document.title,
      panel: box(document.getElementById("panel")),
      picture: box(document.getElementById("picture-frame")),
      grid: grid && box(grid),
      circles: grid ? grid.querySelectorAll("path[stroke-dasharray]").length : 0,
      labels: grid ? [...grid.querySelectorAll("text")].map((t) => t.textContent) : [],
      background: grid && getComputedStyle(document.getElementById("picture-frame")).backgroundColor,
    };
  });
  assert.equal(shown.start, "Procedi");
  assert.equal(shown.accelerator, "P");
  assert.equal(shown.load, "Carica parametri");
  assert.equal(shown.language, "Lingua");
  assert.equal(shown.omegaHint, "Frequenza operativa");
  assert.equal(shown.title, "Animazione Vortelin");
  assert.equal(shown.fields.length, 6);
  assert.ok(shown.fields.every((text) => /^[-\d.E/+]+$/.test(text)), shown.fields.join(" "));
  assert.ok(shown.panel.width > 100 && shown.panel.height > 300, JSON.stringify(shown.panel));
  assert.ok(shown.grid, "the empty picture is in the HTML");
  assert.ok(Math.abs(shown.grid.width - 400) < 1 && Math.abs(shown.grid.height - 400) < 1, JSON.stringify(shown.grid));
  assert.ok(shown.circles > 5, `${shown.circles} dotted circles and lines`);
  assert.ok(shown.labels.some((label) => /^t=0\.0+E\+0+$/.test(label)), shown.labels.join(" "));
  assert.equal(shown.background, "rgb(0, 0, 0)");
  await page.close();
});

// Injects an inline script and a fetch to another origin; resolves with what ran and the
// directives that refused them.
async function tryToBreakOut(page) {
  return page.evaluate(async () => {
    const refused = [];
    document.addEventListener("securitypolicyviolation", (event) => refused.push(event.effectiveDirective));
    const script = document.createElement("script");
    script.textContent = "window.injectedRan = true;";
    document.body.append(script);
    let fetched = true;
    try {
      await fetch("http://127.0.0.2:9/elsewhere");
    } catch {
      fetched = false;
    }
    // A violation's event comes in a task after the refusal.
    await new Promise((done) => setTimeout(done, 0));
    return { ran: window.injectedRan === true, fetched, refused: refused.sort() };
  });
}

test("the policy refuses an injected inline script and a fetch to elsewhere, served and from disk", async () => {
  for (const url of [shared.server.url, pathToFileURL(join(repository, "build/web/vortelin.html")).href]) {
    const page = await openPage(shared.browser.browser, url);
    await page.waitForSelector("body[data-state=idle]");
    const policy = await page.$eval("meta[http-equiv=Content-Security-Policy]", (meta) => meta.content);
    assert.match(policy, /object-src 'none'/);
    assert.match(policy, /'wasm-unsafe-eval'/);
    assert.doesNotMatch(policy, /'unsafe-inline'|'unsafe-eval'/);
    const outcome = await tryToBreakOut(page);
    assert.deepEqual(outcome, { ran: false, fetched: false, refused: ["connect-src", "script-src-elem"] }, url);
    // The page still animates under it, with no other violation.
    await page.click("#start");
    await page.waitForFunction(() => Number(document.body.dataset.frame) >= 3);
    await page.click("#stop");
    const others = page.errors.filter((error) => !/127\.0\.0\.2|inline script/.test(error));
    assert.deepEqual(others, [], url);
    await page.close();
  }
});
