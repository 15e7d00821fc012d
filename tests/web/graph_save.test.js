// The graph's squared paper and its saved pictures on the page, as the desktop's graph window has
// them: the units measured between the SVG's ticks, the saved SVG against the plot's own picture,
// the PNG's size and colours.
"use strict";

const {test, before, after} = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const zlib = require("node:zlib");
const {boxIds, launch, openPage, typeInto, screenshotDir, labelCollisions} = require("./support.js");

let browser;
before(async () => {
    browser = await launch();
});
after(async () => {
    await browser.close();
});

const rounding = ["6", "4", "24", "1", "2", "6", "5", "4", "0", "6", "0", "6"];
// The rounding example written out as the desktop's saved pictures carry it, above the verdicts.
const roundingProblem = "Задача:\nЦФ = 5·x1 + 4·x2 → max\n6·x1 + 4·x2 ≤ 24\n1·x1 + 2·x2 ≤ 6\n" +
                        "x1 от 0 до 6, x2 от 0 до 6; x1 и x2 — целые\n\n";
// x1 from 0 to 40, x2 from 0 to 4: squared paper leaves a strip a tenth of the plot high.
const fortyWide = ["1", "1", "30", "1", "-1", "35", "1", "2", "0", "40", "0", "4"];
// x1 from 0 to 1000, x2 from 0 to 3: a strip a few pixels high, so squared paper is not offered.
const longFlat = ["1", "100", "2000", "1", "-50", "300", "3", "7", "0", "1000", "0", "3"];

async function runProblem(page, texts) {
    for (let f = 0; f < 12; ++f) {
        await typeInto(page, boxIds[f], texts[f]);
    }
    await page.keyboard.press("F5");
    await page.evaluate(() => window.zentravik.graph.render());
}

async function openGraph(width) {
    const page = await openPage(browser, {width, height: width === 360 ? 740 : 900});
    await page.keyboard.press("Control+G");
    await page.waitForSelector("#plot svg");
    return page;
}

// Pixels per unit along x1 and x2, read off the SVG (the plot's when `svgText` is null): the
// tick labels under the x1 axis share a line, those beside the x2 axis a column, and each
// stands at its value's place.
async function measuredUnits(page, svgText) {
    await page.evaluate(() => window.zentravik.graph.render());
    return page.evaluate((text) => {
        const svg = text === null ? document.querySelector("#plot svg")
            : new DOMParser().parseFromString(text, "image/svg+xml").documentElement;
        const numbers = [...svg.querySelectorAll("text.t-tick")]
            .map((t) => ({value: Number(t.textContent.replace("−", "-").replace(",", ".")),
                          x: Number(t.getAttribute("x")), y: Number(t.getAttribute("y"))}))
            .filter((t) => Number.isFinite(t.value));
        const largest = (key) => {
            const groups = new Map();
            for (const t of numbers) {
                groups.set(t[key], [...(groups.get(t[key]) || []), t]);
            }
            return [...groups.values()].reduce((a, b) => (b.length > a.length ? b : a), []);
        };
        const span = (group, along, sign) => {
            const sorted = [...group].sort((a, b) => a.value - b.value);
            const first = sorted[0];
            const last = sorted[sorted.length - 1];
            return sign * (last[along] - first[along]) / (last.value - first.value);
        };
        const row = largest("y");
        const column = largest("x");
        return {x1: row.length >= 2 ? span(row, "x", 1) : NaN,
                x2: column.length >= 2 ? span(column, "y", -1) : NaN,
                note: [...svg.querySelectorAll("text.t-note")].map((t) => t.textContent).join(" ")};
    }, svgText);
}

async function downloaded(page, item) {
    const [download] = await Promise.all([
        page.waitForEvent("download"),
        (async () => {
            await page.click("#graph_save > summary");
            await page.click(item);
        })(),
    ]);
    return {name: download.suggestedFilename(), bytes: fs.readFileSync(await download.path())};
}

