// What a phone needs of the page besides its layout: a keyboard with a minus for every box that
// takes a negative number, and «Перебрать»'s word standing in the middle of its button, at a
// desktop's width and at a phone's.
"use strict";

const {test, before, after} = require("node:test");
const assert = require("node:assert/strict");
const {pathToFileURL} = require("node:url");
const path = require("node:path");
const {boxIds, launch} = require("./support.js");

let browser;
before(async () => {
    browser = await launch();
});
after(async () => {
    await browser.close();
});

async function open(viewport, touch) {
    const context = await browser.newContext({viewport, hasTouch: touch, isMobile: touch});
    const page = await context.newPage();
    await page.goto(pathToFileURL(path.resolve(process.env.ZENTRAVIK_PAGE)).href);
    await page.waitForSelector("html[data-ready='1']", {timeout: 20000});
    return page;
}

// The digit pads that inputmode "numeric" and "decimal" (and type number, on some phones) bring
// up have no minus on iOS nor on Samsung's keyboard; a text box with the full keyboard has one
// on every phone, and the page reads its text by the desktop's rule.
test("every box that takes a negative number asks a phone for its full keyboard", async () => {
    const page = await open({width: 360, height: 740}, true);
    const ids = [...boxIds, "check_x1", "check_x2", "answer_value"];
    const boxes = await page.evaluate((ids) => ids.map((id) => {
        const box = document.getElementById(id);
        return {id, type: box.type, inputMode: box.inputMode, pattern: box.pattern};
    }), ids);
    for (const box of boxes) {
        assert.deepEqual(box, {id: box.id, type: "text", inputMode: box.inputMode === "" ? "" : "text", pattern: ""},
                         box.id);
    }
    await page.context().close();
});

// Where the eye sees a word's middle: halfway between the top of its capitals and its baseline,
// the descenders left out. An empty inline box in the button as tall as the font's capitals
// (1cap), standing on the baseline, covers just that.
async function wordBand(page, id) {
    return page.evaluate((id) => {
        const button = document.getElementById(id);
        const probe = document.createElement("span");
        probe.style.cssText = "display:inline-block;width:0;height:1cap;vertical-align:baseline";
        button.append(probe);
        const capitals = probe.getBoundingClientRect();
        probe.remove();
        const b = button.getBoundingClientRect();
        const range = document.createRange();
        range.selectNodeContents(button);
        const t = range.getBoundingClientRect();
        return {top: b.top, bottom: b.bottom, left: b.left, right: b.right, capTop: capitals.top,
                baseline: capitals.bottom, textLeft: t.left, textRight: t.right};
    }, id);
}

for (const [name, viewport, touch] of [["1280 px", {width: 1280, height: 800}, false],
                                       ["360 px with touch", {width: 360, height: 740}, true]]) {
    test(`«Перебрать» stands in the middle of its button at ${name}`, async () => {
        const page = await open(viewport, touch);
        const band = await wordBand(page, "start");
        assert.ok(band.baseline - band.capTop > 10, `capitals ${band.capTop} … ${band.baseline}`);
        const middle = (band.top + band.bottom) / 2;
        const wordMiddle = (band.capTop + band.baseline) / 2;
        assert.ok(Math.abs(wordMiddle - middle) <= 1,
                  `the word's middle ${wordMiddle} (capitals from ${band.capTop}, baseline ${band.baseline}) ` +
                  `against the button's ${middle} (${band.top} … ${band.bottom})`);
        const across = (band.left + band.right) / 2 - (band.textLeft + band.textRight) / 2;
        assert.ok(Math.abs(across) <= 1, `across: ${across}`);
        await page.context().close();
    });
}
