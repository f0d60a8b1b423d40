// What leaves the page as a file: downloads through an <a download> click, and the GIF or CSV
// of one period traced by a Web Worker of its own, so that the animation goes on meanwhile. The file's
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

  // A worker's script and the core's: from their files, or, when the page is one file opened
  // from disk (the worker's source inlined beside it), one Blob holding both, since such a
  // worker may load nothing more.
  function workerSources() {
    const inline = document.getElementById("worker-source");
    const core = document.getElementById("core-script");
    if (inline && core && !core.src) {
      const source = new Blob([core.textContent, "\n", inline.textContent], { type: "text/javascript" });
      return { worker: URL.createObjectURL(source), core: null };
    }
    return {
      worker: new URL("app/worker.js", document.baseURI).href,
      core: new URL(core ? core.getAttribute("src") : "vortelin-core.js", document.baseURI).href,
    };
  }

  // A worker whose core is ready: resolves with it, or rejects with the reason it failed.
  function startWorker() {
    return new Promise((resolve, reject) => {
      const sources = workerSources();
      const worker = new Worker(sources.worker);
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
      worker.postMessage({ type: "init", coreUrl: sources.core });
    });
  }

  // The GIF or CSV of `frames` frames for the texts, traced by a worker of its own: resolves
  // with the file's blob, or with {failure} (a failed check) or {error} (a float error); rejects
  // when the worker itself fails. A GIF frame's pixels go through `compose`, which lays the
  // grid and stamp over them ({pixels, stamp, rMax, gridStep}) and returns the picture's RGBA
  // bytes.
  async function exportRun(texts, frames, gif, compose, onProgress) {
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
        worker.postMessage({ type: "export", texts, frames, gif });
      });
    } finally {
      worker.terminate();
    }
  }

  Vortelin.exports = { download, startWorker, exportRun };
})(self.Vortelin = self.Vortelin || {});
