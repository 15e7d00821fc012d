// «Варианты для группы…» on the page: the files it hands out are the command line's bytes for the
// same seed and settings, the tasks and the answers print a variant a sheet with the desktop's
// lines, a request the ranges cannot meet is named within two seconds, and «Отмена» stops a set.
"use strict";

const {test, before, after} = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const {execFileSync} = require("node:child_process");
const {launch, openPage, printed, screenshotDir} = require("./support.js");

let browser;
before(async () => {
    browser = await launch();
});
after(async () => {
    await browser.close();
});

// The command line's set for these settings, its files by name.
function commandLineSet(cli) {
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), "zv-variants-"));
    try {
        execFileSync(process.env.ZENTRAVIK_PROGRAM, [...cli, "--out", dir],
                     {env: {...process.env, QT_QPA_PLATFORM: "offscreen"}, stdio: "pipe"});
        const files = {};
        for (const name of fs.readdirSync(dir)) {
            files[name] = fs.readFileSync(path.join(dir, name));
        }
        return files;
    } finally {
        fs.rmSync(dir, {recursive: true, force: true});
    }
}

async function openDialog(page) {
    await page.click("#mfile > summary");
    await page.click("#mvariants");
    await page.waitForSelector("#variants[open]");
}

async function typeBox(page, id, value) {
    await page.fill("#" + id, String(value));
    await page.dispatchEvent("#" + id, "change");
}

// Sets the dialog's boxes as a user would: numbers typed, boxes ticked or not; with `fresh`,
// what `s` leaves out goes back to a fresh dialog's settings first.
async function fillDialog(page, given, fresh = false) {
    const s = fresh
        ? {...(await page.evaluate(() => window.zentravik.module.variantDefaults())), ...given}
        : given;
    const numbers = {count: "variants_count", seed: "variants_seed",
                     branchMin: "variants_branchmin", branchMax: "variants_branchmax",
                     gomoryMax: "variants_gomorymax"};
    for (const [key, id] of Object.entries(numbers)) {
        if (s[key] !== undefined) {
            await typeBox(page, id, s[key]);
        }
    }
    const ranges = {objective: "objective", coefficients: "coefficients",
                    rightHandSides: "righthands", x1: "x1", x2: "x2"};
    for (const [key, id] of Object.entries(ranges)) {
        if (s[key] !== undefined) {
            await typeBox(page, `variants_${id}_low`, s[key][0]);
            await typeBox(page, `variants_${id}_high`, s[key][1]);
        }
    }
    const ticks = {roundingMisses: "variants_rounding", fractional: "variants_fractional",
                   branchLimits: "variants_branch", gomoryLimit: "variants_gomory",
                   distinct: "variants_distinct"};
    for (const [key, id] of Object.entries(ticks)) {
        if (s[key] !== undefined) {
            await page.setChecked("#" + id, s[key]);
        }
    }
    if (s.optimumCount !== undefined) {
        await page.setChecked("#variants_optimum", s.optimumCount !== "any");
        if (s.optimumCount !== "any") {
            await page.selectOption("#variants_optimumkind", s.optimumCount);
        }
    }
}

async function makeSet(page) {
    await page.click("#variants_make");
    await page.waitForFunction(() => !document.getElementById("variants_result").hidden ||
                                      document.getElementById("variants_message").textContent,
                               null, {timeout: 60000});
}

async function downloaded(page, link) {
    const [file] = await Promise.all([page.waitForEvent("download"), page.click(link)]);
    return {name: file.suggestedFilename(), bytes: fs.readFileSync(await file.path())};
}

// The sheets of a print button as Chromium prints them to PDF: their pages' texts.
async function printedSheets(page, button, name) {
    await page.evaluate(() => {
        window.print = () => {}; // the sheets stay laid out until the PDF is taken
    });
    await page.click(button);
    const pdf = await printed(page, name);
    await page.evaluate(() => window.dispatchEvent(new Event("afterprint")));
    return pdf.texts;
}

function pdfText(file, p) {
    return execFileSync("pdftotext", ["-f", String(p), "-l", String(p), "-layout", file, "-"])
        .toString();
}

const squeezed = (text) => text.replace(/\s+/g, " ").trim();

