// The page's Web Workers (app/worker.js): starting one with the core's compiled module, and the
// GIF or CSV of one period traced by a worker of its own, so that the animation goes on
// meanwhile. The export's progress is the page's; the bytes are the core's.
import { compiledModule } from "./core.js";

// The worker: its module file, which imports the core's; or, when the page is one file opened
// from disk (the worker's module carried as text with all it imports bundled in), a Blob of that
// text, since such a worker may load nothing more. Chromium refuses a module worker from a Blob
// to a page opened from disk, so that one runs as a classic script, which the bundle is: it has
// no import or export left.
let blobUrl = null;
function workerScript() {
  const carried = document.getElementById("worker-source");
  if (carried) {
    blobUrl ??= URL.createObjectURL(new Blob([carried.textContent], { type: "text/javascript" }));
    return { url: blobUrl, type: "classic" };
  }
  return { url: new URL("app/worker.js", document.baseURI).href, type: "module" };
}

// A worker whose core is ready: resolves with it, or rejects with the reason it failed.
async function startWorker() {
  const module = await compiledModule();
  return new Promise((resolve, reject) => {
    const script = workerScript();
    const worker = new Worker(script.url, { type: script.type });
    const fail = reason => {
      worker.terminate();
      reject(new Error(reason));
    };
    worker.onerror = event => {
      event.preventDefault();
      fail(event.message || "worker");
    };
    worker.onmessage = event => {
      if (event.data.type === "ready") resolve(worker);
      else if (event.data.type === "failed") fail(event.data.message);
    };
    worker.postMessage({ type: "init", module });
  });
}

// The GIF or CSV of `frames` frames of the `traced` run ({texts, source, exact}: the six texts,
// the source's settings and whether the dipole's lines are traced exactly), traced by a worker
// of its own in the picture's `options` ({palette, show, probes}): resolves with the file's blob, or with
// {failure} (a failed check) or {error} (a float error); rejects when the worker itself
// fails. A GIF frame goes through `compose`, which lays the rest of the picture over it
// ({pixels, colours, time}) and returns the picture's RGBA bytes.
async function exportRun(traced, frames, gif, options, compose, onProgress) {
  const worker = await startWorker();
  try {
    return await new Promise((resolve, reject) => {
      worker.onerror = event => {
        event.preventDefault();
        reject(new Error(event.message || "worker"));
      };
      worker.onmessage = event => {
        const m = event.data;
        if (m.type === "progress") onProgress(m.done);
        else if (m.type === "failed") reject(new Error(m.message));
        else if (m.type === "export-frame") {
          const rgba = compose(m);
          worker.postMessage({ type: "export-write", rgba }, [rgba]);
        } else if (m.type === "export") {
          if (m.parts) resolve(new Blob(m.parts, { type: gif ? "image/gif" : "text/csv" }));
          else resolve(m.failure ? { failure: m.failure } : { error: m.error });
        }
      };
      worker.postMessage({ type: "export", ...traced, frames, gif, options });
    });
  } finally {
    worker.terminate();
  }
}

export { startWorker, exportRun };
