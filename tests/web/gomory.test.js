// Gomory's cuts on the page against the desktop's window of the method: the protocol copied and
// saved, the step line, each table and its heading, the cuts on the graph, for a table of
// problems; the keys of the desktop's menus and window; the table's structure for a screen reader.
"use strict";

const {test, before, after} = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const {boxIds, launch, openPage, typeInto, Desktop, printed} = require("./support.js");

let browser;
let desktop;
before(async () => {
    browser = await launch();
    desktop = new Desktop();
});
after(async () => {
    desktop.close();
    await browser.close();
});

const whole = ["-32768", "32767"];
// In the order of Field: f1x1 f1x2 f1l f2x1 f2x2 f2l Mx1 Mx2 x1st x1end x2st x2end.
const problems = [
    ["the textbook's example, two cuts", ["-1", "3", "6", "7", "1", "35", "7", "10", "0", "10", "0", "10"]],
    ["a whole optimum at once", ["1", "1", "5", "1", "-1", "1", "1", "1", "0", "6", "0", "6"]],
    ["a fractional optimum, three cuts", ["2", "3", "12", "3", "1", "9", "1", "1", "0", "10", "0", "10"]],
    ["the optimum at the range's corner", ["1", "1", "3", "-1", "2", "4", "-2", "-1", "-5", "5", "-5", "5"]],
    ["a negative b: the dual method, a cut", ["-2", "-2", "-3", "2", "3", "12", "-1", "-1", "0", "5", "0", "5"]],
    ["no integer point in the whole square", ["0", "0", "-1", "0", "0", "-1", "0", "0", ...whole, ...whole]],
    ["a reversed range, no table", ["6", "4", "24", "1", "2", "6", "5", "4", "6", "0", "6", "0"]],
    ["a box out of range: nothing to solve", ["40000", "1", "1", "1", "1", "1", "1", "1", "0", "3", "0", "3"]],
    // 200 cuts over the whole square, where the enumeration stops at its limit: tables in the
    // protocol's short form, 4 million characters.
    ["200 cuts, the enumeration stopped",
     ["27654", "27222", "7822", "-10545", "22159", "-27404", "4329", "6234", ...whole, ...whole]],
];

async function typeProblem(page, texts) {
    for (let i = 0; i < texts.length; ++i) {
        await typeInto(page, boxIds[i], texts[i]);
    }
}

// The step's table as the page shows it: its heading and rows of cells; for a table drawn only
// where its box shows it, the cells in sight with their places in the whole table (from 1, the
// variables' row the first) and the whole table's size as the table tells a screen reader.
async function shownTable(page) {
    return page.evaluate(() => {
        const t = document.getElementById("gomory_table");
        const trs = [...t.querySelectorAll("tr")];
        const rows = trs.map((tr) => [...tr.children].map((c) => c.textContent));
        const windowed = t.hasAttribute("aria-rowcount");
        const cells = windowed ? trs.flatMap((tr, i) => [...tr.children].map((c) => ({
            row: i === 0 ? 1 : Number(tr.getAttribute("aria-rowindex")),
            column: Number(c.getAttribute("aria-colindex")),
            text: c.textContent,
        }))) : [];
        const size = windowed ? [Number(t.getAttribute("aria-rowcount")), Number(t.getAttribute("aria-colcount"))] : null;
        return {caption: document.getElementById("gomory_caption").textContent, rows, cells, size};
    });
}

// The cells in sight are the whole table's at their places.
function assertWindow(shown, whole, name) {
    assert.deepEqual(shown.size, [whole.length, whole[0].length], name);
    assert.ok(shown.cells.length > 0, name);
    for (const {row, column, text} of shown.cells) {
        assert.equal(text, whole[row - 1][column - 1], `${name}: row ${row}, column ${column}`);
    }
}

async function stepLabel(page) {
    return page.textContent("#gomory_step_label");
}

async function downloadByClick(page, selector) {
    const [file] = await Promise.all([page.waitForEvent("download"), page.click(selector)]);
    return {name: file.suggestedFilename(), bytes: fs.readFileSync(await file.path())};
}

