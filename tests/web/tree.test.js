// Branch and bound's tree on the page against the desktop's window: the protocol, the tree's
// nodes and the saved protocol for problems and rule choices, and the window's keys.
"use strict";

const {test, before, after} = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const {boxIds, launch, openPage, typeInto, Desktop, screenshotDir, printed} = require("./support.js");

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

async function typeProblem(page, texts) {
    for (let i = 0; i < texts.length; ++i) {
        await typeInto(page, boxIds[i], texts[i]);
    }
    await page.keyboard.press("F5");
}

// The copied text: the clipboard is the system's, so the page's write is caught instead.
async function catchCopies(page) {
    await page.evaluate(() => {
        window.copied = [];
        Object.defineProperty(navigator, "clipboard", {
            value: {writeText: (text) => (window.copied.push(text), Promise.resolve())},
        });
    });
}

async function download(page, act) {
    const [file] = await Promise.all([page.waitForEvent("download"), act()]);
    return {name: file.suggestedFilename(), bytes: fs.readFileSync(await file.path())};
}

// What the page shows of the method: the protocol's paragraphs and the tree's items.
function shownTree(page) {
    return page.evaluate(() => ({
        paragraphs: [...document.querySelectorAll("#protocol li")].map((li) => li.textContent),
        items: [...document.querySelectorAll("#tree_view [role=treeitem]")].map((g) => ({
            node: Number(g.dataset.node),
            label: g.getAttribute("aria-label"),
            level: Number(g.getAttribute("aria-level")),
        })),
        tree: document.getElementById("tree_view").getAttribute("role"),
    }));
}

const x1First = 1;
const x2First = 2;
const upperFirst = 1;
const bestBound = 2;
const textbook = (n) => async () => (await desktop.textbook(n)).texts;
const typed = (texts) => async () => texts;

test("the protocol, the tree and the saved protocol are the desktop's for each problem and rules",
     async () => {
         const page = await openPage(browser);
         await catchCopies(page);
         await page.keyboard.press("Control+B");
         const cases = [];
         for (let n = 1; n <= 10; ++n) {
             cases.push([`handbook ${n}`, textbook(n), {variable: 0, order: 0}]);
         }
         for (let variable = 0; variable <= 2; ++variable) {
             for (let order = 0; order <= 2; ++order) {
                 cases.push([`handbook 7, rules ${variable} ${order}`, textbook(7), {variable, order}]);
             }
         }
         cases.push(
             ["a deep tree, x2 first", typed(["6", "4", "24", "1", "2", "6", "5", "4", "0", "6", "0", "6"]),
              {variable: x2First, order: bestBound}],
             ["no point at all", typed(["1", "1", "-1", "0", "0", "0", "1", "1", "0", "6", "0", "6"]),
              {variable: x1First, order: upperFirst}],
             ["one step, ranges typed start above end",
              typed(["6", "4", "24", "1", "2", "6", "5", "4", "6", "0", "6", "0"]), {variable: 0, order: 0}]);
         for (const [name, problem, rules] of cases) {
             const texts = await problem();
             await typeProblem(page, texts);
             await page.selectOption("#bnb_variable", String(rules.variable));
             await page.selectOption("#bnb_order", String(rules.order));
             const want = await desktop.branchAndBound(texts, 0, rules);
             const got = await shownTree(page);
             assert.deepEqual(got.paragraphs, want.paragraphs, `${name}: protocol`);
             assert.equal(got.tree, "tree");
             assert.deepEqual(got.items, want.nodes.map((n, i) => ({
                 node: i + 1, label: `${n.fate}, ${n.value}`, level: n.depth + 1,
             })), `${name}: the tree's nodes`);
             const saved = await download(page, () => page.click("#step_save"));
             assert.equal(saved.name, "zentravik-branch_bound.txt");
             assert.ok(saved.bytes.equals(Buffer.from(want.file, "utf8")), `${name}: saved bytes`);
             await page.click("#step_copy");
             assert.equal(await page.evaluate(() => window.copied.pop()), want.copied, `${name}: copied`);
         }
         // The rules stay chosen for the next problem, as the window's boxes do.
         await typeProblem(page, await textbook(3)());
         assert.deepEqual(await page.evaluate(() => [document.getElementById("bnb_variable").value,
                                                     document.getElementById("bnb_order").value]),
                          ["0", "0"]);
         assert.deepEqual(page.errors, []);
         await page.close();
     });

