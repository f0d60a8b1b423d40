// The frame pipeline: the tracing workers, each making every other frame of a run ahead of the
// one shown, in the palette in use, the frames put back in order, and each shown once on a
// display refresh while the run animates, or one at a time by a step while it is paused; when
// the picture changes size or the lines are to be traced another way (exact or not), the run
// goes on from the frame shown, traced anew. This file is
// the one writer of the run's state ("idle" | "running" | "paused") and of the frames shown so
// far, which it publishes on <body> (data-frame; data-tracers, the number of workers) and to
// its listener.
import * as dialogs from "./dialogs.js";
import { startWorker } from "./workers.js";

// Frames traced ahead of the one shown, per tracing worker: enough to hide a frame's jitter,
// few enough that Stop and Pausa see no backlog.
const FramesAhead = 2;
// Two tracing workers where the processor has two cores or more, each making every other
// frame, so that a slow processor still keeps up; one elsewhere.
const TracerCount = (navigator.hardwareConcurrency || 1) >= 2 ? 2 : 1;

let picture = null;
// The palette the frames are asked in, and whether the dipole's lines are traced exactly.
let palette = () => "classic";
let exactLines = () => false;
// Told of each change of state (state), of a run set up by a worker (its "started" message:
// omega, rMax, gridStep; and the run's source's settings) and of each frame shown (index,
// frame, stepped).
let listener = { state() {}, started() {}, shown() {} };
// The tracing workers, by slot; frame i is made by tracers[i % TracerCount]. Each is
// {slot, worker (null until its core is ready), ready (a promise of the worker, or of null
// when it could not start), requested (frames asked of it, not yet answered), runStarted (the
// number of the run it has set up)}. A slot's tracer is replaced whole, never changed back.
const tracers = [];

const run = {
  id: 0,            // the current run's number (a new one for each size); frames of others are dropped
  state: "idle",
  texts: null,      // the run's six texts
  source: null,     // its source's settings ({source, length, ...} as the source group gives them)
  frames: new Map(),  // index -> traced frame (or its error), not yet shown
  nextRequest: 0,   // the index of the next frame to ask for
  end: Infinity,    // the index of the first frame that failed: none is asked for after it
  shown: 0,         // frames shown so far, which is the index of the next one to show
  stepPending: false,
  redraw: null,     // the index of the frame shown, traced again at a new size, to show again
};
let animating = false;  // whether the display loop (animate) is scheduled

function setState(state) {
  run.state = state;
  if (state === "running" && !animating) {
    animating = true;
    requestAnimationFrame(animate);
  }
  listener.state(state);
}
function setFrameCount(count) {
  run.shown = count;
  document.body.dataset.frame = String(count);
}

// Starts the tracing workers, once: at the person's first gesture or the first run, not as the
// page opens, so that a first visit's thread is not busy compiling the core.
function warmUp() {
  if (tracers.length === 0) for (let slot = 0; slot < TracerCount; ++slot) startTracer(slot);
}

// Starts a run of the texts and the source's settings, which have passed the core's checks.
function start(texts, source) {
  if (run.state !== "idle") return;
  warmUp();
  picture.fit();
  picture.useRun(texts, source);
  run.texts = [...texts];
  run.source = { ...source };
  run.nextRequest = 0;
  run.stepPending = false;
  run.redraw = null;
  setFrameCount(0);
  setState("running");
  startTracing();
}

// Has each worker set the run up, under a new number, at the picture's size, its lines traced
// exactly or not as they are to be now.
function startTracing() {
  run.id += 1;
  run.frames = new Map();
  run.end = Infinity;
  const id = run.id;
  const message = { type: "start", run: id, texts: run.texts, source: run.source, exact: exactLines(),
    size: picture.size, lineWidth: picture.lineWidth };
  for (const tracer of tracers) {
    tracer.runStarted = 0;
    tracer.ready.then(w => {
      if (run.id !== id) return;
      if (w === null) stop();
      else w.postMessage(message);
    });
  }
}

// The picture has changed size, or the lines are to be traced another way: the frame shown is
// traced again and shown (also while paused), and the run goes on from there without a restart.
function traceAgain() {
  if (run.state === "idle") return;
  run.redraw = run.shown > 0 ? run.shown - 1 : null;
  run.nextRequest = run.redraw ?? run.shown;
  startTracing();
}

