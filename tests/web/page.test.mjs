// The page in use, as a person meets it: the defaults, a run that animates, pauses and steps,
// a bad field's message, the source group from the keyboard and remembered, the picture's
// downloads (the CSV byte for byte the renderer's), a phone's screen and a keyboard-only
// session, with no console error along the way.
import assert from "node:assert/strict";
import { execFileSync, spawnSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { test } from "node:test";
import { openPage, repository, sharedServerAndBrowser, tracingWorkers, watchdog } from "./support/harness.mjs";

const renderer = join(repository, "build/release/tools/render/vortelin-render");
const fields = ["omega", "k", "constants", "dt", "rmax", "dr"];
const rendererOption = { omega: "--omega", k: "--k", constants: "--constants", dt: "--dt", rmax: "--rmax", dr: "--dr" };

const shared = sharedServerAndBrowser();

// A fresh page in Italian, the program's own language, with the default texts (the page
// restores the texts an earlier test left), ready for input.
async function italianPage(viewport, { resetTexts = true } = {}) {
  const page = await openPage(shared.browser.browser);
  if (viewport) await page.setViewport(viewport);
  await page.goto(shared.server.url, { waitUntil: "load" });
  await page.waitForSelector("body[data-state=idle]");
  await page.select("#language", "it");
  if (resetTexts) await page.click("#defaults");
  return page;
}

const state = (page) => page.evaluate(() => ({ ...document.body.dataset }));
const frame = async (page) => Number((await state(page)).frame);
const waitForState = (page, wanted) => page.waitForSelector(`body[data-state=${wanted}]`);
const waitForFrame = (page, atLeast) =>
  page.waitForFunction((n) => Number(document.body.dataset.frame) >= n, { timeout: watchdog }, atLeast);
// Lets the page run through this many display refreshes: long enough for frames that should
// not come to show up, without a fixed time.
const refreshes = (page, count) =>
  page.evaluate((count) => new Promise((done) => {
    const next = (left) => (left === 0 ? done() : requestAnimationFrame(() => next(left - 1)));
    next(count);
  }), count);

async function setField(page, id, text) {
  await page.click(`#${id}`, { clickCount: 3 });
  await page.keyboard.press("Backspace");
  await page.type(`#${id}`, text);
  await page.keyboard.press("Tab");  // leaving ω derives k and Δt from it, as in the window
}
const fieldTexts = (page) =>
  page.evaluate((ids) => Object.fromEntries(ids.map((id) => [id, document.getElementById(id).value])), fields);

async function menuAction(page, action) {
  await page.click("#picture-menu");
  await page.waitForSelector(`#picture-actions [data-action=${action}]:not([disabled])`, { visible: true });
  await page.click(`#picture-actions [data-action=${action}]`);
}

function rendererTextsFor(texts) {
  return fields.flatMap((id) => [rendererOption[id], texts[id]]);
}

test("the page opens with the renderer's defaults and animates, pauses and steps", async () => {
  const page = await italianPage(undefined, { resetTexts: false });  // the profile is new
  // The renderer echoes the texts it runs on standard error.
  const echoed = spawnSync(renderer, ["--frames", "1"], { encoding: "utf8" }).stderr;
  const defaults = Object.fromEntries([...echoed.matchAll(/^(\w+)\s*= (\S+)$/gm)].map((m) => [m[1], m[2]]));
  assert.deepEqual(await fieldTexts(page), {
    omega: defaults.omega, k: defaults.k, constants: defaults.C, dt: defaults.dt, rmax: defaults.rmax, dr: defaults.dr,
  });

  await page.click("#start");
  await waitForState(page, "running");
  await waitForFrame(page, 5);

  await page.click("#pause");
  await waitForState(page, "paused");
  const paused = await frame(page);
  await refreshes(page, 30);
  assert.equal(await frame(page), paused, "a paused picture stands still");

  await page.click("#picture");
  await page.keyboard.press("ArrowRight");
  await waitForFrame(page, paused + 1);
  await refreshes(page, 30);
  assert.equal(await frame(page), paused + 1, "the Right arrow steps exactly one frame");

  await menuAction(page, "step");
  await waitForFrame(page, paused + 2);

  await page.click("#pause");
  await waitForState(page, "running");
  await waitForFrame(page, paused + 5);
  await page.click("#stop");
  await waitForState(page, "idle");
  assert.deepEqual(page.errors, []);
  await page.close();
});

test("the CSV download equals vortelin-render --csv byte for byte", async () => {
  const cases = [
    {},
    { constants: "-5/5", rmax: "1", dr: "0,25" },
    { omega: "3e9", constants: "2/-2/7" },
  ];
  const folder = mkdtempSync(join(tmpdir(), "vortelin-csv-"));
  try {
    for (const changes of cases) {
      const page = await italianPage();
      for (const [id, text] of Object.entries(changes)) await setField(page, id, text);
      const texts = await fieldTexts(page);
      const ours = await shared.browser.download("vortelin.csv", () => menuAction(page, "csv"), watchdog * 10);
      const frames = new Set(ours.toString("latin1").split("\n").slice(1).filter(Boolean).map((line) => line.split(",")[0]));
      assert.ok(frames.size >= 1, JSON.stringify(texts));
      const theirs = join(folder, "render.csv");
      execFileSync(renderer, [...rendererTextsFor(texts), "--frames", String(frames.size), "--csv", theirs], { stdio: "ignore" });
      assert.ok(ours.equals(readFileSync(theirs)), `CSV differs for ${JSON.stringify(texts)}`);
      assert.deepEqual(page.errors, []);
      await page.close();
    }
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
});

// Compares the picture shown with the renderer's frame wherever both are pure red or pure
// black: the grid, its labels and the stamp are drawn by each in its own way, the lines by the
// same code, so at ratio 1 no pixel may be red in one and black in the other.
test("at ratio 1 the lines' pixels are the renderer's", async () => {
  const folder = mkdtempSync(join(tmpdir(), "vortelin-frames-"));
  try {
    for (const changes of [{}, { constants: "-5/5/2", rmax: "1", dr: "0,25" }]) {
      const page = await italianPage({ width: 1280, height: 900, deviceScaleFactor: 1 });
      for (const [id, text] of Object.entries(changes)) await setField(page, id, text);
      await page.click("#start");
      await waitForFrame(page, 3);
      await page.click("#pause");
      await waitForState(page, "paused");
      await refreshes(page, 2);
      const shown = await frame(page);
      rmSync(folder, { recursive: true, force: true });
      execFileSync(renderer, [...rendererTextsFor(await fieldTexts(page)), "--frames", String(shown), "--png", folder],
        { stdio: "ignore" });
      const png = readFileSync(join(folder, `frame-${String(shown - 1).padStart(4, "0")}.png`)).toString("base64");
      const { compared, differing } = await page.evaluate(async (png) => {
        const image = new Image();
        image.src = `data:image/png;base64,${png}`;
        await image.decode();
        const { width, height } = image;
        const canvas = document.createElement("canvas");
        canvas.width = width;
        canvas.height = height;
        const context = canvas.getContext("2d");
        context.drawImage(image, 0, 0);
        const theirs = context.getImageData(0, 0, width, height).data;
        const ours = document.getElementById("picture").getContext("2d").getImageData(0, 0, width, height).data;
        const kind = (data, i) =>
          data[i + 1] !== 0 || data[i + 2] !== 0 ? "other" : data[i] === 255 ? "red" : data[i] === 0 ? "black" : "other";
        let compared = 0;
        const differing = [];
        for (let i = 0; i < theirs.length; i += 4) {
          const a = kind(ours, i);
          const b = kind(theirs, i);
          if (a === "other" || b === "other") continue;
          if (b === "red") ++compared;
          if (a !== b && differing.length < 10) differing.push(`(${(i / 4) % width},${Math.floor(i / 4 / width)}) ${a}/${b}`);
        }
        return { compared, differing };
      }, png);
      assert.deepEqual(differing, [], JSON.stringify(changes));
      assert.ok(compared > 2000, `only ${compared} line pixels compared`);
      assert.deepEqual(page.errors, []);
      await page.close();
    }
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
});

test("a bad field shows the renderer's message and starts nothing", async () => {
  for (const [id, text] of [["dr", "0"], ["constants", "1//2"], ["rmax", "0"]]) {
    const page = await italianPage();
    await setField(page, id, text);
    const texts = await fieldTexts(page);
    const checked = spawnSync(renderer, [...rendererTextsFor(texts), "--frames", "1"], { encoding: "utf8" });
    assert.equal(checked.status, 2, `the renderer refuses ${id}=${text}`);
    await page.click("#start");
    await page.waitForSelector("#message[open]");
    const message = await page.$eval("#message-text", (element) => element.textContent);
    assert.equal(message, checked.stderr.trim().split("\n").at(-1), `${id}=${text}`);
    await page.click("#message-ok");
    await page.waitForSelector("#message:not([open])");
    assert.equal((await state(page)).state, "idle");
    assert.deepEqual(page.errors, []);
    await page.close();
  }
});

test("a failure inside a tracing worker ends the run with a message and leaves the page usable", async () => {
  const page = await italianPage();
  await page.click("#start");
  await waitForFrame(page, 2);
  // One of the tracing workers fails on the next frame it is asked for, as it hands the frame
  // over.
  const [worker] = await tracingWorkers(page);
  assert.ok(worker, "a tracing worker to break");
  await worker.evaluate(() => {
    const post = self.postMessage.bind(self);
    self.postMessage = (message, transfer) => {
      if (message.type === "frame") throw new Error("guasto di prova");
      post(message, transfer);
    };
  });
  await page.waitForSelector("#message[open]");
  const message = await page.$eval("#message-text", (element) => element.textContent);
  assert.equal(message, "Il calcolo si è interrotto: guasto di prova.");
  await page.click("#message-ok");
  await waitForState(page, "idle");

  // A fresh worker has taken the failed one's place: the next run animates.
  await page.click("#start");
  await waitForFrame(page, 5);
  await page.click("#stop");
  await waitForState(page, "idle");
  assert.deepEqual(page.errors, []);
  await page.close();
});

test("Stop ends a run at once while a frame traces for long, and the next run is not held up", async () => {
  const page = await italianPage();
  await page.click("#start");
  await waitForFrame(page, 2);
  // The next frame one tracing worker makes takes far longer than the watchdog, as a frame of
  // a huge run would; the run comes to a stand at that frame.
  const [worker] = await tracingWorkers(page);
  assert.ok(worker, "a tracing worker to slow down");
  await worker.evaluate(() => {
    const handle = self.onmessage;
    self.onmessage = (event) => {
      if (event.data.type === "frame") {
        self.onmessage = handle;
        const end = performance.now() + 10 * 60_000;
        while (performance.now() < end);
      }
      handle(event);
    };
  });
  await refreshes(page, 30);
  await page.click("#stop");
  await waitForState(page, "idle");
  // Were that frame still to be waited for, the next run would stand still too.
  await page.click("#start");
  await waitForFrame(page, 5);
  await page.click("#stop");
  assert.deepEqual(page.errors, []);
  await page.close();
});

test("the PNG download is a valid picture of the canvas's size", async () => {
  const page = await italianPage();
  const png = await shared.browser.download("vortelin-frame.png", () => menuAction(page, "png"));
  assert.ok(png.subarray(0, 8).equals(Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a])), "PNG signature");
  assert.equal(png.toString("latin1", 12, 16), "IHDR");
  assert.deepEqual([png.readUInt32BE(16), png.readUInt32BE(20)], [400, 400]);
  assert.equal(png.toString("latin1", png.length - 8, png.length - 4), "IEND");
  assert.deepEqual(page.errors, []);
  await page.close();
});

test("the GIF download is a valid animation of the canvas's size", async () => {
  const page = await italianPage();
  const gif = await shared.browser.download("vortelin.gif", () => menuAction(page, "gif"), watchdog * 3);
  assert.equal(gif.toString("latin1", 0, 6), "GIF89a");
  assert.deepEqual([gif.readUInt16LE(6), gif.readUInt16LE(8)], [400, 400]);
  assert.ok(gif.includes(Buffer.from("NETSCAPE2.0")), "the animation loops");
  assert.equal(gif.at(-1), 0x3b, "GIF trailer");
  assert.deepEqual(page.errors, []);
  await page.close();
});

test("on a 390x844 phone the whole panel shows without sideways scrolling", async () => {
  const page = await italianPage({ width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  assert.equal(await page.evaluate(() => document.documentElement.scrollWidth), 390);
  const outside = await page.evaluate(() =>
    [...document.querySelectorAll("#panel input:not([hidden]), #panel button, #panel select, #picture, #picture-menu")]
      .filter((element) => {
        const box = element.getBoundingClientRect();
        return box.left < 0 || box.right > 390 || box.width === 0;
      })
      .map((element) => element.id));
  assert.deepEqual(outside, []);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test("a keyboard-only session starts, pauses and stops a run", async () => {
  const page = await italianPage();
  await page.focus("#omega");
  // Tab through the page in its order until the button has the focus.
  const tabTo = async (id) => {
    for (let presses = 0; (await page.evaluate(() => document.activeElement?.id)) !== id; presses++) {
      assert.ok(presses < 40, `#${id} is reachable by Tab`);
      await page.keyboard.press("Tab");
    }
  };
  await tabTo("start");
  await page.keyboard.press("Enter");
  await waitForState(page, "running");
  await waitForFrame(page, 3);
  await page.keyboard.down("Alt");
  await page.keyboard.press("p");  // Pausa's accelerator, Procedi's being disabled
  await page.keyboard.up("Alt");
  await waitForState(page, "paused");
  await tabTo("stop");
  await page.keyboard.press("Enter");
  await waitForState(page, "idle");
  assert.deepEqual(page.errors, []);
  await page.close();
});

test("the source group from the keyboard: a bad length gets the renderer's message, a good one runs", async () => {
  const page = await italianPage();
  const focused = () => page.evaluate(() => document.activeElement?.id);
  await page.focus("#dr");
  await page.keyboard.press("Tab");
  assert.equal(await focused(), "source-source");
  await page.keyboard.press("ArrowDown");
  assert.equal(await page.$eval("#source-source", (list) => list.value), "antenna");
  await page.keyboard.press("Tab");
  assert.equal(await focused(), "source-length", "the antenna's length comes next, the array's settings disabled");
  for (const [length, refused] of [["5", true], ["1", false]]) {
    await page.keyboard.down("Control");
    await page.keyboard.press("a");
    await page.keyboard.up("Control");
    await page.keyboard.type(length);
    const checked = spawnSync(renderer, ["--source", "antenna", "--length", length, "--frames", "1"], { encoding: "utf8" });
    await page.keyboard.down("Alt");
    await page.keyboard.press("p");  // Procedi
    await page.keyboard.up("Alt");
    if (refused) {
      assert.equal(checked.status, 2);
      await page.waitForSelector("#message[open]");
      assert.equal(await page.$eval("#message-text", (element) => element.textContent), checked.stderr.trim().split("\n").at(-1));
      await page.keyboard.press("Enter");
      await page.waitForSelector("#message:not([open])");
      assert.equal((await state(page)).state, "idle");
      await page.focus("#source-length");
    } else {
      await waitForFrame(page, 2);
      await page.click("#stop");
      await waitForState(page, "idle");
    }
  }
  assert.deepEqual(page.errors, []);
  await page.close();
});

// The English the window shows, from its catalogue as the converter gives it to the page's build.
function desktopEnglish() {
  const folder = mkdtempSync(join(tmpdir(), "vortelin-catalogue-"));
  try {
    execFileSync("python3", [join(repository, "languages/catalogue_to_json.py"), join(folder, "en.json")]);
    return JSON.parse(readFileSync(join(folder, "en.json"), "utf8")).texts;
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

test("in English the page shows the window's catalogue: captions, hints, the About text, messages", async () => {
  const english = desktopEnglish();
  const plain = (caption) => caption.replace("&", "");
  const page = await italianPage();
  await page.select("#language", "en");
  const shown = await page.evaluate(() => ({
    lang: document.documentElement.lang,
    start: document.getElementById("start").textContent,
    defaults: document.getElementById("defaults").textContent,
    about: document.getElementById("about").textContent,
    omegaHint: document.getElementById("omega").title,
    constantsHint: document.getElementById("constants").title,
    aboutText: document.getElementById("about-text").textContent,
    savePng: document.querySelector("#picture-actions [data-action=png]")?.textContent,
  }));
  assert.deepEqual(shown, {
    lang: "en",
    start: plain(english.TMain["&Procedi"]),
    defaults: plain(english.TMain["&Valori di default"]),
    about: plain(english.TMain["&Informazioni..."]),
    omegaHint: english.TMain["Frequenza operativa"],
    constantsHint: english.TMain[
      "Costanti per la soluzione dell'equazione.^Per inserire più costanti separarle con il carattere \"/\"."]
      .replaceAll("^", "\n"),
    aboutText: english.TAboutBox[
      "Programma realizzato per un corso universitario di elettromagnetismo, anno accademico 2026/2027."],
    savePng: english.TMain["Salva fotogramma come PNG..."],
  });
  await setField(page, "dr", "0");
  await page.click("#start");
  await page.waitForSelector("#message[open]");
  const message = await page.$eval("#message-text", (element) => element.textContent);
  assert.equal(message, english.Parameters["Errore nel passo raggio inserito!"]);
  await page.click("#message-ok");
  await page.select("#language", "it");
  assert.equal(await page.$eval("#start", (element) => element.textContent), "Procedi");
  assert.deepEqual(page.errors, []);
  await page.close();
});

test("the source group is remembered across visits, and a link's source counts for its visit only", async () => {
  const page = await italianPage();
  const sourceShown = () => page.evaluate(() => ["source", "length", "elements"].map((name) => document.getElementById(`source-${name}`).value));
  await page.select("#source-source", "antenna");
  await setField(page, "source-length", "1.5");
  await page.reload({ waitUntil: "load" });
  await page.waitForSelector("body[data-state=idle]");
  assert.deepEqual(await sourceShown(), ["antenna", "1.5", "2"]);
  assert.equal(await page.$eval("#source-length", (field) => field.disabled), false, "the antenna's length enabled");
  // A link's source wins for its visit, and is not remembered.
  await page.goto(new URL("./?source=array&elements=3", shared.server.url).href, { waitUntil: "load" });
  await page.waitForSelector("body[data-state=idle]");
  assert.deepEqual(await sourceShown(), ["array", "0.5", "3"]);
  await page.goto(shared.server.url, { waitUntil: "load" });
  await page.waitForSelector("body[data-state=idle]");
  assert.deepEqual(await sourceShown(), ["antenna", "1.5", "2"]);
  // Valori di default brings the dipole back, remembered too.
  await page.click("#defaults");
  await page.reload({ waitUntil: "load" });
  await page.waitForSelector("body[data-state=idle]");
  assert.deepEqual(await sourceShown(), ["dipole", "0.5", "2"]);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test("the source group's lists show their longest choice whole, on a phone and on a desktop", async () => {
  for (const viewport of [
    { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
    { width: 1280, height: 900, deviceScaleFactor: 1 },
  ]) {
    const page = await italianPage(viewport);
    // Each list's widest choice in the list's own font, beside the room the list gives it: its
    // width less its padding, border and the arrow's room.
    const lists = await page.evaluate(() => [...document.querySelectorAll("#source-group select")].map((list) => {
      const style = getComputedStyle(list);
      const context = document.createElement("canvas").getContext("2d");
      context.font = style.font;
      const widest = Math.max(...[...list.options].map((option) => context.measureText(option.textContent).width));
      const edges = ["paddingLeft", "paddingRight", "borderLeftWidth", "borderRightWidth"].reduce((sum, side) => sum + parseFloat(style[side]), 0);
      return { id: list.id, widest, room: list.getBoundingClientRect().width - edges - 20 };
    }));
    for (const list of lists) assert.ok(list.widest <= list.room, `${viewport.width}: ${JSON.stringify(list)}`);
    assert.deepEqual(page.errors, []);
    await page.close();
  }
});
