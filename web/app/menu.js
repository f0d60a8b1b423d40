// The picture's menu: opened by the ⋮ button, a right click, a long press on a touch screen or
// the context-menu key, placed inside the picture, walked with the arrow keys, closed by Escape,
// Tab or a click elsewhere. Which items are enabled and what they do is the caller's.
"use strict";

(function (Vortelin) {
  const $ = id => document.getElementById(id);
  const LongPressMs = 500;
  let actions = {};
  let enabled = () => true;
  let returnFocus = null;

  function items() {
    return [...$("picture-actions").querySelectorAll("[role=menuitem]")];
  }
  function update() {
    for (const item of items()) item.disabled = !enabled(item.dataset.action);
  }
  function open(x, y) {
    const menu = $("picture-actions");
    const frame = $("picture-frame").getBoundingClientRect();
    update();
    returnFocus = document.activeElement;
    menu.hidden = false;
    const left = Math.max(0, Math.min(x - frame.left, frame.width - menu.offsetWidth));
    const top = Math.max(0, Math.min(y - frame.top, frame.height - menu.offsetHeight));
    menu.style.left = left + "px";
    menu.style.top = top + "px";
    $("picture-menu").setAttribute("aria-expanded", "true");
    const first = items().find(item => !item.disabled);
    if (first) first.focus();
  }
  // Opened over the middle of an element, for the keyboard and a touch.
  function openOver(element) {
    const r = element.getBoundingClientRect();
    open(r.left + r.width / 2, r.top + r.height / 2);
  }
  function close() {
    const menu = $("picture-actions");
    if (menu.hidden) return;
    menu.hidden = true;
    $("picture-menu").setAttribute("aria-expanded", "false");
    if (returnFocus && menu.contains(document.activeElement)) returnFocus.focus();
  }
  function keys(event) {
    const enabledItems = items().filter(item => !item.disabled);
    const at = enabledItems.indexOf(document.activeElement);
    if (event.key === "Escape") {
      event.preventDefault();
      close();
    } else if (event.key === "ArrowDown" || event.key === "ArrowUp") {
      event.preventDefault();
      const step = event.key === "ArrowDown" ? 1 : enabledItems.length - 1;
      enabledItems[(at + step) % enabledItems.length].focus();
    } else if (event.key === "Tab") {
      close();
    }
  }

  // `menuActions`: action name -> function; `isEnabled(action)`: whether its item is enabled.
  function bind(menuActions, isEnabled) {
    actions = menuActions;
    enabled = isEnabled;
    const canvas = $("picture");
    canvas.addEventListener("contextmenu", event => {
      event.preventDefault();
      if (event.button === 2 || event.pointerType === "mouse") open(event.clientX, event.clientY);
      else openOver(canvas);
    });
    let pressTimer = 0;
    canvas.addEventListener("pointerdown", event => {
      canvas.focus();
      if (event.pointerType !== "touch") return;
      clearTimeout(pressTimer);
      pressTimer = setTimeout(() => open(event.clientX, event.clientY), LongPressMs);
    });
    for (const name of ["pointerup", "pointercancel", "pointermove"]) {
      canvas.addEventListener(name, () => clearTimeout(pressTimer));
    }
    $("picture-menu").addEventListener("click", event => {
      event.stopPropagation();
      if (!$("picture-actions").hidden) {
        close();
        return;
      }
      const r = $("picture-menu").getBoundingClientRect();
      open(r.left, r.bottom);
    });
    $("picture-actions").addEventListener("click", event => {
      const item = event.target.closest("[data-action]");
      if (!item || item.disabled) return;
      close();
      actions[item.dataset.action]();
    });
    $("picture-actions").addEventListener("keydown", keys);
    document.addEventListener("pointerdown", event => {
      if (!$("picture-actions").contains(event.target) && event.target !== $("picture-menu")) close();
    });
  }

  Vortelin.menu = { bind, update, openOver };
})(self.Vortelin = self.Vortelin || {});
