// The page's address as launch settings, and the way back: the settings of the address (its
// query and the same after '#') read by the core's reader, the shortest link of the fields and
// options as they are now ("Copia collegamento", the system's share sheet where the browser
// offers one), and that link as a QR code. Every text of an address reaches the page as a
// field's value or an element's textContent, never as markup; nothing read from an address is
// stored.
import * as dialogs from "./dialogs.js";
import * as display from "./display.js";
import qrcode from "./qrcode.js";
import { language, tr } from "./texts.js";

const $ = id => document.getElementById(id);
// The fewest screen pixels per module, and the quiet zone around the code, in modules.
const MinPixelsPerModule = 8;
const QuietModules = 4;
let core = null;
// The options the page keeps for its links from its address: whether it named a language,
// and the presentation.
let kept = { lang: "", presentation: false };

function useCore(theCore) {
  core = theCore;
}

// The address's settings: {given, texts, palette, paletteGiven, show, showGiven, db, dbGiven,
// source, exact, exactGiven, lang, play, presentation, failure}; given is false for an address that names no
// setting.
function readAddress() {
  const read = core.readAddress(location.search, location.hash);
  kept = { lang: read.lang, presentation: read.presentation };
  return read;
}

// The page's own address with `texts`, the `source`'s settings, the palette, overlays and lines
// shown and the kept options, shortest form; `playing` says whether the link starts at once.
function linkOf(texts, source, playing) {
  const lang = kept.lang === "" ? "" : language();
  const { palette, show, db } = display.options();
  const query = core.linkQuery({ texts, palette, show, db, source, exact: display.exactLines(), lang,
    play: playing, presentation: kept.presentation });
  return location.origin + location.pathname + (query === "" ? "" : "?" + query);
}

// Hands the link to the share sheet where there is one, else to the clipboard; where neither
// takes it, shows it to be copied by hand.
async function copyLink(link) {
  if (navigator.share && matchMedia("(pointer: coarse)").matches) {
    try {
      await navigator.share({ url: link });
      return;
    } catch (cancelledOrRefused) {
      // Falls through to the clipboard.
    }
  }
  try {
    await navigator.clipboard.writeText(link);
    dialogs.showMessage(tr("WebPage", "Collegamento copiato negli appunti:") + "\n" + link);
  } catch (refused) {
    dialogs.showMessage(tr("WebPage", "Copia questo collegamento:") + "\n" + link);
  }
}

// The link as a QR code (error correction M) on the dialog's canvas, at least
// MinPixelsPerModule device pixels a module and as large as the screen allows, the link as
// text below it.
function showCode(link) {
  const code = qrcode(0, "M");
  code.addData(link, "Byte");
  code.make();
  const modules = code.getModuleCount();
  const side = modules + 2 * QuietModules;
  const ratio = self.devicePixelRatio || 1;
  const room = Math.min(innerWidth * 0.8, innerHeight * 0.6) * ratio;
  const pixels = Math.max(MinPixelsPerModule, Math.floor(room / side));
  const canvas = $("qr-code");
  canvas.width = side * pixels;
  canvas.height = side * pixels;
  canvas.style.width = canvas.width / ratio + "px";
  canvas.style.height = canvas.height / ratio + "px";
  const context = canvas.getContext("2d");
  context.fillStyle = "#fff";
  context.fillRect(0, 0, canvas.width, canvas.height);
  context.fillStyle = "#000";
  for (let row = 0; row < modules; ++row) {
    for (let column = 0; column < modules; ++column) {
      if (!code.isDark(row, column)) continue;
      context.fillRect((column + QuietModules) * pixels, (row + QuietModules) * pixels, pixels, pixels);
    }
  }
  canvas.dataset.modulePixels = String(pixels);
  $("qr-link").textContent = link;
  $("qr-dialog").showModal();
  $("qr-ok").focus();
}

function bind() {
  $("qr-ok").addEventListener("click", () => $("qr-dialog").close());
}

export { useCore, readAddress, linkOf, copyLink, showCode, bind };
