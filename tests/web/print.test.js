// The page's printed sheets as Chromium's "Save as PDF" makes them: one A4 page per sheet, all
// of each sheet on its page, none of the page's own controls.
"use strict";

const {test, before, after} = require("node:test");
const assert = require("node:assert/strict");
const {launch, openPage, printed} = require("./support.js");

let browser;
before(async () => {
    browser = await launch();
});
after(async () => {
    await browser.close();
});

// A4 in PostScript points, as pdfinfo reads it back.
const a4 = {width: 595.28, height: 841.89};

function assertA4(pdf) {
    assert.ok(Math.abs(pdf.width - a4.width) < 1 && Math.abs(pdf.height - a4.height) < 1,
              `page size ${pdf.width} × ${pdf.height} pts`);
}

// Words squeezed by pdftotext's reading order: compare with blanks and line ends dropped.
const squeezed = (text) => text.replace(/\s+/g, "");

test("sheets print one per A4 page, a tall one shrunk whole, and the page comes back after", async () => {
    const page = await openPage(browser);
    const startText = await page.textContent("#start");
    assert.ok(startText.length > 0);
    // Three lines apiece would fill some 80 of them on a page: 300 need the sheet drawn smaller.
    const tallLines = Array.from({length: 300}, (_, i) => `строка ${i + 1}`).join("\n");
    // The same clip path's id on two sheets and in the page's own picture: each sheet must keep
    // its own, or the second picture is clipped by the first one's.
    const clipped = (colour) =>
        `<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100" viewBox="0 0 200 100">` +
        `<clipPath id="clip0"><rect x="0" y="0" width="100" height="100"/></clipPath>` +
        `<rect class="probe" width="200" height="100" fill="${colour}" clip-path="url(#clip0)"/></svg>`;
    const result = await page.evaluate(({tallLines, svg1, svg2}) => {
        const printing = window.zentravikPrint;
        const box = printing.layout([
            printing.sheet([{heading: "Первый лист"}, {text: "одна строка"}, {svg: svg1}]),
            printing.sheet([{heading: "Второй лист"}, {text: tallLines, mono: true}]),
            `<p>Третий лист</p>${svg2}`,
        ], {title: "Листы"});
        const ids = [...box.querySelectorAll("clipPath")].map((c) => c.id);
        const refs = [...box.querySelectorAll(".probe")].map((r) => r.getAttribute("clip-path"));
        const zooms = [...box.querySelectorAll(".print-body")].map((b) => b.style.zoom);
        return {ids, refs, zooms, title: document.title};
    }, {tallLines, svg1: clipped("red"), svg2: clipped("blue")});
    assert.equal(result.title, "Листы");
    assert.notEqual(result.ids[0], result.ids[1]);
    assert.deepEqual(result.refs, result.ids.map((id) => `url(#${id})`));
    assert.equal(result.zooms[0], "", "a sheet that fits keeps its size");
    assert.ok(Number(result.zooms[1]) > 0 && Number(result.zooms[1]) < 1, `tall sheet's zoom ${result.zooms[1]}`);

    const pdf = await printed(page, "print-sheets");
    assert.equal(pdf.pages, 3, "one page per sheet");
    assertA4(pdf);
    const wants = [["Первый лист", "одна строка"], ["Второй лист", "строка 1", "строка 300"], ["Третий лист"]];
    wants.forEach((words, i) => {
        for (const word of words) {
            assert.ok(squeezed(pdf.texts[i]).includes(squeezed(word)), `page ${i + 1} holds «${word}»`);
        }
        assert.ok(!pdf.texts[i].includes(startText), `page ${i + 1} shows the page's «${startText}»`);
    });

    // Taken away again, Ctrl+P prints the page itself.
    await page.evaluate(() => window.zentravikPrint.clear());
    assert.notEqual(await page.title(), "Листы");
    const itself = await printed(page, "print-page-itself");
    assert.ok(itself.texts.some((t) => t.includes(startText)), "the page prints itself again");
    assert.ok(!itself.texts.some((t) => t.includes("Первый лист")));
    assert.deepEqual(page.errors, []);
    await page.context().close();
});
