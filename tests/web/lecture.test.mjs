// The picture for the lecture hall: the projector's colours, the overlays, the pattern in dB and
// the exact lines from the picture's menu (remembered) with the ⋮ button clear of them, the probe
// placed by mouse, touch and keyboard with its readout announced (a note on a conductor), the
// presentation on a 1920x1080 screen, and a link's palette and overlays applied for its visit
// only, all under the page's policy with no console error.
import assert from "node:assert/strict";
import { test } from "node:test";
import { openPage, placeProbe, recordAnnouncements, sharedServerAndBrowser } from "./support/harness.mjs";

const shared = sharedServerAndBrowser();

const colours = {
  classic: { background: [0, 0, 0], lines: [255, 0, 0], grid: [255, 255, 255], overlay: [255, 208, 0] },
  projector: { background: [255, 255, 255], lines: [0xb0, 0, 0], grid: [0x80, 0x80, 0x80], text: [0, 0, 0], overlay: [0, 0x50, 0xc0] },
};

// A fresh page in Italian at `address`, with nothing remembered but the language.
async function pageAt(address = "", viewport = { width: 1280, height: 900, deviceScaleFactor: 1 }) {
  const page = await openPage(shared.browser.browser);
  await page.setViewport(viewport);
  await page.evaluateOnNewDocument(() => {
    if (!sessionStorage.getItem("opened")) {
      localStorage.clear();
      localStorage.setItem("vortelin.language", "it");
      sessionStorage.setItem("opened", "1");
    }
  });
  await page.goto(new URL(address, shared.server.url).href, { waitUntil: "load" });
  await page.waitForFunction(() => ["idle", "running", "paused"].includes(document.body.dataset.state));
  return page;
}

const waitForFrame = (page, atLeast) => page.waitForFunction((n) => Number(document.body.dataset.frame) >= n, {}, atLeast);
const frame = (page) => page.$eval("body", (body) => Number(body.dataset.frame));
const description = (page) => page.$eval("#picture-description", (element) => element.textContent);

async function openMenu(page) {
  if (await page.$eval("#picture-actions", (menu) => menu.hidden)) await page.click("#picture-menu");
  await page.waitForSelector("#picture-actions:not([hidden])");
}
async function menuAction(page, action) {
  await openMenu(page);
  if (await page.$(`#show-menu [data-action=${action}]`)) {
    if (await page.$eval("#show-menu", (menu) => menu.hidden)) await page.click("#show-opener");
  }
  await page.waitForSelector(`#picture-actions [data-action=${action}]:not([disabled])`, { visible: true });
  await page.click(`#picture-actions [data-action=${action}]`);
}
const checked = async (page, action) => {
  await openMenu(page);
  const state = await page.$eval(`[data-action=${action}]`, (item) => item.getAttribute("aria-checked"));
  await page.keyboard.press("Escape");
  return state === "true";
};

// How many of the canvas's pixels are each of `palette`'s colours exactly, and the colour of its
// top-left pixel; `near` counts those within 40 of the overlay colour on every channel too
// (text and slanted strokes are smoothed).
function pixelCounts(page, palette) {
  return page.evaluate((wanted) => {
    const canvas = document.getElementById("picture");
    const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    const counts = Object.fromEntries(Object.keys(wanted).map((role) => [role, 0]));
    let near = 0;
    for (let i = 0; i < data.length; i += 4) {
      for (const [role, [r, g, b]] of Object.entries(wanted)) {
        if (data[i] === r && data[i + 1] === g && data[i + 2] === b) counts[role] += 1;
      }
      const [r, g, b] = wanted.overlay;
      if (Math.abs(data[i] - r) < 40 && Math.abs(data[i + 1] - g) < 40 && Math.abs(data[i + 2] - b) < 40) near += 1;
    }
    return { ...counts, near, corner: [data[0], data[1], data[2]] };
  }, colours[palette]);
}

async function runAndPause(page) {
  await page.click("#start");
  await waitForFrame(page, 3);
  await page.click("#pause");
  await page.waitForSelector("body[data-state=paused]");
}

