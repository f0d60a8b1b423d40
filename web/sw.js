// The page's service worker. It keeps every asset of one build in a cache named after that
// build's content hash and answers from it, so after one visit the page loads with no network;
// a build with another hash installs beside it, takes over at once, and deletes the older caches.
// web/tools/assemble.mjs stamps the line below with the build's hash and its list of assets.
const BUILD = { version: "unbuilt", assets: [] };
const CACHE = `vortelin-${BUILD.version}`;

self.addEventListener("install", (event) => {
  // "reload" skips the browser's HTTP cache, so the cache holds this build's bytes and no older.
  const requests = BUILD.assets.map((asset) => new Request(asset, { cache: "reload" }));
  event.waitUntil(
    caches.open(CACHE).then((cache) => cache.addAll(requests)).then(() => self.skipWaiting()),
  );
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) =>
        Promise.all(
          names
            .filter((name) => name.startsWith("vortelin-") && name !== CACHE)
            .map((name) => caches.delete(name)),
        ),
      )
      .then(() => self.clients.claim()),
  );
});

self.addEventListener("fetch", (event) => {
  const { request } = event;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    caches
      .open(CACHE)
      .then((cache) => cache.match(request, { ignoreSearch: true }))
      .then((cached) => cached ?? fetch(request)),
  );
});
