// The page in a real browser against the desktop's texts: typed boxes, buttons, keys, menus,
// the saved file and the graph, from file:// with no network.
"use strict";

const {test, before, after} = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const {boxIds, launch, openPage, typeInto, Desktop, shown, screenshotDir, labelCollisions} =
    require("./support.js");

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

const lf = (text) => text.replace(/\r\n/g, "\n");

// The page shows what the desktop shows for the same box texts.
function assertShowsDesktop(got, want, what) {
    assert.deepEqual(got.texts, want.texts, `${what}: box texts`);
    assert.equal(got.report, want.report, `${what}: report`);
    assert.ok(got.reportBoxHoldsReport, `${what}: report box`);
    // The lines in view are the report's first ones.
    const inView = got.reportLines === "" ? [] : got.reportLines.split("\n");
    assert.deepEqual(inView, want.report === "" ? [] : want.report.split("\r\n").slice(0, inView.length),
                     `${what}: report lines in view`);
    assert.ok(want.report === "" || inView.length >= Math.min(20, want.report.split("\r\n").length),
              `${what}: ${inView.length} report lines in view`);
    assert.equal(got.answer, want.answer, `${what}: answer`);
    assert.equal(got.answerBox, lf(want.answer), `${what}: answer box`);
    assert.deepEqual(got.looks, want.looks, `${what}: box colours`);
    assert.deepEqual(got.tips, want.tips, `${what}: box tooltips`);
    assert.equal(got.canSave, want.file !== "", `${what}: Сохранить отчёт enabled`);
}

async function loadTextbook(page, answer) {
    await page.click("#mex > summary");
    await page.click("#m1");
    await page.waitForSelector("#promptText[open]");
    await page.keyboard.type(answer);
    await page.keyboard.press("Enter");
}

async function saveFile(page) {
    const [download] = await Promise.all([
        page.waitForEvent("download"),
        (async () => {
            await page.click("#mfile > summary");
            await page.click("#msave");
        })(),
    ]);
    return {name: download.suggestedFilename(), bytes: fs.readFileSync(await download.path())};
}

test("the ten handbook problems load from the menu as on the desktop", async () => {
    const page = await openPage(browser);
    for (let n = 1; n <= 10; ++n) {
        await loadTextbook(page, String(n));
        assertShowsDesktop(await shown(page), await desktop.textbook(n), `problem ${n}`);
    }
    assert.deepEqual(page.errors, []);
});

test("a handbook number that names no problem is told and changes nothing", async () => {
    const page = await openPage(browser);
    await loadTextbook(page, "4");
    const before = await shown(page);
    await loadTextbook(page, "11");
    await page.waitForSelector("#warning[open]");
    assert.equal(await page.textContent("#warning_text"),
                 "Нет задания с номером «11». Введите число от 1 до 10.");
    await page.keyboard.press("Enter");
    assert.deepEqual(await shown(page), before);
    // Cancelled: nothing either.
    await page.click("#mex > summary");
    await page.click("#m1");
    await page.keyboard.press("Escape");
    assert.deepEqual(await shown(page), before);
});

