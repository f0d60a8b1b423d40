// The panel: its six fields (the keys they take, k and Δt derived from ω, the texts remembered
// across visits), its buttons' state table, and every marked text of the page's markup shown in
// the current language. The fields' order is the core's (the parameter file's), which the build
// wrote into the panel's data-fields with the fields' defaults.
import * as dialogs from "./dialogs.js";
import * as storage from "./storage.js";
import { captionParts, language, marked, tr, translated } from "./texts.js";

const $ = id => document.getElementById(id);
const TextsKey = "vortelin.texts";
let core = null;
let withCore = null;
const fieldIds = $("panel").dataset.fields.split(" ");
// False while the fields hold a link's texts, which are not remembered unless typed into.
let remembering = true;

// ---- Texts ----------------------------------------------------------------------------------

// "&Procedi": the caption with its accelerator underlined, and the accelerator's letter.
function setCaption(element, caption) {
  const { before, key, after } = captionParts(caption);
  element.textContent = "";
  if (!key) {
    element.textContent = caption;
    delete element.dataset.accelerator;
    element.removeAttribute("aria-keyshortcuts");
    return;
  }
  const u = document.createElement("u");
  u.textContent = key;
  element.append(before, u, after);
  element.dataset.accelerator = key.toLowerCase();
  element.setAttribute("aria-keyshortcuts", "Alt+" + key.toUpperCase());
}

// The pause button's caption follows the run: Pausa while it animates, Play while paused.
function pauseCaption(state) {
  return state === "paused" ? tr("TMain", "&Play") : tr("TMain", "&Pausa");
}

// Every element of the markup with a marked text, in the current language.
function applyLanguage(state) {
  for (const element of document.querySelectorAll("[data-context]")) {
    const context = element.dataset.context;
    if (element.dataset.source !== undefined) {
      if (element.tagName === "TITLE") document.title = marked(context, element.dataset.source);
      else setCaption(element, marked(context, element.dataset.source));
    }
    if (element.dataset.title !== undefined) element.title = marked(context, element.dataset.title);
    if (element.dataset.label !== undefined) element.setAttribute("aria-label", marked(context, element.dataset.label));
  }
  setCaption($("pause"), pauseCaption(state));
  $("language").value = language();
}

// ---- State table ----------------------------------------------------------------------------

// A button about to be disabled hands its focus on, as the window's do, never into ω (whose
// focus would replace the typed k and Δt).
function disableKeepingFocus(buttons, next) {
  if (buttons.some(id => document.activeElement === $(id))) $(next).focus();
}

// The buttons for the run's state: "idle", "running" or "paused".
function showState(state) {
  const idle = state === "idle";
  // Enabled first, so that the focus can move onto them before the others are disabled.
  if (idle) {
    $("start").disabled = false;
    disableKeepingFocus(["stop", "pause"], "start");
  } else {
    $("stop").disabled = false;
    disableKeepingFocus(["start"], "stop");
  }
  $("start").disabled = !idle;
  $("stop").disabled = idle;
  $("pause").disabled = idle;
  setCaption($("pause"), pauseCaption(state));
  document.body.dataset.state = state;
}

// ---- Fields ---------------------------------------------------------------------------------

function fieldTexts() {
  return fieldIds.map(id => $(id).value);
}
// `remember` false: a link's texts, which the browser's storage does not take until the fields
// are typed into or filled again.
function setFieldTexts(texts, remember = true) {
  remembering = remember;
  fieldIds.forEach((id, i) => { $(id).value = texts[i]; });
  rememberTexts();
}
function rememberTexts() {
  if (remembering) storage.write(TextsKey, JSON.stringify(fieldTexts()));
}
function typed() {
  remembering = true;
  rememberTexts();
}

// The six texts remembered from the last visit, or null.
function rememberedTexts() {
  try {
    const remembered = JSON.parse(storage.read(TextsKey));
    if (Array.isArray(remembered) && remembered.length === fieldIds.length &&
      remembered.every(t => typeof t === "string")) {
      return remembered;
    }
  } catch (unreadable) {
    // Whatever the storage holds that is not six texts is forgotten.
  }
  return null;
}

// The keys a field takes: "," becomes ".", "e" becomes "E", "/" only in C; typed text only.
// Text typed before the core is there waits for it, in order, and is then filtered.
function filterTyping(event) {
  if (event.inputType !== "insertText" || event.data === null) return;
  const field = event.target;
  if (core === null) {
    event.preventDefault();
    withCore().then(() => insertFiltered(field, event.data), () => {});
    return;
  }
  if (keptOf(field, event.data) === event.data) return;
  event.preventDefault();
  insertFiltered(field, event.data);
}
// What the field keeps of the typed text.
function keptOf(field, typed) {
  const constants = field.id === "constants";
  let kept = "";
  for (const ch of typed) {
    const code = ch.codePointAt(0);
    const key = code < 128 ? core.filterKey(code, constants) : 0;
    if (key !== 0) kept += String.fromCharCode(key);
  }
  return kept;
}
function insertFiltered(field, typed) {
  const kept = keptOf(field, typed);
  if (kept === "") return;
  field.setRangeText(kept, field.selectionStart, field.selectionEnd, "end");
  remembering = true;
  rememberTexts();
}

// k and Δt follow ω whenever its field gains or loses the focus.
function omegaFocusChanged() {
  if (!dialogs.isClosing()) withCore().then(deriveFromOmega, () => {});
}
function deriveFromOmega() {
  const derived = core.derivedFromOmega($("omega").value);
  if (derived === null) return;
  if (derived.k !== undefined) $("k").value = derived.k;
  if (derived.dt !== undefined) $("dt").value = derived.dt;
  rememberTexts();
  // An error no handler of the window catches.
  if (derived.error !== undefined) {
    dialogs.showUncaught(translated(core.messageRules().context, derived.error));
  }
}

// The default texts, k and Δt derived from ω, as the build wrote them into the fields: at once,
// without the core, so that what is typed next lands after them.
function showDefaults(remember = true) {
  setFieldTexts(fieldIds.map(id => $(id).defaultValue), remember);
}

// `theWithCore`: resolves with the core, made on first need; `buttons`: {start, stop, pause,
// defaults, saveParams, loadParams}, each the button's click.
function bind(theWithCore, buttons) {
  withCore = theWithCore;
  for (const id of fieldIds) {
    $(id).addEventListener("beforeinput", filterTyping);
    $(id).addEventListener("input", typed);
  }
  $("omega").addEventListener("focus", omegaFocusChanged);
  $("omega").addEventListener("blur", omegaFocusChanged);
  // The panel is a form for its labels and autocomplete; it is never sent anywhere.
  $("panel").addEventListener("submit", event => event.preventDefault());
  const ids = { start: "start", stop: "stop", pause: "pause", defaults: "defaults",
    saveParams: "save-params", loadParams: "load-params" };
  for (const [name, id] of Object.entries(ids)) $(id).addEventListener("click", buttons[name]);
}

// The enabled panel buttons whose accelerator is `key`.
function acceleratorTargets(key) {
  return [...document.querySelectorAll("#panel [data-accelerator]")]
    .filter(b => b.dataset.accelerator === key && !b.disabled);
}

function useCore(theCore) {
  core = theCore;
}

export { applyLanguage, showState, fieldTexts, setFieldTexts, rememberedTexts, showDefaults };
export { bind, acceleratorTargets, useCore };