test("the projector's colours: each role in its colour, the item remembered", async () => {
  const page = await pageAt();
  await runAndPause(page);
  const classic = await pixelCounts(page, "classic");
  assert.deepEqual(classic.corner, colours.classic.background);
  assert.ok(classic.lines > 2000 && classic.grid > 500, JSON.stringify(classic));

  await menuAction(page, "projector");
  const projector = await pixelCounts(page, "projector");
  assert.deepEqual(projector.corner, colours.projector.background);
  // The frame shown is drawn again in the new colours, the next ones are traced in them.
  assert.ok(projector.lines > 2000 && projector.grid > 500 && projector.text > 50, JSON.stringify(projector));
  assert.equal((await pixelCounts(page, "classic")).lines, 0, "no classic red left");
  await page.click("#pause");
  await waitForFrame(page, (await frame(page)) + 4);
  await page.click("#pause");
  assert.equal((await pixelCounts(page, "classic")).lines, 0, "frames traced after the change");
  assert.match(await description(page), /Colori per proiettore, nessuna sovrapposizione\./);

  // The GIF's palette holds the projector's colours.
  const gif = await shared.browser.download("vortelin.gif", () => menuAction(page, "gif"), 180_000);
  const table = gif.subarray(13, 13 + 768);
  const holds = (rgb) => [...Array(256).keys()].some((i) => rgb.every((c, k) => table[3 * i + k] === c));
  assert.ok(holds(colours.projector.lines) && holds(colours.projector.overlay), "projector colours in the GIF's palette");

  await page.reload({ waitUntil: "load" });
  await page.waitForSelector("body[data-state=idle]");
  assert.equal(await checked(page, "projector"), true, "remembered");
  await page.waitForFunction(() => {
    const canvas = document.getElementById("picture");
    return canvas.getContext("2d").getImageData(0, 0, 1, 1).data[0] === 255;
  });
  assert.deepEqual(page.errors, []);
  await page.close();
});

test("each overlay appears alone from the Mostra submenu, in the overlay colour, and is remembered", async () => {
  const page = await pageAt();
  await runAndPause(page);
  assert.equal((await pixelCounts(page, "classic")).near, 0, "no overlay by default");
  const names = {
    wavelength: "Lunghezza d'onda", zones: "Zone", time: "Tempo in periodi", pattern: "Diagramma di radiazione",
    magnetic: "Campo magnetico", energy: "Flusso di energia", chart: "Grafico della sonda",
  };
  for (const [action, name] of Object.entries(names)) {
    await menuAction(page, action);
    const counts = await pixelCounts(page, "classic");
    assert.ok(counts.near > 20, `${action}: ${JSON.stringify(counts)}`);
    assert.match(await description(page), new RegExp(`sovrapposizioni: ${name}\\.`));
    await menuAction(page, action);
    assert.equal((await pixelCounts(page, "classic")).near, 0, `${action} off again`);
  }
  await menuAction(page, "zones");
  await page.reload({ waitUntil: "load" });
  await page.waitForSelector("body[data-state=idle]");
  assert.equal(await checked(page, "zones"), true);
  assert.equal(await checked(page, "time"), false);
  await page.waitForFunction(() => document.getElementById("picture-description").textContent.includes("sovrapposizioni: Zone."));
  assert.deepEqual(page.errors, []);
  await page.close();
});

