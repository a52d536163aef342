// The service worker that lets the page work offline and makes a new build
// arrive whole.  Every asset's name carries a hash of its content, so an
// asset once stored never changes: it is served from the store.  The page
// itself, its manifest and icons keep their names; they always come from the
// network, past the browser's HTTP cache (which would hand out a stale page
// for a server that sends no Cache-Control), and from the store only when
// there is no network.  Each build has a store of its own; the old ones go
// when the new worker takes over.
"use strict";

const CACHE = "lingls-@version@";
const ASSETS = [
  @assets@
];
const PAGE_FILES = ["./", "index.html", "manifest.webmanifest", "icon.svg", "icon256.png", "icon-maskable-512.png"];

const fresh = (url) => new Request(url, { cache: "reload" });

self.addEventListener("install", (event) => {
  event.waitUntil(
    caches
      .open(CACHE)
      .then((cache) => cache.addAll([...PAGE_FILES, ...ASSETS].map(fresh)))
      .then(() => self.skipWaiting()),
  );
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) => Promise.all(names.filter((name) => name !== CACHE).map((name) => caches.delete(name))))
      .then(() => self.clients.claim()),
  );
});

function isAsset(url) {
  const name = url.pathname.slice(url.pathname.lastIndexOf("/") + 1);
  return ASSETS.includes(name);
}

async function fromStore(request) {
  const cache = await caches.open(CACHE);
  const stored = await cache.match(request, { ignoreSearch: true });
  if (stored) return stored;
  if (request.mode === "navigate") {
    const page = await cache.match("index.html");
    if (page) return page;
  }
  return null;
}

async function asset(request) {
  const stored = await fromStore(request);
  if (stored) return stored;
  const response = await fetch(request);
  if (response.ok) {
    const copy = response.clone();
    caches.open(CACHE).then((cache) => cache.put(request, copy));
  }
  return response;
}

async function pageFile(request) {
  try {
    const response = await fetch(fresh(request.url));
    if (response.ok) {
      const copy = response.clone();
      caches.open(CACHE).then((cache) => cache.put(request.mode === "navigate" ? "index.html" : request, copy));
    }
    return response;
  } catch (error) {
    const stored = await fromStore(request);
    if (stored) return stored;
    throw error;
  }
}

self.addEventListener("fetch", (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== "GET" || url.origin !== self.location.origin) return;
  event.respondWith(isAsset(url) ? asset(request) : pageFile(request));
});
