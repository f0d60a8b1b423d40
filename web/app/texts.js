// The page's language and its texts. Every text is written where it is used, in Italian, as
// tr("Context", "Italian source") in the modules or as data-context / data-source (content),
// data-title (hint) and data-label (accessible name) in index.html; the build writes the English
// catalogue's texts into the module app/texts-en.js (english: context -> Italian -> English),
// and the catalogue test checks that every text so marked is in the catalogue. Texts the window
// also shows keep the window's context; the page's own are under "WebPage". Captions mark their
// accelerator with "&", hints their line breaks with "^", and "%1", "%2"... the values filled in.
// The language is the one remembered from the switch, else Italian where the browser prefers
// Italian, English otherwise; this file is the one writer of it.
import * as storage from "./storage.js";
import { english } from "./texts-en.js";

const Languages = ["it", "en"];
const StorageKey = "vortelin.language";
let current = "it";

function preferredLanguage() {
  const remembered = storage.read(StorageKey);
  if (Languages.includes(remembered)) return remembered;
  const preferred = navigator.languages && navigator.languages.length > 0
    ? navigator.languages[0] : navigator.language || "";
  return preferred.toLowerCase().startsWith("it") ? "it" : "en";
}

// The text in the current language: without a finished English one, the Italian. Also a text
// of the core, written in Italian under `context`.
export function translated(context, source) {
  if (current === "it") return source;
  const texts = english[context];
  return texts && Object.prototype.hasOwnProperty.call(texts, source) ? texts[source] : source;
}

// A marked text in the current language, "^" as a line break and "%1", "%2"... replaced by the
// arguments.
export function tr(context, source, ...args) {
  let text = translated(context, source).replaceAll("^", "\n");
  args.forEach((arg, i) => { text = text.replace("%" + (i + 1), String(arg)); });
  return text;
}

// A text the markup marks (data-source, data-title, data-label), as tr shows it.
export const marked = (context, source) => tr(context, source);

// A caption's parts around its accelerator ("&Procedi": "", "P", "rocedi"); key "" when it has
// none.
export function captionParts(caption) {
  const at = caption.indexOf("&");
  if (at < 0 || at + 1 >= caption.length) return { before: caption, key: "", after: "" };
  return { before: caption.slice(0, at), key: caption[at + 1], after: caption.slice(at + 2) };
}

export function start() {
  current = preferredLanguage();
  document.documentElement.lang = current;
}

export function choose(language) {
  current = Languages.includes(language) ? language : "en";
  storage.write(StorageKey, current);
  document.documentElement.lang = current;
}

// The language a link asks for, for this visit only: nothing is remembered.
export function useForVisit(language) {
  current = Languages.includes(language) ? language : current;
  document.documentElement.lang = current;
}

export function language() {
  return current;
}

// The English of the texts the core writes on the picture (marked under "Picture"), or
// undefined while they are shown in Italian.
export const pictureTexts = () => (current === "it" ? undefined : english.Picture);