// The step whose subproblem the tree shows selected, and what a screen reader is told of it.
function selection(page) {
    return page.evaluate(() => {
        const box = document.getElementById("tree_view");
        const active = box.getAttribute("aria-activedescendant");
        return {
            step: window.zentravik.graph.step(),
            active,
            selected: [...box.querySelectorAll("[aria-selected=true]")].map((g) => g.id),
        };
    });
}

test("Ctrl+B and the menu open the tree; its keys and clicks are the window's", async () => {
    const page = await openPage(browser);
    await catchCopies(page);
    const seven = await textbook(7)();
    await typeProblem(page, seven);
    const want = await desktop.branchAndBound(seven, 0);
    // Ctrl+B from the main window's box: the graph with the method, the keys on the tree.
    await page.focus("#txt_x1st");
    await page.keyboard.press("Control+B");
    assert.equal(await page.evaluate(() => document.activeElement.id), "tree_view");
    assert.equal(await page.getAttribute("#bnb", "aria-pressed"), "true");
    assert.equal(await page.isVisible("#tree_view"), true);
    assert.deepEqual(await selection(page), {step: 0, active: null, selected: []});

    // Alt+→ walks the steps, and the tree selects each step's subproblem.
    for (let s = 1; s <= 3; ++s) {
        await page.keyboard.press("Alt+ArrowRight");
        const node = `tree_node_${want.order[s - 1]}`;
        assert.deepEqual(await selection(page), {step: s, active: node, selected: [node]}, `step ${s}`);
    }
    // A subproblem not yet created at this step is not drawn; the whole solution draws all.
    assert.ok((await shownTree(page)).items.length < want.nodes.length);
    await page.keyboard.press("Alt+a");
    assert.equal((await shownTree(page)).items.length, want.nodes.length);
    // A click on a node is its step.
    const last = want.order[want.order.length - 1];
    await page.click(`#tree_node_${last}`);
    assert.equal((await selection(page)).step, want.order.length);

    // + and − zoom, 0 fits the whole tree into the view.
    await page.focus("#tree_view");
    const zoom = () => page.evaluate(() => window.zentravik.tree.zoom());
    assert.equal(await zoom(), 1);
    await page.keyboard.press("+");
    assert.equal(await zoom(), 1.25);
    await page.keyboard.press("-");
    assert.equal(await zoom(), 1);
    // 1/3 <= x1 - x2 <= 2/3 at no whole point: a path of branches with a leaf on every level.
    const thinPath = (last) => ["3", "-3", "2", "-3", "3", "-1", "1", "1", "0", String(last), "0", String(last)];
    const deep = thinPath(12);
    await typeProblem(page, deep);
    await page.focus("#tree_view");
    await page.keyboard.press("0");
    assert.ok(await zoom() < 1);
    const outside = await page.evaluate(() => {
        const view = document.getElementById("tree_view").getBoundingClientRect();
        return [...document.querySelectorAll("#tree_view rect")].filter((r) => {
            const b = r.getBoundingClientRect();
            return b.left < view.left - 1 || b.right > view.right + 1 || b.top < view.top - 1 ||
                   b.bottom > view.bottom + 1;
        }).length;
    });
    assert.equal(outside, 0, "every node in view after 0");
    await page.screenshot({path: path.join(screenshotDir(), "tree-fitted.png"), fullPage: true});

    // Within the method Ctrl+S saves the protocol and Ctrl+Shift+C copies it; on the main
    // window Ctrl+S stays the report's.
    const deepWant = await desktop.branchAndBound(deep, 0);
    const saved = await download(page, () => page.keyboard.press("Control+S"));
    assert.equal(saved.name, "zentravik-branch_bound.txt");
    assert.ok(saved.bytes.equals(Buffer.from(deepWant.file, "utf8")));
    await page.keyboard.press("Control+Shift+C");
    assert.equal(await page.evaluate(() => window.copied.pop()), deepWant.copied);
    await page.focus("#txt_x1st");
    const report = await download(page, () => page.keyboard.press("Control+S"));
    assert.notEqual(report.name, "zentravik-branch_bound.txt");

    // Ctrl with the wheel zooms, as in the window; the arrows scroll a tree larger than the view.
    const fitted = await zoom();
    await page.hover("#tree_view");
    await page.keyboard.down("Control");
    await page.mouse.wheel(0, -100);
    await page.keyboard.up("Control");
    assert.ok(await zoom() > fitted, `zoom ${await zoom()} after Ctrl+wheel up from ${fitted}`);
    await page.focus("#tree_view");
    const scrolled = () => page.$eval("#tree_view", (b) => b.scrollTop);
    const before = await scrolled();
    await page.keyboard.press("ArrowDown");
    await page.waitForFunction((top) => document.getElementById("tree_view").scrollTop > top, before);

    // A tree too large to write whole is written where the view is: the last step's subproblem,
    // deep down, is scrolled to and drawn selected.
    await typeProblem(page, thinPath(250));
    await page.focus("#tree_view");
    await page.keyboard.press("Alt+End");
    const big = await desktop.branchAndBound(thinPath(250), 0);
    assert.ok(big.nodes.length > 400);
    const lastNode = `tree_node_${big.order[big.order.length - 1]}`;
    assert.deepEqual(await selection(page), {step: big.order.length, active: lastNode, selected: [lastNode]});
    assert.ok((await shownTree(page)).items.length < big.nodes.length / 4);
    assert.ok(await page.evaluate((id) => {
        const view = document.getElementById("tree_view").getBoundingClientRect();
        const b = document.getElementById(id).getBoundingClientRect();
        return b.left >= view.left && b.right <= view.right && b.top >= view.top && b.bottom <= view.bottom;
    }, lastNode), "the last step's node in view");

    // The menu's item does what Ctrl+B does, after the graph was hidden.
    await page.click("#graphclose");
    await page.click("#msolve > summary");
    await page.click("#mbranchbound");
    assert.equal(await page.isVisible("#tree_view"), true);
    assert.equal(await page.evaluate(() => document.activeElement.id), "tree_view");
    assert.equal(await page.evaluate(() => document.getElementById("msolve").open), false);
    assert.deepEqual(page.errors, []);
    await page.close();
});

