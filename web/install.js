// Served from a web host, the page keeps its files in the browser (service_worker.js), so that a
// phone which installed it to its home screen opens it with no network. From disk (file://) a
// browser has no service workers, and the page needs none: nothing is tried there.
"use strict";

if ("serviceWorker" in navigator && (location.protocol === "https:" || location.protocol === "http:")) {
    navigator.serviceWorker.register("service_worker.js").catch(() => {
        // Refused (a private window, a browser setting): the page works as before, online.
    });
}
