// The service worker that keeps the page working offline (sw.js); only a page served over http(s)
// can have one, so the one-file page opened from disk leaves this module out.

if ("serviceWorker" in navigator && location.protocol.startsWith("http")) {
  addEventListener("load", () => navigator.serviceWorker.register("sw.js"));
}
