// The picture described for those who cannot see it: the run's state, the time shown and the
// time in periods (t·ω/2π), the number of lines, the source, the palette and overlays, the
// probe's readout,
// and, while paused, the radii where the lines meet the horizontal axis on the right. The
// description (#picture-description, the canvas's aria-describedby) is kept current, at most
// once a second while the run animates; the polite live region (#announcer) speaks it on each
// change of state and each step, and the probe's readout when the keyboard places or moves it,
// never for a frame of the animation.
import * as display from "./display.js";
import { tr } from "./texts.js";

const $ = id => document.getElementById(id);
const RefreshWhileRunningMs = 1000;
let state = "idle";
let omega = 0;
let source = null;  // the run's source's settings ({source, length, ...})
let frame = null;  // the last frame shown: {time, timeText, lines, crossings}
let refreshed = 0;
let readout = "";  // the probe's readout on the picture shown

function stateText() {
  if (state === "running") return tr("WebPage", "Animazione in corso.");
  if (state === "paused") return tr("WebPage", "Animazione in pausa.");
  return tr("WebPage", "Animazione ferma.");
}

// The names of the overlays, as the menu shows them.
const overlayNames = {
  wavelength: () => tr("TMain", "Lunghezza d'onda"),
  zones: () => tr("TMain", "Zone"),
  time: () => tr("TMain", "Tempo in periodi"),
  pattern: () => tr("TMain", "Diagramma di radiazione"),
  magnetic: () => tr("TMain", "Campo magnetico"),
  energy: () => tr("TMain", "Flusso di energia"),
  chart: () => tr("TMain", "Grafico della sonda"),
};

// The palette and the overlays the picture shows.
function displayText() {
  const shown = display.Overlays.filter(display.shows).map(name => name === "pattern" && display.patternDecibels()
    ? tr("WebPage", "Diagramma di radiazione in dB") : overlayNames[name]());
  if (display.palette() === "classic") {
    return shown.length === 0 ? tr("WebPage", "Tavolozza classica, nessuna sovrapposizione.")
      : tr("WebPage", "Tavolozza classica; sovrapposizioni: %1.", shown.join(", "));
  }
  return shown.length === 0 ? tr("WebPage", "Colori per proiettore, nessuna sovrapposizione.")
    : tr("WebPage", "Colori per proiettore; sovrapposizioni: %1.", shown.join(", "));
}

// The probe's place and readout, "" without a probe.
function probeText() {
  const probe = display.probe();
  if (probe === null || readout === "") return "";
  const [x, y] = probe.map(v => Number(v.toPrecision(3)));
  return tr("WebPage", "Sonda in x = %1, y = %2: %3.", x, y, readout);
}

// What radiates in the picture shown, "" before a frame.
function sourceText() {
  if (frame === null || source === null) return "";
  if (source.source === "antenna") return tr("WebPage", "Sorgente: antenna, L/λ = %1.", source.length);
  if (source.source !== "array") return tr("WebPage", "Sorgente: dipolo hertziano.");
  return source.element === "antenna"
    ? tr("WebPage", "Sorgente: schiera di %1 antenne, L/λ = %2, d/λ = %3, φ = %4°.", source.elements, source.length,
      source.spacing, source.phase)
    : tr("WebPage", "Sorgente: schiera di %1 dipoli hertziani, d/λ = %2, φ = %3°.", source.elements, source.spacing,
      source.phase);
}

function frameText() {
  if (frame === null) return "";
  const periods = (frame.time * omega / (2 * Math.PI)).toFixed(3);
  const parts = [tr("WebPage", "Tempo %1, pari a %2 periodi.", frame.timeText, periods),
    tr("WebPage", "Linee di campo: %1.", frame.lines)];
  if (state === "paused") {
    parts.push(frame.crossings.length === 0
      ? tr("WebPage", "Le linee non incontrano l'asse orizzontale a destra.")
      : tr("WebPage", "Le linee incontrano l'asse orizzontale a destra a r = %1.",
        frame.crossings.map(r => Number(r.toPrecision(4))).join("; ")));
  }
  return parts.join(" ");
}

function text() {
  return [stateText(), frameText(), sourceText(), displayText(), probeText()].filter(Boolean).join(" ");
}

function refresh() {
  $("picture-description").textContent = text();
  refreshed = performance.now();
}
function announce() {
  refresh();
  $("announcer").textContent = $("picture-description").textContent;
}

// A new run of angular frequency `runOmega` and the source `runSource` ({source, length, ...}).
function runStarted(runOmega, runSource) {
  omega = runOmega;
  source = runSource;
}

function stateChanged(newState) {
  const changed = newState !== state;
  state = newState;
  if (changed) announce();
  else refresh();
}

// A frame shown, with the probe's readout on it ("" without a probe): a step is announced, an
// animated frame only keeps the description current.
function frameShown(shown, stepped, probeReadout) {
  frame = shown;
  readout = probeReadout;
  if (stepped) announce();
  else if (performance.now() - refreshed >= RefreshWhileRunningMs) refresh();
}

// The probe's readout on the picture shown ("" without one); `announced` when the keyboard
// placed or moved it.
function probeRead(text, announced) {
  readout = text;
  refresh();
  if (announced) $("announcer").textContent = probeText();
}

// The picture back to black, as before any run.
function cleared() {
  frame = null;
  refresh();
}

export { runStarted, stateChanged, frameShown, probeRead, cleared, refresh, text };
