// Keeps every file of the page, so that it loads and works offline once it has been loaded.
// The build writes in the page's version and its files.
const kCache = 'kavo-__KAVO_VERSION__';
const kFiles = __KAVO_FILES__;

self.addEventListener('install', (event) => {
  event.waitUntil(
    caches
      .open(kCache)
      .then((cache) => cache.addAll(kFiles))
      .then(() => self.skipWaiting()),
  );
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((keys) =>
        Promise.all(keys.filter((key) => key !== kCache).map((key) => caches.delete(key))),
      )
      .then(() => self.clients.claim()),
  );
});

// The network first, so that a new version is seen at once; the kept copy when it fails. The
// page asks for its scripts, style sheet and wasm with an Origin header that the worker's own
// requests did not have: a server's "Vary: Origin" must not hide the kept copy from them.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET' || new URL(event.request.url).origin !== location.origin) {
    return;
  }
  event.respondWith(
    fetch(event.request)
      .then((response) => {
        if (response.ok) {
          const copy = response.clone();
          caches.open(kCache).then((cache) => cache.put(event.request, copy));
        }
        return response;
      })
      .catch(() => caches.match(event.request, { ignoreSearch: true, ignoreVary: true })),
  );
});
