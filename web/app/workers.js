// The page's Web Workers (app/worker.js): starting one with the core's compiled module, and the
// GIF or CSV of one period traced by a worker of its own, so that the animation goes on
// meanwhile. The export's progress is the page's; the bytes are the core's.
"use strict";

(function (Vortelin) {
  // The worker's script: its file, which loads the core's scripts; or, when the page is one file
  // opened from disk (the core's scripts inlined, the worker's carried as text), one Blob holding
  // them all, since such a worker may load nothing more.
  let blobUrl = null;
  function workerSource() {
    const carried = ["core-script", "core-loader", "worker-source"].map(id => document.getElementById(id));
    if (carried.every(element => element && !element.src)) {
      blobUrl ??= URL.createObjectURL(new Blob(carried.flatMap(element => [element.textContent, "\n"]),
        { type: "text/javascript" }));
      return { url: blobUrl, scripts: [] };
    }
    const url = name => new URL(name, document.baseURI).href;
    return { url: url("app/worker.js"), scripts: [url("vortelin-core.js"), url("app/core.js")] };
  }

  // A worker whose core is ready: resolves with it, or rejects with the reason it failed.
  async function startWorker() {
    const module = await Vortelin.core.module();
    return new Promise((resolve, reject) => {
      const source = workerSource();
      const worker = new Worker(source.url);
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
      worker.postMessage({ type: "init", scripts: source.scripts, module });
    });
  }

  // The GIF or CSV of `frames` frames for the texts, traced by a worker of its own in the
  // picture's `options` ({palette, show, probes}): resolves with the file's blob, or with
  // {failure} (a failed check) or {error} (a float error); rejects when the worker itself
  // fails. A GIF frame goes through `compose`, which lays the rest of the picture over it
  // ({pixels, colours, time}) and returns the picture's RGBA bytes.
  async function exportRun(texts, frames, gif, options, compose, onProgress) {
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
        worker.postMessage({ type: "export", texts, frames, gif, options });
      });
    } finally {
      worker.terminate();
    }
  }

  Vortelin.workers = { startWorker, exportRun };
})(self.Vortelin = self.Vortelin || {});
