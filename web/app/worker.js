// A Web Worker that traces: it owns one instance of the core and answers the page's messages
// one at a time, so typing and buttons never wait for a frame. The page runs one or two, each
// making every other frame of a run.
//   {type: "init", module}                  -> {type: "ready"} | {type: "failed", message}
//     (module: the core's compiled WebAssembly)
//   {type: "start", run, texts, source, exact, size, lineWidth}
//                                            -> {type: "started", run, omega}
//                                            | {type: "refused", run, failure}
//     (source: the source's settings {source, length, ...}; exact: whether the dipole's lines
//     are traced exactly; a start for another run, or the same at another size, replaces the
//     run set up)
//   {type: "frame", run, index, palette}    -> {type: "frame", run, index, time, timeText, lines,
//                                               crossings (radii on the right axis), colours
//                                               ({background, lines} drawn in), pixels}
//                                            | {..., error}   (frames in any order)
//   {type: "spare", buffer}                 a frame's pixels the page has shown, to be used again
//   {type: "export", texts, source, exact, frames, gif, options}
//                                            -> {type: "export-frame", time, colours, pixels}
//       for each GIF frame (options: the picture's {palette, show, probes}), answered by
//       {type: "export-write", rgba} with the composed picture; {type: "progress", done}; at the
//       end {type: "export", parts} | {..., failure | error}
// A frame for a run the page has since stopped is still answered; the page drops it. An export
// has a worker of its own.
import { instantiate } from "./core.js";

let core = null;

function failureOf(error) {
  return String(error && error.message ? error.message : error);
}

function start(message) {
  const started = core.startRun(message.texts, message.source, message.exact, message.size, message.size,
    message.lineWidth);
  if (started.message !== undefined) {
    postMessage({ type: "refused", run: message.run, failure: started });
  } else {
    postMessage({ type: "started", run: message.run, omega: started.omega });
  }
}

// Pixel buffers the page has shown and handed back, to be filled again: a fresh buffer of a
// frame's size costs the browser more than the tracing of a light frame.
const spareBuffers = [];
const MaxSpareBuffers = 4;

function spare(message) {
  if (spareBuffers.length < MaxSpareBuffers) spareBuffers.push(message.buffer);
}

function frame(message) {
  const traced = core.frame(message.index, message.palette);
  if (traced.error !== undefined) {
    postMessage({ type: "frame", run: message.run, index: message.index, error: traced.error });
    return;
  }
  // A copy out of the core's memory, handed over without another copy.
  const source = core.framePixels();
  let pixels = spareBuffers.pop();
  if (pixels === undefined || pixels.byteLength !== source.byteLength) pixels = new ArrayBuffer(source.byteLength);
  new Uint8Array(pixels).set(source);
  postMessage({ type: "frame", run: message.run, index: message.index, time: traced.time,
    timeText: traced.timeText, lines: traced.lines, crossings: traced.crossings, colours: traced.colours,
    pixels }, [pixels]);
}

// The export's state between the page's answers: the file's parts so far.
let exported = null;

function exportStart(message) {
  const started = core.startExport(message.texts, message.source, message.exact, message.frames, message.gif,
    message.options);
  if (started.message !== undefined) {
    postMessage({ type: "export", failure: started });
    return;
  }
  exported = { gif: message.gif, parts: [] };
  exportNext();
}

// Makes the next frame: a GIF's goes to the page to have the rest of its picture laid over it, a
// CSV's is written at once.
function exportNext() {
  for (;;) {
    const frame = core.nextExportFrame();
    if (frame.error !== undefined) {
      postMessage({ type: "export", error: frame.error });
      return;
    }
    if (exported.gif) {
      const pixels = core.exportPixels().slice().buffer;
      postMessage({ type: "export-frame", time: frame.time, colours: frame.colours, pixels }, [pixels]);
      return;
    }
    if (!exportWrite(null)) return;
  }
}

// Writes the frame last made; false once the export has ended.
function exportWrite(rgba) {
  const written = core.writeExportFrame(rgba);
  if (written.error !== undefined) {
    postMessage({ type: "export", error: written.error });
    return false;
  }
  exported.parts.push(written.bytes.slice().buffer);
  postMessage({ type: "progress", done: exported.parts.length });
  if (!written.done) return true;
  postMessage({ type: "export", parts: exported.parts }, exported.parts);
  exported = null;
  return false;
}

function exportComposed(message) {
  if (exportWrite(new Uint8Array(message.rgba))) exportNext();
}

const handlers = { start, frame, spare, export: exportStart, "export-write": exportComposed };

self.onmessage = event => {
  const message = event.data;
  if (message.type === "init") {
    instantiate(message.module).then(
      instance => {
        core = instance;
        postMessage({ type: "ready" });
      },
      error => postMessage({ type: "failed", message: failureOf(error) }));
    return;
  }
  try {
    handlers[message.type](message);
  } catch (error) {
    postMessage({ type: "failed", message: failureOf(error), run: message.run, job: message.job });
  }
};