test("the protocol, its copy, its saved file and the tables are the desktop's", async () => {
    const page = await openPage(browser);
    await page.context().grantPermissions(["clipboard-read", "clipboard-write"]);
    await page.keyboard.press("Control+Shift+G");
    for (const [name, texts] of problems) {
        const want = await desktop.gomory(texts);
        await typeProblem(page, texts);
        await page.keyboard.press("F5");
        const steps = want.titles.length;
        assert.equal(await stepLabel(page), want.whole, name);
        const told = !(await page.isDisabled("#gomory_copy"));
        assert.equal(told, !want.text.startsWith("Задача не прочитана"), name);
        if (told) {
            await page.click("#gomory_copy");
            const copied = await page.evaluate(() => navigator.clipboard.readText());
            assert.ok(copied === want.text, `${name}: the copy differs from the desktop's`);
            const saved = await downloadByClick(page, "#gomory_save");
            assert.equal(saved.name, "zentravik-gomory.txt");
            assert.ok(saved.bytes.equals(Buffer.from(want.file, "utf8")),
                      `${name}: the saved file differs from the desktop's (${saved.bytes.length} bytes, ` +
                      `${Buffer.byteLength(want.file)} wanted)`);
        }
        // "All" shows the last table and the protocol's ending, as the window does.
        const all = await shownTable(page);
        assert.equal(all.caption, want.headings[0], name);
        if (all.size === null) {
            assert.deepEqual(all.rows, want.lastTable || [], name);
        } else {
            // Drawn where the box shows it: at its start, and scrolled to its end.
            assertWindow(all, want.lastTable, `${name}, at the start`);
            // Read two frames later, when the frame's scroll events have come.
            await page.evaluate(() => {
                const box = document.querySelector(".gomorytable");
                box.scrollLeft = box.scrollWidth;
                box.scrollTop = box.scrollHeight;
                return new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
            });
            const end = await shownTable(page);
            assertWindow(end, want.lastTable, `${name}, at the end`);
            const last = want.lastTable.length;
            assert.ok(end.cells.some((c) => c.row === last && c.column === want.lastTable[0].length),
                      `${name}: the last cell in sight at the end`);
            // Scrolled on to the end again, as a scroll bar dragged on: the box scrolls no
            // further than the table, whose last row stays at the box's foot.
            const foot = await page.evaluate(async () => {
                const box = document.querySelector(".gomorytable");
                const height = box.scrollHeight;
                box.scrollTop = box.scrollHeight;
                await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
                box.scrollTop = box.scrollHeight;
                await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
                const row = document.querySelector("#gomory_table tr.estimates").getBoundingClientRect();
                const b = box.getBoundingClientRect();
                return {before: height, after: box.scrollHeight, gap: b.top + box.clientTop + box.clientHeight - row.bottom,
                        row: row.height};
            });
            assert.equal(foot.after, foot.before, `${name}: the box's scroll height after scrolling`);
            assert.ok(foot.gap > -2 && foot.gap < foot.row,
                      `${name}: ${foot.gap} px between the last row and the box's foot`);
        }
        if (steps > 0 && steps < 20) {
            // The graph draws every cut with the last table.
            await page.waitForFunction(
                (n) => document.querySelectorAll("#plot svg line.overlayline").length === n, want.cutLines);
        }
        if (steps > 1 && steps < 20) {
            for (let s = 1; s <= steps; ++s) {
                await page.click("#gomory_next");
                assert.equal(await stepLabel(page), `Шаг ${s} из ${steps}: ${want.titles[s - 1]}`, name);
                assert.equal((await shownTable(page)).caption, want.headings[s], `${name}, step ${s}`);
            }
            await page.click("#gomory_next");
            assert.equal(await stepLabel(page), want.whole, `${name}: after the last step, all again`);
        }
    }
    assert.deepEqual(page.errors, []);
    await page.close();
});