test("the ⋮ button stands clear of the pattern's inset, on a phone and on a desktop", async () => {
  const viewports = [
    { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
    { width: 1280, height: 900, deviceScaleFactor: 1 },
  ];
  for (const viewport of viewports) {
    const page = await pageAt("?show=pattern", viewport);
    // The inset is all the overlay shows: the box of its pixels, in the page's pixels.
    const handle = await page.waitForFunction(([r, g, b]) => {
      if (!document.getElementById("picture-description").textContent.includes("sovrapposizioni: Diagramma di radiazione.")) return null;
      const canvas = document.getElementById("picture");
      const { width, height } = canvas;
      const data = canvas.getContext("2d").getImageData(0, 0, width, height).data;
      let [left, top, right, bottom] = [width, height, -1, -1];
      for (let y = 0; y < height; ++y) {
        for (let x = 0; x < width; ++x) {
          const i = 4 * (y * width + x);
          if (Math.abs(data[i] - r) >= 40 || Math.abs(data[i + 1] - g) >= 40 || Math.abs(data[i + 2] - b) >= 40) continue;
          [left, top, right, bottom] = [Math.min(left, x), Math.min(top, y), Math.max(right, x + 1), Math.max(bottom, y + 1)];
        }
      }
      if (right < 0) return null;
      const box = canvas.getBoundingClientRect();
      const scale = box.width / width;
      return { left: box.left + left * scale, top: box.top + top * scale, right: box.left + right * scale, bottom: box.top + bottom * scale };
    }, {}, colours.classic.overlay);
    const inset = await handle.jsonValue();
    const shown = await page.evaluate((inset) => {
      const r = document.getElementById("picture-menu").getBoundingClientRect();
      // What stands on top at the inset's corners and middle.
      const points = [[inset.left, inset.top], [inset.right - 1, inset.top], [inset.left, inset.bottom - 1],
        [inset.right - 1, inset.bottom - 1], [(inset.left + inset.right) / 2, (inset.top + inset.bottom) / 2]];
      return {
        button: { left: r.left, top: r.top, right: r.right, bottom: r.bottom },
        onTop: [...new Set(points.map(([x, y]) => document.elementFromPoint(x, y)?.id))],
      };
    }, inset);
    const label = `${viewport.width}x${viewport.height}: inset ${JSON.stringify(inset)}, button ${JSON.stringify(shown.button)}`;
    const { button } = shown;
    assert.ok(button.right <= inset.left || inset.right <= button.left || button.bottom <= inset.top || inset.bottom <= button.top, label);
    assert.deepEqual(shown.onTop, ["picture"], label);
    assert.deepEqual(page.errors, []);
    await page.close();
  }
});

test("the magnetic field, the energy flow and the probe's chart in the projector's colours", async () => {
  const page = await pageAt();
  await runAndPause(page);
  await menuAction(page, "projector");
  const plain = (await pixelCounts(page, "projector")).near;
  for (const action of ["magnetic", "energy", "chart"]) await menuAction(page, action);
  await placeProbe(page, 300, 100);
  await page.waitForFunction(() => document.getElementById("picture-description").textContent.includes("Sonda"));
  const shown = await pixelCounts(page, "projector");
  assert.ok(shown.near > plain + 2000, JSON.stringify(shown));
  assert.match(await description(page), /Campo magnetico, Flusso di energia, Grafico della sonda\./);
  assert.deepEqual(page.errors, []);
  await page.close();
});

const Readout = /E = [-−]?\d\.\d{2}E[+-]\d{3} \(Er [-−]?\d\.\d{2}E[+-]\d{3}, Eθ [-−]?\d\.\d{2}E[+-]\d{3}\), cB = [-−]?\d\.\d{2}E[+-]\d{3}/;

test("the probe: Shift and a click place and move it, Escape and the menu remove it", async () => {
  const page = await pageAt();
  const box = await page.$eval("#picture", (canvas) => {
    const r = canvas.getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width };
  });
  const shiftClick = async (x, y) => {
    await page.keyboard.down("Shift");
    await page.mouse.click(box.left + x, box.top + y);
    await page.keyboard.up("Shift");
  };
  // The picture shows r = 0.5 over 200 pixels: 100 pixels right of the centre is x = 0.25. On an
  // idle page the readout waits for the page's instance of the core, made on first need.
  await shiftClick(300, 200);
  await page.waitForFunction(() => document.getElementById("picture-description").textContent.includes("Sonda"));
  assert.match(await description(page), new RegExp(`Sonda in x = 0\\.25\\d*, y = -?0(\\.00\\d*)?: ${Readout.source}`));
  assert.ok((await pixelCounts(page, "classic")).near > 10, "the probe is drawn");
  await shiftClick(200, 100);
  assert.match(await description(page), /Sonda in x = -?0(\.00\d*)?, y = 0\.25\d*:/);
  await page.keyboard.press("Escape");
  assert.doesNotMatch(await description(page), /Sonda/);
  assert.equal((await pixelCounts(page, "classic")).near, 0);

  await shiftClick(300, 300);
  await menuAction(page, "unprobe");
  assert.doesNotMatch(await description(page), /Sonda/);
  await openMenu(page);
  assert.equal(await page.$eval("[data-action=unprobe]", (item) => item.disabled), true, "nothing left to remove");
  assert.deepEqual(page.errors, []);
  await page.close();
});

