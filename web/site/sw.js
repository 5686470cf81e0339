// Keeps a copy of everything the game fetched, so that what was played once plays again
// offline. The page and the game's code are asked of the network first (an update arrives
// at the next visit), pictures and sounds of the cache first (they never change under a name
// within one version of the site).
"use strict";

// scripts/web.sh names the cache after the site's contents: a new version starts afresh.
const CACHE = "fiftyrooms-@SITE_VERSION@";
const NETWORK_FIRST = /(\/|\.html|\.js|\.wasm|\.json|\.webmanifest|\.css)$/;

self.addEventListener("install", (e) => e.waitUntil(self.skipWaiting()));
self.addEventListener("activate", (e) => e.waitUntil((async () => {
  for (const name of await caches.keys()) if (name !== CACHE) await caches.delete(name);
  await self.clients.claim();
})()));

// A copy that cannot be kept (the browser's storage is full) leaves the game online only.
async function keep(cache, request, response) {
  if (!response.ok) return;
  try {
    await cache.put(request, response.clone());
  } catch (err) { /* served all the same */ }
}

async function networkFirst(request) {
  const cache = await caches.open(CACHE);
  try {
    const response = await fetch(request);
    await keep(cache, request, response);
    return response;
  } catch (err) {
    const kept = await cache.match(request, { ignoreSearch: true });
    if (kept) return kept;
    throw err;
  }
}

async function cacheFirst(request) {
  const cache = await caches.open(CACHE);
  const kept = await cache.match(request);
  if (kept) return kept;
  const response = await fetch(request);
  await keep(cache, request, response);
  return response;
}

self.addEventListener("fetch", (e) => {
  const url = new URL(e.request.url);
  if (e.request.method !== "GET" || url.origin !== self.location.origin) return;
  e.respondWith(NETWORK_FIRST.test(url.pathname) ? networkFirst(e.request) : cacheFirst(e.request));
});

// "cache-all" from the page: every file named in the message, fetched into the cache (the
// whole game once installed, or what a first visit fetched before this worker took charge).
self.addEventListener("message", (e) => {
  if (!e.data || e.data.type !== "cache-all") return;
  e.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    for (const url of e.data.urls) {
      if (!(await cache.match(url))) {
        try { await cache.add(url); } catch (err) { /* offline: the next visit goes on */ }
      }
    }
  })());
});
