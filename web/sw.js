// The site's service worker: it keeps every file of one version of the site
// in a cache of its own, so that after one visit the game starts with no
// network at all. The build stamps the version and the file list in.
//
// A new version installs beside the running one (all its files fetched anew,
// or none kept) and waits; the page hands it the site at its next start,
// before the game has begun, and starts again from it. A page is always
// served by one version, never a mix of two.
"use strict";

const kVersion = "@VERSION@";
const kFiles = @FILES@;
const kPrefix = "mazewinder-";
const kCache = kPrefix + kVersion;

self.addEventListener("install", (event) => {
  event.waitUntil(
    caches.open(kCache).then((cache) =>
      // Past the browser's HTTP cache, which may still hold the old files.
      cache.addAll(kFiles.map((f) => new Request(f, { cache: "reload" }))),
    ),
  );
});

self.addEventListener("activate", (event) => {
  // No page of an older version is left by now: their caches go.
  event.waitUntil(
    caches
      .keys()
      .then((names) =>
        Promise.all(names.filter((n) => n.startsWith(kPrefix) && n !== kCache).map((n) => caches.delete(n))),
      ),
  );
});

self.addEventListener("message", (event) => {
  if (event.data === "take over") self.skipWaiting();
});

// The page of the site: its folder or index.html, whatever the parameters.
function isPage(url) {
  const scope = new URL(self.registration.scope);
  return url.pathname === scope.pathname || url.pathname === scope.pathname + "index.html";
}

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET") return;
  const url = new URL(request.url);
  if (url.origin !== self.location.origin) return;
  event.respondWith(
    caches.open(kCache).then(async (cache) => {
      const kept = isPage(url)
        ? await cache.match("index.html")
        : await cache.match(request, { ignoreSearch: true });
      return kept || fetch(request);
    }),
  );
});