test("«Равные масштабы осей» opens and is offered as in the desktop's graph window, with equal units",
     async () => {
         // Each row: a range, whether its picture opens on squared paper, whether it is offered.
         const rows = [
             {name: "a square range", texts: rounding, squared: true, offered: true},
             {name: "x1 from 0 to 40, x2 from 0 to 4", texts: fortyWide, squared: false, offered: true},
             {name: "x1 from 0 to 1000, x2 from 0 to 3", texts: longFlat, squared: false, offered: false},
         ];
         for (const width of [1280, 360]) {
             const page = await openGraph(width);
             assert.equal(await page.textContent("label:has(#equal_scales)"), " Равные масштабы осей");
             assert.equal(await page.getAttribute("label:has(#equal_scales)", "title"),
                          "Единица x1 и единица x2 одной длины, как на клетчатой бумаге");
             for (const row of rows) {
                 const where = `${row.name} at ${width} px`;
                 await runProblem(page, row.texts);
                 assert.equal(await page.isChecked("#equal_scales"), row.squared, `${where}: ticked`);
                 assert.equal(await page.isDisabled("#equal_scales"), !row.offered, `${where}: offered`);
                 const opened = await measuredUnits(page, null);
                 const ratio = opened.x2 / opened.x1;
                 if (row.squared) {
                     assert.ok(Math.abs(ratio - 1) < 0.01, `${where}: ${opened.x1} and ${opened.x2} px a unit`);
                     assert.equal(opened.note, "", where);
                 } else {
                     // Stretched, and the plot says by how much.
                     assert.ok(ratio > 1.5, `${where}: ${opened.x1} and ${opened.x2} px a unit`);
                     assert.match(opened.note, /^Масштабы осей разные:\s?единица x2 в [\d,]+ раза длиннее$/,
                                  where);
                 }
                 if (row.offered) {
                     await page.check("#equal_scales");
                     const squared = await measuredUnits(page, null);
                     assert.ok(Math.abs(squared.x2 / squared.x1 - 1) < 0.01,
                               `${where}, ticked: ${squared.x1} and ${squared.x2} px a unit`);
                     assert.equal(squared.note, "", where);
                     // The whole range is still in sight.
                     assert.deepEqual(await labelCollisions(page), [], where);
                     await page.uncheck("#equal_scales");
                     const again = await measuredUnits(page, null);
                     assert.deepEqual(again, opened, `${where}: unticked again`);
                 }
             }
             // A new run decides afresh: squared paper comes back for a square range.
             await runProblem(page, rounding);
             assert.equal(await page.isChecked("#equal_scales"), true, `${width} px: after a strip`);
             assert.deepEqual(page.errors, []);
             await page.close();
         }
     });

// The plot made as large as a saved picture: the saved SVG must then be the plot's own picture.
async function plotAsLargeAsASavedPicture(page) {
    await page.evaluate(() => {
        const plot = document.getElementById("plot");
        for (const [property, value] of [["width", "1200px"], ["height", "900px"],
                                         ["aspect-ratio", "auto"], ["max-height", "none"]]) {
            plot.style.setProperty(property, value, "important");
        }
    });
    await page.waitForFunction(() => document.getElementById("plot").clientWidth === 1200 &&
                                     document.getElementById("plot").clientHeight === 900);
    await page.click("#home");
    await page.evaluate(() => window.zentravik.graph.render());
}