// A seeded source, so that a failing problem can be found again.
function random(seed) {
    let s = seed >>> 0;
    return () => {
        s = (s + 0x6d2b79f5) >>> 0;
        let t = s;
        t = Math.imul(t ^ (t >>> 15), t | 1);
        t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
}

// Problems of every kind a student meets, and the texts a box may be given.
function problemMaker(seed) {
    const r = random(seed);
    const int = (lo, hi) => lo + Math.floor(r() * (hi - lo + 1));
    const pick = (list) => list[Math.floor(r() * list.length)];
    const oddTexts = ["2.5", "3.5", " 1 2", "3,5", "abc", "", "-", "+7", "1e3", "0x10", "7.",
                      ".5", "12abc", "-0", "40000", "-32769", "99999999999999999999", "32767.5",
                      "-32768", "１", "5 ", "\t4"];
    let last = null;
    const fresh = () => {
        const kind = r();
        let t;
        if (kind < 0.55) { // the course's size
            t = [int(0, 9), int(0, 9), int(0, 99), int(0, 9), int(0, 9), int(0, 99),
                 int(0, 99), int(0, 99), 0, int(0, 9), 0, int(0, 9)];
        } else if (kind < 0.75) { // negative values and ties
            t = [int(-9, 9), int(-9, 9), int(-20, 60), int(-9, 9), int(-9, 9), int(-20, 60),
                 int(-5, 5), int(-5, 5), int(-8, 0), int(0, 8), int(-8, 0), int(0, 8)];
        } else if (kind < 0.87) { // sums and products beyond 16 bits
            t = [int(-3000, 3000), int(-3000, 3000), int(-32768, 32767), int(-300, 300),
                 int(-300, 300), int(-32768, 32767), int(-2000, 2000), int(-2000, 2000),
                 int(-40, 0), int(0, 40), int(-40, 0), int(0, 40)];
        } else if (kind < 0.93) { // more than 10000 feasible points
            t = [0, 0, int(0, 9), int(0, 1), 0, int(100, 300), int(-5, 5), int(-5, 5),
                 0, int(100, 200), 0, int(100, 200)];
        } else if (kind < 0.96) { // more than 100000 lines in the report
            t = [1, 1, int(50, 150), 0, 0, 0, int(0, 3), int(0, 3), 0, int(320, 500), 0,
                 int(300, 400)];
        } else { // edges of the 16-bit range
            t = [int(-1, 1), int(-1, 1), 32767, int(-1, 1), int(-1, 1), -32768, int(-1, 1),
                 int(-1, 1), pick([32760, -32768, 0]), pick([32767, -32760, 3]),
                 pick([32765, -32768]), pick([32767, -32766])];
        }
        return t.map(String);
    };
    // A new problem, or the last one with a box or two changed, as a student edits.
    return () => {
        const texts = last && r() < 0.5 ? [...last] : fresh();
        if (last && texts !== last) {
            const template = fresh();
            for (let k = int(1, 2); k > 0; --k) {
                const f = int(0, 11);
                texts[f] = template[f];
            }
        }
        // Some boxes written as no course would write them.
        const odd = r() < 0.3 ? int(1, 3) : 0;
        for (let k = 0; k < odd; ++k) {
            texts[int(0, 11)] = pick(oddTexts);
        }
        last = texts;
        return texts;
    };
}

test("a thousand random problems typed into the boxes read, run and show as on the desktop",
     async () => {
         const page = await openPage(browser);
         const next = problemMaker(Number(process.env.ZENTRAVIK_WEB_SEED || 20261222));
         const count = Number(process.env.ZENTRAVIK_WEB_PROBLEMS || 1000);
         const keys = ["click", "F5", "Control+Enter"];
         let typed = Array(12).fill("");
         const kinds = {};
         for (let i = 0; i < count; ++i) {
             const texts = next();
             // Only the boxes that change are typed again, as a user edits a problem.
             for (let f = 0; f < 12; ++f) {
                 if (texts[f] !== typed[f]) {
                     await typeInto(page, boxIds[f], texts[f]);
                 }
             }
             typed = texts;
             const how = keys[i % keys.length];
             if (how === "click") {
                 await page.click("#start");
             } else {
                 await page.keyboard.press(how);
             }
             const want = await desktop.problem(texts);
             const what = `problem ${i} (${JSON.stringify(texts)}, run by ${how})`;
             assertShowsDesktop(await shown(page), want, what);
             if (want.file !== "" && (i % 97 === 0 || want.report.includes("\r\nПоказаны первые "))) {
                 const file = await saveFile(page);
                 assert.ok(file.bytes.equals(Buffer.from(want.file, "utf8")), `${what}: saved file`);
             }
             for (const [kind, met] of Object.entries({
                      "refused": want.answer.includes(" — число вне диапазона "),
                      "overflow": want.answer.startsWith("Ошибка: Переполнение"),
                      "list full": want.answer.startsWith("Ошибка: Допустимых точек больше"),
                      "report cut": want.report.includes("\r\nПоказаны первые "),
                      "no feasible point": want.answer === "Допустимых решений нет.",
                      "ties": (want.answer.match(/ при /g) || []).length > 1,
                      "hint": want.looks.includes("hint"),
                  })) {
                 met && (kinds[kind] = (kinds[kind] || 0) + 1);
             }
         }
         // The problems met every path of the run and of the boxes.
         assert.deepEqual(Object.keys(kinds).sort(),
                          ["hint", "list full", "no feasible point", "overflow", "refused",
                           "report cut", "ties"]);
         assert.deepEqual(page.errors, []);
     });

test("the saved report is the desktop's file: every line, the answer, UTF-8, CR LF", async () => {
    const page = await openPage(browser);
    const big = ["1", "1", "100", "0", "0", "0", "1", "2", "0", "999", "0", "999"];
    for (let f = 0; f < 12; ++f) {
        await typeInto(page, boxIds[f], big[f]);
    }
    await page.keyboard.press("F5");
    const want = await desktop.problem(big);
    const file = await saveFile(page);
    assert.equal(file.name, "zentravik-report.txt");
    assert.equal(file.bytes.length, Buffer.byteLength(want.file, "utf8"));
    assert.ok(file.bytes.equals(Buffer.from(want.file, "utf8")));
    // The file has all 10^6 point lines though the box stops at 100000.
    const lines = file.bytes.toString("utf8").split("\r\n");
    assert.equal(lines.length, 6 + 1 + 1000000 + 1 + 1 + 1);
    assert.ok(!file.bytes.toString("utf8").replace(/\r\n/g, "").includes("\n"));
    // Ctrl+A, Ctrl+C in the report box copies the whole report with LF line ends, as the
    // desktop's box does, though only the lines in view are on the page.
    await page.focus("#txt_out");
    await page.keyboard.press("Control+A");
    const copied = await page.evaluate(() => {
        const data = new DataTransfer();
        document.getElementById("txt_out").dispatchEvent(
            new ClipboardEvent("copy", {clipboardData: data, bubbles: true, cancelable: true}));
        return data.getData("text/plain");
    });
    assert.equal(copied.length, lf(want.report).length);
    assert.ok(copied === lf(want.report), "copied report");
    // Ctrl+S saves the same.
    const [download] = await Promise.all([page.waitForEvent("download"),
                                          page.keyboard.press("Control+S")]);
    assert.ok(fs.readFileSync(await download.path()).equals(file.bytes));
});

test("Clear empties all fourteen boxes and leaves nothing to save", async () => {
    const page = await openPage(browser);
    await loadTextbook(page, "7");
    await typeInto(page, "txt_Mx1", "99999");
    await page.click("#clr");
    const got = await shown(page);
    assert.deepEqual(got.texts, Array(12).fill(""));
    assert.deepEqual(got.looks, Array(12).fill("plain"));
    assert.equal(got.reportLines + got.answerBox + got.report + got.answer, "");
    assert.equal(got.canSave, false);
});

test("Ctrl+A selects the text of the box with the focus and nothing of the page", async () => {
    const page = await openPage(browser);
    await loadTextbook(page, "7");
    await page.keyboard.press("Control+G");
    // What is selected after Ctrl+A: in a box, the range of its text; on the page, the text.
    const cases = {
        "a number box": {focus: "#txt_f1x1", box: "txt_f1x1"},
        "the answer box": {focus: "#txt_answ", box: "txt_answ"},
        "the report box": {focus: "#txt_out", report: true},
        "the Run button": {focus: "#start"},
        "the graph's picture": {focus: "#plot"},
        "a menu": {focus: "#mex > summary"},
    };
    for (const [name, c] of Object.entries(cases)) {
        await page.evaluate(() => {
            window.getSelection().removeAllRanges();
            document.activeElement.blur();
        });
        await page.focus(c.focus);
        await page.keyboard.press("Control+A");
        const got = await page.evaluate((id) => {
            const box = id && document.getElementById(id);
            const inBox = box ? [box.selectionStart, box.selectionEnd, box.value.length] : null;
            return {
                // The page's own selection, outside any box's text.
                page: document.activeElement.matches("input, textarea")
                          ? "" : window.getSelection().toString(),
                inBox,
                report: document.getElementById("txt_out").classList.contains("all"),
            };
        }, c.box);
        assert.equal(got.page, "", `${name}: page text selected`);
        if (c.box) {
            assert.deepEqual(got.inBox.slice(0, 2), [0, got.inBox[2]], `${name}: its text`);
            assert.ok(got.inBox[2] > 0, `${name}: has text`);
        }
        assert.equal(got.report, Boolean(c.report), `${name}: report selected`);
    }
    await page.keyboard.press("Escape");
});

test("every control is reached by Tab in the window's order", async () => {
    const page = await openPage(browser);
    assert.equal(await page.evaluate(() => document.activeElement.id), "txt_x1st");
    const order = [];
    for (let i = 0; i < 20; ++i) {
        order.push(await page.evaluate(() => document.activeElement.id));
        await page.keyboard.press("Tab");
    }
    const expected = ["txt_x1st", "txt_x1end", "txt_x2st", "txt_x2end", "txt_Mx1", "txt_Mx2",
                      "txt_f1x1", "txt_f1x2", "txt_f1l", "txt_f2x1", "txt_f2x2", "txt_f2l",
                      "start", "clr", "txt_out", "txt_answ"];
    assert.deepEqual(order.slice(0, expected.length), expected);
    // The menus and About by keyboard alone.
    await page.focus("#mabout");
    await page.keyboard.press("Enter");
    await page.waitForSelector("#frmAbout[open]");
    assert.equal(await page.evaluate(() => document.activeElement.id), "cmdOK");
    assert.equal(await page.textContent("#about_caption"), "Про программу Зентравик");
    assert.equal(await page.textContent("#lblVersion"), "Version 1.0.5");
    assert.match(await page.textContent("#lblDescription"), /^Эта програма предназначена/);
    await page.keyboard.press("Enter");
    assert.equal(await page.isVisible("#frmAbout"), false);
});

test("the page needs nothing beyond its own folder", async () => {
    const page = await openPage(browser);
    await loadTextbook(page, "10");
    const outside = page.requests.filter((u) => !u.startsWith("file:") && !u.startsWith("data:"));
    assert.deepEqual(outside, []);
    assert.deepEqual(page.errors, []);
});

test("a browser without the WebAssembly's features is told in Russian which it needs", async () => {
    for (const missing of ["vectors", "exceptions"]) {
        const context = await browser.newContext();
        const page = await context.newPage();
        // The module using vectors has the 0x7b (v128) type; the other has a tag section.
        await page.addInitScript((missing) => {
            const validate = WebAssembly.validate;
            WebAssembly.validate = (bytes) => {
                const b = Array.from(bytes);
                const uses = missing === "vectors" ? b[14] === 0x7b : b[18] === 13;
                return uses ? false : validate(bytes);
            };
        }, missing);
        const file = path.resolve(process.env.ZENTRAVIK_PAGE);
        await page.goto(require("node:url").pathToFileURL(file).href);
        const said = await page.waitForSelector("p.noscript:not(noscript p)");
        assert.match(await said.textContent(),
                     /^Программа не запустилась: этот браузер слишком старый\. Нужен Chrome/);
        await context.close();
    }
});

test("screenshots at phone and desktop width", async () => {
    const dir = screenshotDir();
    for (const width of [360, 1280]) {
        const page = await openPage(browser, {width, height: width === 360 ? 740 : 900});
        await loadTextbook(page, "7");
        await typeInto(page, "txt_f2l", "48.5");
        await page.click("#mgraph > summary");
        await page.click("#mshowgraph");
        await page.evaluate(() => window.zentravik.graph.render());
        await page.focus("#txt_f2l");
        // Nothing sticks out sideways on a phone.
        const scroll = await page.evaluate(() => document.documentElement.scrollWidth);
        assert.ok(scroll <= width, `page is ${scroll} px wide at ${width}`);
        await page.screenshot({path: path.join(dir, `page-${width}.png`), fullPage: true});
    }
});

// The graph as the page shows it: the SVG's elements counted, the panel's texts.
async function graphShown(page) {
    await page.evaluate(() => window.zentravik.graph.render());
    return page.evaluate(() => {
        const plot = document.getElementById("plot");
        const svg = plot.querySelector("svg");
        const parsed = new DOMParser().parseFromString(svg.outerHTML, "image/svg+xml");
        const count = (selector) => svg.querySelectorAll(selector).length;
        const moves = (selector) => [...svg.querySelectorAll(selector)]
            .reduce((n, p) => n + (p.getAttribute("d").match(/M/g) || []).length, 0);
        const region = svg.querySelector("polygon.region:not(.overlay)");
        return {
            wellFormed: parsed.querySelector("parsererror") === null,
            region: region ? region.getAttribute("points").trim().split(/\s+/).length
                    : count("circle.region") ? 1 : count("line.region") ? 2 : 0,
            continuous: count("polygon.continuous"),
            optimum: count("circle.optimum"),
            rings: count("circle.ring"),
            level: count("line.level") === 1,
            feasible: moves("path.feasible"),
            infeasible: moves("path.infeasible"),
            constraints: count("line.constraint"),
            hull: count("polygon.hull")
                ? svg.querySelector("polygon.hull").getAttribute("points").trim().split(/\s+/).length
                : count("line.hull") ? 2 : count("circle.hull"),
            extremeLevels: count("line.extremelevel"),
            binding: count("line.binding"),
            sensitivity: document.getElementById("sensitivity").textContent,
            numbers: count("g.number"),
            summary: document.getElementById("summary").textContent,
            message: (plot.querySelector(".message") || {textContent: ""}).textContent,
            verdict: document.getElementById("verdict").textContent,
            view: {...window.zentravik.graph.view()},
        };
    });
}

async function typeProblem(page, texts) {
    for (let f = 0; f < 12; ++f) {
        await typeInto(page, boxIds[f], texts[f]);
    }
}

test("the graph draws what the analysis describes, checks a clicked point, zooms and pans",
     async () => {
         const page = await openPage(browser);
         await page.keyboard.press("Control+G");
         await page.waitForSelector("#plot svg");
         const none = await graphShown(page);
         assert.equal(none.wellFormed, true);
         assert.notEqual(none.message, "");
         assert.equal(none.feasible + none.infeasible, 0);

         const problems = {
             "rounding the continuous optimum": ["6", "4", "24", "1", "2", "6", "5", "4", "0", "6", "0", "6"],
             "a range too narrow": ["1", "1", "4", "1", "3", "6", "3", "2", "0", "3", "0", "3"],
             "four optimal points": ["5", "9", "45", "1", "3", "12", "1", "2", "0", "9", "0", "4"],
             "negative coefficients": ["2", "-3", "6", "1", "-2", "2", "3", "-2", "-2", "3", "-3", "3"],
             "no feasible point": ["1", "1", "-5", "0", "0", "0", "1", "1", "0", "4", "0", "4"],
             "a constraint without a line": ["0", "0", "5", "1", "1", "4", "1", "1", "0", "5", "0", "5"],
             "stopped at a limit": ["200", "0", "0", "0", "0", "0", "0", "0", "199", "200", "0", "0"],
             "refused": ["40000", "0", "0", "0", "0", "0", "0", "0", "0", "1", "0", "1"],
         };
         for (const [name, texts] of Object.entries(problems)) {
             await typeProblem(page, texts);
             await page.keyboard.press("F5");
             const want = await desktop.picture(texts, 0, 0);
             const got = await graphShown(page);
             assert.equal(got.wellFormed, true, name);
             assert.equal(got.summary, want.summary, `${name}: panel`);
             assert.equal(got.message, want.message, `${name}: message`);
             for (const key of ["region", "continuous", "optimum", "rings", "level", "feasible",
                                "infeasible"]) {
                 assert.equal(got[key], want[key], `${name}: ${key}`);
             }
             if (name === "rounding the continuous optimum" || name === "a range too narrow") {
                 assert.equal(got.constraints, 2, `${name}: constraint lines`);
                 assert.equal(got.numbers, 2, `${name}: their numbers`);
             }
         }

         // The stability analysis: its text as the desktop's window has it, and on the graph,
         // when ticked, the hull of the lattice points, the extreme level lines and the binding
         // constraints. Rounding (3; 3/2) is wrong there: the hull's corner (4; 0) is optimal.
         const rounding = problems["rounding the continuous optimum"];
         await typeProblem(page, rounding);
         await page.keyboard.press("F5");
         const facts = await desktop.picture(rounding, 0, 0);
         const plain = await graphShown(page);
         assert.equal(plain.sensitivity, facts.sensitivity);
         assert.ok(plain.sensitivity.startsWith("Анализ устойчивости: max ЦФ = 5x1 + 4x2"));
         assert.deepEqual([plain.hull, plain.extremeLevels, plain.binding], [0, 0, 0]);
         await page.check("#show_hull");
         await page.check("#show_limits");
         const ticked = await graphShown(page);
         assert.deepEqual([ticked.hull, ticked.extremeLevels, ticked.binding],
                          [facts.hull, facts.extremeLevels, facts.binding]);
         // Mx1 may grow without bound at (4; 0): one extreme line, at Mx1 = 4, along (3; 1).
         assert.deepEqual([facts.hull >= 3, facts.extremeLevels, facts.binding], [true, 1, 2]);
         await page.uncheck("#show_hull");
         await page.uncheck("#show_limits");

         // A click on a point checks it, as the panel's boxes do.
         await loadTextbook(page, "7");
         const seven = await desktop.textbook(7);
         await page.locator("#plot").scrollIntoViewIfNeeded();
         const box = await page.locator("#plot").boundingBox();
         const {view} = await graphShown(page);
         const screen = (x1, x2) => [box.x + box.width / 2 + (x1 - view.cx) * view.sx,
                                     box.y + box.height / 2 - (x2 - view.cy) * view.sy];
         await page.mouse.click(...screen(5, 2));
         const clicked = await graphShown(page);
         const want = await desktop.picture(seven.texts, 5, 2);
         assert.match(want.verdict, /^Точка \(5; 2\)/);
         assert.equal(clicked.verdict, want.verdict);
         assert.equal(await page.inputValue("#check_x1"), "5");
         assert.equal(await page.inputValue("#check_x2"), "2");
         await typeInto(page, "check_x1", "6");
         await typeInto(page, "check_x2", "3");
         await page.keyboard.press("Enter");
         assert.equal((await graphShown(page)).verdict, (await desktop.picture(seven.texts, 6, 3)).verdict);

         // «Проверить мой ответ» beside it: one optimum of three, then the answer itself.
         await typeInto(page, "answer_value", "12");
         await typeInto(page, "answer_points", "(4; 4)");
         await page.click("#answer_check button[type=submit]");
         assert.equal(await page.textContent("#answer_verdict"),
                      "Верно, но не все точки: есть ещё точки с тем же значением: 2.");
         await typeInto(page, "answer_points", "(4; 5)");
         await page.keyboard.press("Enter");
         assert.equal(await page.textContent("#answer_verdict"),
                      "Точка (4; 5) нарушает ограничение 2: 3·4 + 8·5 = 52 > 48, на 4 больше " +
                      "правой части.");
         await page.click("#answer_show");
         assert.match(await page.textContent("#answer_verdict"),
                      /^Ответ: максимум ЦФ = 12 при \(4; 4\), \(5; 2\), \(6; 0\)\./);

         // Zoom by keys and wheel about the pointer, pan by dragging, Home back.
         await page.focus("#plot");
         await page.keyboard.press("+");
         const zoomed = (await graphShown(page)).view;
         assert.ok(Math.abs(zoomed.sx / view.sx - 1.25) < 1e-9);
         await page.mouse.move(...screen(3, 3));
         await page.mouse.wheel(0, -100);
         const wheeled = (await graphShown(page)).view;
         assert.ok(wheeled.sx > zoomed.sx);
         await page.mouse.move(box.x + 200, box.y + 200);
         await page.mouse.down();
         await page.mouse.move(box.x + 260, box.y + 180, {steps: 4});
         await page.mouse.up();
         const panned = (await graphShown(page)).view;
         assert.ok(Math.abs((wheeled.cx - panned.cx) * panned.sx - 60) < 1e-6);
         assert.ok(Math.abs((wheeled.cy - panned.cy) * panned.sy - 20) < 1e-6); // dragged up: lower x2 in the middle
         await page.keyboard.press("Home");
         assert.deepEqual((await graphShown(page)).view, view);
         assert.deepEqual(page.errors, []);
     });

test("branch and bound step by step beside the graph, as the desktop's step window tells it",
     async () => {
         const page = await openPage(browser);
         await loadTextbook(page, "7");
         const seven = await desktop.textbook(7);
         await page.keyboard.press("Control+G");
         await page.click("#bnb");
         const whole = await desktop.branchAndBound(seven.texts, 0);
         const shownParagraphs = () => page.$$eval("#protocol li", (li) => li.map((e) => e.textContent));
         assert.deepEqual(await shownParagraphs(), whole.paragraphs);
         assert.ok(whole.paragraphs.length > 3);
         assert.equal(await page.textContent("#step_label"), whole.allSteps);
         assert.match(whole.allSteps, /^Всё решение: \d+ шаг(а|ов)?$/);
         const overlays = () => page.evaluate(() => {
             window.zentravik.graph.render();
             const svg = document.querySelector("#plot svg");
             const n = (s) => svg.querySelectorAll(s).length;
             return {
                 regions: n(".region.overlay"),
                 hatched: n(".hatched"),
                 points: n("polygon.continuous.overlay") + n("circle.optimum.overlay") +
                         n("circle.dot.overlay"),
                 plainRegion: n("polygon.region:not(.overlay)"),
             };
         });
         assert.deepEqual(await overlays(), {regions: 0, hatched: 0, points: 0, plainRegion: 1});
         // Every step draws its subproblem; next after the last is the whole solution again.
         const steps = whole.paragraphs.length - 2;
         for (let s = 1; s <= steps; ++s) {
             await page.click("#step_next");
             assert.match(await page.textContent("#step_label"),
                          new RegExp(`^Шаг ${s} из ${steps}: задача \\d+`), `step ${s}: its line`);
             const want = await desktop.branchAndBound(seven.texts, s);
             const got = await overlays();
             assert.equal(got.regions, want.regions, `step ${s}: regions`);
             assert.equal(got.hatched, want.hatched, `step ${s}: hatched strips`);
             assert.equal(got.points, want.points, `step ${s}: points`);
             assert.equal(await page.evaluate(() => window.zentravik.graph.step()), s);
             assert.equal(await page.$eval("#protocol li.current", (li) => li.textContent),
                          whole.paragraphs[s]);
         }
         await page.click("#step_next");
         assert.equal(await page.evaluate(() => window.zentravik.graph.step()), 0);
         // A new problem: its own protocol.
         await loadTextbook(page, "3");
         const three = await desktop.branchAndBound((await desktop.textbook(3)).texts, 0);
         assert.deepEqual(await shownParagraphs(), three.paragraphs);
         assert.deepEqual(page.errors, []);
     });

test("the picture's texts neither overlap nor cover the lines' rings nor leave the plot, on a desktop and on a phone",
     async () => {
         const problems = await desktop.pictureProblems();
         assert.ok(problems.length >= 10);
         for (const width of [1280, 360]) {
             const page = await openPage(browser, {width, height: width === 360 ? 740 : 900});
             await page.keyboard.press("Control+G");
             await page.waitForSelector("#plot svg");
             for (const texts of problems) {
                 await typeProblem(page, texts);
                 await page.keyboard.press("F5");
                 assert.deepEqual(await labelCollisions(page), [], `${texts.join(" ")} at ${width} px`);
                 // And on squared paper, where the range may shrink to a strip.
                 if (!(await page.isChecked("#equal_scales")) && !(await page.isDisabled("#equal_scales"))) {
                     await page.check("#equal_scales");
                     assert.deepEqual(await labelCollisions(page), [],
                                      `${texts.join(" ")} at ${width} px, squared`);
                 }
             }
             // Branch and bound's steps on the rounding example draw their records and
             // subproblems' values over the picture.
             await typeProblem(page, ["6", "4", "24", "1", "2", "6", "5", "4", "0", "6", "0", "6"]);
             await page.keyboard.press("F5");
             await page.click("#bnb");
             const steps = (await desktop.branchAndBound(
                 ["6", "4", "24", "1", "2", "6", "5", "4", "0", "6", "0", "6"], 0)).paragraphs.length - 2;
             for (let s = 1; s <= steps; ++s) {
                 await page.click("#step_next");
                 assert.deepEqual(await labelCollisions(page), [], `step ${s} at ${width} px`);
             }
             if (width === 1280) {
                 await loadTextbook(page, "7");
             }
             await page.screenshot({path: path.join(screenshotDir(), `picture-${width}.png`), fullPage: true});
             assert.deepEqual(page.errors, []);
             await page.close();
         }
     });

// Which step controls can be pressed, in the order first, back, forward, last, all.
async function stepControls(page) {
    return page.evaluate(() => ({
        enabled: ["step_first", "step_prev", "step_next", "step_last", "step_all"]
                     .filter((id) => !document.getElementById(id).disabled),
        label: document.getElementById("step_label").textContent,
        protocol: [...document.querySelectorAll("#protocol li")].map((li) => li.textContent),
        // Alt+← and the other step keys that reach the browser would leave the page (Alt+← is
        // its "back"), however many steps there are to walk; the step they walk to is undone.
        keysLeftToBrowser: (() => {
            const graph = window.zentravik.graph;
            const step = graph.step();
            const left = ["ArrowLeft", "ArrowRight", "Home", "End"].filter((key) => {
                const press = new KeyboardEvent("keydown", {key, altKey: true, bubbles: true, cancelable: true});
                return document.getElementById("protocol").dispatchEvent(press);
            });
            graph.selectStep(step);
            return left;
        })(),
    }));
}

test("the step controls are greyed where they would do nothing, as in the desktop's step window",
     async () => {
         const page = await openPage(browser);
         await page.keyboard.press("Control+G");
         await page.click("#bnb");
         const seven = await desktop.textbook(7);
         const wholeSolution = await desktop.branchAndBound(seven.texts, 0);
         const steps = wholeSolution.paragraphs.length - 2;
         const allSteps = wholeSolution.allSteps;
         const refused = ["40000", "1", "1", "1", "1", "1", "1", "1", "0", "3", "0", "3"];
         const refusedAnswer = (await desktop.problem(refused)).answer;
         const cases = [
             ["before any run", async () => {},
              {enabled: [], label: "Решения нет",
               protocol: ["Задачи ещё нет: введите её в главном окне и нажмите «Перебрать» (или выберите пример)."]}],
             ["the whole solution", () => loadTextbook(page, "7"),
              {enabled: ["step_first", "step_prev", "step_next", "step_last"],
               label: allSteps}],
             ["the first step", () => page.click("#step_next"),
              {enabled: ["step_next", "step_last", "step_all"]}],
             ["the last step", () => page.click("#step_last"),
              {enabled: ["step_first", "step_prev", "step_next", "step_all"]}],
             ["after Clear, from a step", () => page.click("#clr"),
              {enabled: [], label: "Решения нет", protocol: ["Поля очищены: задачи нет."]}],
             ["after a refused run", async () => {
                  await typeProblem(page, refused);
                  await page.keyboard.press("F5");
              },
              {enabled: [], label: "Решения нет", protocol: ["Задача не прочитана: " + refusedAnswer.replace(/^Ошибка: /, "")]}],
             ["a single step, ranges typed start above end", async () => {
                  await typeProblem(page, ["6", "4", "24", "1", "2", "6", "5", "4", "6", "0", "6", "0"]);
                  await page.keyboard.press("F5");
              },
              {enabled: [], label: "Всё решение: 1 шаг"}],
         ];
         for (const [name, act, want] of cases) {
             await act();
             const got = await stepControls(page);
             assert.deepEqual(got.enabled, want.enabled, `${name}: enabled`);
             assert.deepEqual(got.keysLeftToBrowser, [], `${name}: the step keys`);
             if (want.label) {
                 assert.equal(got.label, want.label, `${name}: line`);
             }
             if (want.protocol) {
                 assert.deepEqual(got.protocol, want.protocol, `${name}: protocol`);
             }
         }
         // Back from the whole solution goes to the last step; forward from the last, to all.
         await loadTextbook(page, "7");
         await page.click("#step_prev");
         assert.equal(await page.evaluate(() => window.zentravik.graph.step()), steps);
         await page.click("#step_next");
         assert.equal(await page.evaluate(() => window.zentravik.graph.step()), 0);
         assert.deepEqual(page.errors, []);
     });

// Chromium's own accessibility tree, as a screen reader gets it: every box is named for what it
// is (the labels beside them name only a pair or a row), its hint says that an empty box reads
// as 0, and the graph's picture has the panel's words as its text.
test("a screen reader hears what each box is, and what the graph shows", async () => {
    const page = await openPage(browser);
    const cdp = await page.context().newCDPSession(page);
    const tree = async () => (await cdp.send("Accessibility.getFullAXTree")).nodes.filter((n) => !n.ignored);
    const boxes = (await tree()).filter((n) => n.role.value === "textbox");
    const names = boxes.map((n) => n.name.value);
    const want = ["Коэффициент при x1 в ограничении 1", "Коэффициент при x2 в ограничении 1",
                  "Правая часть ограничения 1", "Коэффициент при x1 в ограничении 2",
                  "Коэффициент при x2 в ограничении 2", "Правая часть ограничения 2",
                  "Коэффициент целевой функции при x1", "Коэффициент целевой функции при x2",
                  "Первое значение x1", "Последнее значение x1", "Первое значение x2",
                  "Последнее значение x2", "Отчёт", "Ответ"];
    assert.deepEqual([...names].sort(), [...want].sort());
    await page.focus("#txt_f1x2");
    const f1x2 = (await tree()).find((n) => n.name && n.name.value === want[1]);
    const description = f1x2.description ? f1x2.description.value : "";
    assert.ok(description.includes("Пустое поле читается как 0."), description);

    await typeProblem(page, ["2", "3", "12", "1", "1", "5", "3", "2", "0", "6", "0", "6"]);
    await page.click("#start");
    await page.keyboard.press("Control+G");
    await page.waitForSelector("#plot svg[aria-label]");
    // The tree reads a name's line ends as blanks.
    const summary = (await page.textContent("#summary")).replace(/\s+/g, " ").trim();
    const image = (await tree()).find((n) => n.role.value === "image");
    assert.ok(image && image.name.value.includes(summary), JSON.stringify(image && image.name));
});

test("«Проверить точку» on a phone: x1 and x2 on one row, and a number out of range told", async () => {
    const page = await openPage(browser, {width: 360, height: 740});
    await typeProblem(page, ["2", "3", "12", "1", "1", "5", "3", "2", "0", "6", "0", "6"]);
    await page.click("#start");
    await page.keyboard.press("Control+G");
    await page.waitForSelector("#plot svg");
    const rows = await page.$$eval("#check label", (labels) =>
        labels.map((l) => Math.round(l.getBoundingClientRect().top)));
    assert.equal(rows[0], rows[1], "x1 and x2 on one row");
    await typeInto(page, "check_x1", "1");
    await typeInto(page, "check_x2", "1");
    await page.keyboard.press("Enter");
    await page.waitForFunction(() => document.getElementById("verdict").textContent !== "");
    await typeInto(page, "check_x2", "40000");
    await page.keyboard.press("Enter");
    await page.waitForFunction(() => document.getElementById("verdict").textContent.startsWith("Введите"));
    assert.equal(await page.textContent("#verdict"),
                 "Введите x1 и x2 — целые числа от -32768 до 32767.");
});
