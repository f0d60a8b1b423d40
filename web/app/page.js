// The page's start-up and its keys: the language, the page's core made on first need, the
// picture and how it is shown (palette, overlays, probe, exact lines, presentation), the panel's
// buttons, its source group and the picture's menu tied to the frame pipeline, the files and the
// description. The page's state is published on <body>: data-state "loading" (until the page,
// or a link's settings, can be used) | "idle" | "running" | "paused", data-frame, the frames
// shown in the run so far, and data-tracers, the number of tracing workers. A system that asks
// for little motion gets a note that only Procedi animates; the page never starts the animation
// by itself, only when its link asks for it (play), and under that note such a link opens its
// run paused at the first frame.
import { instance as coreInstance } from "./core.js";
import * as description from "./description.js";
import * as dialogs from "./dialogs.js";
import * as display from "./display.js";
import * as files from "./files.js";
import * as frames from "./frames.js";
import * as menu from "./menu.js";
import * as panel from "./panel.js";
import { Picture } from "./picture.js";
import * as presentation from "./presentation.js";
import * as probe from "./probe.js";
import * as share from "./share.js";
import * as source from "./source.js";
import * as texts from "./texts.js";

const $ = id => document.getElementById(id);
let core = null;
let picture = null;
let loading = null;

// The page's own instance of the core (checks, messages, the picture's description), made on
// first need: the page shows whole without it (the build wrote the texts, the fields' defaults
// and the empty classic picture into the HTML), so a first visit does not wait for it.
function withCore() {
  loading ??= coreInstance().then(made => {
    core = made;
    picture = new Picture($("picture"), core);
    picture.useRun(core.defaultTexts());
    panel.useCore(core);
    files.useCore(core, picture);
    share.useCore(core);
    frames.usePicture(picture, display.palette, display.exactLines);
    displayChanged();
    return core;
  }, error => {
    dialogs.showStopped(dialogs.stopped.core(), error.message);
    throw error;
  });
  return loading;
}
// `action` once the core is there; nothing when it could not be made (that was said once).
const needsCore = action => (...args) => withCore().then(() => action(...args), () => {});

function showEmptyPicture() {
  picture.showEmpty();
  description.cleared();
}

// The palette, overlays or probe changed: the picture shows them, the description says them,
// and the presentation's background is the palette's.
function displayChanged() {
  menu.update();
  if (!picture) {
    description.refresh();
    return;
  }
  picture.useOptions(display.options(), texts.pictureTexts());
  const colours = picture.colours();
  if (colours) presentation.useBackground(colours.background);
  description.probeRead(picture.readouts[0] ?? "", false);
}

// The picture at `cssSide` CSS pixels (its own size when undefined): drawn again at once, and
// a run goes on at the new size.
function fitPicture(cssSide) {
  if (!picture || !picture.fit(cssSide ?? core.pictureSize())) return;
  picture.redraw();
  frames.traceAgain();
}

// `remember` false while the fields are to show a link's texts.
function formCreate(remember = true) {
  panel.showDefaults(remember);
  showDefaultPicture();
}

function showDefaultPicture() {
  picture.fit();
  picture.useRun(core.defaultTexts());
  showEmptyPicture();
}

function startClick() {
  if (frames.state() !== "idle") return;
  const typed = panel.fieldTexts();
  const radiating = source.settings();
  // The checks and messages of the start button, the source's after the fields', before
  // anything starts.
  const checked = core.exportFrames(typed, radiating);
  if (checked.message !== undefined) {
    dialogs.showFailure(checked);
    return;
  }
  frames.start(typed, radiating);
}

// The fields and the source take their defaults at once; the picture follows once the core is
// there.
function defaultsClick() {
  frames.stop();
  panel.showDefaults();
  source.showDefaults();
  withCore().then(showDefaultPicture, () => {});
}

