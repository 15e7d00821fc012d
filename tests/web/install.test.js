// The page served from a web host, as a phone installs it: the manifest is linked and valid, the
// service worker keeps the folder, and after the network is gone a reload still opens the page
// and «Перебрать» still answers as the desktop does; a new build's worker replaces the old one's
// files. From disk (file://), neither is tried and nothing fails.
"use strict";

const {test, before, after} = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const http = require("node:http");
const os = require("node:os");
const path = require("node:path");
const {boxIds, launch, openPage, typeInto, Desktop} = require("./support.js");

const types = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".svg": "image/svg+xml",
    ".png": "image/png",
    ".webmanifest": "application/manifest+json",
};

// A plain static host for a folder, recording what it is asked for.
function serve(folder) {
    const asked = [];
    const server = http.createServer((req, res) => {
        const name = decodeURIComponent(new URL(req.url, "http://host").pathname).replace(/^\/+/, "") ||
                     "index.html";
        asked.push(name);
        const file = path.join(folder, name);
        if (!file.startsWith(folder) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
            res.writeHead(404).end();
            return;
        }
        res.writeHead(200, {"Content-Type": types[path.extname(file)] || "application/octet-stream"});
        res.end(fs.readFileSync(file));
    });
    return new Promise((resolve) => {
        server.listen(0, "127.0.0.1", () => {
            resolve({url: `http://127.0.0.1:${server.address().port}/`, asked, close: () => server.close()});
        });
    });
}

let browser;
let desktop;
let folder; // a copy of the built page, which the update test changes
let host;
before(async () => {
    browser = await launch();
    desktop = new Desktop();
    folder = fs.mkdtempSync(path.join(os.tmpdir(), "zv-host-"));
    fs.cpSync(path.dirname(path.resolve(process.env.ZENTRAVIK_PAGE)), folder, {recursive: true});
    host = await serve(folder);
});
after(async () => {
    host.close();
    desktop.close();
    await browser.close();
    fs.rmSync(folder, {recursive: true, force: true});
});

async function openServed(context, url = host.url) {
    const page = await context.newPage();
    page.errors = [];
    page.on("pageerror", (e) => page.errors.push(e.message));
    await page.goto(url);
    await page.waitForSelector("html[data-ready='1']", {timeout: 20000});
    return page;
}

// Waits until the page is controlled by an active worker.
async function controlled(page) {
    await page.evaluate(async () => {
        await navigator.serviceWorker.ready;
        if (!navigator.serviceWorker.controller) {
            await new Promise((resolve) => navigator.serviceWorker.addEventListener("controllerchange", resolve));
        }
    });
}

const problem = ["3", "2", "12", "1", "-1", "2", "2", "3", "-3", "6", "-4", "7"];