const setCases = [
    {name: "the defaults", settings: {count: 5, seed: 7}, cli: ["--variants", "5", "--seed", "7"]},
    {
        name: "several optima, branch limits, no rounding trap",
        settings: {count: 12, seed: 123456, optimumCount: "several", roundingMisses: false,
                   branchLimits: true, branchMin: 3, branchMax: 20},
        cli: ["--variants", "12", "--seed", "123456", "--optimum", "several", "--no-rounding",
              "--branch", "3..20"],
    },
    {
        name: "negative ranges, repeats allowed, any optimum, Gomory's cuts",
        settings: {count: 9, seed: 0, objective: [-5, 5], coefficients: [-3, 9],
                   rightHandSides: [-10, 40], x1: [-3, 4], x2: [-2, 6], optimumCount: "any",
                   fractional: false, distinct: false, gomoryLimit: true, gomoryMax: 4},
        cli: ["--variants", "9", "--seed", "0", "--prices", "-5..5", "--coeffs", "-3..9",
              "--rhs", "-10..40", "--x1", "-3..4", "--x2", "-2..6", "--optimum", "any",
              "--no-fraction", "--repeats", "--gomory", "4"],
    },
    {name: "a hundred variants", settings: {count: 100, seed: 4242},
     cli: ["--variants", "100", "--seed", "4242"]},
];

test("the downloads are the command line's files for the same seed and settings", async () => {
    const page = await openPage(browser);
    await openDialog(page);
    // The first set on the dialog as it opens, the others each from its defaults.
    for (const [i, c] of setCases.entries()) {
        const expected = commandLineSet(c.cli);
        await fillDialog(page, c.settings, i > 0);
        await makeSet(page);
        assert.equal(await page.textContent("#variants_message"), "", c.name);
        for (const link of ["#variants_problems", "#variants_table"]) {
            const file = await downloaded(page, link);
            assert.ok(expected[file.name], `${c.name}: ${file.name} is a file of the set`);
            assert.ok(file.bytes.equals(expected[file.name]), `${c.name}: ${file.name}`);
        }
    }
    assert.deepEqual(page.errors, []);
});

test("the tasks and the answers print a variant a sheet with the desktop's lines", async () => {
    const page = await openPage(browser);
    await openDialog(page);
    await fillDialog(page, {count: 7, seed: 31});
    await makeSet(page);
    const desktop = commandLineSet(["--variants", "7", "--seed", "31"]);
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), "zv-desktop-"));
    const desktopAnswers = path.join(dir, "answers.pdf");
    fs.writeFileSync(desktopAnswers, desktop["Ответы.pdf"]);
    const desktopTasks = path.join(dir, "tasks.pdf");
    fs.writeFileSync(desktopTasks, desktop["Задания.pdf"]);

    const tasks = await printedSheets(page, "#variants_print_tasks", "variants-tasks");
    assert.equal(tasks.length, 7);
    const answers = await printedSheets(page, "#variants_print_answers", "variants-answers");
    assert.equal(answers.length, 7);
    // The lines above the grid and above the graph, as the desktop's PDFs have them.
    const keyLine = /^(Вариант|Номер набора|Найдите|ЦФ =|.*≤|x1 от|Целочисленный|Непрерывный|Метод)/;
    for (let i = 0; i < 7; ++i) {
        for (const [sheets, file] of [[tasks, desktopTasks], [answers, desktopAnswers]]) {
            const lines = pdfText(file, i + 1).split("\n").map(squeezed).filter((l) => keyLine.test(l));
            assert.ok(lines.length >= 6, lines.join("\n"));
            for (const line of lines) {
                assert.ok(squeezed(sheets[i]).includes(line), `sheet ${i + 1} lacks «${line}»`);
            }
        }
    }
    // Printing over, the page is itself again.
    assert.equal(await page.evaluate(() => document.documentElement.classList.contains("printing")),
                 false);
});

test("a request the ranges cannot meet names the failing property within two seconds",
     async () => {
    const cases = [
        {settings: {count: 3, seed: 1, gomoryLimit: true, gomoryMax: 0},
         named: "методу Гомори хватает 0 отсечений"},
        {settings: {count: 2, seed: 1, objective: [2, 2], coefficients: [2, 2],
                    rightHandSides: [7, 7], fractional: false, roundingMisses: false,
                    optimumCount: "any", distinct: true},
         named: "все варианты разные"},
        {settings: {count: 1, seed: 1, rightHandSides: [-9, -1], fractional: false,
                    roundingMisses: false, optimumCount: "any"},
         named: "есть допустимая целая точка"},
    ];
    const page = await openPage(browser);
    await openDialog(page);
    for (const c of cases) {
        await fillDialog(page, c.settings, true);
        const start = Date.now();
        await makeSet(page);
        const millis = Date.now() - start;
        const message = await page.textContent("#variants_message");
        assert.match(message, /^Не удалось составить вариант \d+:/);
        assert.ok(message.includes(`«${c.named}»`), message);
        assert.ok(millis < 2000, `${millis} ms`);
        assert.equal(await page.isHidden("#variants_result"), true);
    }
    // Settings that cannot be used are named before anything is drawn.
    await fillDialog(page, {x1: [5, 2]}, true);
    await makeSet(page);
    assert.equal(await page.textContent("#variants_message"), "Диапазон x1: пустой диапазон (от 5 до 2).");
});