const menuActions = {
  png: needsCore(files.savePng),
  gif: needsCore(files.saveGif),
  csv: needsCore(files.saveCsv),
  copy: needsCore(files.copyFrame),
  step: frames.step,
  link: needsCore(() => share.copyLink(currentLink())),
  qr: needsCore(() => share.showCode(currentLink())),
  projector: () => display.setPalette(display.palette() === "classic" ? "projector" : "classic"),
  exact: () => {
    display.setExactLines(!display.exactLines());
    frames.traceAgain();
  },
  db: () => display.setPatternDecibels(!display.patternDecibels()),
  unprobe: () => display.setProbe(null),
  present: presentation.toggle,
};
for (const name of display.Overlays) menuActions[name] = () => display.setOverlay(name, !display.shows(name));
// The link of the fields and options as they are now; it starts at once while this animates.
function currentLink() {
  return share.linkOf(panel.fieldTexts(), source.settings(), frames.state() === "running");
}
function menuItemEnabled(action) {
  if (action === "step") return frames.state() === "paused";
  if (action === "gif" || action === "csv") return !files.isExporting();
  if (action === "unprobe") return display.probe() !== null;
  if (action === "present") return document.fullscreenEnabled;
  return true;
}
function menuItemChecked(action) {
  if (action === "projector") return display.palette() === "projector";
  if (action === "present") return presentation.presenting();
  if (action === "exact") return display.exactLines();
  if (action === "db") return display.patternDecibels();
  return display.shows(action);
}

function pageKeys(event) {
  if (dialogs.anyOpen()) return;
  const inField = event.target instanceof HTMLInputElement;
  if (event.altKey && !event.ctrlKey && !event.metaKey && event.key.length === 1) {
    // The enabled button with this accelerator; several take turns, as the window's do.
    const targets = panel.acceleratorTargets(event.key.toLowerCase());
    if (targets.length > 0) {
      event.preventDefault();
      const at = targets.indexOf(document.activeElement);
      const target = targets.length === 1 ? targets[0] : targets[(at + 1) % targets.length];
      if (targets.length === 1) target.click();
      else target.focus();
    }
    return;
  }
  if (inField) return;
  // In the presentation Space pauses and plays and the Right arrow steps, wherever the focus
  // but the menu.
  const onPicture = event.target === $("picture") ||
    (presentation.presenting() && !$("picture-actions").contains(event.target));
  const plainKey = !event.altKey && !event.shiftKey && !event.ctrlKey && !event.metaKey;
  if (event.key === " " && plainKey && onPicture && presentation.presenting()) {
    event.preventDefault();
    frames.pause();
  } else if (event.key === "ArrowRight" && onPicture && !event.altKey && !event.shiftKey) {
    event.preventDefault();
    frames.step();
  } else if ((event.ctrlKey || event.metaKey) && !event.altKey) {
    const key = event.key.toLowerCase();
    if (key === "s") {
      event.preventDefault();
      (event.shiftKey ? menuActions.gif : menuActions.png)();
    } else if (key === "c" && !event.shiftKey && !String(getSelection())) {
      event.preventDefault();
      menuActions.copy();
    }
  } else if (event.key === "ContextMenu" && event.target === $("picture")) {
    event.preventDefault();
    menu.openOver($("picture"));
  }
}

function bind() {
  panel.bind(withCore, {
    start: needsCore(startClick),
    stop: frames.stop,
    pause: frames.pause,
    defaults: defaultsClick,
    saveParams: needsCore(files.saveParams),
    loadParams: files.loadParams,
  });
  files.bind(needsCore);
  dialogs.bind(() => withCore().then(made => made.messageRules()));
  share.bind();
  source.bind();
  menu.bind(menuActions, menuItemEnabled, menuItemChecked);
  probe.bind(needsCore(action => action(picture)), () => description.probeRead(picture.readouts[0] ?? "", true));
  presentation.bind(needsCore(fitPicture));
  document.addEventListener("fullscreenchange", menu.update);
  $("language").addEventListener("change", event => {
    texts.choose(event.target.value);
    panel.applyLanguage(frames.state());
    showMotionNote();
    displayChanged();
  });
  document.addEventListener("keydown", pageKeys);
  // Whatever the person does first, the core and the workers are made meanwhile.
  for (const name of ["focusin", "pointerdown", "keydown"]) {
    document.addEventListener(name, () => {
      withCore().catch(() => {});
      frames.warmUp();
    }, { once: true, capture: true });
  }
  // A window moved to a screen of another ratio draws the next run at that ratio; the picture
  // shown meanwhile is redrawn black with its grid.
  matchMedia(`(resolution: ${self.devicePixelRatio}dppx)`).addEventListener?.("change", () => {
    if (picture && frames.state() === "idle" && picture.fit()) showEmptyPicture();
  });
}

