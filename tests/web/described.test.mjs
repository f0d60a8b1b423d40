// The picture described to a screen reader: the description of each state in Italian and in
// English, announced on each change of state and each step but not for each animated frame, and
// a system that asks for little motion, where nothing animates until Procedi.
import assert from "node:assert/strict";
import { test } from "node:test";
import { openPage, recordAnnouncements, sharedServerAndBrowser } from "./support/harness.mjs";

const shared = sharedServerAndBrowser();

const states = {
  it: {
    running: "Animazione in corso.", paused: "Animazione in pausa.", idle: "Animazione ferma.",
    lines: /Linee di campo: \d+\./, display: "Tavolozza classica, nessuna sovrapposizione.",
    crossings: /Le linee (non incontrano l'asse orizzontale a destra\.|incontrano l'asse orizzontale a destra a r = [\d.; e+-]+\.)/,
    time: /Tempo \d\.\d+E[+-]\d+, pari a \d+\.\d{3} periodi\./,
  },
  en: {
    running: "Animating.", paused: "Animation paused.", idle: "Animation stopped.",
    lines: /Field lines: \d+\./, display: "Classic palette, no overlays.",
    crossings: /The lines (do not meet the horizontal axis on the right\.|meet the horizontal axis on the right at r = [\d.; e+-]+\.)/,
    time: /Time \d\.\d+E[+-]\d+, that is \d+\.\d{3} periods\./,
  },
};

for (const [language, texts] of Object.entries(states)) {
  test(`the description in ${language}: each state and step announced, no animated frame`, async () => {
    const page = await openPage(shared.browser.browser, shared.server.url);
    await page.waitForSelector("body[data-state=idle]");
    await page.select("#language", language);
    await page.click("#defaults");
    const announcements = await recordAnnouncements(page);
    await page.click("#start");
    await page.waitForFunction(() => Number(document.body.dataset.frame) >= 6);
    await page.click("#pause");
    await page.waitForSelector("body[data-state=paused]");
    const pausedAt = Number(await page.$eval("body", (body) => body.dataset.frame));
    await page.focus("#picture");
    await page.keyboard.press("ArrowRight");
    await page.waitForFunction((n) => Number(document.body.dataset.frame) === n + 1, {}, pausedAt);
    await page.click("#stop");
    await page.waitForSelector("body[data-state=idle]");

    const said = await announcements();
    assert.equal(said.length, 4, said.join("\n"));  // running, paused, the step, stopped
    const [running, paused, stepped, stopped] = said;
    assert.ok(running.startsWith(texts.running), running);
    assert.ok(running.endsWith(texts.display), running);
    for (const text of [paused, stepped]) {
      assert.ok(text.startsWith(texts.paused), text);
      assert.match(text, texts.time);
      assert.match(text, texts.lines);
      assert.match(text, texts.crossings);
    }
    assert.notEqual(paused, stepped, "the step's time is said");
    assert.ok(stopped.startsWith(texts.idle), stopped);
    assert.doesNotMatch(stopped, texts.crossings);
    // The canvas is described by the same text, kept current.
    assert.equal(await page.$eval("#picture", (canvas) =>
      document.getElementById(canvas.getAttribute("aria-describedby")).textContent), stopped);
    assert.deepEqual(page.errors, []);
    await page.close();
  });
}

test("a system that asks for little motion opens stopped, with a note that Procedi animates", async () => {
  const page = await openPage(shared.browser.browser);
  await page.emulateMediaFeatures([{ name: "prefers-reduced-motion", value: "reduce" }]);
  await page.goto(shared.server.url, { waitUntil: "load" });
  await page.waitForSelector("body[data-state=idle]");
  await page.select("#language", "it");
  const note = await page.$eval("#motion-note", (element) => ({ hidden: element.hidden, text: element.textContent }));
  assert.deepEqual(note, { hidden: false, text: "Il sistema chiede poco movimento: l'animazione parte solo con Procedi." });
  // Through some display refreshes nothing has started.
  await page.evaluate(() => new Promise((done) => {
    let left = 30;
    const next = () => (--left === 0 ? done() : requestAnimationFrame(next));
    requestAnimationFrame(next);
  }));
  assert.deepEqual(await page.$eval("body", (body) => [body.dataset.state, body.dataset.frame]), ["idle", "0"]);
  await page.click("#start");
  await page.waitForFunction(() => Number(document.body.dataset.frame) >= 2);
  await page.click("#stop");
  await page.emulateMediaFeatures([{ name: "prefers-reduced-motion", value: "no-preference" }]);
  await page.reload({ waitUntil: "load" });
  await page.waitForSelector("body[data-state=idle]");
  assert.equal(await page.$eval("#motion-note", (element) => element.hidden), true);
  assert.deepEqual(page.errors, []);
  await page.close();
});
