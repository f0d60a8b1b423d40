// How the picture is shown: the palette, the overlays, the pattern's scale, the probe, and
// whether the Hertzian dipole's lines are traced as exact contours. This file is the one writer
// of them. The palette, the overlays, the scale and the exact lines the person chooses in the
// picture's menu are remembered in the page's storage; those a link asks for count for its visit only and are not stored; the
// probe is never remembered. Each change is told to the listener.
import * as storage from "./storage.js";

export const Overlays = ["wavelength", "zones", "time", "pattern", "magnetic", "energy", "chart"];
const Palettes = ["classic", "projector"];
const PaletteKey = "vortelin.palette";
const ShowKey = "vortelin.show";
const ExactKey = "vortelin.exact";
const DecibelsKey = "vortelin.db";
let shownPalette = "classic";
let shown = new Set();
let decibels = false;  // the pattern in decibels
let exact = false;
let probePoint = null;  // [x, y] in the picture's units, x right, y up
let listener = () => {};

// The overlays of a comma list that are overlays' names.
const overlaysOf = list => new Set(String(list ?? "").split(",").filter(name => Overlays.includes(name)));
const showText = () => Overlays.filter(name => shown.has(name)).join(",");

function changed() {
  listener();
}

// Reads what was remembered; `onChange` is called after each change.
export function start(onChange) {
  const remembered = storage.read(PaletteKey);
  if (Palettes.includes(remembered)) shownPalette = remembered;
  shown = overlaysOf(storage.read(ShowKey));
  exact = storage.read(ExactKey) === "1";
  decibels = storage.read(DecibelsKey) === "1";
  listener = onChange;
}

// The options as the core takes them: {palette, show, db, probes}.
export const options = () => ({ palette: shownPalette, show: showText(), db: decibels,
  probes: probePoint ? [probePoint] : [] });
export const palette = () => shownPalette;
export const shows = name => shown.has(name);
export const probe = () => probePoint;
export const exactLines = () => exact;
export const patternDecibels = () => decibels;

export function setPalette(name) {
  if (!Palettes.includes(name) || name === shownPalette) return;
  shownPalette = name;
  storage.write(PaletteKey, shownPalette);
  changed();
}

export function setOverlay(name, on) {
  if (!Overlays.includes(name) || shown.has(name) === on) return;
  if (on) shown.add(name);
  else shown.delete(name);
  storage.write(ShowKey, showText());
  changed();
}

export function setPatternDecibels(on) {
  if (decibels === on) return;
  decibels = on;
  storage.write(DecibelsKey, on ? "1" : "0");
  changed();
}

export function setExactLines(on) {
  if (exact === on) return;
  exact = on;
  storage.write(ExactKey, on ? "1" : "0");
  changed();
}

// A link's palette, overlays, pattern's scale and exact lines (as the core read them; null
// where the link names none), for this visit only.
export function useForVisit(linkPalette, linkShow, linkDecibels, linkExact) {
  if (Palettes.includes(linkPalette)) shownPalette = linkPalette;
  if (linkShow !== null) shown = overlaysOf(linkShow);
  if (linkDecibels !== null) decibels = linkDecibels === true;
  if (linkExact !== null) exact = linkExact === true;
  changed();
}

// `point`: [x, y], or null to remove the probe.
export function setProbe(point) {
  if (point !== null && !point.every(Number.isFinite)) return;
  probePoint = point;
  changed();
}
