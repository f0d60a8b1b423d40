// The Web Worker that traces: it owns one instance of the core and answers the page's messages
// one at a time, so typing and buttons never wait for a frame.
//   {type: "init", coreUrl}                 -> {type: "ready"} | {type: "failed", message}
//     (coreUrl null: the core's script came in one Blob with this one)
//   {type: "start", run, texts, size}       -> {type: "started", run, rMax, gridStep}
//                                            | {type: "refused", run, failure}
//   {type: "frame", run}                    -> {type: "frame", run, stamp, pixels} | {..., error}
//   {type: "csv", job, texts, frames}       -> {type: "csv", job, parts} | {..., failure | error}
// A frame for a run the page has since stopped is still answered; the page drops it.
"use strict";

let core = null;

function failureOf(error) {
  return String(error && error.message ? error.message : error);
}

function start(message) {
  const started = core.startRun(message.texts, message.size, message.size);
  if (started.message !== undefined) {
    postMessage({ type: "refused", run: message.run, failure: started });
  } else {
    postMessage({ type: "started", run: message.run, rMax: started.rMax,
      gridStep: started.gridStep });
  }
}

function frame(message) {
  const traced = core.traceNextFrame();
  if (traced.error !== undefined) {
    postMessage({ type: "frame", run: message.run, error: traced.error });
    return;
  }
  // A copy out of the core's memory, handed over without another copy.
  const pixels = core.framePixels().slice().buffer;
  postMessage({ type: "frame", run: message.run, stamp: traced.stamp, pixels }, [pixels]);
}

function csv(message) {
  const started = core.startCsv(message.texts, message.frames);
  if (started.message !== undefined) {
    postMessage({ type: "csv", job: message.job, failure: started });
    return;
  }
  const parts = [];
  for (;;) {
    const next = core.nextCsvFrame();
    if (next.error !== undefined) {
      postMessage({ type: "csv", job: message.job, error: next.error });
      return;
    }
    parts.push(next.bytes.slice().buffer);
    postMessage({ type: "progress", job: message.job, done: parts.length });
    if (next.done) break;
  }
  postMessage({ type: "csv", job: message.job, parts }, parts);
}

const handlers = { start, frame, csv };

self.onmessage = event => {
  const message = event.data;
  if (message.type === "init") {
    try {
      if (message.coreUrl) importScripts(message.coreUrl);
      VortelinCore().then(
        instance => {
          core = instance;
          postMessage({ type: "ready" });
        },
        error => postMessage({ type: "failed", message: failureOf(error) }));
    } catch (error) {
      postMessage({ type: "failed", message: failureOf(error) });
    }
    return;
  }
  try {
    handlers[message.type](message);
  } catch (error) {
    postMessage({ type: "failed", message: failureOf(error), run: message.run, job: message.job });
  }
};
