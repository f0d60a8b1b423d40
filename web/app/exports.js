// What leaves the page as a file: downloads through an <a download> click, and the CSV of one
// period traced by a Web Worker of its own, so that the animation goes on meanwhile. The file's
// name and the export's progress are the page's; the bytes are the core's.
"use strict";

(function (Vortelin) {
  function download(blob, name) {
    const url = URL.createObjectURL(blob);
    const link = document.createElement("a");
    link.href = url;
    link.download = name;
    link.hidden = true;
    document.body.append(link);
    link.click();
    link.remove();
    // The download has taken the bytes once the click's task is over.
    setTimeout(() => URL.revokeObjectURL(url), 0);
  }

  // A worker's script: inlined beside the page (one file opened from disk) or app/worker.js.
  function workerUrl() {
    const inline = document.getElementById("worker-source");
    if (inline) return URL.createObjectURL(new Blob([inline.textContent], { type: "text/javascript" }));
    return new URL("app/worker.js", document.baseURI).href;
  }

  // The core's script for a worker: the page's own <script id="core-script">, inline or not.
  function coreUrl() {
    const script = document.getElementById("core-script");
    if (script && !script.src) {
      return URL.createObjectURL(new Blob([script.textContent], { type: "text/javascript" }));
    }
    return new URL(script ? script.getAttribute("src") : "vortelin-core.js", document.baseURI).href;
  }

  // A worker whose core is ready: resolves with it, or rejects with the reason it failed.
  function startWorker() {
    return new Promise((resolve, reject) => {
      const worker = new Worker(workerUrl());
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
      worker.postMessage({ type: "init", coreUrl: coreUrl() });
    });
  }

  // The CSV of `frames` frames for the texts: resolves with its blob, or with {failure} (a
  // failed check) or {error} (a float error); rejects when the worker itself fails.
  async function csvOfPeriod(texts, frames, onProgress) {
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
          else if (m.type === "csv") {
            if (m.parts) resolve(new Blob(m.parts, { type: "text/csv" }));
            else resolve(m.failure ? { failure: m.failure } : { error: m.error });
          }
        };
        worker.postMessage({ type: "csv", job: 1, texts, frames });
      });
    } finally {
      worker.terminate();
    }
  }

  Vortelin.exports = { download, startWorker, csvOfPeriod };
})(self.Vortelin = self.Vortelin || {});
