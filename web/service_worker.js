// The page's files kept in the browser, so that the page installed from a web host opens with no
// network. The build writes the version and the file list in (web/page_version.cmake): a new build
// is a new worker, which fetches its files anew into a cache of its own and drops the old one.
"use strict";

const version = "@PAGE_VERSION@";
const files = [@PAGE_FILES@];
const cacheName = "zentravik-" + version;

self.addEventListener("install", (event) => {
    // Past the browser's HTTP cache, which may still hold the previous build's files.
    event.waitUntil(caches.open(cacheName)
                        .then((cache) => cache.addAll(files.map((f) => new Request(f, {cache: "reload"}))))
                        .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
    event.waitUntil(caches.keys()
                        .then((names) => Promise.all(names.filter((n) => n.startsWith("zentravik-") && n !== cacheName)
                                                         .map((n) => caches.delete(n))))
                        .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
    const request = event.request;
    if (request.method !== "GET") {
        return;
    }
    // A problem's link differs from the page only in its fragment, which is not sent; the folder
    // itself is its index.html.
    event.respondWith(caches.open(cacheName).then(async (cache) => {
        const hit = await cache.match(request, {ignoreSearch: true}) ||
                    (request.mode === "navigate" ? await cache.match("index.html") : undefined);
        return hit || fetch(request);
    }));
});