test("a long set shows its progress, the page keeps answering, and «Отмена» stops it", async () => {
    const page = await openPage(browser);
    await openDialog(page);
    // Wide ranges: each candidate and each answer key costs a lattice of 51 × 51 points, and the
    // set takes over a second.
    await fillDialog(page, {count: 100, seed: 5, x1: [0, 50], x2: [0, 50],
                            rightHandSides: [100, 999], coefficients: [1, 99]});
    await page.click("#variants_make");
    await page.waitForSelector("#variants_progress");
    assert.match(await page.textContent("#variants_progress_text"),
                 /^(Составляются варианты: \d+ из 100|Записываются файлы…)$/);
    // A timer set now fires soon: the set leaves the page its turns.
    const late = await page.evaluate(() => new Promise((resolve) => {
        const set = performance.now();
        setTimeout(() => resolve(performance.now() - set), 0);
    }));
    assert.ok(late < 200, `a timer waited ${late} ms`);
    await page.screenshot({path: path.join(screenshotDir(), "variants-progress-1280.png")});
    const before = await page.evaluate(() => window.zentravik.module.variantState());
    assert.ok(["search", "keys"].includes(before.stage), before.stage);
    // The number boxes look disabled while the set is made, as the dialog's list does, and not
    // as the white boxes that take input.
    const looks = () => page.evaluate(() => {
        const look = (el) => [getComputedStyle(el).backgroundColor, getComputedStyle(el).color];
        return {boxes: [...document.querySelectorAll("#variants input.num")].map(look),
                list: look(document.getElementById("variants_optimumkind"))};
    });
    const running = await looks();
    assert.ok(running.boxes.length >= 10, `${running.boxes.length} number boxes`);
    for (const box of running.boxes) {
        assert.deepEqual(box, running.list);
        assert.notEqual(box[0], "rgb(255, 255, 255)");
    }
    await page.click("#variants_cancel");
    assert.equal(await page.textContent("#variants_message"), "Составление вариантов прервано.");
    assert.equal(await page.isHidden("#variants_progress"), true);
    assert.equal(await page.isEnabled("#variants_make"), true);
    for (const box of (await looks()).boxes) {
        assert.deepEqual(box, ["rgb(255, 255, 255)", "rgb(0, 0, 0)"]);
    }
    await page.waitForTimeout(500);
    const after = await page.evaluate(() => window.zentravik.module.variantState());
    assert.equal(after.stage, "cancelled");
    assert.equal(await page.isHidden("#variants_result"), true);
    assert.equal(await page.textContent("#variants_message"), "Составление вариантов прервано.");

    // Closing the dialog while a set is made stops it too.
    await page.click("#variants_make");
    await page.waitForSelector("#variants_progress");
    await page.keyboard.press("Escape");
    await page.waitForFunction(() => !document.getElementById("variants").open);
    assert.equal((await page.evaluate(() => window.zentravik.module.variantState())).stage,
                 "cancelled");
});

test("the dialog at desktop and phone width", async () => {
    for (const width of [1280, 360]) {
        const page = await openPage(browser, {width, height: width === 360 ? 740 : 900});
        await openDialog(page);
        const box = await page.locator("#variants").boundingBox();
        assert.ok(box.x >= 0 && box.x + box.width <= width, `the dialog fits ${width} px`);
        const overflow = await page.evaluate(() => {
            const d = document.getElementById("variants");
            return d.scrollWidth - d.clientWidth;
        });
        assert.ok(overflow <= 0, `nothing sticks out sideways at ${width} px`);
        await page.screenshot({path: path.join(screenshotDir(), `variants-${width}.png`)});
        await fillDialog(page, {count: 3, seed: 11});
        await makeSet(page);
        await page.screenshot({path: path.join(screenshotDir(), `variants-made-${width}.png`)});
    }
});