// Lines wider than the room their box leaves, as the page's font writes them: the layout measured
// them in another face than the one they are drawn in.
function cutLines(page) {
    return page.$$eval("#tree_view g.node", (nodes) => nodes.flatMap((g) => {
        const room = g.querySelector("rect").getBBox().width - 12;
        return [...g.querySelectorAll("text")].filter((t) => t.getComputedTextLength() > room + 0.5)
            .map((t) => `${g.dataset.node}: ${t.textContent}`);
    }));
}

test("every line fits its box, as the page's font writes it", async () => {
    const page = await openPage(browser);
    await page.keyboard.press("Control+B");
    for (const n of [7, 9]) {
        await typeProblem(page, await textbook(n)());
        assert.deepEqual(await cutLines(page), [], `handbook ${n}`);
    }
    // Values of many digits: the boxes grow to the widest, past which a value is shortened.
    await typeProblem(page, ["31111", "29999", "32000", "-30011", "31117", "-1", "32767", "-32767",
                             "-300", "300", "-300", "300"]);
    assert.deepEqual(await cutLines(page), []);
    assert.deepEqual(page.errors, []);
    await page.close();
});

test("at 360 px the rules and the tree fit the screen's width", async () => {
    const page = await openPage(browser, {width: 360, height: 740});
    await typeProblem(page, await textbook(7)());
    await page.keyboard.press("Control+B");
    const overflow = await page.evaluate(() => document.documentElement.scrollWidth - window.innerWidth);
    assert.ok(overflow <= 0, `the page is ${overflow} px wider than the screen`);
    const box = await page.evaluate(() => document.getElementById("tree_view").getBoundingClientRect().width);
    assert.ok(box <= 360);
    await page.locator("#steps").screenshot({path: path.join(screenshotDir(), "tree-360.png")});
    assert.deepEqual(page.errors, []);
    await page.close();
});

