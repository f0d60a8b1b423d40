// The source group: what radiates, as the texts of its settings under the names a link gives
// them (source, length, elements, spacing, phase, element), each shown by the element
// "source-NAME". The core reads and checks them when a run starts, with the messages a link's
// would get; the group only enables the settings the source chosen uses, the others showing
// what they hold (a link keeps them too). The build wrote the default source into the markup,
// which Valori di default brings back. The browser remembers the settings as the panel's texts:
// those chosen or typed, not a link's until they are changed.
import * as storage from "./storage.js";

const $ = id => document.getElementById(id);
const Names = ["source", "length", "elements", "spacing", "phase", "element"];
const SourceKey = "vortelin.source";
const elementOf = name => $("source-" + name);
// False while the group shows a link's settings.
let remembering = true;

// An array uses its settings; the length counts for an antenna and for an array of antennas.
function enableUsed() {
  const kind = elementOf("source").value;
  const antennas = kind === "antenna" || (kind === "array" && elementOf("element").value === "antenna");
  for (const element of $("source-group").querySelectorAll("[data-used]")) {
    element.disabled = element.dataset.used === "array" ? kind !== "array" : !antennas;
  }
}

// {source, length, ...}: the texts as they are now.
export function settings() {
  return Object.fromEntries(Names.map(name => [name, elementOf(name).value]));
}

function rememberSettings() {
  if (remembering) storage.write(SourceKey, JSON.stringify(settings()));
}

// Shows `texts` ({source, length, ...}, as the core gives them); `remember` false for a link's.
export function show(texts, remember = true) {
  for (const name of Names) elementOf(name).value = texts[name];
  enableUsed();
  remembering = remember;
  rememberSettings();
}

export function showDefaults(remember = true) {
  for (const name of Names) {
    const element = elementOf(name);
    if (element instanceof HTMLSelectElement) {
      for (const option of element.options) option.selected = option.defaultSelected;
    } else {
      element.value = element.defaultValue;
    }
  }
  enableUsed();
  remembering = remember;
  rememberSettings();
}

// The settings remembered from the last visit, or null: a text for each name, the choices'
// among their options.
export function remembered() {
  try {
    const texts = JSON.parse(storage.read(SourceKey));
    const readable = name => {
      const element = elementOf(name);
      if (typeof texts?.[name] !== "string") return false;
      return !(element instanceof HTMLSelectElement) || [...element.options].some(option => option.value === texts[name]);
    };
    if (Names.every(readable)) return texts;
  } catch (unreadable) {
    // Whatever the storage holds that is not the group's settings is forgotten.
  }
  return null;
}

export function bind() {
  for (const name of ["source", "element"]) elementOf(name).addEventListener("change", enableUsed);
  for (const name of Names) {
    elementOf(name).addEventListener(elementOf(name) instanceof HTMLSelectElement ? "change" : "input", () => {
      remembering = true;
      rememberSettings();
    });
  }
  enableUsed();
}
