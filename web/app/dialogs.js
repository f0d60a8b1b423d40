// The page's dialogs: the message box (messages queue, one shown at a time, each with OK), the
// question of how many frames to export, and the About box. How a message of the core reads
// (its catalogue context, the "Errore: " before an error a handler caught, the full stop after
// one no handler caught) is the core's, asked for when first needed.
import { tr, translated } from "./texts.js";

const $ = id => document.getElementById(id);
// The core's rules for its messages: a function that resolves with them (bind), and their
// promise once asked.
let rulesSource = null;
let rulesAsked = null;
const rules = () => (rulesAsked ??= rulesSource());
const queue = [];
// True while a closing dialog hands the focus back, which then means nothing to the panel.
let closing = false;

function showMessage(text) {
  return new Promise(resolve => {
    queue.push({ text, resolve });
    if (queue.length === 1) openNext();
  });
}
function openNext() {
  $("message-text").textContent = queue[0].text;
  const dialog = $("message");
  if (!dialog.open) dialog.showModal();
  $("message-ok").focus();
}
function closeMessage() {
  const dialog = $("message");
  const done = queue.shift();
  if (queue.length > 0) {
    openNext();
  } else if (dialog.open) {
    closing = true;
    dialog.close();
    closing = false;
  }
  if (done) done.resolve();
}

// A message of the core, written in Italian under `context` (by default the checks'), in the
// page's language.
async function coreText(message, context) {
  return translated(context ?? (await rules()).context, message);
}
// An error a handler caught: "Errore: " before its message.
async function showError(message) {
  const { errorPrefixContext, errorPrefix } = await rules();
  return showMessage(translated(errorPrefixContext, errorPrefix) + await coreText(message));
}
// A failed check shows its message; an error a handler caught has "Errore: " before it.
async function showFailure(failure) {
  return failure.kind === "check" ? showMessage(await coreText(failure.message, failure.context)) : showError(failure.message);
}
// An error no handler caught: its message and a full stop (none when even the core could not
// be made).
async function showUncaught(text) {
  const end = await rules().then(found => found.uncaughtEnd, () => "");
  return showMessage(text + end);
}
// The page's own failures: what stopped, and why (the reason's own full stop dropped).
function showStopped(what, reason) {
  return showUncaught(what + (reason ? ": " + String(reason).replace(/\.$/, "") : ""));
}

// Resolves with a whole number from 1 to max, or null when cancelled.
function askNumber(caption, question, initial, max) {
  return new Promise(resolve => {
    const dialog = $("question");
    const value = $("question-value");
    dialog.setAttribute("aria-label", caption);
    $("question-text").textContent = question;
    value.max = String(max);
    value.value = String(initial);
    dialog.returnValue = "";
    dialog.onclose = () => {
      const n = Number(value.value);
      const ok = dialog.returnValue === "ok" && Number.isInteger(n) && n >= 1 && n <= max;
      resolve(ok ? n : null);
    };
    dialog.showModal();
    value.select();
  });
}

function anyOpen() {
  return $("message").open || $("about-box").open || $("question").open || $("qr-dialog").open;
}

// `source`: resolves with the core's rules for its messages.
function bind(source) {
  rulesSource = source;
  $("message-ok").addEventListener("click", closeMessage);
  $("message").addEventListener("cancel", event => {
    event.preventDefault();
    closeMessage();
  });
  $("about").addEventListener("click", () => $("about-box").showModal());
  $("about-ok").addEventListener("click", () => $("about-box").close());
}

// Whether a closing dialog is handing the focus back.
const isClosing = () => closing;

export { showMessage, showError, showFailure, showUncaught, showStopped, askNumber, anyOpen, bind, isClosing };
// The page's own failures, named here so that each is written once.
export const stopped = {
  worker: () => tr("WebPage", "Il calcolo si è interrotto"),
  core: () => tr("WebPage", "Il programma non si è potuto avviare"),
};