const asksForLittleMotion = () => matchMedia("(prefers-reduced-motion: reduce)").matches;
// A link's run waits paused at its first frame because the system asks for little motion.
let waitingForPlay = false;

// Where the system asks for little motion, its note: while a link's run waits paused, why and
// how to start it; otherwise that only Procedi animates (the markup's text).
function showMotionNote() {
  const note = $("motion-note");
  note.hidden = !asksForLittleMotion();
  note.textContent = waitingForPlay
    ? texts.tr("WebPage", "Animazione in pausa: il sistema chiede movimento ridotto. Premi Play per avviarla.")
    : texts.marked(note.dataset.context, note.dataset.source);
}

function main() {
  texts.start();
  // The build wrote the Italian in.
  if (texts.language() !== "it") panel.applyLanguage("idle");
  showMotionNote();
  display.start(displayChanged);
  bind();
  const remembered = panel.rememberedTexts();
  if (remembered) panel.setFieldTexts(remembered);
  const radiating = source.remembered();
  if (radiating) source.show(radiating);
  const listener = {
    state(state) {
      if (waitingForPlay && state !== "paused") {
        waitingForPlay = false;
        showMotionNote();
      }
      panel.showState(state);
      menu.update();
      description.stateChanged(state);
    },
    started(run, radiating) {
      description.runStarted(run.omega, radiating);
    },
    shown(index, frame, stepped) {
      description.frameShown(frame, stepped, picture.readouts[0] ?? "");
    },
  };
  // A link's settings are read by the core: the page is ready once the fields show them.
  if (location.search !== "" || location.hash !== "") {
    withCore().then(() => {
      frames.begin(listener);
      openAddress();
    }, () => frames.begin(listener));
    return;
  }
  frames.begin(listener);
  // A remembered palette or overlay needs the core to draw the empty picture in them.
  const plain = display.palette() === "classic" && display.options().show === "";
  if (!plain) withCore().then(showEmptyPicture, () => {});
}

// The settings of the page's address over what the page opened with: the fields show a link's
// texts (not remembered), a value that fails is reported as Procedi reports it and nothing
// starts, else play starts at once.
function openAddress() {
  const address = share.readAddress();
  if (!address.given) return;
  if (address.lang !== "") {
    texts.useForVisit(address.lang);
    panel.applyLanguage(frames.state());
  }
  display.useForVisit(address.paletteGiven ? address.palette : null, address.showGiven ? address.show : null,
    address.dbGiven ? address.db : null, address.exactGiven ? address.exact : null);
  if (address.presentation) presentation.enterAtFirstGesture();
  formCreate(false);
  panel.setFieldTexts(address.texts, false);
  source.show(address.source, false);
  if (address.failure !== null) {
    dialogs.showFailure(address.failure);
    return;
  }
  // Until it runs, the picture is the link's: its grid, source and overlays for its texts.
  picture.useRun(address.texts, address.source);
  picture.redraw();
  if (address.play) playFromLink();
}

// A link's play starts the run, but where the system asks for little motion the person's wish
// wins: the run waits paused at its first frame, under the note, until Play.
function playFromLink() {
  startClick();
  if (!asksForLittleMotion() || frames.state() !== "running") return;
  frames.pause();
  frames.step();
  waitingForPlay = true;
  showMotionNote();
}

main();
