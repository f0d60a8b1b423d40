// How the picture is shown besides its lines: the palette, the overlays and the probe. This file
// is the one writer of them. The palette and the overlays the person chooses in the picture's
// menu are remembered in the page's storage; those a link asks for count for its visit only and
// are not stored; the probe is never remembered. Each change is told to the listener.
import * as storage from "./storage.js";

export const Overlays = ["wavelength", "zones", "time", "pattern", "magnetic", "energy", "chart"];
const Palettes = ["classic", "projector"];
const PaletteKey = "vortelin.palette";
const ShowKey = "vortelin.show";
let shownPalette = "classic";
let shown = new Set();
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
  listener = onChange;
}

// The options as the core takes them: {palette, show, probes}.
export const options = () => ({ palette: shownPalette, show: showText(), probes: probePoint ? [probePoint] : [] });
export const palette = () => shownPalette;
export const shows = name => shown.has(name);
export const probe = () => probePoint;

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

// A link's palette and overlays (as the core read them; null where the link names none), for
// this visit only.
export function useForVisit(linkPalette, linkShow) {
  if (Palettes.includes(linkPalette)) shownPalette = linkPalette;
  if (linkShow !== null) shown = overlaysOf(linkShow);
  changed();
}

// `point`: [x, y], or null to remove the probe.
export function setProbe(point) {
  if (point !== null && !point.every(Number.isFinite)) return;
  probePoint = point;
  changed();
}
