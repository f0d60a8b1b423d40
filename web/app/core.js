// The core's WebAssembly, compiled once for the page and handed to its workers: fetched as
// vortelin-core.wasm and compiled while it streams in, or, in the one-file page opened from disk,
// decoded from the base64 the file carries in <script type="application/octet-stream"
// id="core-wasm">. The compiling starts when the module is first asked for (the page's own
// instance or a worker), not as the page opens: a first visit's thread stays free for the
// page. The workers import this module too, for `instantiate`.
import VortelinCore from "../vortelin-core.js";

function compile() {
  const carried = document.getElementById("core-wasm");
  if (carried) {
    const text = atob(carried.textContent.trim());
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
    return WebAssembly.compile(bytes);
  }
  return WebAssembly.compileStreaming(fetch(new URL("vortelin-core.wasm", document.baseURI)));
}

// Made on the page (a worker, which has no document, is handed the compiled module).
let compiled = null;
// The compiled module, for the workers.
export function compiledModule() {
  if (compiled === null) {
    compiled = compile();
    // Caught here too, so a failure is reported once, by whoever waits for the core.
    compiled.catch(() => {});
  }
  return compiled;
}
let pageInstance = null;

// A core instance of the compiled module. Rejects when the module cannot be instantiated (the
// loader itself would wait for ever).
export function instantiate(module) {
  return new Promise((resolve, reject) => {
    VortelinCore({
      instantiateWasm(imports, receive) {
        WebAssembly.instantiate(module, imports).then(made => receive(made, module), reject);
        return {};
      },
    }).then(resolve, reject);
  });
}

// The page's instance, made once.
export function instance() {
  pageInstance ??= compiledModule().then(instantiate);
  return pageInstance;
}
