// Branch and bound's tree on the page, a step at a time in Debian's chromium: «Вперёд ▶» to the
// step's tree, protocol and graph on the screen, against two frames in which nothing is done,
// timed in turn in the same run: min / median / max, and the ratio of each round. Also the
// handler's own work before the browser paints, against one frame (16.7 ms at 60 Hz).
// Run by tools/web_bench.sh.
"use strict";

const {boxIds, launch, openPage, typeInto} = require("../../tests/web/support.js");
const {stats, f, report} = require("./figures.js");

const rounds = Number(process.env.ZENTRAVIK_BENCH_ROUNDS || 15);


// 1/3 <= x1 - x2 <= 2/3 at no whole point: a path of branches with a leaf on every level.
const thinPath = (last) => ["3", "-3", "2", "-3", "3", "-1", "1", "1", "0", String(last), "0", String(last)];
const problems = [
    ["handbook 7, written whole", ["5", "2", "30", "3", "8", "48", "2", "1", "0", "6", "0", "6"]],
    ["a thin path over 0…250, written where the view is", thinPath(250)],
    ["a thin path over 0…1000, written where the view is", thinPath(1000)],
];

(async () => {
    const browser = await launch();
    const page = await openPage(browser);
    await page.keyboard.press("Control+B");
    for (const [name, texts] of problems) {
        for (let i = 0; i < texts.length; ++i) {
            await typeInto(page, boxIds[i], texts[i]);
        }
        await page.keyboard.press("F5");
        await page.focus("#tree_view");
        const steps = [];
        const work = [];
        const idle = [];
        const frame = [];
        for (let i = 0; i < rounds; ++i) {
            const [took, busy] = await page.evaluate(async () => {
                const start = performance.now();
                document.getElementById("step_next").click();
                const done = performance.now();
                await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
                return [performance.now() - start, done - start];
            });
            steps.push(took);
            work.push(busy);
            frame.push(1000 / 60);
            idle.push(await page.evaluate(async () => {
                const start = performance.now();
                await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
                return performance.now() - start;
            }));
        }
        const count = await page.evaluate(() => window.zentravik.tree.count());
        report(`${name}, ${count} subproblems: a step to the screen`, steps, "two frames doing nothing",
               idle);
        report(`${name}: the step's own work`, work, "one frame at 60 Hz", frame);
    }
    if (page.errors.length) {
        throw new Error(page.errors.join("\n"));
    }
    await browser.close();
})().catch((e) => {
    console.error(e);
    process.exit(1);
});
