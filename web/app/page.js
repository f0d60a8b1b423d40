// The page's behaviour, the window's in a browser: the panel's fields, filters and derived k and
// Δt, the buttons and their state table, the run (frames traced ahead by the tracing workers,
// each shown once, in order, on an animation frame), the picture's menu, the parameter file,
// the remembered texts and the language. The page's state is published on <body>: data-state
// "idle" | "running" | "paused", data-frame, the frames shown in the run so far, and
// data-tracers, the number of tracing workers.
"use strict";

(function (Vortelin) {
  const $ = id => document.getElementById(id);
  const T = Vortelin.texts;
  const FieldIds = ["omega", "k", "constants", "dt", "rmax", "dr"];  // the file's order
  const TextsKey = "vortelin.texts";
  const MaxParameterFileBytes = 4 << 20;
  // Frames traced ahead of the one shown, per tracing worker: enough to hide a frame's jitter,
  // few enough that Stop and Pausa see no backlog.
  const FramesAhead = 2;
  // Two tracing workers where the processor has two cores or more, each making every other
  // frame, so that a slow processor still keeps up; one elsewhere.
  const TracerCount = (navigator.hardwareConcurrency || 1) >= 2 ? 2 : 1;
  const LongPressMs = 500;
  // An export's pictures: the window's size, whatever the screen.
  const ExportSize = 400;

  let core = null;
  let picture = null;
  // The tracing workers, by slot; frame i is made by tracers[i % TracerCount]. Each is
  // {slot, worker (null until its core is ready), ready (a promise of the worker, or of null
  // when it could not start), requested (frames asked of it, not yet answered), runStarted (the
  // number of the run it has set up)}. A slot's tracer is replaced whole, never changed back.
  const tracers = [];

  const run = {
    id: 0,            // the current run's number; frames of others are dropped
    state: "idle",
    frames: new Map(),  // index -> traced frame (or its error), not yet shown
    nextRequest: 0,   // the index of the next frame to ask for
    end: Infinity,    // the index of the first frame that failed: none is asked for after it
    shown: 0,         // frames shown so far, which is the index of the next one to show
    stepPending: false,
  };
  let exporting = false;

  // ---- Messages and dialogs -------------------------------------------------------------

  const dialogQueue = [];
  function showMessage(text) {
    return new Promise(resolve => {
      dialogQueue.push({ text, resolve });
      if (dialogQueue.length === 1) openNextMessage();
    });
  }
  function openNextMessage() {
    const next = dialogQueue[0];
    $("message-text").textContent = next.text;
    const dialog = $("message");
    if (!dialog.open) dialog.showModal();
    $("message-ok").focus();
  }
  function closeMessage() {
    const dialog = $("message");
    const done = dialogQueue.shift();
    if (dialogQueue.length > 0) {
      openNextMessage();
    } else if (dialog.open) {
      suppressOmegaFocus = true;
      dialog.close();
      suppressOmegaFocus = false;
    }
    if (done) done.resolve();
  }
  // A failed check shows its message; an error a handler caught has "Errore: " before it.
  function showFailure(failure) {
    const text = T.message(failure.message);
    return showMessage(failure.kind === "check" ? text : T.text("errorPrefix") + text);
  }
  function showError(message) {
    return showMessage(T.text("errorPrefix") + T.message(message));
  }

  // Resolves with a whole number from 1 to max, or null when cancelled.
  function askFrames(caption, question, initial, max) {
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

  // ---- Captions, language -----------------------------------------------------------------

  // "&Procedi": the caption with its accelerator underlined, and the accelerator's letter.
  function setCaption(element, caption) {
    const at = caption.indexOf("&");
    element.textContent = "";
    if (at < 0) {
      element.textContent = caption;
      delete element.dataset.accelerator;
      return;
    }
    const key = caption[at + 1];
    const u = document.createElement("u");
    u.textContent = key;
    element.append(caption.slice(0, at), u, caption.slice(at + 2));
    element.dataset.accelerator = key.toLowerCase();
    element.setAttribute("aria-keyshortcuts", "Alt+" + key.toUpperCase());
  }

  function applyLanguage() {
    document.title = T.text("title");
    for (const element of document.querySelectorAll("[data-caption]")) {
      const key = element.id === "pause" && run.state === "paused" ? "play" : element.dataset.caption;
      if (element.getAttribute("role") === "menuitem") element.textContent = T.text(key);
      else setCaption(element, T.text(key));
    }
    $("omega").title = T.text("omegaHint");
    $("constants").title = T.text("constantsHint");
    $("dt").title = T.text("timeStepHint");
    $("rmax").title = T.text("rMaxHint");
    $("dr").title = T.text("gridStepHint");
    $("picture").setAttribute("aria-label", T.text("picture"));
    $("picture-menu").setAttribute("aria-label", T.text("pictureMenu"));
    $("picture-menu").title = T.text("pictureMenu");
    $("language-label").textContent = T.text("language");
    $("language").value = T.language();
    $("about-title").textContent = T.text("aboutTitle");
    $("about-name").textContent = T.text("title");
    $("about-text").textContent = T.text("aboutText");
    $("question-cancel").textContent = T.text("cancel");
  }

  // ---- Fields -------------------------------------------------------------------------------

  function fieldTexts() {
    return FieldIds.map(id => $(id).value);
  }
  function setFieldTexts(texts) {
    FieldIds.forEach((id, i) => { $(id).value = texts[i]; });
    rememberTexts();
  }
  function rememberTexts() {
    Vortelin.storage.write(TextsKey, JSON.stringify(fieldTexts()));
  }
  function rememberedTexts() {
    try {
      const texts = JSON.parse(Vortelin.storage.read(TextsKey));
      if (Array.isArray(texts) && texts.length === 6 && texts.every(t => typeof t === "string")) {
        return texts;
      }
    } catch (unreadable) {
      // Whatever the storage holds that is not six texts is forgotten.
    }
    return null;
  }

  // The keys a field takes: "," becomes ".", "e" becomes "E", "/" only in C; typed text only.
  function filterTyping(event) {
    if (event.inputType !== "insertText" || event.data === null) return;
    const constants = event.target.id === "constants";
    let filtered = "";
    for (const ch of event.data) {
      const code = ch.codePointAt(0);
      const kept = code < 128 ? core.filterKey(code, constants) : 0;
      if (kept !== 0) filtered += String.fromCharCode(kept);
    }
    if (filtered === event.data) return;
    event.preventDefault();
    const field = event.target;
    if (filtered !== "") {
      field.setRangeText(filtered, field.selectionStart, field.selectionEnd, "end");
      rememberTexts();
    }
  }

  // k and Δt follow ω whenever its field gains or loses the focus.
  let suppressOmegaFocus = false;
  function deriveFromOmega() {
    if (suppressOmegaFocus) return;
    const derived = core.derivedFromOmega($("omega").value);
    if (derived === null) return;
    if (derived.k !== undefined) $("k").value = derived.k;
    if (derived.dt !== undefined) $("dt").value = derived.dt;
    rememberTexts();
    // An error no handler of the window catches: its message and a full stop.
    if (derived.error !== undefined) showMessage(T.message(derived.error) + ".");
  }

  // ---- Buttons and the run ---------------------------------------------------------------

  function setState(state) {
    run.state = state;
    document.body.dataset.state = state;
    const idle = state === "idle";
    $("start").disabled = !idle;
    $("stop").disabled = idle;
    $("pause").disabled = idle;
    setCaption($("pause"), T.text(state === "paused" ? "play" : "pause"));
    updateMenu();
  }
  // A button about to be disabled hands its focus on, as the window's do, never into ω (whose
  // focus would replace the typed k and Δt).
  function disableKeepingFocus(buttons, next) {
    if (buttons.includes(document.activeElement)) next.focus();
  }
  function setFrameCount(count) {
    run.shown = count;
    document.body.dataset.frame = String(count);
  }

  function formCreate() {
    const defaults = core.defaultTexts();
    setFieldTexts(defaults);
    picture.fit();
    picture.useGrid(Number(defaults[4]), Number(defaults[5]));
    picture.show(null, core.timeStamp(0));
    deriveFromOmega();
  }

  async function startClick() {
    if (run.state !== "idle") return;
    const texts = fieldTexts();
    // The checks and messages of the start button, before anything starts.
    const checked = core.exportFrames(texts);
    if (checked.message !== undefined) {
      showFailure(checked);
      return;
    }
    picture.fit();
    run.id += 1;
    run.frames = new Map();
    run.nextRequest = 0;
    run.end = Infinity;
    run.stepPending = false;
    setFrameCount(0);
    disableKeepingFocus([$("start")], $("stop"));
    setState("running");
    const id = run.id;
    const size = picture.size;
    for (const tracer of tracers) {
      tracer.ready.then(w => {
        if (run.id !== id) return;
        if (w === null) stopRun();
        else w.postMessage({ type: "start", run: id, texts, size });
      });
    }
  }

  function stopRun() {
    if (run.state === "idle") return;
    run.id += 1;  // whatever the workers still send for the old run is dropped
    run.frames = new Map();
    // A frame still tracing (a heavy one takes seconds) would hold up the next run: its worker
    // is replaced by a fresh one instead.
    for (const tracer of [...tracers]) {
      if (tracer.requested > 0) startTracer(tracer.slot);
    }
    disableKeepingFocus([$("stop"), $("pause")], $("start"));
    setState("idle");
  }

  function pauseClick() {
    if (run.state === "running") setState("paused");
    else if (run.state === "paused") setState("running");
  }

  function stepClick() {
    if (run.state !== "paused") return;
    if (!showNextFrame()) run.stepPending = true;
  }

  function defaultsClick() {
    stopRun();
    formCreate();
  }

  // Asks for the frames up to FramesAhead per worker past the one shown, in order.
  function requestFrames() {
    if (run.state === "idle") return;
    while (run.nextRequest <= run.end && run.nextRequest < run.shown + FramesAhead * TracerCount) {
      const index = run.nextRequest;
      const tracer = tracers[index % TracerCount];
      // Not before its worker has the run: a worker that became ready after Procedi was
      // pressed would otherwise be asked for frames ahead of the run's start.
      if (tracer.runStarted !== run.id) return;
      tracer.requested += 1;
      tracer.worker.postMessage({ type: "frame", run: run.id, index });
      run.nextRequest += 1;
    }
  }

  // Shows the next frame of the run, or ends the run with its error; false when it has not
  // come yet.
  function showNextFrame() {
    const index = run.shown;
    const frame = run.frames.get(index);
    if (frame === undefined) return false;
    run.frames.delete(index);
    if (frame.error !== undefined) {
      stopRun();
      showError(frame.error);
      return true;
    }
    picture.show(frame.pixels, frame.stamp);
    // The canvas has copied the pixels: their buffer goes back to be filled again.
    const tracer = tracers[index % TracerCount];
    if (tracer.worker) tracer.worker.postMessage({ type: "spare", buffer: frame.pixels }, [frame.pixels]);
    setFrameCount(index + 1);
    requestFrames();
    return true;
  }

  // One frame per display refresh at most, each shown once.
  function animate() {
    if (run.state === "running") showNextFrame();
    requestAnimationFrame(animate);
  }

  function onWorkerMessage(tracer, m) {
    if (m.type === "failed") {
      workerFailed(tracer, m.message);
      return;
    }
    if (m.run !== run.id) return;
    if (m.type === "refused") {
      stopRun();
      showFailure(m.failure);
    } else if (m.type === "started") {
      tracer.runStarted = m.run;
      picture.useGrid(m.rMax, m.gridStep);
      requestFrames();
    } else if (m.type === "frame") {
      tracer.requested -= 1;
      run.frames.set(m.index, m);
      // The run ends at its first failed frame, once the frames before it are shown.
      if (m.error !== undefined) run.end = Math.min(run.end, m.index);
      if (run.stepPending && run.state === "paused" && showNextFrame()) run.stepPending = false;
      requestFrames();
    }
  }

  // A worker's core fails to load or the worker dies: the run ends, the message is shown, and a
  // new worker takes its slot so that the next Procedi works.
  function workerFailed(tracer, reason) {
    startTracer(tracer.slot);
    stopRun();
    showMessage(T.text("workerFailed") + (reason ? ": " + reason.replace(/\.$/, "") : "") + ".");
  }

  // Starts a tracing worker in `slot`, ending the one there.
  function startTracer(slot) {
    const old = tracers[slot];
    if (old && old.worker) old.worker.terminate();
    const tracer = { slot, worker: null, ready: null, requested: 0, runStarted: 0 };
    tracers[slot] = tracer;
    // Messages of a worker whose slot has been taken over are not listened to.
    const current = () => tracers[slot] === tracer;
    tracer.ready = Vortelin.exports.startWorker().then(
      w => {
        if (!current()) {
          w.terminate();
          return null;
        }
        tracer.worker = w;
        w.onmessage = event => {
          if (current()) onWorkerMessage(tracer, event.data);
        };
        w.onerror = event => {
          event.preventDefault();
          if (current()) workerFailed(tracer, event.message);
        };
        return w;
      },
      error => {
        if (current()) showMessage(T.text("workerFailed") + ": " + error.message + ".");
        return null;
      });
  }

  // ---- The picture's menu ---------------------------------------------------------------

  function menuItems() {
    return [...$("picture-actions").querySelectorAll("[role=menuitem]")];
  }
  function updateMenu() {
    for (const item of menuItems()) {
      const action = item.dataset.action;
      item.disabled = action === "step" ? run.state !== "paused"
        : (action === "gif" || action === "csv") ? exporting : false;
    }
  }
  let menuReturnFocus = null;
  function openMenu(x, y) {
    const menu = $("picture-actions");
    const frame = $("picture-frame").getBoundingClientRect();
    updateMenu();
    menuReturnFocus = document.activeElement;
    menu.hidden = false;
    const width = menu.offsetWidth;
    const height = menu.offsetHeight;
    const left = Math.max(0, Math.min(x - frame.left, frame.width - width));
    const top = Math.max(0, Math.min(y - frame.top, frame.height - height));
    menu.style.left = left + "px";
    menu.style.top = top + "px";
    $("picture-menu").setAttribute("aria-expanded", "true");
    const first = menuItems().find(item => !item.disabled);
    if (first) first.focus();
  }
  function closeMenu() {
    const menu = $("picture-actions");
    if (menu.hidden) return;
    menu.hidden = true;
    $("picture-menu").setAttribute("aria-expanded", "false");
    if (menuReturnFocus && menu.contains(document.activeElement)) menuReturnFocus.focus();
  }
  function menuKeys(event) {
    const items = menuItems().filter(item => !item.disabled);
    const at = items.indexOf(document.activeElement);
    if (event.key === "Escape") {
      event.preventDefault();
      closeMenu();
    } else if (event.key === "ArrowDown" || event.key === "ArrowUp") {
      event.preventDefault();
      const next = (at + (event.key === "ArrowDown" ? 1 : items.length - 1)) % items.length;
      items[next].focus();
    } else if (event.key === "Tab") {
      closeMenu();
    }
  }

  async function savePng() {
    try {
      Vortelin.exports.download(await picture.png(), "vortelin-frame.png");
    } catch (error) {
      showError(T.text("cannotSave", "vortelin-frame.png", error.message));
    }
  }

  async function copyFrame() {
    try {
      const blob = await picture.png();
      await navigator.clipboard.write([new ClipboardItem({ "image/png": blob })]);
    } catch (error) {
      showMessage(T.text("copyFailed") + ".");
    }
  }

  // How many frames an export writes: one period, or what the person answers above 1000.
  async function exportFrames(texts, caption) {
    const checked = core.exportFrames(texts);
    if (checked.message !== undefined) {
      showFailure(checked);
      return null;
    }
    if (checked.frames !== undefined) return checked.frames;
    return askFrames(caption, T.text("periodQuestion", checked.ask), checked.ask, checked.max);
  }

  // The GIF or CSV of one period of the fields' texts, at the window's picture size.
  async function saveExport(gif) {
    if (exporting) return;
    const texts = fieldTexts();
    const frames = await exportFrames(texts, T.text(gif ? "saveGif" : "saveCsv"));
    if (frames === null || exporting) return;
    const name = gif ? "vortelin.gif" : "vortelin.csv";
    exporting = true;
    updateMenu();
    const progress = $("progress");
    progress.hidden = false;
    progress.textContent = T.text("saving", name);
    let frame = null;
    const compose = m => {
      if (frame === null) frame = new Vortelin.Picture(document.createElement("canvas"), core, ExportSize);
      frame.useGrid(m.rMax, m.gridStep);
      frame.show(m.pixels, m.stamp);
      return frame.rgba();
    };
    try {
      const result = await Vortelin.exports.exportRun(texts, frames, gif, compose, done => {
        progress.textContent = T.text("saving", name) + " " + done + "/" + frames;
      });
      if (result instanceof Blob) Vortelin.exports.download(result, name);
      else if (result.failure) showFailure(result.failure);
      else showError(result.error);
    } catch (error) {
      showMessage(T.text("workerFailed") + ": " + error.message.replace(/\.$/, "") + ".");
    } finally {
      exporting = false;
      progress.hidden = true;
      updateMenu();
    }
  }

  const menuActions = {
    png: savePng,
    gif: () => saveExport(true),
    csv: () => saveExport(false),
    copy: copyFrame,
    step: stepClick,
  };

  function bindMenu() {
    const canvas = $("picture");
    canvas.addEventListener("contextmenu", event => {
      event.preventDefault();
      if (event.button === 2 || event.pointerType === "mouse") openMenu(event.clientX, event.clientY);
      else {
        const r = canvas.getBoundingClientRect();
        openMenu(r.left + r.width / 2, r.top + r.height / 2);
      }
    });
    // A long press opens it on touch screens.
    let pressTimer = 0;
    canvas.addEventListener("pointerdown", event => {
      canvas.focus();
      if (event.pointerType !== "touch") return;
      clearTimeout(pressTimer);
      pressTimer = setTimeout(() => openMenu(event.clientX, event.clientY), LongPressMs);
    });
    for (const name of ["pointerup", "pointercancel", "pointermove"]) {
      canvas.addEventListener(name, () => clearTimeout(pressTimer));
    }
    $("picture-menu").addEventListener("click", event => {
      event.stopPropagation();
      if (!$("picture-actions").hidden) {
        closeMenu();
        return;
      }
      const r = $("picture-menu").getBoundingClientRect();
      openMenu(r.left, r.bottom);
    });
    $("picture-actions").addEventListener("click", event => {
      const item = event.target.closest("[data-action]");
      if (!item || item.disabled) return;
      closeMenu();
      menuActions[item.dataset.action]();
    });
    $("picture-actions").addEventListener("keydown", menuKeys);
    document.addEventListener("pointerdown", event => {
      if (!$("picture-actions").contains(event.target) && event.target !== $("picture-menu")) {
        closeMenu();
      }
    });
  }

  // ---- Parameter file ---------------------------------------------------------------------

  function saveParams() {
    const bytes = core.formatParameters(fieldTexts());
    Vortelin.exports.download(new Blob([bytes], { type: "text/plain" }), "vortelin.ini");
  }

  async function loadParams(file) {
    if (file.size > MaxParameterFileBytes) {
      showMessage(T.text("fileTooLarge"));
      return;
    }
    let text;
    try {
      const bytes = new Uint8Array(await file.arrayBuffer());
      // Six lines of typed numbers: no zero bytes and valid UTF-8, else not a parameter file.
      if (bytes.includes(0)) throw new Error("binary");
      text = new TextDecoder("utf-8", { fatal: true }).decode(bytes);
    } catch (unreadable) {
      showMessage(T.text("fileUnreadable"));
      return;
    }
    const parsed = core.parseParameters(text);
    if (!Array.isArray(parsed)) {
      showMessage(T.text("fileTooLarge"));
      return;
    }
    setFieldTexts(parsed);
  }

  // ---- Keys ---------------------------------------------------------------------------------

  function acceleratorTargets(key) {
    return [...document.querySelectorAll("#panel [data-accelerator]")]
      .filter(b => b.dataset.accelerator === key && !b.disabled);
  }

  function pageKeys(event) {
    if ($("message").open || $("about-box").open || $("question").open) return;
    const inField = event.target instanceof HTMLInputElement;
    if (event.altKey && !event.ctrlKey && !event.metaKey && event.key.length === 1) {
      // The enabled button with this accelerator; several take turns, as the window's do.
      const targets = acceleratorTargets(event.key.toLowerCase());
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
    if (event.key === "ArrowRight" && event.target === $("picture") && !event.altKey) {
      event.preventDefault();
      stepClick();
    } else if ((event.ctrlKey || event.metaKey) && !event.altKey) {
      const key = event.key.toLowerCase();
      if (key === "s") {
        event.preventDefault();
        (event.shiftKey ? menuActions.gif : savePng)();
      } else if (key === "c" && !event.shiftKey && !String(getSelection())) {
        event.preventDefault();
        copyFrame();
      }
    } else if (event.key === "ContextMenu" && event.target === $("picture")) {
      event.preventDefault();
      const r = $("picture").getBoundingClientRect();
      openMenu(r.left + r.width / 2, r.top + r.height / 2);
    }
  }

  // ---- Start-up ---------------------------------------------------------------------------

  function bind() {
    for (const id of FieldIds) {
      $(id).addEventListener("beforeinput", filterTyping);
      $(id).addEventListener("input", rememberTexts);
    }
    $("omega").addEventListener("focus", deriveFromOmega);
    $("omega").addEventListener("blur", deriveFromOmega);
    $("start").addEventListener("click", startClick);
    $("stop").addEventListener("click", stopRun);
    $("pause").addEventListener("click", pauseClick);
    $("defaults").addEventListener("click", defaultsClick);
    $("about").addEventListener("click", () => $("about-box").showModal());
    $("about-ok").addEventListener("click", () => $("about-box").close());
    $("save-params").addEventListener("click", saveParams);
    $("load-params").addEventListener("click", () => $("params-file").click());
    $("params-file").addEventListener("change", event => {
      const file = event.target.files[0];
      event.target.value = "";
      if (file) loadParams(file);
    });
    $("message-ok").addEventListener("click", closeMessage);
    $("message").addEventListener("cancel", event => {
      event.preventDefault();
      closeMessage();
    });
    $("language").addEventListener("change", event => {
      T.choose(event.target.value);
      applyLanguage();
    });
    document.addEventListener("keydown", pageKeys);
    bindMenu();
    // A window moved to a screen of another ratio draws the next run at that ratio; the picture
    // shown meanwhile is redrawn black with its grid.
    matchMedia(`(resolution: ${self.devicePixelRatio}dppx)`).addEventListener?.("change", () => {
      if (run.state === "idle" && picture.fit()) picture.show(null, core.timeStamp(0));
    });
  }

  async function main() {
    await T.start();
    applyLanguage();
    try {
      core = await VortelinCore();
    } catch (error) {
      showMessage(T.text("coreFailed") + ": " + error.message + ".");
      return;
    }
    picture = new Vortelin.Picture($("picture"), core);
    bind();
    setState("idle");
    setFrameCount(0);
    const remembered = rememberedTexts();
    formCreate();
    if (remembered) setFieldTexts(remembered);
    for (let slot = 0; slot < TracerCount; ++slot) startTracer(slot);
    document.body.dataset.tracers = String(TracerCount);
    requestAnimationFrame(animate);
  }

  main();
})(self.Vortelin = self.Vortelin || {});
