// The page's printed sheets as Chromium's "Save as PDF" makes them: one A4 page per sheet, all
// of each sheet on its page, none of the page's own controls.
"use strict";

const {test, before, after} = require("node:test");
const assert = require("node:assert/strict");
const {launch, openPage, typeInto, printed} = require("./support.js");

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

// With zoom, and as a browser without it (older Firefox) does, by scaling the drawing.
for (const zoom of [true, false]) {
    test(`sheets print one per A4 page, a tall one shrunk whole${zoom ? "" : " without zoom"}, and the page comes back after`, async () => {
        const page = await openPage(browser);
        if (!zoom) {
            await page.evaluate(() => {
                const supports = CSS.supports.bind(CSS);
                CSS.supports = (property, ...rest) => property !== "zoom" && supports(property, ...rest);
            });
        }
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
            const zooms = [...box.querySelectorAll(".print-body")]
                .map((b) => b.style.zoom || (/scale\(([\d.]+)\)/.exec(b.style.transform) || ["", ""])[1]);
            return {ids, refs, zooms, title: document.title};
        }, {tallLines, svg1: clipped("red"), svg2: clipped("blue")});
        assert.equal(result.title, "Листы");
        assert.notEqual(result.ids[0], result.ids[1]);
        assert.deepEqual(result.refs, result.ids.map((id) => `url(#${id})`));
        assert.equal(result.zooms[0], "", "a sheet that fits keeps its size");
        assert.ok(Number(result.zooms[1]) > 0 && Number(result.zooms[1]) < 1, `tall sheet's zoom ${result.zooms[1]}`);

        const pdf = await printed(page, zoom ? "print-sheets" : "print-sheets-scaled");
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
}

// The graph's handout holds what the desktop's PDF of the same graph holds, a sheet a page: the
// problem, the picture, the verdicts and the legend, then the stability analysis while the graph
// shows it.
const handouts = [
    {
        name: "before a run",
        texts: null,
        hull: false,
        // The plot's message stands over the picture, as the desktop paints it into its PDF.
        pages: [["Задача", "Задачи нет: перебор ещё не выполнен.", "Здесь будет график задачи.",
                 "Итоги"]],
    },
    {
        name: "a solved problem",
        // x1 0…10, x2 0…10, max 3x1 + 2x2, 2x1 + 3x2 ≤ 12, 4x1 + x2 ≤ 16.
        texts: {x1st: "0", x1end: "10", x2st: "0", x2end: "10", Mx1: "3", Mx2: "2",
                f1x1: "2", f1x2: "3", f1l: "12", f2x1: "4", f2x2: "1", f2l: "16"},
        hull: false,
        pages: [["Задача", "ЦФ = 3·x1 + 2·x2 → max", "2·x1 + 3·x2 ≤ 12", "4·x1 + 1·x2 ≤ 16",
                 "x1 от 0 до 10, x2 от 0 до 10; x1 и x2 — целые", "(3; 2)", "Итоги",
                 "Максимум ЦФ = 13 в точке (3; 2).", "Максимум ЦФ = 14 в точке (18/5; 8/5).",
                 "Обозначения", "● допустимая целая точка"]],
    },
    {
        // A phone's narrow window prints the same A4 sheet, its picture the saved one.
        name: "on a phone",
        viewport: {width: 360, height: 740},
        texts: {x1st: "0", x1end: "10", x2st: "0", x2end: "10", Mx1: "3", Mx2: "2",
                f1x1: "2", f1x2: "3", f1l: "12", f2x1: "4", f2x2: "1", f2l: "16"},
        hull: false,
        pages: [["Задача", "ЦФ = 3·x1 + 2·x2 → max", "(3; 2)", "Итоги", "Обозначения",
                 "целая."]],
    },
    {
        name: "with the convex hull shown",
        texts: {x1st: "0", x1end: "10", x2st: "0", x2end: "10", Mx1: "3", Mx2: "2",
                f1x1: "2", f1x2: "3", f1l: "12", f2x1: "4", f2x2: "1", f2l: "16"},
        hull: true,
        pages: [["Задача", "Итоги", "Обозначения"],
                ["Анализ устойчивости", "Анализ устойчивости: max ЦФ = 3x1 + 2x2",
                 "Оптимум: ЦФ = 14 в вершине (18/5; 8/5)"]],
    },
];

for (const row of handouts) {
    test(`the graph's handout ${row.name}`, async () => {
        const page = await openPage(browser, row.viewport);
        if (row.texts) {
            for (const [name, text] of Object.entries(row.texts)) {
                await typeInto(page, "txt_" + name, text);
            }
            await page.click("#start");
        }
        await page.keyboard.press("Control+G");
        await page.waitForSelector("#plot svg");
        if (row.hull) {
            await page.check("#show_hull");
        }
        // Not «Перебрать»: the plot's message before a run names it.
        const controls = await page.evaluate(() =>
            ["clr", "home", "graphclose", "graph_print"].map((id) => document.getElementById(id).textContent));
        await page.evaluate(() => window.zentravik.graphPrint.layout());
        const pdf = await printed(page, `graph-handout-${row.name.replace(/\s+/g, "-")}`);
        assert.equal(pdf.pages, row.pages.length, "one page per sheet");
        assertA4(pdf);
        row.pages.forEach((words, i) => {
            for (const word of words) {
                assert.ok(squeezed(pdf.texts[i]).includes(squeezed(word)), `page ${i + 1} holds «${word}»`);
            }
            for (const control of controls) {
                assert.ok(!pdf.texts[i].includes(control), `page ${i + 1} shows the page's «${control}»`);
            }
        });
        assert.deepEqual(page.errors, []);
        await page.context().close();
    });
}

// The user's way: the graph's «Сохранить как…» menu, its PDF item, the browser's print dialog
// (stood in for here, as headless Chromium shows none) with the sheet laid out while it is open
// and the page itself back once it closes.
test("the handout's item prints one sheet and the page comes back after the dialog", async () => {
    const page = await openPage(browser);
    await page.keyboard.press("Control+G");
    await page.waitForSelector("#plot svg");
    await page.evaluate(() => {
        window.print = () => {
            window.printedSheets = [...document.querySelectorAll("#print_sheets .print-sheet")]
                .map((s) => s.textContent);
            window.printedTitle = document.title;
        };
    });
    const title = await page.title();
    await page.click("#graph_save > summary");
    await page.click("#graph_print");
    const seen = await page.evaluate(() => ({sheets: window.printedSheets, title: window.printedTitle,
                                             menuOpen: document.getElementById("graph_save").open}));
    assert.equal(seen.sheets.length, 1);
    assert.ok(seen.sheets[0].includes("Задача"));
    assert.equal(seen.title, "График — Зентравик", "the PDF's title, as the desktop's");
    assert.equal(seen.menuOpen, false);
    await page.evaluate(() => window.dispatchEvent(new Event("afterprint")));
    assert.equal(await page.locator("#print_sheets .print-sheet").count(), 0);
    assert.equal(await page.title(), title);
    assert.deepEqual(page.errors, []);
    await page.context().close();
});