test("the graph saved as SVG is the page's picture, a file of its own under the desktop's name",
     async () => {
         const page = await openGraph(1280);
         await runProblem(page, rounding);
         const saved = await downloaded(page, "#save_svg");
         assert.equal(saved.name, "график.svg");
         const text = saved.bytes.toString("utf8");
         assert.ok(text.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg "), text.slice(0, 80));
         const file = await page.evaluate((t) => {
             const doc = new DOMParser().parseFromString(t, "image/svg+xml");
             const svg = doc.documentElement;
             return {
                 wellFormed: doc.querySelector("parsererror") === null,
                 width: svg.getAttribute("width"),
                 height: svg.getAttribute("height"),
                 title: svg.querySelector("title").textContent,
                 desc: svg.querySelector("desc").textContent,
                 style: svg.querySelector("style").textContent,
                 summary: document.getElementById("summary").textContent,
             };
         }, text);
         assert.equal(file.wellFormed, true);
         assert.deepEqual([file.width, file.height], ["1200", "900"]);
         assert.equal(file.title, "График — Зентравик");
         // The problem, then the panel's verdicts, which begin its text.
         assert.ok(file.desc.startsWith(roundingProblem), file.desc);
         const verdicts = file.desc.slice(roundingProblem.length);
         assert.ok(verdicts.length > 20 && file.summary.startsWith(verdicts), file.desc);
         // Its colours travel with it.
         assert.match(file.style, /\.picture \.c1 \{ stroke: #1e5ac8;/);
         assert.doesNotMatch(file.style, /\.plot/);

         // At the saved picture's size the plot shows what the file holds: at home, zoomed in
         // and moved, with a point checked, and on a step of each method.
         await plotAsLargeAsASavedPicture(page);
         // Both read by the browser and written out by its serialiser; the page names its plot
         // for a screen reader, which the file's <desc> does, and the file carries its rules.
         const same = async (what) => {
             const file = (await downloaded(page, "#save_svg")).bytes.toString("utf8");
             const [saved, shown] = await page.evaluate((t) => {
                 const write = (svg) => {
                     const copy = svg.cloneNode(true);
                     copy.removeAttribute("aria-label");
                     for (const part of copy.querySelectorAll(":scope > title, :scope > desc, :scope > style")) {
                         part.remove();
                     }
                     return new XMLSerializer().serializeToString(copy);
                 };
                 return [write(new DOMParser().parseFromString(t, "image/svg+xml").documentElement),
                         write(document.querySelector("#plot svg"))];
             }, file);
             assert.equal(saved, shown, what);
         };
         await same("at home");
         await page.focus("#plot");
         await page.keyboard.press("+");
         await page.keyboard.press("ArrowLeft");
         await typeInto(page, "check_x1", "3");
         await typeInto(page, "check_x2", "1");
         await page.keyboard.press("Enter");
         await same("zoomed, moved, a point checked");
         await page.click("#bnb");
         await page.click("#step_next");
         await same("branch and bound's first step");
         // Gomory's step, shown from its own view, with its cut drawn.
         await page.click("#bnb");
         await page.keyboard.press("Control+Shift+G");
         for (let s = 0; s < 6 && !(await page.$("#plot svg line.overlayline")); ++s) {
             await page.click("#gomory_next");
             await page.evaluate(() => window.zentravik.graph.render());
         }
         assert.ok(await page.$("#plot svg line.overlayline"), "Gomory's cut on the plot");
         await same("Gomory's first cut");
         assert.deepEqual(page.errors, []);
         await page.close();
     });

test("a saved picture away from home shows the plot's part of the plane about its centre",
     async () => {
         const page = await openGraph(1280);
         await runProblem(page, rounding);
         await page.focus("#plot");
         for (const key of ["+", "+", "ArrowRight"]) {
             await page.keyboard.press(key);
         }
         const view = await page.evaluate(() => ({...window.zentravik.graph.view()}));
         const plot = await page.evaluate(() => ({w: document.getElementById("plot").clientWidth,
                                                 h: document.getElementById("plot").clientHeight}));
         const saved = (await downloaded(page, "#save_svg")).bytes.toString("utf8");
         const shown = await measuredUnits(page, null);
         const file = await measuredUnits(page, saved);
         // Grown by the smaller of the sizes' ratios, both axes alike.
         const grown = Math.min(1200 / plot.w, 900 / plot.h);
         assert.ok(Math.abs(file.x1 / shown.x1 - grown) < 0.01, `${file.x1} against ${shown.x1}`);
         assert.ok(Math.abs(file.x2 / shown.x2 - grown) < 0.01, `${file.x2} against ${shown.x2}`);
         assert.ok(Math.abs(view.sx * grown - file.x1) < 0.05);
         await page.close();
     });

// A PNG's chunks in order, each one's CRC checked, and the texts of its iTXt chunks.
function pngChunks(bytes) {
    const chunks = [];
    const texts = {};
    for (let at = 8; at < bytes.length;) {
        const length = bytes.readUInt32BE(at);
        const type = bytes.subarray(at + 4, at + 8).toString("latin1");
        const data = bytes.subarray(at + 8, at + 8 + length);
        assert.equal(bytes.readUInt32BE(at + 8 + length), zlib.crc32(bytes.subarray(at + 4, at + 8 + length)),
                     `the CRC of ${type}`);
        if (type === "iTXt") {
            // Keyword, NUL, compression flag and method, language tag, NUL, translated keyword, NUL.
            const keyword = data.subarray(0, data.indexOf(0)).toString("latin1");
            assert.deepEqual([data[keyword.length + 1], data[keyword.length + 2]], [0, 0]);
            let rest = data.subarray(keyword.length + 3);
            rest = rest.subarray(rest.indexOf(0) + 1);
            texts[keyword] = rest.subarray(rest.indexOf(0) + 1).toString("utf8");
        }
        chunks.push(type);
        at += 12 + length;
    }
    return {chunks, texts};
}

// The PNG's pixels: its size, and how many are of each constraint line's colour.
async function pngFacts(page, bytes) {
    return page.evaluate(async (base64) => {
        const data = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
        const image = await createImageBitmap(new Blob([data], {type: "image/png"}));
        const canvas = document.createElement("canvas");
        canvas.width = image.width;
        canvas.height = image.height;
        const context = canvas.getContext("2d");
        context.drawImage(image, 0, 0);
        const pixels = context.getImageData(0, 0, image.width, image.height).data;
        const near = (i, [r, g, b]) => Math.abs(pixels[i] - r) + Math.abs(pixels[i + 1] - g) +
                                       Math.abs(pixels[i + 2] - b) < 24;
        let line1 = 0, line2 = 0, region = 0;
        for (let i = 0; i < pixels.length; i += 4) {
            line1 += near(i, [0x1e, 0x5a, 0xc8]);
            line2 += near(i, [0xc8, 0x46, 0x14]);
            region += near(i, [0xc4, 0xe8, 0xbe]);
        }
        return {width: image.width, height: image.height, line1, line2,
                region: region / (pixels.length / 4)};
    }, bytes.toString("base64"));
}

test("the graph saved as PNG is the SVG painted at the desktop's size, not blank", async () => {
    for (const width of [1280, 360]) {
        const page = await openGraph(width);
        await runProblem(page, rounding);
        const png = await downloaded(page, "#save_png");
        assert.equal(png.name, "график.png");
        assert.equal(png.bytes.subarray(1, 4).toString("latin1"), "PNG");
        // IHDR: the width and height, whatever the plot's size on this screen.
        assert.deepEqual([png.bytes.readUInt32BE(16), png.bytes.readUInt32BE(20)], [1200, 900]);
        // The title, the problem and the verdicts inside, as the SVG's.
        const {chunks, texts} = pngChunks(png.bytes);
        assert.deepEqual([chunks[0], chunks.at(-1)], ["IHDR", "IEND"]);
        assert.equal(texts.Title, "График — Зентравик");
        const summary = await page.textContent("#summary");
        assert.ok(texts.Description.startsWith(roundingProblem), texts.Description);
        assert.ok(summary.startsWith(texts.Description.slice(roundingProblem.length)), texts.Description);
        const facts = await pngFacts(page, png.bytes);
        assert.deepEqual([facts.width, facts.height], [1200, 900]);
        fs.writeFileSync(path.join(screenshotDir(), `saved-graph-${width}.png`), png.bytes);
        // Both lines drawn in their colours across the picture, and the region filled: a good
        // part of the picture, not all of it.
        assert.ok(facts.line1 > 500 && facts.line2 > 500, JSON.stringify(facts));
        assert.ok(facts.region > 0.05 && facts.region < 0.5, JSON.stringify(facts));
        assert.deepEqual(page.errors, []);
        await page.close();
    }
});

test("screenshots of the graph with squared paper and its save list", async () => {
    for (const width of [1280, 360]) {
        const page = await openGraph(width);
        await runProblem(page, fortyWide);
        await page.check("#equal_scales");
        await page.click("#graph_save > summary");
        await page.locator("#graph").screenshot({path: path.join(screenshotDir(), `graph-save-${width}.png`)});
        assert.deepEqual(page.errors, []);
        await page.close();
    }
});