test("the probe from the keyboard: a tenth of a division a step, its readout announced once a move", async () => {
  const page = await pageAt();
  await page.click("#start");
  await waitForFrame(page, 3);
  await page.focus("#picture");
  const announcements = await recordAnnouncements(page);
  await page.keyboard.down("Shift");
  await page.keyboard.press("ArrowRight");  // from the dipole: Δr = 0.125, a tenth is 0.0125
  await page.keyboard.press("ArrowUp");
  await page.keyboard.press("ArrowUp");
  await page.keyboard.up("Shift");
  const shown = await frame(page);
  await waitForFrame(page, shown + 10);
  const said = await announcements();
  assert.equal(said.length, 3, said.join("\n"));
  assert.match(said[0], new RegExp(`^Sonda in x = 0\\.0125, y = 0: ${Readout.source}\\.$`));
  assert.match(said[2], /^Sonda in x = 0\.0125, y = 0\.025: /);
  assert.equal(await page.$eval("body", (body) => body.dataset.state), "running", "Shift and an arrow do not step");
  assert.deepEqual(page.errors, []);
  await page.close();
});

test("a long press of a finger places the probe and opens no menu", async () => {
  const page = await pageAt("", { width: 390, height: 844, deviceScaleFactor: 1, isMobile: true, hasTouch: true });
  const box = await page.$eval("#picture", (canvas) => {
    const r = canvas.getBoundingClientRect();
    return { x: r.left + r.width / 2, y: r.top + r.height / 4 };
  });
  await page.touchscreen.touchStart(box.x, box.y);
  await page.waitForFunction(() => document.getElementById("picture-description").textContent.includes("Sonda"));
  await page.touchscreen.touchEnd();
  assert.equal(await page.$eval("#picture-actions", (menu) => menu.hidden), true);
  assert.deepEqual(page.errors, []);
  await page.close();
});

// The lengths of the horizontal runs of `rgb` pixels with the background on both sides (a run
// the grid or a label cuts short is left out).
function runLengths(page, rgb, background) {
  return page.evaluate(([r, g, b], [br, bg, bb]) => {
    const canvas = document.getElementById("picture");
    const { width, height } = canvas;
    const data = canvas.getContext("2d").getImageData(0, 0, width, height).data;
    const is = (x, y, [cr, cg, cb]) => {
      const i = 4 * (y * width + x);
      return data[i] === cr && data[i + 1] === cg && data[i + 2] === cb;
    };
    const lengths = [];
    for (let y = 0; y < height; ++y) {
      for (let x = 1; x < width - 1; ++x) {
        if (!is(x, y, [r, g, b]) || !is(x - 1, y, [br, bg, bb])) continue;
        let end = x;
        while (end < width - 1 && is(end, y, [r, g, b])) ++end;
        if (is(end, y, [br, bg, bb])) lengths.push(end - x);
        x = end;
      }
    }
    return lengths;
  }, rgb, background);
}

