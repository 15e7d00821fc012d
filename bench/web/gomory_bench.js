// Gomory's cuts step by step on the page, in Debian's chromium: each step («Вперёд ▶») until it is
// on the screen, its table, protocol mark and graph with the step's cuts, against the frame the
// browser paints at, timed in the same run. For every step: the click's own work, the graph's
// drawing in the next frame, and the two together, which must fit in one frame for the step to
// be shown in the first frame after the click; min / median / max over the steps, and the ratio
// of the work to the median frame. Run by tools/web_bench.sh.
"use strict";

const {boxIds, launch, openPage, typeInto} = require("../../tests/web/support.js");
const {stats, f} = require("./figures.js");

const whole = ["-32768", "32767"];
// In the order of Field: f1x1 f1x2 f1l f2x1 f2x2 f2l Mx1 Mx2 x1st x1end x2st x2end.
const cases = [
    ["the textbook's example, 7 tables", ["-1", "3", "6", "7", "1", "35", "7", "10", "0", "10", "0", "10"]],
    ["50 tables, 23 cuts", ["17", "3", "66", "12", "19", "64", "5", "5", "0", "14", "0", "7"]],
    // The most cuts found: 442 tables, up to 206 rows and 206 columns.
    ["200 cuts over the whole square, 442 tables",
     ["27654", "27222", "7822", "-10545", "22159", "-27404", "4329", "6234", ...whole, ...whole]],
];

const line = (name, values) => {
    const s = stats(values);
    return `  ${name}: ${f(s.min)} / ${f(s.median)} / ${f(s.max)} ms`;
};

(async () => {
    const browser = await launch();
    const page = await openPage(browser);
    // The frame: the time between two frames with nothing to do, the baseline.
    const frames = await page.evaluate(async () => {
        const out = [];
        let last = await new Promise((r) => requestAnimationFrame(r));
        for (let i = 0; i < 120; ++i) {
            const now = await new Promise((r) => requestAnimationFrame(r));
            out.push(now - last);
            last = now;
        }
        return out;
    });
    const frame = stats(frames).median;
    console.log(`the frame, with nothing to do:${line("", frames).slice(3)} (120 frames)`);
    await page.keyboard.press("Control+Shift+G");
    for (const [name, texts] of cases) {
        for (let i = 0; i < texts.length; ++i) {
            await typeInto(page, boxIds[i], texts[i]);
        }
        await page.keyboard.press("F5");
        const timed = await page.evaluate(async () => {
            const next = document.getElementById("gomory_next");
            const steps = window.zentravik.gomory.stepCount();
            const out = {click: [], draw: [], both: [], steps};
            for (let s = 0; s <= steps; ++s) {
                // At the start of a frame, as a click comes between two.
                await new Promise((r) => requestAnimationFrame(r));
                const start = performance.now();
                next.click();
                const clicked = performance.now();
                // Called after the graph's own drawing, which the click asked for in this frame.
                const [frameStart, drawn] = await new Promise((r) =>
                    requestAnimationFrame((t) => r([t, performance.now()])));
                out.click.push(clicked - start);
                out.draw.push(drawn - frameStart);
                out.both.push(clicked - start + drawn - frameStart);
            }
            return out;
        });
        const both = stats(timed.both);
        console.log(`${name}: ${timed.steps} steps and «all» again`);
        console.log(line("the click (table, protocol mark, step line)", timed.click));
        console.log(line("the graph drawn in the next frame", timed.draw));
        console.log(line("both", timed.both));
        console.log(`  ratio to the frame (${f(frame)} ms): ${(both.min / frame).toFixed(2)} / ` +
                    `${(both.median / frame).toFixed(2)} / ${(both.max / frame).toFixed(2)}; ` +
                    `steps over one frame: ${timed.both.filter((v) => v > frame).length}`);
    }
    if (page.errors.length) {
        throw new Error(page.errors.join("\n"));
    }
    await browser.close();
})().catch((e) => {
    console.error(e);
    process.exit(1);
});