test("the manifest is linked and valid, with the program's name and icons that load", async () => {
    const context = await browser.newContext();
    const page = await openServed(context);
    const cdp = await context.newCDPSession(page);
    const manifest = await cdp.send("Page.getAppManifest");
    assert.equal(manifest.url, host.url + "manifest.webmanifest");
    assert.deepEqual(manifest.errors, [], "the browser's reading of the manifest");
    const data = JSON.parse(manifest.data);
    const title = await page.evaluate(() => window.zentravik.module.application().title);
    assert.equal(data.name, title);
    assert.equal(data.lang, "ru");
    // Relative, so that the folder works from any place on any host.
    for (const key of ["start_url", "scope"]) {
        assert.ok(!/^[a-z]+:|^\//.test(data[key]), `${key} ${data[key]} is relative`);
    }
    assert.equal(new URL(data.start_url, manifest.url).href, host.url + "index.html");
    // Each icon loads as an image of the size it claims; a phone's home screen wants 192 and 512.
    const sizes = [];
    for (const icon of data.icons) {
        const got = await page.evaluate((src) => new Promise((resolve) => {
            const image = new Image();
            image.onload = () => resolve({ok: true, width: image.naturalWidth, height: image.naturalHeight});
            image.onerror = () => resolve({ok: false});
            image.src = new URL(src, document.querySelector("link[rel=manifest]").href).href;
        }), icon.src);
        assert.ok(got.ok, icon.src);
        if (icon.sizes !== "any") {
            assert.equal(`${got.width}x${got.height}`, icon.sizes, icon.src);
            sizes.push(icon.sizes);
        }
    }
    assert.ok(sizes.includes("192x192") && sizes.includes("512x512"), sizes.join(" "));
    await controlled(page);
    const {installabilityErrors} = await cdp.send("Page.getInstallabilityErrors");
    assert.deepEqual(installabilityErrors.map((e) => e.errorId).filter((id) => id !== "in-incognito"), []);
    assert.deepEqual(page.errors, []);
    await context.close();
});

test("offline after the first visit, a reload opens the page and «Перебрать» answers as the desktop does",
     async () => {
    const context = await browser.newContext();
    const page = await openServed(context);
    await controlled(page);
    await context.setOffline(true);
    const before = host.asked.length;
    await page.reload();
    await page.waitForSelector("html[data-ready='1']", {timeout: 20000});
    for (let i = 0; i < boxIds.length; ++i) {
        await typeInto(page, boxIds[i], problem[i]);
    }
    await page.click("#start");
    const want = await desktop.problem(problem);
    const got = await page.evaluate(() => ({
        report: window.zentravik.module.report(),
        answer: document.getElementById("txt_answ").value,
    }));
    assert.equal(got.report, want.report);
    assert.equal(got.answer, want.answer.replace(/\r\n/g, "\n"));
    assert.equal(host.asked.length, before, `asked offline: ${host.asked.slice(before).join(" ")}`);
    // A problem's link, with its fragment, and the folder itself open from the cache too.
    const link = await openServed(context, host.url + "#x");
    const bare = await openServed(context, host.url);
    assert.deepEqual([...page.errors, ...link.errors, ...bare.errors], []);
    await context.close();
});

test("a new build's worker replaces the files kept by the old one", async () => {
    const context = await browser.newContext();
    const page = await openServed(context);
    await controlled(page);
    const oldCaches = await page.evaluate(() => caches.keys());
    assert.equal(oldCaches.length, 1, oldCaches.join(" "));
    // A rebuilt style sheet, and the worker the build writes for it.
    const sheet = path.join(folder, "page.css");
    const worker = path.join(folder, "service_worker.js");
    const original = {sheet: fs.readFileSync(sheet), worker: fs.readFileSync(worker, "utf8")};
    try {
        fs.appendFileSync(sheet, "\n/* rebuilt */\n");
        const version = /const version = "([0-9a-f]+)"/.exec(original.worker)[1];
        fs.writeFileSync(worker, original.worker.replace(version, "0".repeat(version.length)));
        // Until the new worker has activated: it takes over the page as it starts to, before
        // it has dropped the old files.
        await page.evaluate(async () => {
            const registration = await navigator.serviceWorker.getRegistration();
            await registration.update();
            const worker = registration.installing || registration.waiting || registration.active;
            if (worker.state !== "activated") {
                await new Promise((resolve) => worker.addEventListener("statechange", () => {
                    if (worker.state === "activated") {
                        resolve();
                    }
                }));
            }
        });
        const newCaches = await page.evaluate(() => caches.keys());
        assert.equal(newCaches.length, 1, newCaches.join(" "));
        assert.notEqual(newCaches[0], oldCaches[0]);
        const text = await page.evaluate(async (name) =>
            (await (await caches.open(name)).match("page.css")).text(), newCaches[0]);
        assert.ok(text.endsWith("/* rebuilt */\n"), "the new build's style sheet is kept");
        await context.setOffline(true);
        await page.reload();
        await page.waitForSelector("html[data-ready='1']", {timeout: 20000});
    } finally {
        fs.writeFileSync(sheet, original.sheet);
        fs.writeFileSync(worker, original.worker);
    }
    await context.close();
});

test("from disk, the page asks for no worker nor manifest and reports no error", async () => {
    const page = await openPage(browser);
    const messages = [];
    page.on("console", (m) => messages.push(m.type() + ": " + m.text()));
    await page.reload();
    await page.waitForSelector("html[data-ready='1']");
    // Closing the context lets the browser finish whatever it would still ask for.
    await page.context().close();
    assert.deepEqual(page.requests.filter((url) => /service_worker|manifest/.test(url)), []);
    assert.deepEqual(messages.filter((m) => m.startsWith("error")), []);
    assert.deepEqual(page.errors, []);
});
