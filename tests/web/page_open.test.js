// The views the first paint does not show are built after it: an input that comes before the
// page is idle must still find each of them, its menu item worded and its keys answered.
"use strict";

const {test, before, after} = require("node:test");
const assert = require("node:assert/strict");
const path = require("node:path");
const {pathToFileURL} = require("node:url");
const {launch} = require("./support.js");

let browser;
before(async () => {
    browser = await launch();
});
after(async () => {
    await browser.close();
});

// The page as a busy browser leaves it: ready for input, never idle.
async function openNeverIdle() {
    const context = await browser.newContext({viewport: {width: 1280, height: 900}});
    await context.addInitScript(() => {
        window.requestIdleCallback = () => 0;
    });
    const page = await context.newPage();
    page.errors = [];
    page.on("pageerror", (e) => page.errors.push(e.message));
    await page.goto(pathToFileURL(path.resolve(process.env.ZENTRAVIK_PAGE)).href);
    await page.waitForSelector("html[data-ready='1']", {timeout: 20000});
    assert.equal(await page.getAttribute("html", "data-views"), null, "built before any input");
    return page;
}

test("the first input builds the views that waited for the page to be idle", async () => {
    const rows = [
        {
            name: "Ctrl+B opens branch and bound's steps",
            act: (page) => page.keyboard.press("Control+B"),
            shown: "#steps",
        },
        {
            name: "Ctrl+Shift+G opens Gomory's method",
            act: (page) => page.keyboard.press("Control+Shift+G"),
            shown: "#gomory_table",
        },
        {
            name: "the file menu names the variants item",
            act: (page) => page.click("#mfile > summary"),
            shown: "#mvariants",
            text: (zv) => zv.variantWords().menuItem,
        },
        {
            // No pointer before it: the item's own listener is added as the click reaches it.
            name: "a click from a script opens branch and bound from the menu",
            act: (page) => page.evaluate(() => document.getElementById("mbranchbound").click()),
            shown: "#steps",
        },
    ];
    for (const row of rows) {
        const page = await openNeverIdle();
        await row.act(page);
        await page.waitForSelector(row.shown, {state: "visible", timeout: 5000});
        assert.equal(await page.getAttribute("html", "data-views"), "1", row.name);
        if (row.text) {
            const [shown, expected] = await page.evaluate((source) => {
                const zv = window.zentravik.module;
                return [document.getElementById("mvariants").textContent, eval(source)(zv)];
            }, row.text.toString());
            assert.ok(expected.length > 0, row.name);
            assert.equal(shown, expected, row.name);
        }
        assert.deepEqual(page.errors, [], row.name);
        await page.context().close();
    }
});

test("the page opens and runs in a browser without a base64 decoder of its own", async () => {
    const context = await browser.newContext();
    await context.addInitScript(() => {
        delete Uint8Array.fromBase64;
    });
    const page = await context.newPage();
    page.errors = [];
    page.on("pageerror", (e) => page.errors.push(e.message));
    await page.goto(pathToFileURL(path.resolve(process.env.ZENTRAVIK_PAGE)).href);
    await page.waitForSelector("html[data-ready='1']", {timeout: 20000});
    const decoder = await page.evaluate(() => typeof Uint8Array.fromBase64);
    assert.equal(decoder, "undefined");
    await page.click("#start");
    assert.notEqual(await page.inputValue("#txt_answ"), "");
    assert.deepEqual(page.errors, []);
    await context.close();
});