function stop() {
  if (run.state === "idle") return;
  run.id += 1;  // whatever the workers still send for the old run is dropped
  run.frames = new Map();
  // A frame still tracing (a heavy one takes seconds) would hold up the next run: its worker
  // is replaced by a fresh one instead.
  for (const tracer of [...tracers]) {
    if (tracer.requested > 0) startTracer(tracer.slot);
  }
  setState("idle");
}

function pause() {
  if (run.state === "running") setState("paused");
  else if (run.state === "paused") setState("running");
}

function step() {
  if (run.state !== "paused") return;
  if (!showNextFrame(true)) run.stepPending = true;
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
    tracer.worker.postMessage({ type: "frame", run: run.id, index, palette: palette() });
    run.nextRequest += 1;
  }
}

// Shows the next frame of the run (the one shown before, when it is traced again at a new
// size), or ends the run with its error; false when it has not come yet.
function showNextFrame(stepped) {
  const index = run.redraw ?? run.shown;
  const frame = run.frames.get(index);
  if (frame === undefined) return false;
  run.frames.delete(index);
  if (frame.error !== undefined) {
    stop();
    dialogs.showError(frame.error);
    return true;
  }
  // The picture keeps the frame's pixels to draw it again; those of the frame before go back
  // to be filled again.
  const done = picture.show(frame);
  const tracer = tracers[index % TracerCount];
  if (done && tracer.worker) tracer.worker.postMessage({ type: "spare", buffer: done }, [done]);
  if (run.redraw !== null) {
    run.redraw = null;
    requestFrames();
    return true;
  }
  setFrameCount(index + 1);
  listener.shown(index, frame, stepped);
  requestFrames();
  return true;
}

// One frame per display refresh at most, each shown once, while the run animates; the loop
// ends with it, so a page at rest asks the browser for no frames.
function animate() {
  if (run.state !== "running") {
    animating = false;
    return;
  }
  showNextFrame(false);
  requestAnimationFrame(animate);
}

function onWorkerMessage(tracer, m) {
  if (m.type === "failed") {
    workerFailed(tracer, m.message);
    return;
  }
  // A frame of an earlier run or size is answered all the same: its worker is free again.
  if (m.type === "frame") tracer.requested -= 1;
  if (m.run !== run.id) return;
  if (m.type === "refused") {
    stop();
    dialogs.showFailure(m.failure);
  } else if (m.type === "started") {
    tracer.runStarted = m.run;
    listener.started(m, run.source);
    requestFrames();
  } else if (m.type === "frame") {
    run.frames.set(m.index, m);
    // The run ends at its first failed frame, once the frames before it are shown.
    if (m.error !== undefined) run.end = Math.min(run.end, m.index);
    if (run.state === "paused" && m.index === run.redraw) showNextFrame(false);
    if (run.stepPending && run.state === "paused" && showNextFrame(true)) run.stepPending = false;
    requestFrames();
  }
}

// A worker's core fails to load or the worker dies: the run ends, the message is shown, and a
// new worker takes its slot so that the next Procedi works.
function workerFailed(tracer, reason) {
  startTracer(tracer.slot);
  stop();
  dialogs.showStopped(dialogs.stopped.worker(), reason);
}

// Starts a tracing worker in `slot`, ending the one there.
function startTracer(slot) {
  const old = tracers[slot];
  if (old && old.worker) old.worker.terminate();
  const tracer = { slot, worker: null, ready: null, requested: 0, runStarted: 0 };
  tracers[slot] = tracer;
  // Messages of a worker whose slot has been taken over are not listened to.
  const current = () => tracers[slot] === tracer;
  tracer.ready = startWorker().then(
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
      if (current()) dialogs.showStopped(dialogs.stopped.worker(), error.message);
      return null;
    });
}

// `theListener`: {state, started, shown} as above. A run needs the picture (usePicture)
// first; the workers start with warmUp or the first run.
function begin(theListener) {
  listener = theListener;
  setState("idle");
  setFrameCount(0);
  document.body.dataset.tracers = String(TracerCount);
}

// `thePalette()`: the palette the frames are asked in; `theExactLines()`: whether the dipole's
// lines are traced exactly.
function usePicture(thePicture, thePalette, theExactLines) {
  picture = thePicture;
  palette = thePalette;
  exactLines = theExactLines;
}

const state = () => run.state;

export { begin, warmUp, start, stop, pause, step, traceAgain, usePicture, state };
