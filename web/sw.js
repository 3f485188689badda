// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Keeps the page working offline once it has been loaded: its files come from the cache,
// refreshed from the server whenever it answers. The list is written in at build time.
const kCache = 'chemeng-calc-@VERSION@';
const kFiles = [/* @FILES@ */];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(kFiles)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
      caches.keys()
          .then((names) => Promise.all(names.filter((name) => name !== kCache).map((name) => caches.delete(name))))
          .then(() => self.clients.claim()),
  );
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(
      fetch(event.request)
          .then((response) => {
            if (response.ok) {
              const copy = response.clone();
              caches.open(kCache).then((cache) => cache.put(event.request, copy));
            }
            return response;
          })
          .catch(() => caches.match(event.request, {ignoreSearch: true}).then((cached) => cached ?? Response.error())),
  );
});