test("Ctrl+Shift+G opens the method, Ctrl+G the graph, and the window's keys walk, copy and save",
     async () => {
    const page = await openPage(browser);
    const hidden = () => page.evaluate(() => ({gomory: document.getElementById("gomory").hidden,
                                                graph: document.getElementById("graph").hidden}));
    // Before a run there is nothing to draw: the graph stays closed.
    await page.keyboard.press("Control+Shift+G");
    assert.deepEqual(await hidden(), {gomory: false, graph: true});
    assert.equal(await page.textContent("#gomory_caption"),
                 "Задачи ещё нет: введите её в главном окне и нажмите «Перебрать» (или выберите пример).");
    await page.click("#gomory_close");
    await page.keyboard.press("Control+G");
    assert.deepEqual(await hidden(), {gomory: true, graph: false});

    const texts = problems[0][1];
    const want = await desktop.gomory(texts);
    await typeProblem(page, texts);
    await page.keyboard.press("F5");
    // From the menu, as on the desktop: «Решение» → «Метод Гомори».
    await page.click("#msolve > summary");
    assert.equal(await page.textContent("#msolve > summary"), "Решение");
    assert.equal((await page.textContent("#mgomory")).trim(), "Метод Гомори Ctrl+Shift+G");
    await page.click("#mgomory");
    assert.deepEqual(await hidden(), {gomory: false, graph: false});
    assert.equal(await page.evaluate(() => document.activeElement.closest("#gomory") !== null), true,
                 "the keyboard stays with the method");

    const steps = want.titles.length;
    const keys = [
        ["Alt+ArrowRight", 1], ["Alt+ArrowRight", 2], ["Alt+ArrowLeft", 1], ["Alt+End", steps],
        ["Alt+ArrowRight", 0], ["Alt+ArrowLeft", steps], ["Alt+Home", 1], ["Alt+A", 0],
    ];
    for (const [key, step] of keys) {
        await page.keyboard.press(key);
        assert.equal(await page.evaluate(() => window.zentravik.gomory.step()), step, key);
    }
    // Ctrl+S in the method's section saves its protocol; elsewhere the main window's report.
    const [protocol] = await Promise.all([page.waitForEvent("download"), page.keyboard.press("Control+S")]);
    assert.equal(protocol.suggestedFilename(), "zentravik-gomory.txt");
    assert.ok(fs.readFileSync(await protocol.path()).equals(Buffer.from(want.file, "utf8")));
    await page.focus("#txt_x1st");
    const [report] = await Promise.all([page.waitForEvent("download"), page.keyboard.press("Control+S")]);
    assert.equal(report.suggestedFilename(), "zentravik-report.txt");
    // A click on a step's paragraph selects it; so does Enter in the protocol, for the paragraph
    // at its top.
    await page.click("#gomory_protocol li[data-step='3']");
    assert.equal(await page.evaluate(() => window.zentravik.gomory.step()), 3);
    await page.evaluate(() => {
        const list = document.getElementById("gomory_protocol");
        const item = list.querySelector("li[data-step='5']");
        list.scrollTop += item.getBoundingClientRect().top - list.getBoundingClientRect().top;
    });
    await page.focus("#gomory_protocol");
    await page.keyboard.press("Enter");
    assert.equal(await page.evaluate(() => window.zentravik.gomory.step()), 5);
    assert.deepEqual(page.errors, []);
    await page.close();
});

// Chromium's accessibility tree: the table is a table named by its heading, the basis column the
// rows' headers and the variables the columns'.
test("a screen reader gets the step's table as a table with its heading and headers", async () => {
    const page = await openPage(browser);
    const texts = problems[0][1];
    const want = await desktop.gomory(texts);
    await typeProblem(page, texts);
    await page.keyboard.press("F5");
    await page.keyboard.press("Control+Shift+G");
    const cdp = await page.context().newCDPSession(page);
    const nodes = (await cdp.send("Accessibility.getFullAXTree")).nodes.filter((n) => !n.ignored);
    const table = nodes.find((n) => n.role.value === "table");
    assert.ok(table, "a table in the tree");
    assert.equal(table.name.value, want.headings[0].replace(/\s+/g, " ").trim());
    const roles = (role) => nodes.filter((n) => n.role.value === role).map((n) => n.name.value);
    assert.deepEqual(roles("columnheader"), want.lastTable[0]);
    assert.deepEqual(roles("rowheader"), want.lastTable.slice(1).map((row) => row[0]).filter((x) => x));
    const region = nodes.find((n) => n.role.value === "region" && n.name && n.name.value === table.name.value);
    assert.ok(region, "the scrolled table is a region named by its heading");
    await page.close();
});

// The desktop's PDF as the page's print: the caption, the problem and the graph with every cut
// on the first sheet, then the whole protocol, a sheet a page, nothing cut or lost.
test("the print layout holds the desktop PDF's content, a sheet a page", async () => {
    const page = await openPage(browser);
    const texts = problems[2][1];
    const want = await desktop.gomory(texts);
    await typeProblem(page, texts);
    await page.keyboard.press("F5");
    await page.keyboard.press("Control+Shift+G");
    const sheets = await page.evaluate(() => {
        const sheets = window.zentravik.gomory.sheets();
        window.zentravikPrint.layout(sheets, {title: "Метод Гомори — Зентравик"});
        return sheets.length;
    });
    assert.ok(sheets >= 2, `${sheets} sheets`);
    assert.equal(await page.evaluate(() => document.querySelectorAll("#print_sheets svg line.overlayline").length),
                 want.cutLines);
    const pdf = await printed(page, "gomory-print");
    assert.equal(pdf.pages, sheets);
    const first = pdf.texts[0];
    for (const part of ["Метод Гомори — Зентравик", "Задача: max ЦФ = x1 + x2", "Отсечения на графике"]) {
        assert.ok(first.includes(part), `${part} on the first page`);
    }
    // The protocol, whatever the PDF's text makes of its blanks and line ends.
    const squeeze = (s) => s.replace(/\s+/g, "");
    assert.equal(squeeze(pdf.texts.slice(1).join("")), squeeze(want.text));
    assert.deepEqual(page.errors, []);
    await page.close();
});
