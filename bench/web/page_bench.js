// The page's timings in Debian's chromium, each against a baseline timed in turn with it in the
// same run, round by round: min / median / max, and the ratio of each round.
//   the 1000 × 1000 run in the page (WebAssembly) against the same model's same run natively
//   (bench/web/native_run.cpp), each the mean of a batch of runs: the browser's clock ticks in
//   tenths of a millisecond, longer than one run;
//   Перебрать to the report and answer painted, against one frame of the browser's, and
//   against the same texts put into a textarea, as a plain page would show them;
//   opening the page until it answers, against opening an empty page from the same disk.
// Run by tools/web_bench.sh.
"use strict";

const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const {pathToFileURL} = require("node:url");
const readline = require("node:readline");
const {spawn} = require("node:child_process");
const {boxIds, launch, openPage, typeInto} = require("../../tests/web/support.js");
const {stats, f, report} = require("./figures.js");

const rounds = Number(process.env.ZENTRAVIK_BENCH_ROUNDS || 15);
const batch = 20; // runs timed together on each side
const largest = ["1", "1", "100", "0", "0", "0", "1", "2", "0", "999", "0", "999"];


// Two frames after the event: the browser has painted what the handler did.
const afterPaint = "new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)))";

// The same model natively, one process for the whole run as the page's is one.
class NativeRun {
    constructor() {
        if (!process.env.ZENTRAVIK_NATIVE_RUN) {
            throw new Error("ZENTRAVIK_NATIVE_RUN is not set (tools/web_bench.sh sets it)");
        }
        this.child = spawn(process.env.ZENTRAVIK_NATIVE_RUN, [], {stdio: ["pipe", "pipe", "inherit"]});
        this.lines = readline.createInterface({input: this.child.stdout})[Symbol.asyncIterator]();
    }
    // The mean time of one run over `count` runs in a row, in milliseconds.
    async time(texts, count) {
        this.child.stdin.write([...texts, String(count)].join("\x1f") + "\n");
        const {value, done} = await this.lines.next();
        if (done) {
            throw new Error("the native run ended");
        }
        return JSON.parse(value).millis;
    }
    close() {
        this.child.stdin.end();
    }
}

(async () => {
    const browser = await launch();
    const native = new NativeRun();
    const page = await openPage(browser);
    for (let i = 0; i < 12; ++i) {
        await typeInto(page, boxIds[i], largest[i]);
    }

    // The run alone, the page's model in WebAssembly and natively, warm on both sides.
    await page.evaluate(() => window.zentravik.module.run());
    await native.time(largest, 1);
    const web = [];
    const core = [];
    for (let i = 0; i < rounds; ++i) {
        web.push(await page.evaluate((count) => {
            const zv = window.zentravik.module;
            const start = performance.now();
            for (let k = 0; k < count; ++k) {
                zv.run();
            }
            return (performance.now() - start) / count;
        }, batch));
        core.push(await native.time(largest, batch));
    }
    report("1000 × 1000, the run in the page (WebAssembly)", web, "the same run natively", core);

    // Перебрать pressed at the start of a frame, as an input event is handled, until the next
    // frame starts: the frame the handler's texts were painted in has ended by then. In frames,
    // against the frames just before it.
    const painted = [];
    const frame = [];
    for (let i = 0; i < rounds; ++i) {
        const [took, interval] = await page.evaluate(() => new Promise((resolve) => {
            const ticks = [];
            const tick = (t) => {
                ticks.push(t);
                if (ticks.length < 12) {
                    requestAnimationFrame(tick);
                    return;
                }
                const gaps = ticks.slice(1).map((v, k) => v - ticks[k]).sort((a, b) => a - b);
                const start = performance.now();
                document.getElementById("start").click();
                requestAnimationFrame(() => {
                    const shown = document.querySelector("#txt_out pre").textContent !== "" &&
                                  document.getElementById("txt_answ").value !== "";
                    resolve([shown ? performance.now() - start : NaN, gaps[gaps.length >> 1]]);
                });
            };
            requestAnimationFrame(tick);
        }));
        if (Number.isNaN(took)) {
            throw new Error("the report or the answer was not shown after Перебрать");
        }
        painted.push(took);
        frame.push(interval);
    }
    report("Перебрать → report and answer painted (ratio: frames)", painted, "one frame", frame);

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
    // ZENTRAVIK_PAGE_BEFORE names another build's index.html (a copy of build/web/ made before
    // a change): opened in turn with this one in each round, it shows what the change gained.
    const before = process.env.ZENTRAVIK_PAGE_BEFORE;
    const load = [];
    const blank = [];
    const earlier = [];
    const context = await browser.newContext();
    const open = async (p, file) => {
        const start = Date.now();
        await p.goto(pathToFileURL(path.resolve(file)).href);
        await p.waitForSelector("html[data-ready='1']");
        return Date.now() - start;
    };
    // Each in a tab of its own, the other build's first in every other round.
    const openBefore = async () => {
        const p = await context.newPage();
        earlier.push(await open(p, before));
        await p.close();
    };
    for (let i = 0; i < rounds; ++i) {
        if (before && i % 2 === 1) {
            await openBefore();
        }
        const p = await context.newPage();
        load.push(await open(p, process.env.ZENTRAVIK_PAGE));
        const start = Date.now();
        await p.goto(pathToFileURL(empty).href);
        await p.waitForSelector("p");
        blank.push(Date.now() - start);
        await p.close();
        if (before && i % 2 === 0) {
            await openBefore();
        }
    }
    report("opening the page until it answers", load, "opening an empty page", blank);
    if (before) {
        report("  the same", load, "the other build's page " + before, earlier);
        report("  the other build's page", earlier, "opening an empty page", blank);
    }

    native.close();
    await browser.close();
})().catch((e) => {
    console.error(e);
    process.exit(1);
});