test("the print holds what the window's PDF holds: the problem with the tree, the graph, the protocol",
     async () => {
         const page = await openPage(browser);
         const seven = await textbook(7)();
         await typeProblem(page, seven);
         await page.keyboard.press("Control+B");
         // The browser's print dialog is the system's: the call is caught, the sheets stay laid out.
         await page.evaluate(() => {
             window.printed = 0;
             window.print = () => ++window.printed;
         });
         await page.keyboard.press("Control+P");
         assert.equal(await page.evaluate(() => window.printed), 1);
         const want = await desktop.branchAndBound(seven, 0);
         const sheets = await page.evaluate(() => document.querySelectorAll(".print-sheet").length);
         assert.ok(sheets >= 3);
         const pdf = await printed(page, "tree-print");
         assert.equal(pdf.pages, sheets, "one page per sheet");
         const squeezed = (text) => text.replace(/\s+/g, "");
         const first = squeezed(pdf.texts[0]);
         for (const words of ["Метод ветвей и границ — ", "Дерево ветвей и границ", want.paragraphs[0]]) {
             assert.ok(first.includes(squeezed(words)), `the first page holds «${words.slice(0, 40)}»`);
         }
         for (const n of want.nodes) {
             assert.ok(first.includes(squeezed(n.fate)), `the printed tree holds «${n.fate}»`);
         }
         assert.ok(squeezed(pdf.texts[1]).includes(squeezed("График после последнего шага")));
         const protocol = squeezed(pdf.texts.slice(2).join(""));
         for (const p of want.paragraphs) {
             assert.ok(protocol.includes(squeezed(p)), `the protocol's pages hold «${p.slice(0, 40)}»`);
         }
         // Ctrl+P outside the method prints the page itself, as before.
         await page.evaluate(() => window.zentravikPrint.clear());
         await page.focus("#txt_x1st");
         await page.keyboard.press("Control+P");
         assert.equal(await page.evaluate(() => document.querySelectorAll(".print-sheet").length), 0);
         assert.deepEqual(page.errors, []);
         await page.close();
     });

test("a screen reader reads the tree: its name, each subproblem drawn with its level and lines, the step's selected",
     async () => {
         const page = await openPage(browser);
         const seven = await textbook(7)();
         await typeProblem(page, seven);
         await page.keyboard.press("Control+B");
         await page.keyboard.press("Alt+ArrowRight");
         const want = await desktop.branchAndBound(seven, 0);
         const cdp = await page.context().newCDPSession(page);
         const {nodes} = await cdp.send("Accessibility.getFullAXTree");
         const read = nodes.filter((n) => ["tree", "treeitem"].includes(n.role?.value)).map((n) => {
             const props = Object.fromEntries((n.properties || []).map((p) => [p.name, p.value.value]));
             return {role: n.role.value, name: n.name?.value, level: props.level, selected: props.selected};
         });
         // After the first step: the root solved and selected, its two children waiting.
         const first = want.nodes[0];
         assert.deepEqual(read, [
             {role: "tree", name: "Дерево ветвей и границ", level: undefined, selected: undefined},
             {role: "treeitem", name: `${first.fate}, ${first.value}`, level: 1, selected: true},
             {role: "treeitem", name: "2: ждёт, —", level: 2, selected: false},
             {role: "treeitem", name: "3: ждёт, —", level: 2, selected: false},
         ]);
         await page.close();
     });
