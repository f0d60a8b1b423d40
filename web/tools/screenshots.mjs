// Makes the README's pictures of the web edition from the real page in headless Chromium, as
// scripts/web serves it: doc/pictures/web-desktop.png and doc/pictures/web-phone.png (390x844),
// each while the defaults animate, and doc/pictures/web-qr.png, the QR code of a link with
// options, opened from that link.
//
// node web/tools/screenshots.mjs
import { join } from "node:path";
import { openBrowser, openPage, repository, startServer, watchdog } from "../../tests/web/support/harness.mjs";

const screens = {
  "web-desktop.png": { width: 1024, height: 760, deviceScaleFactor: 1 },
  "web-phone.png": { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
};

const server = await startServer();
const session = await openBrowser();
try {
  for (const [name, viewport] of Object.entries(screens)) {
    const page = await openPage(session.browser);
    await page.setViewport(viewport);
    await page.goto(server.url, { waitUntil: "load" });
    await page.waitForSelector("body[data-state=idle]");
    await page.select("#language", "it");
    await page.click("#start");
    await page.waitForFunction(() => Number(document.body.dataset.frame) >= 12, { timeout: watchdog });
    await page.click("#pause");
    await page.waitForSelector("body[data-state=paused]");
    // Pressing the buttons scrolled them into view: a newcomer sees the page from its top.
    await page.evaluate(() => window.scrollTo(0, 0));
    await page.screenshot({ path: join(repository, "doc/pictures", name), fullPage: viewport.isMobile === true });
    await page.close();
  }
  const page = await openPage(session.browser);
  await page.setViewport({ width: 1024, height: 760, deviceScaleFactor: 1 });
  await page.goto(new URL("./?omega=1e9&constants=-3/1/8&rmax=1&lang=en&play", server.url).href, { waitUntil: "load" });
  await page.waitForFunction(() => Number(document.body.dataset.frame) >= 12, { timeout: watchdog });
  await page.click("#pause");
  await page.waitForSelector("body[data-state=paused]");
  await page.click("#picture-menu");
  await page.waitForSelector("#picture-actions [data-action=qr]", { visible: true });
  await page.click("#picture-actions [data-action=qr]");
  await page.waitForSelector("#qr-dialog[open]");
  await page.screenshot({ path: join(repository, "doc/pictures/web-qr.png") });
  await page.close();
} finally {
  await session.close();
  await server.stop();
}
