// The probe placed on the picture by hand: a long press of a finger or pen, or a click with
// Shift, places it where it is pressed (a second one moves it); once the picture has the focus,
// Shift with an arrow key places it a tenth of a grid division from the dipole or moves it by
// that much, and its readout is announced; Escape removes it. The probe itself is the display's.
import * as display from "./display.js";

const $ = id => document.getElementById(id);
const LongPressMs = 500;
// A press that moves farther than this, in CSS pixels, is no long press.
const PressSlack = 10;
const Steps = { ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, 1], ArrowDown: [0, -1] };

// `withPicture(action)`: calls action(picture) once the core is there; `announce()` says the
// probe's readout after the keyboard moved it.
function bind(withPicture, announce) {
  const canvas = $("picture");
  const placeAt = event => {
    const r = canvas.getBoundingClientRect();
    const [x, y] = [event.clientX - r.left, event.clientY - r.top];
    withPicture(picture => {
      const point = picture.pointAt(x, y);
      if (point) display.setProbe(point);
    });
  };
  let press = null;  // {timer, x, y} of a finger or pen held down
  const endPress = () => {
    if (press) clearTimeout(press.timer);
    press = null;
  };
  canvas.addEventListener("pointerdown", event => {
    endPress();
    if (event.pointerType === "mouse") {
      if (event.button === 0 && event.shiftKey) {
        event.preventDefault();
        placeAt(event);
      }
      return;
    }
    press = { x: event.clientX, y: event.clientY, timer: setTimeout(() => {
      press = null;
      placeAt(event);
    }, LongPressMs) };
  });
  canvas.addEventListener("pointermove", event => {
    if (press && Math.hypot(event.clientX - press.x, event.clientY - press.y) > PressSlack) endPress();
  });
  for (const name of ["pointerup", "pointercancel"]) canvas.addEventListener(name, endPress);

  canvas.addEventListener("keydown", event => {
    if (event.key === "Escape" && display.probe() !== null) {
      event.preventDefault();
      display.setProbe(null);
      return;
    }
    const step = Steps[event.key];
    if (!step || !event.shiftKey || event.altKey || event.ctrlKey || event.metaKey) return;
    event.preventDefault();
    withPicture(picture => {
      const division = picture.gridStep() / 10;
      if (!(division > 0)) return;
      const [x, y] = display.probe() ?? [0, 0];
      display.setProbe([x + step[0] * division, y + step[1] * division]);
      announce();
    });
  });
}

export { bind };
