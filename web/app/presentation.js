// The picture's presentation: the picture's frame on the whole screen through the Fullscreen
// API, the picture a square as large as the screen's shorter side, centred on the palette's
// background, drawn at the screen's device pixels. The browser leaves it on Escape; the menu's
// item enters and leaves it. Browsers allow the whole screen only on a person's gesture, so a
// link's presentation starts at the first click or key.
const $ = id => document.getElementById(id);
let onFit = () => {};

const presenting = () => document.fullscreenElement === $("picture-frame");

// The picture's side in CSS pixels: the screen's shorter side while presenting, else none
// (the page's own size).
function side() {
  if (!presenting()) return 0;
  const frame = $("picture-frame");
  return Math.min(frame.clientWidth, frame.clientHeight);
}

function fit() {
  const canvas = $("picture");
  const cssSide = side();
  canvas.style.width = cssSide ? cssSide + "px" : "";
  canvas.style.height = cssSide ? cssSide + "px" : "";
  onFit(cssSide || undefined);
}

function enter() {
  if (presenting() || !document.fullscreenEnabled) return;
  $("picture-frame").requestFullscreen({ navigationUI: "hide" }).catch(() => {});
}

// `fitPicture(cssSide)`: the picture is to be `cssSide` CSS pixels wide, or its own size when
// undefined.
function bind(fitPicture) {
  onFit = fitPicture;
  document.addEventListener("fullscreenchange", fit);
  addEventListener("resize", () => {
    if (presenting()) fit();
  });
}

function toggle() {
  if (presenting()) document.exitFullscreen().catch(() => {});
  else enter();
}

// The background shown around the picture.
function useBackground(colour) {
  $("picture-frame").style.setProperty("--picture-background", colour);
}

function enterAtFirstGesture() {
  const once = () => {
    document.removeEventListener("click", once, true);
    document.removeEventListener("keydown", once, true);
    enter();
  };
  document.addEventListener("click", once, true);
  document.addEventListener("keydown", once, true);
}

export { bind, presenting, toggle, useBackground, enterAtFirstGesture };
