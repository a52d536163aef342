// The service worker that lets the page work offline: every file of the page
// is stored at the first visit; afterwards each request goes to the network
// first (so an updated page arrives at once) and falls back to the stored
// copy when there is no network.
"use strict";

const CACHE = "lingls-page";
const FILES = [
  "./",
  "index.html",
  "style.css",
  "app.js",
  "worker.js",
  "lingls.js",
  "lingls.wasm",
  "about.svg",
  "error.svg",
  "warning.svg",
  "icon.svg",
  "icon256.png",
  "manifest.webmanifest",
];

self.addEventListener("install", (event) => {
  event.waitUntil(
    caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()),
  );
});

self.addEventListener("activate", (event) => {
  event.waitUntil(self.clients.claim());
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    fetch(request)
      .then((response) => {
        if (response.ok) {
          const copy = response.clone();
          caches.open(CACHE).then((cache) => cache.put(request, copy));
        }
        return response;
      })
      .catch(async () => {
        const cache = await caches.open(CACHE);
        const stored = await cache.match(request, { ignoreSearch: true });
        if (stored) return stored;
        if (request.mode === "navigate") {
          const page = await cache.match("index.html");
          if (page) return page;
        }
        return Response.error();
      }),
  );
});
