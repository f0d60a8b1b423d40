// The source group: what radiates, as the texts of its settings under the names a link gives
// them (source, length, elements, spacing, phase, element), each shown by the element
// "source-NAME". The core reads and checks them when a run starts, with the messages a link's
// would get; the group only enables the settings the source chosen uses, the others showing
// what they hold (a link keeps them too). The build wrote the default source into the markup,
// which Valori di default brings back.
const $ = id => document.getElementById(id);
const Names = ["source", "length", "elements", "spacing", "phase", "element"];
const elementOf = name => $("source-" + name);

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

// Shows `texts` ({source, length, ...}, as the core gives them).
export function show(texts) {
  for (const name of Names) elementOf(name).value = texts[name];
  enableUsed();
}

export function showDefaults() {
  for (const name of Names) {
    const element = elementOf(name);
    if (element instanceof HTMLSelectElement) {
      for (const option of element.options) option.selected = option.defaultSelected;
    } else {
      element.value = element.defaultValue;
    }
  }
  enableUsed();
}

export function bind() {
  for (const name of ["source", "element"]) elementOf(name).addEventListener("change", enableUsed);
  enableUsed();
}