test("the presentation at 1920x1080: a 1080-pixel picture with 3-pixel lines, the run going on through it", async () => {
  const page = await pageAt("", { width: 1920, height: 1080, deviceScaleFactor: 1 });
  await page.click("#start");
  await waitForFrame(page, 3);
  await menuAction(page, "present");
  await page.waitForFunction(() => document.fullscreenElement?.id === "picture-frame");
  await page.waitForFunction(() => document.getElementById("picture").width === 1080);
  const entered = await frame(page);
  await waitForFrame(page, entered + 5);
  const shown = await page.$eval("#picture", (canvas) => {
    const r = canvas.getBoundingClientRect();
    return { width: canvas.width, height: canvas.height, box: [r.left, r.top, r.width, r.height] };
  });
  assert.deepEqual(shown, { width: 1080, height: 1080, box: [420, 0, 1080, 1080] });

  // Space pauses, the Right arrow steps one frame, Space plays again.
  await page.focus("#picture");
  await page.keyboard.press("Space");
  await page.waitForSelector("body[data-state=paused]");
  const paused = await frame(page);
  await page.keyboard.press("ArrowRight");
  await waitForFrame(page, paused + 1);
  const thick = await runLengths(page, colours.classic.lines, colours.classic.background);
  assert.ok(thick.length > 1000 && Math.min(...thick) >= 3, "lines three pixels thick");
  await page.keyboard.press("Space");
  await page.waitForSelector("body[data-state=running]");

  await menuAction(page, "present");
  await page.waitForFunction(() => !document.fullscreenElement && document.getElementById("picture").width === 400);
  const left = await frame(page);
  await waitForFrame(page, left + 5);
  await page.click("#pause");
  await page.waitForSelector("body[data-state=paused]");
  await page.click("#pause");
  await waitForFrame(page, (await frame(page)) + 1);
  await page.click("#pause");
  assert.equal(Math.min(...await runLengths(page, colours.classic.lines, colours.classic.background)), 1,
    "one-pixel lines again");

  // Paused, the frame shown is traced again at the screen's size and the run stays paused.
  const still = await frame(page);
  await menuAction(page, "present");
  await page.waitForFunction(() => document.getElementById("picture").width === 1080);
  await page.waitForFunction(() => {
    const canvas = document.getElementById("picture");
    const data = canvas.getContext("2d").getImageData(0, 0, 1080, 1080).data;
    let red = 0;
    for (let i = 0; i < data.length; i += 4) red += data[i] === 255 && data[i + 1] === 0 ? 1 : 0;
    return red > 5000;
  });
  assert.deepEqual([await frame(page), await page.$eval("body", (body) => body.dataset.state)], [still, "paused"]);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test("a link's palette and overlays apply for its visit, are not stored, and go into its links", async () => {
  const page = await pageAt("?palette=projector&show=zones,time&presentation");
  await page.waitForFunction(() =>
    document.getElementById("picture-description").textContent.includes("Colori per proiettore; sovrapposizioni: Zone, Tempo in periodi."));
  const counts = await pixelCounts(page, "projector");
  assert.deepEqual(counts.corner, colours.projector.background);
  assert.ok(counts.near > 20, JSON.stringify(counts));
  assert.deepEqual(await page.evaluate(() => [localStorage.getItem("vortelin.palette"), localStorage.getItem("vortelin.show")]),
    [null, null]);

  // The presentation waits for a gesture: the first click enters it.
  assert.equal(await page.evaluate(() => document.fullscreenElement), null);
  await page.click("#omega");
  await page.waitForFunction(() => document.fullscreenElement?.id === "picture-frame");
  await page.evaluate(() => document.exitFullscreen());

  await menuAction(page, "link");
  await page.waitForSelector("#message[open]");
  const link = (await page.$eval("#message-text", (element) => element.textContent)).split("\n").pop();
  const query = new URL(link).searchParams;
  assert.deepEqual([query.get("palette"), query.get("show"), query.has("presentation")], ["projector", "zones,time", true]);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test("Linee esatte: off at first, traces the paused frame again when toggled, remembered, in the link", async () => {
  const page = await pageAt();
  assert.equal(await checked(page, "exact"), false);
  await runAndPause(page);
  const still = await frame(page);
  // The frame shown comes back traced the other way: its lines change, the frame does not.
  await page.evaluate(() => {
    window.redPixels = () => {
      const canvas = document.getElementById("picture");
      const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
      const red = [];
      for (let i = 0; i < data.length; i += 4) if (data[i] === 255 && data[i + 1] === 0) red.push(i / 4);
      return red.join(",");
    };
  });
  const tables = await page.evaluate(() => window.redPixels());
  await menuAction(page, "exact");
  await page.waitForFunction((before) => window.redPixels() !== before, {}, tables);
  assert.equal(await checked(page, "exact"), true);
  assert.ok((await pixelCounts(page, "classic")).lines > 2000, "the lines are drawn");
  assert.deepEqual([await frame(page), await page.$eval("body", (body) => body.dataset.state)], [still, "paused"]);

  await page.reload({ waitUntil: "load" });
  await page.waitForSelector("body[data-state=idle]");
  assert.equal(await checked(page, "exact"), true, "remembered");
  await menuAction(page, "link");
  await page.waitForSelector("#message[open]");
  const link = (await page.$eval("#message-text", (element) => element.textContent)).split("\n").pop();
  assert.equal(new URL(link).search, "?exact");
  await page.click("#message-ok");
  await menuAction(page, "exact");
  await page.reload({ waitUntil: "load" });
  await page.waitForSelector("body[data-state=idle]");
  assert.equal(await checked(page, "exact"), false, "off again, remembered");
  assert.deepEqual(page.errors, []);
  await page.close();
});

// The canvas's pixels as RGBA words, kept in the page under `name`; with `against`, where they
// differ from that snapshot: {count, left, top} of the changed pixels' box.
function snapshot(page, name, against) {
  return page.evaluate((name, against) => {
    const canvas = document.getElementById("picture");
    const words = new Uint32Array(canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data.buffer);
    window[name] = words;
    if (!against) return null;
    const old = window[against];
    let [count, left, top, bottom] = [0, canvas.width, canvas.height, -1];
    for (let i = 0; i < words.length; ++i) {
      if (words[i] === old[i]) continue;
      ++count;
      const [x, y] = [i % canvas.width, Math.floor(i / canvas.width)];
      [left, top, bottom] = [Math.min(left, x), Math.min(top, y), Math.max(bottom, y)];
    }
    return { count, left, top, bottom, width: canvas.width };
  }, name, against);
}

test("the pattern in dB: its item redraws the inset alone, is said and remembered", async () => {
  const page = await pageAt();
  await menuAction(page, "pattern");
  await runAndPause(page);
  await snapshot(page, "linear");
  await menuAction(page, "db");
  assert.equal(await checked(page, "db"), true);
  // The paused frame drawn again: only the inset in the top right corner and its scale beside it.
  const changed = await snapshot(page, "decibels", "linear");
  assert.ok(changed.count > 50, JSON.stringify(changed));
  assert.ok(changed.left >= changed.width * 2 / 5 && changed.bottom < changed.width / 5 + 40, JSON.stringify(changed));
  assert.match(await description(page), /sovrapposizioni: Diagramma di radiazione in dB\./);

  await page.reload({ waitUntil: "load" });
  await page.waitForSelector("body[data-state=idle]");
  assert.equal(await checked(page, "db"), true);
  await menuAction(page, "db");
  assert.match(await description(page), /sovrapposizioni: Diagramma di radiazione\./);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test("the probe on an antenna's wire or at an array's element reads a note, in either language", async () => {
  const cases = [
    // A tenth of a division up the axis: on the half-wave antenna's wire (0.083 long each way).
    { address: "?source=antenna", keys: ["ArrowUp"], note: "Sonda in x = 0, y = 0.0125: Sul conduttore: campo non definito." },
    // Up and back: the middle one of three elements.
    { address: "?source=array&elements=3&lang=en", keys: ["ArrowUp", "ArrowDown"], note: "On the conductor: field undefined." },
  ];
  for (const { address, keys, note } of cases) {
    const page = await pageAt(address);
    await runAndPause(page);
    await page.focus("#picture");
    const announcements = await recordAnnouncements(page);
    await page.keyboard.down("Shift");
    for (const key of keys) await page.keyboard.press(key);
    await page.keyboard.up("Shift");
    await page.waitForFunction((count) => window.announced.length >= count, {}, keys.length);
    const said = await announcements();
    assert.ok(said[keys.length - 1].endsWith(note), `${address}: ${said.join("\n")}`);
    assert.doesNotMatch(await description(page), /NAN/);
    assert.deepEqual(page.errors, []);
    await page.close();
  }
});
