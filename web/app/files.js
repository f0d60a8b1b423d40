// What goes to and comes from files: the parameter file (written and read by the core, within
// the core's size limit), the frame as a PNG or on the clipboard, and the GIF or CSV of one
// period of the panel's run at the core's picture size in the palette, overlays, probe and
// lines shown, each saved
// through an <a download> click.
import * as dialogs from "./dialogs.js";
import * as display from "./display.js";
import * as menu from "./menu.js";
import * as panel from "./panel.js";
import { Picture } from "./picture.js";
import * as source from "./source.js";
import { pictureTexts, tr } from "./texts.js";
import { exportRun } from "./workers.js";

const $ = id => document.getElementById(id);
let core = null;
let picture = null;
let exporting = false;

function download(blob, name) {
  const url = URL.createObjectURL(blob);
  const link = document.createElement("a");
  link.href = url;
  link.download = name;
  link.hidden = true;
  document.body.append(link);
  link.click();
  link.remove();
  // The download has taken the bytes once the click's task is over.
  setTimeout(() => URL.revokeObjectURL(url), 0);
}

// ---- Parameter file -------------------------------------------------------------------------

function saveParams() {
  const bytes = core.formatParameterFile(panel.fieldTexts());
  download(new Blob([bytes], { type: "text/plain" }), "vortelin.ini");
}

async function readParams(file) {
  const tooLarge = () => dialogs.showMessage(tr("WebPage", "Il file dei parametri è troppo grande."));
  if (file.size > core.maxParameterFileBytes()) {
    tooLarge();
    return;
  }
  let text;
  try {
    const bytes = new Uint8Array(await file.arrayBuffer());
    // Six lines of typed numbers: no zero bytes and valid UTF-8, else not a parameter file.
    if (bytes.includes(0)) throw new Error("binary");
    text = new TextDecoder("utf-8", { fatal: true }).decode(bytes);
  } catch (unreadable) {
    dialogs.showMessage(tr("WebPage", "Il file dei parametri non si può leggere."));
    return;
  }
  const parsed = core.parseParameters(text);
  if (!Array.isArray(parsed)) {
    tooLarge();
    return;
  }
  panel.setFieldTexts(parsed);
}

// ---- The picture ----------------------------------------------------------------------------

async function savePng() {
  try {
    download(await picture.png(), "vortelin-frame.png");
  } catch (error) {
    dialogs.showError(tr("TMain", "impossibile salvare %1: %2", "vortelin-frame.png", error.message));
  }
}

async function copyFrame() {
  try {
    const blob = await picture.png();
    await navigator.clipboard.write([new ClipboardItem({ "image/png": blob })]);
  } catch (error) {
    dialogs.showUncaught(tr("WebPage", "Il fotogramma non si può copiare negli appunti"));
  }
}

// How many frames an export of `traced` writes: one period, or what the person answers above
// the core's limit for an export without asking.
async function exportFrames(traced, caption) {
  const checked = core.exportFrames(traced.texts, traced.source);
  if (checked.message !== undefined) {
    dialogs.showFailure(checked);
    return null;
  }
  if (checked.frames !== undefined) return checked.frames;
  return dialogs.askNumber(caption, tr("TMain", "Un periodo conta più di %1 fotogrammi. Quanti salvarne?", checked.ask),
    checked.ask, checked.max);
}

// The GIF or CSV of one period of the fields' texts and the source group's source, with the
// lines traced as shown, at the core's picture size.
async function saveExport(gif) {
  if (exporting) return;
  const traced = { texts: panel.fieldTexts(), source: source.settings(), exact: display.exactLines() };
  const caption = gif ? tr("TMain", "Salva animazione come GIF...") : tr("TMain", "Salva i punti come CSV...");
  const frames = await exportFrames(traced, caption);
  if (frames === null || exporting) return;
  const name = gif ? "vortelin.gif" : "vortelin.csv";
  exporting = true;
  menu.update();
  const progress = $("progress");
  progress.hidden = false;
  progress.textContent = tr("TMain", "Salvataggio di %1...", name);
  // The picture as it is shown now: its palette, overlays and probe.
  const options = display.options();
  const frame = new Picture(document.createElement("canvas"), core, core.pictureSize());
  frame.useRun(traced.texts, traced.source);
  frame.useOptions(options, pictureTexts());
  const compose = m => {
    frame.show(m);
    return frame.rgba();
  };
  try {
    const result = await exportRun(traced, frames, gif, options, compose, done => {
      progress.textContent = tr("TMain", "Salvataggio di %1...", name) + " " + done + "/" + frames;
    });
    if (result instanceof Blob) download(result, name);
    else if (result.failure) dialogs.showFailure(result.failure);
    else dialogs.showError(result.error);
  } catch (error) {
    dialogs.showStopped(dialogs.stopped.worker(), error.message);
  } finally {
    exporting = false;
    progress.hidden = true;
    menu.update();
  }
}

// `needsCore(action)`: the action, run once the core is there.
function bind(needsCore) {
  const load = needsCore(readParams);
  $("params-file").addEventListener("change", event => {
    const file = event.target.files[0];
    event.target.value = "";
    if (file) load(file);
  });
}

function useCore(theCore, thePicture) {
  core = theCore;
  picture = thePicture;
}

const loadParams = () => $("params-file").click();
const saveGif = () => saveExport(true);
const saveCsv = () => saveExport(false);
const isExporting = () => exporting;

export { bind, saveParams, savePng, copyFrame, useCore, loadParams, saveGif, saveCsv, isExporting };
