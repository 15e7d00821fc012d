// A report too large to stand whole in the WebAssembly memory is saved all the same, the
// desktop's bytes gathered in pieces, or the page says why the browser took none.
"use strict";

const {test, before, after} = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const zlib = require("node:zlib");
const {boxIds, launch, openPage, typeInto, Desktop} = require("./support.js");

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

// Length and CRC-32 of a file read in pieces, as the desktop's helper sums what it writes.
async function sumOf(file) {
    let bytes = 0;
    let crc = 0;
    for await (const chunk of fs.createReadStream(file, {highWaterMark: 1 << 22})) {
        bytes += chunk.length;
        crc = zlib.crc32(chunk, crc);
    }
    return {bytes, crc32: crc};
}

// x1 and x2 0…n−1, every coefficient 0 and the first limit −1: no point is feasible, and every
// one of the n² points is a line of the file.
const emptySquare = (n) => ["0", "0", "-1", "0", "0", "0", "0", "0", "0", String(n - 1), "0",
                            String(n - 1)];

// Ctrl+S on the run of these texts: the download's length and CRC-32, or the message shown.
async function saveRun(texts) {
    const page = await openPage(browser);
    for (let f = 0; f < texts.length; ++f) {
        await typeInto(page, boxIds[f], texts[f]);
    }
    await page.click("#start");
    await page.waitForFunction(() => !document.getElementById("msave").disabled);
    const downloaded = page.waitForEvent("download", {timeout: 10 * 60 * 1000});
    const refused = page.waitForSelector("#warning[open]", {timeout: 10 * 60 * 1000});
    await page.keyboard.press("Control+S");
    const outcome = await Promise.race([
        downloaded.then(async (download) => {
            const sum = await sumOf(await download.path());
            await download.delete();
            return sum;
        }),
        refused.then(async () => ({message: await page.textContent("#warning_text")})),
    ]);
    assert.deepEqual(page.errors, []);
    await page.context().close();
    return outcome;
}

const noRoom = "Отчёт не сохранён в файл «zentravik-report.txt»: браузеру не хватило памяти, " +
               "чтобы собрать файл такой длины (программа для компьютера сохраняет его).";

test("Ctrl+S saves the desktop's file of a 3000 × 3000 run, 9 million lines", {timeout: 10 * 60 * 1000},
     async () => {
         const texts = emptySquare(3000);
         const want = await desktop.fileSum(texts);
         assert.ok(want.bytes > 250e6, `the desktop's file has ${want.bytes} bytes`);
         assert.deepEqual(await saveRun(texts), want);
     });

// Chromium holds a download's blob in memory, at most about half a gigabyte: the 813 MB file is
// the desktop's where the browser takes it, and otherwise the page says why there is none.
test("Ctrl+S on a 5000 × 5000 run saves the desktop's file or says why not", {timeout: 15 * 60 * 1000},
     async () => {
         const texts = emptySquare(5000);
         const want = await desktop.fileSum(texts);
         assert.equal(want.bytes, 813900249);
         const got = await saveRun(texts);
         if (got.message !== undefined) {
             assert.equal(got.message, noRoom);
         } else {
             assert.deepEqual(got, want);
         }
     });

test("a report the browser has no room for is told, not dropped", async () => {
    const page = await openPage(browser);
    const texts = ["1", "1", "10", "0", "0", "0", "1", "1", "0", "5", "0", "5"];
    for (let f = 0; f < texts.length; ++f) {
        await typeInto(page, boxIds[f], texts[f]);
    }
    await page.click("#start");
    // As Chromium refuses a blob beyond its memory.
    await page.evaluate(() => {
        window.Blob = function () {
            throw new RangeError("Array buffer allocation failed");
        };
    });
    await page.keyboard.press("Control+S");
    await page.waitForSelector("#warning[open]");
    assert.equal(await page.textContent("#warning_text"), noRoom);
});
