// The panel: its six fields (the keys they take, k and Δt derived from ω, the texts remembered
// across visits), its buttons' state table, and every marked text of the page's markup shown in
// the current language. The fields' order is the core's (the parameter file's).
"use strict";

(function (Vortelin) {
  const $ = id => document.getElementById(id);
  const tr = Vortelin.tr;
  const TextsKey = "vortelin.texts";
  let core = null;
  let fieldIds = [];

  // ---- Texts ----------------------------------------------------------------------------------

  // "&Procedi": the caption with its accelerator underlined, and the accelerator's letter.
  function setCaption(element, caption) {
    const { before, key, after } = Vortelin.captionParts(caption);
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
    const marked = Vortelin.texts.marked;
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
    $("language").value = Vortelin.texts.language();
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
  function setFieldTexts(texts) {
    fieldIds.forEach((id, i) => { $(id).value = texts[i]; });
    rememberTexts();
  }
  function rememberTexts() {
    Vortelin.storage.write(TextsKey, JSON.stringify(fieldTexts()));
  }
  // The six texts remembered from the last visit, or null.
  function rememberedTexts() {
    try {
      const texts = JSON.parse(Vortelin.storage.read(TextsKey));
      if (Array.isArray(texts) && texts.length === fieldIds.length && texts.every(t => typeof t === "string")) {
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
  function deriveFromOmega() {
    if (Vortelin.dialogs.closing) return;
    const derived = core.derivedFromOmega($("omega").value);
    if (derived === null) return;
    if (derived.k !== undefined) $("k").value = derived.k;
    if (derived.dt !== undefined) $("dt").value = derived.dt;
    rememberTexts();
    // An error no handler of the window catches.
    if (derived.error !== undefined) {
      Vortelin.dialogs.showUncaught(Vortelin.texts.translated(core.messageRules().context, derived.error));
    }
  }

  // The core's default texts in the fields, k and Δt derived from ω.
  function showDefaults() {
    setFieldTexts(core.defaultTexts());
    deriveFromOmega();
  }

  // `buttons`: {start, stop, pause, defaults, saveParams, loadParams}, each the button's click.
  function bind(theCore, buttons) {
    core = theCore;
    fieldIds = core.parameterFields();
    for (const id of fieldIds) {
      $(id).addEventListener("beforeinput", filterTyping);
      $(id).addEventListener("input", rememberTexts);
    }
    $("omega").addEventListener("focus", deriveFromOmega);
    $("omega").addEventListener("blur", deriveFromOmega);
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

  Vortelin.panel = {
    applyLanguage, showState, fieldTexts, setFieldTexts, rememberedTexts, showDefaults, bind,
    acceleratorTargets,
  };
})(self.Vortelin = self.Vortelin || {});
