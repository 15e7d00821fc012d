// The page's timings in Debian's chromium, each against a baseline timed in turn with it in the
// same run, round by round: min / median / max, and the ratio of each round.
//   the 1000 × 1000 run (core time inside the page) against the native core's same run;
//   Перебрать to the report on the screen, 100000 lines, against the same texts put into a
//   textarea, as a plain page would show them;
//   opening the page until it answers, against opening an empty page from the same disk.
// Run by tools/web_bench.sh.
"use strict";

const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const {pathToFileURL} = require("node:url");
const {boxIds, launch, openPage, typeInto, Desktop} = require("../../tests/web/support.js");

const rounds = Number(process.env.ZENTRAVIK_BENCH_ROUNDS || 15);
const largest = ["1", "1", "100", "0", "0", "0", "1", "2", "0", "999", "0", "999"];

function stats(values) {
    const s = [...values].sort((a, b) => a - b);
    return {min: s[0], median: s[Math.floor(s.length / 2)], max: s[s.length - 1]};
}
const f = (v) => (v >= 100 ? v.toFixed(0) : v >= 10 ? v.toFixed(1) : v.toFixed(2));
function report(name, cases, baseName, bases) {
    const c = stats(cases);
    const b = stats(bases);
    const r = stats(cases.map((v, i) => v / bases[i]));
    console.log(`${name}: ${f(c.min)} / ${f(c.median)} / ${f(c.max)} ms`);
    console.log(`  ${baseName}: ${f(b.min)} / ${f(b.median)} / ${f(b.max)} ms`);
    console.log(`  ratio: ${r.min.toFixed(2)} / ${r.median.toFixed(2)} / ${r.max.toFixed(2)}`);
}

// Two frames after the event: the browser has painted what the handler did.
const afterPaint = "new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)))";

(async () => {
    const browser = await launch();
    const desktop = new Desktop();
    const page = await openPage(browser);
    for (let i = 0; i < 12; ++i) {
        await typeInto(page, boxIds[i], largest[i]);
    }

    // The core: the run alone, timed inside the page by the program itself.
    const web = [];
    const native = [];
    for (let i = 0; i < rounds; ++i) {
        web.push(await page.evaluate(() => window.zentravik.module.run()));
        native.push(await desktop.time(largest));
    }
    report("1000 × 1000, the run in the page (WebAssembly)", web, "the native core, same run", native);

    // Перебрать to the texts on the screen.
    const click = [];
    const plain = [];
    await page.evaluate(() => {
        const t = document.createElement("textarea");
        t.id = "baseline";
        t.style.width = "100%";
        t.style.height = "18em";
        document.querySelector(".client").append(t);
    });
    for (let i = 0; i < rounds; ++i) {
        click.push(await page.evaluate(async (paint) => {
            const start = performance.now();
            document.getElementById("start").click();
            await eval(paint);
            return performance.now() - start;
        }, afterPaint));
        plain.push(await page.evaluate(async (paint) => {
            const zv = window.zentravik.module;
            const t = document.getElementById("baseline");
            const text = zv.report();
            const start = performance.now();
            t.value = text;
            t.scrollTop = 0;
            await eval(paint);
            const took = performance.now() - start;
            t.value = "";
            await eval(paint);
            return took;
        }, afterPaint));
    }
    report("Перебрать → report and answer on the screen, 100000 lines", click,
           "the same report put into a textarea", plain);

    // Opening the page until it answers.
    const empty = path.join(fs.mkdtempSync(path.join(os.tmpdir(), "zv-bench-")), "empty.html");
    fs.writeFileSync(empty, "<!DOCTYPE html><html><body><p>0</p></body></html>");
    const load = [];
    const blank = [];
    const context = await browser.newContext();
    for (let i = 0; i < rounds; ++i) {
        const p = await context.newPage();
        let start = Date.now();
        await p.goto(pathToFileURL(path.resolve(process.env.ZENTRAVIK_PAGE)).href);
        await p.waitForSelector("html[data-ready='1']");
        load.push(Date.now() - start);
        start = Date.now();
        await p.goto(pathToFileURL(empty).href);
        await p.waitForSelector("p");
        blank.push(Date.now() - start);
        await p.close();
    }
    report("opening the page until it answers", load, "opening an empty page", blank);

    desktop.close();
    await browser.close();
})().catch((e) => {
    console.error(e);
    process.exit(1);
});
