// The graph's tints as Chromium paints them, read by pixels: every part of the plane away from
// the lines is white where both constraints hold outside the range, green in the continuous
// region and tinted by the constraints it breaks elsewhere, also below and left of the axes, as
// the desktop's painter fills the same parts of the picture.
"use strict";

const {test, before, after} = require("node:test");
const assert = require("node:assert/strict");
const path = require("node:path");
const {boxIds, launch, openPage, typeInto, screenshotDir} = require("./support.js");

let browser;
before(async () => {
    browser = await launch();
});
after(async () => {
    await browser.close();
});

// In the order of the boxes: f1x1 f1x2 f1l f2x1 f2x2 f2l Mx1 Mx2 x1st x1end x2st x2end.
const problems = [
    // Both constraints hold below the x1 axis at the lower left: white there.
    {name: "the rounding example", texts: ["6", "4", "24", "1", "2", "6", "5", "4", "0", "6", "0", "6"]},
    // x1 + x2 >= 2 as -x1 - x2 <= -2: the lower left breaks the first constraint.
    {name: "a constraint the origin breaks",
     texts: ["-1", "-1", "-2", "1", "1", "6", "1", "1", "0", "6", "0", "6"]},
    // Both broken at the lower left, and a range about the origin.
    {name: "two constraints the origin breaks",
     texts: ["-1", "-2", "-3", "-2", "-1", "-3", "1", "1", "-4", "4", "-4", "4"]},
    {name: "negative coefficients and bounds",
     texts: ["-1", "2", "-4", "3", "-1", "7", "-2", "3", "-5", "5", "-5", "5"]},
    // 0·x1 + 0·x2 <= -1 fails everywhere: no line, the whole plane tinted.
    {name: "a constraint without a line that fails",
     texts: ["0", "0", "-1", "1", "1", "6", "1", "1", "0", "5", "0", "5"]},
];

// Where the picture and the plot's pixels disagree on a coarse grid, away from the parts' edges
// and from the points and texts drawn over them, and which parts were read.
async function mismatches(page, texts) {
    await page.evaluate(() => window.zentravik.graph.render());
    // The plot redraws its picture as it scrolls into sight: its box is taken, not the element.
    await page.evaluate(() => document.getElementById("plot").scrollIntoView({block: "nearest"}));
    await page.evaluate(() => window.zentravik.graph.render());
    const png = await page.screenshot({clip: await page.locator("#plot svg").boundingBox()});
    return page.evaluate(async ([bytes, t]) => {
        const n = t.map(Number);
        // What the picture says a point of the plane is painted as.
        const partAt = (x1, x2) => {
            const fails1 = n[0] * x1 + n[1] * x2 > n[2];
            const fails2 = n[3] * x1 + n[4] * x2 > n[5];
            const inRange = x1 >= n[8] && x1 <= n[9] && x2 >= n[10] && x2 <= n[11];
            if (fails1 || fails2) {
                return fails1 && fails2 ? "side12" : fails1 ? "side1" : "side2";
            }
            return inRange ? "region" : "background";
        };
        const svg = document.querySelector("#plot svg");
        const colours = {};
        for (const part of ["background", "side1", "side2", "side12", "region"]) {
            const probe = document.createElementNS("http://www.w3.org/2000/svg", "rect");
            probe.setAttribute("class", part);
            svg.appendChild(probe);
            colours[part] = getComputedStyle(probe).fill.match(/\d+/g).slice(0, 3).map(Number);
            probe.remove();
        }
        // The range's frame maps the plane onto the plot's pixels.
        const range = svg.querySelector("rect.range");
        const [left, top, width, height] =
            ["x", "y", "width", "height"].map((a) => Number(range.getAttribute(a)));
        const toPlane = (px, py) => [n[8] + (px - left) * (n[9] - n[8]) / width,
                                     n[11] - (py - top) * (n[11] - n[10]) / height];
        // Points, texts, their halos and number rings are white or black over any part.
        const origin = svg.getBoundingClientRect();
        const covered = [...svg.querySelectorAll(
            "circle, text, path, rect:not(.background):not(.range), " +
            "polygon:not(.side1):not(.side2):not(.side12):not(.region)")].map((el) => {
            const r = el.getBoundingClientRect();
            return [r.left - origin.left - 3, r.top - origin.top - 3,
                    r.right - origin.left + 3, r.bottom - origin.top + 3];
        });
        const image = await createImageBitmap(new Blob([new Uint8Array(bytes)], {type: "image/png"}));
        const canvas = new OffscreenCanvas(image.width, image.height);
        const context = canvas.getContext("2d");
        context.drawImage(image, 0, 0);
        const data = context.getImageData(0, 0, image.width, image.height).data;
        // The part a pixel's 5 × 5 block shows, or null where a line crosses it.
        const shownPart = (x, y) => {
            let part = null;
            for (let dy = -2; dy <= 2; ++dy) {
                for (let dx = -2; dx <= 2; ++dx) {
                    const i = ((y + dy) * image.width + x + dx) * 4;
                    const name = Object.keys(colours).find((k) =>
                        colours[k].every((v, j) => Math.abs(v - data[i + j]) <= 3));
                    if (!name || (part && name !== part)) {
                        return null;
                    }
                    part = name;
                }
            }
            return part;
        };
        const near = [[-7, -7], [7, -7], [-7, 7], [7, 7], [0, 7], [7, 0], [0, -7], [-7, 0]];
        const wrong = [];
        const seen = new Set();
        for (let y = 6; y < image.height - 6; y += 15) {
            for (let x = 6; x < image.width - 6; x += 15) {
                const expected = partAt(...toPlane(x, y));
                if (near.some(([dx, dy]) => partAt(...toPlane(x + dx, y + dy)) !== expected) ||
                    covered.some(([l, t, r, b]) => x >= l && x <= r && y >= t && y <= b)) {
                    continue;
                }
                const shown = shownPart(x, y);
                if (shown === null) {
                    continue;
                }
                seen.add(expected);
                if (shown !== expected) {
                    wrong.push(`(${x}, ${y}) at (${toPlane(x, y).map((v) => v.toFixed(2))}): ` +
                               `${shown} instead of ${expected}`);
                }
            }
        }
        return {wrong, seen: [...seen]};
    }, [[...png], texts]);
}

for (const width of [1280, 360]) {
    test(`the graph's tints are where the constraints and the range put them, at ${width} px`,
         async () => {
             const page = await openPage(browser, {width, height: width === 360 ? 740 : 900});
             await page.keyboard.press("Control+G");
             await page.waitForSelector("#plot svg");
             for (const problem of problems) {
                 for (let f = 0; f < 12; ++f) {
                     await typeInto(page, boxIds[f], problem.texts[f]);
                 }
                 await page.keyboard.press("F5");
                 // The home view, then zoomed out twice: the plane well beyond the range.
                 for (const view of ["home", "zoomed out"]) {
                     if (view === "zoomed out") {
                         await page.click("#zoomout");
                         await page.click("#zoomout");
                     }
                     const {wrong, seen} = await mismatches(page, problem.texts);
                     const where = `${problem.name}, ${view}, ${width} px`;
                     assert.deepEqual(wrong.slice(0, 5), [], where);
                     assert.ok(seen.length >= 2, `${where}: only ${seen} read`);
                 }
                 await page.locator("#plot").screenshot({
                     path: path.join(screenshotDir(),
                                     `regions-${problem.name.replace(/\s+/g, "-")}-${width}.png`)});
             }
             assert.deepEqual(page.errors, []);
             await page.context().close();
         });
}
