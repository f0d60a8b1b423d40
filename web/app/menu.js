// The picture's menu: opened by the ⋮ button, a right click or the context-menu key (a long
// press on a touch screen places the probe instead), placed inside the picture, walked with the
// arrow keys, closed by Escape, Tab or a click elsewhere. An item with a submenu (Mostra) opens
// it below itself on a click or the Right arrow, and the Left arrow goes back to it. Which items
// are enabled and checked and what they do is the caller's.
const $ = id => document.getElementById(id);
let actions = {};
let enabled = () => true;
let checked = () => false;
let returnFocus = null;

// The items shown, those of an open submenu among them.
function items() {
  return [...$("picture-actions").querySelectorAll("[role=menuitem], [role=menuitemcheckbox]")]
    .filter(item => !item.closest("[role=menu][hidden]"));
}
function update() {
  for (const item of $("picture-actions").querySelectorAll("[data-action]")) {
    item.disabled = !enabled(item.dataset.action);
    if (item.getAttribute("role") === "menuitemcheckbox") {
      item.setAttribute("aria-checked", String(checked(item.dataset.action)));
    }
  }
}
function showSubmenu(opener, shown) {
  $(opener.getAttribute("aria-controls")).hidden = !shown;
  opener.setAttribute("aria-expanded", String(shown));
}
function closeSubmenus() {
  for (const opener of $("picture-actions").querySelectorAll("[aria-haspopup=menu]")) showSubmenu(opener, false);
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
  closeSubmenus();
  menu.hidden = true;
  $("picture-menu").setAttribute("aria-expanded", "false");
  if (returnFocus && menu.contains(document.activeElement)) returnFocus.focus();
}
function keys(event) {
  const enabledItems = items().filter(item => !item.disabled);
  const at = enabledItems.indexOf(document.activeElement);
  const submenu = document.activeElement?.closest("[role=menu]");
  const opener = submenu && submenu.id !== "picture-actions"
    ? $("picture-actions").querySelector(`[aria-controls="${submenu.id}"]`) : null;
  if (event.key === "Escape") {
    event.preventDefault();
    close();
  } else if (event.key === "ArrowRight" && document.activeElement?.getAttribute("aria-haspopup") === "menu") {
    event.preventDefault();
    const item = document.activeElement;
    showSubmenu(item, true);
    $(item.getAttribute("aria-controls")).querySelector("[data-action]:not(:disabled)")?.focus();
  } else if (event.key === "ArrowLeft" && opener) {
    event.preventDefault();
    showSubmenu(opener, false);
    opener.focus();
  } else if (event.key === "ArrowDown" || event.key === "ArrowUp") {
    event.preventDefault();
    const step = event.key === "ArrowDown" ? 1 : enabledItems.length - 1;
    enabledItems[(at + step) % enabledItems.length].focus();
  } else if (event.key === "Tab") {
    close();
  }
}

// `menuActions`: action name -> function; `isEnabled(action)`: whether its item is enabled;
// `isChecked(action)`: whether its checkable item is checked.
function bind(menuActions, isEnabled, isChecked) {
  actions = menuActions;
  enabled = isEnabled;
  checked = isChecked;
  const canvas = $("picture");
  canvas.addEventListener("contextmenu", event => {
    event.preventDefault();
    // A long press of a finger or pen is the probe's.
    if (event.pointerType === "touch" || event.pointerType === "pen") return;
    if (event.button === 2 || event.pointerType === "mouse") open(event.clientX, event.clientY);
    else openOver(canvas);
  });
  canvas.addEventListener("pointerdown", () => canvas.focus());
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
    const item = event.target.closest("[data-action], [aria-haspopup=menu]");
    if (!item || item.disabled) return;
    if (item.getAttribute("aria-haspopup") === "menu") {
      showSubmenu(item, item.getAttribute("aria-expanded") !== "true");
      return;
    }
    close();
    actions[item.dataset.action]();
  });
  $("picture-actions").addEventListener("keydown", keys);
  document.addEventListener("pointerdown", event => {
    if (!$("picture-actions").contains(event.target) && event.target !== $("picture-menu")) close();
  });
}

export { bind, update, openOver };
