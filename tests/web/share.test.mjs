// Links: the address's settings reach the panel through the core's reader; "Copia collegamento"
// makes a link that opens the same fields and options in a new page, whose CSV is the
// renderer's for the same options; play animates at once, but opens paused where the system asks
// for little motion, under a note that says why; the QR code decodes back to the link; a link's
// source is drawn and exported as the renderer draws it, and a bad one leaves the dipole; an idle
// link's overlays follow its texts; a link's pattern in dB; and hostile addresses end in the
// message their value deserves, with no script run, no console error and nothing stored.
import assert from "node:assert/strict";
import { execFileSync, spawnSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { test } from "node:test";
import { openPage, repository, sharedServerAndBrowser, watchdog } from "./support/harness.mjs";

const renderer = join(repository, "build/release/tools/render/vortelin-render");
const fields = ["omega", "k", "constants", "dt", "rmax", "dr"];
const defaults = {
  omega: "5654866777", k: "1.8850E+001", constants: "-10/-8/-3/-1/1/3/8/10", dt: "6.9444E-011",
  rmax: "0.5", dr: "0.125",
};

const shared = sharedServerAndBrowser();

// A page opened at `address` (relative to the server), in Italian, recording script dialogs,
// with the media `features` emulated.
async function pageAt(address, features = []) {
  const page = await openPage(shared.browser.browser);
  await page.emulateMediaFeatures(features);
  page.dialogs = [];
  page.on("dialog", async (dialog) => {
    page.dialogs.push(dialog.message());
    await dialog.dismiss();
  });
  await page.evaluateOnNewDocument(() => localStorage.setItem("vortelin.language", "it"));
  await page.goto(new URL(address, shared.server.url).href, { waitUntil: "load" });
  await page.waitForFunction(() => ["idle", "running", "paused"].includes(document.body.dataset.state));
  return page;
}

const fieldTexts = (page) =>
  page.evaluate((ids) => Object.fromEntries(ids.map((id) => [id, document.getElementById(id).value])), fields);

// The message box's text, or null when none is open.
const messageShown = (page) =>
  page.evaluate(() => (document.getElementById("message").open ? document.getElementById("message-text").textContent : null));

async function menuAction(page, action) {
  await page.click("#picture-menu");
  await page.waitForSelector(`#picture-actions [data-action=${action}]:not([disabled])`, { visible: true });
  await page.click(`#picture-actions [data-action=${action}]`);
}

// "Copia collegamento": the link, as the message after it shows it on its last line.
async function copiedLink(page) {
  await menuAction(page, "link");
  await page.waitForSelector("#message[open]");
  const text = await messageShown(page);
  await page.click("#message-ok");
  return text.split("\n").pop();
}

// The renderer's options for a link's settings (play and presentation are the window's); a flag
// is given alone, under the renderer's name for it.
const rendererFlags = { exact: "--exact-lines" };
function rendererOptions(link) {
  const options = [];
  for (const [name, value] of new URL(link, shared.server.url).searchParams) {
    if (name === "play" || name === "presentation") continue;
    if (name in rendererFlags) options.push(rendererFlags[name]);
    else options.push("--" + name, value);
  }
  return options;
}

const sourceNames = ["source", "length", "elements", "spacing", "phase", "element"];
const defaultSource = { source: "dipole", length: "0.5", elements: "2", spacing: "0.5", phase: "0", element: "dipole" };
const sourceShown = (page) =>
  page.evaluate((names) => Object.fromEntries(names.map((name) => [name, document.getElementById(`source-${name}`).value])), sourceNames);
const menuChecked = (page, action) =>
  page.$eval(`#picture-actions [data-action=${action}]`, (item) => item.getAttribute("aria-checked") === "true");

test("a copied link opens the same fields and options, and its CSV is the renderer's", async () => {
  const cases = [
    "",
    "?omega=1e9",
    "?omega=3e9&k=12&constants=2/-2/7&dt=1E-10&rmax=1&dr=0.25",
    "?constants=-5/5&palette=projector",
    "?show=zones,wavelength,time,pattern",
    "?lang=en&rmax=0.75",
    "?presentation",
    "#omega=2e9&dr=0.1",
  ];
  const folder = mkdtempSync(join(tmpdir(), "vortelin-link-"));
  try {
    for (const address of cases) {
      const page = await pageAt("./" + address);
      assert.equal(await messageShown(page), null, address);
      const texts = await fieldTexts(page);
      const link = await copiedLink(page);
      assert.ok(link.startsWith(shared.server.url), link);
      const opened = await pageAt(link);
      assert.deepEqual(await fieldTexts(opened), texts, `${address} -> ${link}`);
      assert.equal(await copiedLink(opened), link, "the link's own link is itself");
      assert.equal(await opened.evaluate(() => document.documentElement.lang), address.includes("lang=en") ? "en" : "it");

      const ours = await shared.browser.download("vortelin.csv", () => menuAction(opened, "csv"), watchdog * 10);
      const frames = new Set(ours.toString("latin1").split("\n").slice(1).filter(Boolean).map((line) => line.split(",")[0]));
      const theirs = join(folder, "render.csv");
      execFileSync(renderer, [...rendererOptions(link), "--frames", String(frames.size), "--csv", theirs], { stdio: "ignore" });
      assert.ok(ours.equals(readFileSync(theirs)), `CSV differs for ${link}`);
      for (const shown of [page, opened]) {
        assert.deepEqual(shown.errors, []);
        await shown.close();
      }
    }
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
});

test("a link typed by hand keeps the fields' texts exactly and leaves out the defaults", async () => {
  const page = await pageAt("./");
  await page.click("#defaults");
  await page.click("#rmax", { clickCount: 3 });
  await page.type("#rmax", "1.5E0");
  const link = await copiedLink(page);
  assert.equal(link, new URL("./?rmax=1.5E0", shared.server.url).href);
  await page.close();
});

test("play animates at once, and a running page's link plays too", async () => {
  const page = await pageAt("./?play&omega=1e9");
  await page.waitForFunction(() => Number(document.body.dataset.frame) >= 3, { timeout: watchdog });
  assert.equal(await page.evaluate(() => document.body.dataset.state), "running");
  const link = await copiedLink(page);
  assert.equal(new URL(link).search, "?omega=1e9&play");
  await page.click("#stop");
  assert.deepEqual(page.errors, []);
  await page.close();
});

test("where the system asks for little motion a play link opens paused at its first frame, under the note", async () => {
  const page = await pageAt("./?play&omega=1e9", [{ name: "prefers-reduced-motion", value: "reduce" }]);
  await page.waitForFunction(() => document.body.dataset.state === "paused" && document.body.dataset.frame === "1", { timeout: watchdog });
  assert.equal(await page.$eval("#motion-note", (note) => note.hidden), false);
  // Through some display refreshes nothing moves on.
  await page.evaluate(() => new Promise((done) => {
    let left = 30;
    const next = () => (--left === 0 ? done() : requestAnimationFrame(next));
    requestAnimationFrame(next);
  }));
  assert.deepEqual(await page.$eval("body", (body) => [body.dataset.state, body.dataset.frame]), ["paused", "1"]);
  // Play animates it.
  await page.click("#pause");
  await page.waitForFunction(() => Number(document.body.dataset.frame) >= 3, { timeout: watchdog });
  await page.click("#stop");
  assert.deepEqual(page.errors, []);
  await page.close();
});

test("the QR code decodes back to the link, at eight screen pixels a module or more", async () => {
  const folder = mkdtempSync(join(tmpdir(), "vortelin-qr-"));
  try {
    for (const viewport of [{ width: 1280, height: 900, deviceScaleFactor: 1 }, { width: 390, height: 844, deviceScaleFactor: 3 }]) {
      const page = await pageAt("./?omega=3e9&constants=2/-2/7&show=zones&lang=en");
      await page.setViewport(viewport);
      await menuAction(page, "qr");
      await page.waitForSelector("#qr-dialog[open]");
      const shown = await page.evaluate(() => ({
        link: document.getElementById("qr-link").textContent,
        modulePixels: Number(document.getElementById("qr-code").dataset.modulePixels),
      }));
      assert.ok(shown.modulePixels >= 8, JSON.stringify(shown));
      const picture = join(folder, "qr.png");
      writeFileSync(picture, await (await page.$("#qr-code")).screenshot());
      const decoded = execFileSync("zbarimg", ["--quiet", "--raw", picture], { encoding: "utf8" }).trim();
      assert.equal(decoded, shown.link);
      assert.equal(new URL(decoded).search, "?omega=3e9&constants=2/-2/7&show=zones&lang=en");
      await page.click("#qr-ok");
      assert.deepEqual(page.errors, []);
      await page.close();
    }
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
});

test("hostile addresses end in a message or are ignored, run no script and store nothing", async () => {
  const huge = "9".repeat(100000);
  const many = Array.from({ length: 1000 }, (_, i) => `x${i}=${i}`).join("&");
  const script = "<script>alert(1)</script>";
  const image = "<img src=x onerror=alert(1)>";
  const omegaTwoE9 = { omega: "2e9", k: "6.6667E+000", dt: "1.9635E-010" };
  const cases = [
    { address: `?omega=${encodeURIComponent(script)}`, message: "Errore nella frequenza inserita!", texts: { omega: script } },
    { address: `?omega=${encodeURIComponent(image)}`, message: "Errore nella frequenza inserita!", texts: { omega: image } },
    { address: `?omega=${huge}`, message: "Errore: Floating point overflow", texts: { omega: huge } },
    { address: `?k=1E39`, message: "Errore: Floating point overflow", texts: { k: "1E39" } },
    { address: `?${many}&rmax=2`, message: null, texts: { rmax: "2" } },
    { address: "?rmax=%zz%", message: "Errore nel raggio massimo inserito!", texts: { rmax: "%zz%" } },
    { address: "?dr=%1B%07", message: "Errore nel passo raggio inserito!", texts: { dr: "\x1b\x07" } },
    { address: "?omega=1e9&omega=2e9", message: null, texts: omegaTwoE9 },
    { address: "?omega=1e9#omega=2e9", message: null, texts: omegaTwoE9 },
    { address: "?constants=", message: null, texts: { constants: "" } },
    { address: `?palette=${encodeURIComponent("<b>x</b>")}`, message: "Tavolozza sconosciuta: si accetta classic o projector.", texts: {} },
    { address: "?play=yes", message: "Valore di play non valido: si accetta 1, 0 o nessun valore.", texts: {} },
    { address: "?rmax=x&play", message: "Errore nel raggio massimo inserito!", texts: { rmax: "x" } },
    { address: "?lang=%00", message: "Lingua sconosciuta: si accetta it o en.", texts: {} },
  ];
  // What the browser remembers must not change: the last texts stay those typed before.
  const before = await pageAt("./");
  await before.click("#defaults");
  const remembered = await before.evaluate(() => localStorage.getItem("vortelin.texts"));
  await before.close();
  for (const c of cases) {
    const page = await pageAt("./" + c.address);
    const label = c.address.slice(0, 60);
    if (c.message !== null) await page.waitForSelector("#message[open]");
    assert.equal(await messageShown(page), c.message, label);
    assert.deepEqual(await fieldTexts(page), { ...defaults, ...c.texts }, label);
    assert.equal(await page.evaluate(() => document.body.dataset.state), "idle", label);
    assert.equal(await page.evaluate(() => document.querySelectorAll("#message-text *, script:not([src])").length), 0, label);
    assert.deepEqual(page.dialogs, [], label);
    assert.deepEqual(page.errors, [], label);
    assert.equal(await page.evaluate(() => localStorage.getItem("vortelin.texts")), remembered, label);
    await page.close();
  }
});

test("a link's antenna or exact dipole is drawn as the renderer draws it, the antenna unlike the dipole", async () => {
  const folder = mkdtempSync(join(tmpdir(), "vortelin-source-"));
  try {
    // Each link, and the link of its texts with the dipole by its tables when the two differ,
    // with what the description says of its source.
    for (const { address, dipole, said } of [
      { address: "?source=antenna&length=1&play", dipole: "?play", said: "Sorgente: antenna, L/λ = 1." },
      { address: "?exact&constants=-3/3&play", dipole: null, said: "Sorgente: dipolo hertziano." },
    ]) {
      const page = await pageAt("./" + address);
      await page.waitForFunction(() => Number(document.body.dataset.frame) >= 3, { timeout: watchdog });
      await page.click("#pause");
      await page.waitForSelector("body[data-state=paused]");
      // The exact lines' crossings of the axis are said too.
      const described = await page.$eval("#picture-description", (element) => element.textContent);
      assert.ok(described.includes(said), described);
      assert.match(described, /Le linee incontrano l'asse orizzontale a destra a r = \d/);
      const shown = Number(await page.$eval("body", (body) => body.dataset.frame));
      const pictures = [];
      for (const options of [address, dipole].filter(Boolean).map(rendererOptions)) {
        rmSync(join(folder, "frames"), { recursive: true, force: true });
        execFileSync(renderer, [...options, "--frames", String(shown), "--png", join(folder, "frames")], { stdio: "ignore" });
        pictures.push(readFileSync(join(folder, "frames", `frame-${String(shown - 1).padStart(4, "0")}.png`)).toString("base64"));
      }
      // Where the picture shown and each frame are both pure red or pure black (the grid and its
      // labels are drawn each in its own way), how many pixels are red in one but not the other.
      const compared = await page.evaluate(async (pngs) => {
        const kindOf = (data, i) =>
          data[i + 1] !== 0 || data[i + 2] !== 0 ? "other" : data[i] === 255 ? "red" : data[i] === 0 ? "black" : "other";
        const canvas = document.getElementById("picture");
        const ours = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
        const results = [];
        for (const png of pngs) {
          const image = new Image();
          image.src = `data:image/png;base64,${png}`;
          await image.decode();
          const scratch = document.createElement("canvas");
          scratch.width = image.width;
          scratch.height = image.height;
          scratch.getContext("2d").drawImage(image, 0, 0);
          const theirs = scratch.getContext("2d").getImageData(0, 0, image.width, image.height).data;
          let red = 0;
          let differing = 0;
          for (let i = 0; i < theirs.length; i += 4) {
            const [a, b] = [kindOf(ours, i), kindOf(theirs, i)];
            if (a === "red") ++red;
            if (a !== "other" && b !== "other" && a !== b) ++differing;
          }
          results.push({ red, differing });
        }
        return results;
      }, pictures);
      const [link, tables] = compared;
      assert.ok(link.red > 1000, `${address}: ${JSON.stringify(compared)}`);
      assert.equal(link.differing, 0, `${address}: ${JSON.stringify(compared)}`);
      if (tables) assert.ok(tables.differing > 1000, `${address}: ${JSON.stringify(compared)}`);
      assert.deepEqual(page.errors, []);
      await page.close();
    }
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
});

test("a copied link keeps the source and the exact lines, and its CSV is the renderer's", async () => {
  const folder = mkdtempSync(join(tmpdir(), "vortelin-source-link-"));
  try {
    for (const { address, source, exact } of [
      { address: "?source=antenna&length=1", source: { source: "antenna", length: "1" }, exact: false },
      { address: "?source=array&length=0.25&elements=3&spacing=0.75&phase=-90&element=antenna&exact",
        source: { source: "array", length: "0.25", elements: "3", spacing: "0.75", phase: "-90", element: "antenna" }, exact: true },
      { address: "?constants=-3/3&exact", source: {}, exact: true },
    ]) {
      const page = await pageAt("./" + address);
      assert.equal(await messageShown(page), null, address);
      assert.deepEqual(await sourceShown(page), { ...defaultSource, ...source }, address);
      assert.equal(await menuChecked(page, "exact"), exact, address);
      const link = await copiedLink(page);
      assert.equal(link, new URL("./" + address, shared.server.url).href);

      const ours = await shared.browser.download("vortelin.csv", () => menuAction(page, "csv"), watchdog * 10);
      const frames = new Set(ours.toString("latin1").split("\n").slice(1).filter(Boolean).map((line) => line.split(",")[0]));
      const theirs = join(folder, "render.csv");
      execFileSync(renderer, [...rendererOptions(link), "--frames", String(frames.size), "--csv", theirs], { stdio: "ignore" });
      assert.ok(ours.equals(readFileSync(theirs)), `CSV differs for ${link}`);
      assert.deepEqual(page.errors, []);
      await page.close();
    }

    // Chosen by hand: the group's choices and the menu's item make the same link.
    const page = await pageAt("./");
    await page.click("#defaults");
    await page.select("#source-source", "antenna");
    await page.click("#source-length", { clickCount: 3 });
    await page.type("#source-length", "1.5");
    await menuAction(page, "exact");
    assert.equal(new URL(await copiedLink(page)).search, "?source=antenna&length=1.5&exact");
    await menuAction(page, "exact");
    assert.deepEqual(page.errors, []);
    await page.close();
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
});

test("a link's bad source opens with the dipole and the link's other settings, and the renderer's message", async () => {
  for (const bad of ["source=antenna&length=5", "source=wire", "source=array&element=antenna&length=1&spacing=0.5"]) {
    const address = `?omega=1e9&palette=projector&${bad}`;
    const checked = spawnSync(renderer, [...rendererOptions(address), "--frames", "1"], { encoding: "utf8" });
    assert.equal(checked.status, 2, `the renderer refuses ${bad}`);
    const page = await pageAt("./" + address);
    await page.waitForSelector("#message[open]");
    assert.equal(await messageShown(page), checked.stderr.trim().split("\n").at(-1), bad);
    assert.equal((await fieldTexts(page)).omega, "1e9", bad);
    assert.equal(await menuChecked(page, "projector"), true, bad);
    assert.deepEqual(await sourceShown(page), defaultSource, bad);
    assert.equal(await page.evaluate(() => document.body.dataset.state), "idle", bad);
    assert.deepEqual(page.errors, []);
    await page.close();
  }
});

test("a link's pattern in dB is its menu's item for the visit, and a copied link keeps it", async () => {
  for (const address of ["?show=pattern&db", "?db&source=antenna&length=1.5"]) {
    const page = await pageAt("./" + address);
    assert.equal(await messageShown(page), null, address);
    await page.click("#picture-menu");
    assert.equal(await menuChecked(page, "db"), true, address);
    await page.keyboard.press("Escape");
    const link = await copiedLink(page);
    assert.equal(link, new URL("./" + address, shared.server.url).href);
    assert.equal(await page.evaluate(() => localStorage.getItem("vortelin.db")), null, "not remembered");
    assert.deepEqual(page.errors, []);
    await page.close();
  }
});

test("an idle page opened from a link draws the overlays for the link's wave number", async () => {
  // Overlay pixels at each distance from the centre, in whole pixels.
  const ringCounts = (page) => page.evaluate(() => {
    const canvas = document.getElementById("picture");
    const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    const counts = new Array(canvas.width).fill(0);
    for (let i = 0; i < data.length; i += 4) {
      if (Math.abs(data[i] - 255) >= 40 || Math.abs(data[i + 1] - 208) >= 40 || data[i + 2] >= 40) continue;
      const [x, y] = [(i / 4) % canvas.width, Math.floor(i / 4 / canvas.width)];
      counts[Math.round(Math.hypot(x - canvas.width / 2, y - canvas.height / 2))] += 1;
    }
    return counts;
  });
  const band = (counts, from, to) => counts.slice(from, to + 1).reduce((a, b) => a + b, 0);
  // The zones' circle lies at 1/k: 0.25 (100 pixels) for k = 4, 0.053 (21 pixels) by default.
  const page = await pageAt("./?k=4&show=zones");
  await page.waitForFunction(() => document.getElementById("picture-description").textContent.includes("sovrapposizioni: Zone."));
  const counts = await ringCounts(page);
  assert.ok(band(counts, 98, 102) > 30, JSON.stringify(counts.slice(0, 110)));
  assert.equal(band(counts, 19, 23), 0, JSON.stringify(counts.slice(0, 30)));
  assert.equal(await page.$eval("body", (body) => body.dataset.state), "idle");
  assert.deepEqual(page.errors, []);
  await page.close();
});

test("a play link paused for little motion says why and how to start it, until it plays", async () => {
  const page = await pageAt("./?play&omega=1e9", [{ name: "prefers-reduced-motion", value: "reduce" }]);
  await page.waitForFunction(() => document.body.dataset.state === "paused", { timeout: watchdog });
  const note = () => page.$eval("#motion-note", (element) => ({ hidden: element.hidden, text: element.textContent }));
  assert.deepEqual(await note(), { hidden: false,
    text: "Animazione in pausa: il sistema chiede movimento ridotto. Premi Play per avviarla." });
  await page.select("#language", "en");
  assert.deepEqual(await note(), { hidden: false,
    text: "Animation paused: your system asks for reduced motion. Press Play to start it." });
  await page.click("#pause");
  await page.waitForSelector("body[data-state=running]");
  assert.deepEqual(await note(), { hidden: false,
    text: "Your system asks for little motion: the animation starts only with Start." });
  await page.click("#stop");
  assert.deepEqual(page.errors, []);
  await page.close();
});
