// Problem files and links on the page: opened from the file chooser or dropped, saved as a
// download in the desktop's format, a link that opens the problem, and bad files and links told
// in the desktop's words with the page left as it was.
"use strict";

const {test, before, after} = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const {boxIds, launch, openPage, shown} = require("./support.js");

const root = path.resolve(__dirname, "..", "..");
const example = fs.readFileSync(path.join(root, "docs", "example.ztv"));

let browser;
before(async () => {
    browser = await launch();
});
after(async () => {
    await browser.close();
});

async function choose(page, name, buffer) {
    await page.setInputFiles("#problem_input", {name, mimeType: "application/x-zentravik", buffer});
}

async function texts(page) {
    return page.evaluate((ids) => ids.map((id) => document.getElementById(id).value), boxIds);
}

async function download(page, item) {
    const [file] = await Promise.all([
        page.waitForEvent("download"),
        (async () => {
            await page.click("#mfile > summary");
            await page.click(item);
        })(),
    ]);
    return {name: file.suggestedFilename(), bytes: fs.readFileSync(await file.path())};
}

async function warning(page) {
    await page.waitForSelector("#warning[open]");
    const text = await page.textContent("#warning_text");
    await page.keyboard.press("Enter");
    return text;
}

test("a file of several problems asks which, opens it, and saves it as the desktop does",
     async () => {
    const page = await openPage(browser);
    await choose(page, "example.ztv", example);
    await page.waitForSelector("#chooseProblem[open]");
    assert.equal(await page.textContent("#choose_label"),
                 "В файле «example.ztv» задач: 2. Выберите одну:");
    assert.deepEqual(await page.$$eval("#choose_list option", (o) => o.map((x) => x.textContent)),
                     ["1. Задача 1: мебельная фабрика", "2. Задача 2: найдите ошибку ввода"]);
    await page.keyboard.press("ArrowDown");
    await page.keyboard.press("Enter");
    const opened = await shown(page);
    // f1l, f2l: the amber comma and the blank before a number stay as the file has them.
    assert.equal(opened.texts[2], "2,5");
    assert.equal(opened.texts[5], " 1");
    assert.equal(opened.looks[2], "hint");
    assert.equal(opened.answer, "Максимум ЦФ = 5 при ( 1, 1),.");
    assert.equal(await page.textContent("#caption"), "ZENTRAVIK V.1.0.5 — example.ztv");

    const saved = await download(page, "#msaveproblem");
    assert.equal(saved.name, "example.ztv");
    assert.equal(saved.bytes.toString("utf8"),
                 "zentravik-problems 1\r\n\r\n[problem]\r\ntitle = Задача 2: найдите ошибку ввода\r\n" +
                 "comment = \"Правая часть первого ограничения записана с запятой: поле станет " +
                 "жёлтым,\\nа перебор прочтёт её как 2.\"\r\nx1st = 0\r\nx1end = 4\r\nx2st = 0\r\n" +
                 "x2end = 3\r\nMx1 = 3\r\nMx2 = 2\r\nf1x1 = 1\r\nf1x2 = 1\r\nf1l = 2,5\r\n" +
                 "f2x1 = 1\r\nf2x2 = -1\r\nf2l = \" 1\"\r\n");

    // Cleared, then opened again from what was saved: the same boxes; a file of one problem
    // asks nothing.
    await page.click("#clr");
    assert.equal(await page.textContent("#caption"), "ZENTRAVIK V.1.0.5");
    // What Clear left has no title of the file's.
    assert.ok(!(await download(page, "#msaveproblem")).bytes.toString("utf8").includes("title"));
    await choose(page, "saved.ztv", saved.bytes);
    await page.waitForFunction(() => document.getElementById("txt_f1l").value === "2,5");
    assert.deepEqual(await shown(page), opened);
    assert.deepEqual(page.errors, []);
});

test("a file dropped on the page opens", async () => {
    const page = await openPage(browser);
    await page.evaluate((bytes) => {
        const data = new DataTransfer();
        data.items.add(new File([new Uint8Array(bytes)], "dropped.ztv"));
        document.getElementById("txt_out").dispatchEvent(
            new DragEvent("drop", {dataTransfer: data, bubbles: true, cancelable: true}));
    }, [...fs.readFileSync(path.join(root, "presets", "textbook.ztv"))]);
    await page.waitForSelector("#chooseProblem[open]");
    await page.keyboard.press("End");
    await page.keyboard.press("Enter");
    assert.equal((await shown(page)).answer, "Максимум ЦФ = 9 при ( 3, 3), при ( 5, 2), при ( 7, 1), при ( 9, 0),.");
});

test("a link holds the problem and opens it", async () => {
    const page = await openPage(browser);
    await choose(page, "example.ztv", example);
    await page.waitForSelector("#chooseProblem[open]");
    await page.keyboard.press("Enter");
    const opened = await shown(page);
    await page.click("#mfile > summary");
    await page.click("#mlink");
    const told = await warning(page);
    const url = await page.evaluate(() => location.href);
    assert.ok(url.includes("#title=%D0%97%D0%B0%D0%B4%D0%B0%D1%87%D0%B0%201"), url);
    assert.ok(url.endsWith("&x1st=0&x1end=5&x2st=0&x2end=4&Mx1=3&Mx2=3&f1x1=4&f1x2=5&f1l=20&" +
                           "f2x1=1&f2x2=6&f2l=12"), url);
    assert.equal(told, "Ссылка на задачу — в адресной строке страницы, её можно скопировать и " +
                       "отправить: " + url);

    const other = await openPage(browser);
    await other.goto(url);
    await other.waitForSelector("html[data-ready='1']");
    assert.deepEqual(await shown(other), opened);
    assert.deepEqual(other.errors, []);
});

test("a bad file or link is told in the desktop's words and changes nothing", async () => {
    const page = await openPage(browser);
    await choose(page, "example.ztv", example);
    await page.waitForSelector("#chooseProblem[open]");
    await page.keyboard.press("Enter");
    const before = await shown(page);
    const good = example.toString("utf8");
    const cases = [
        ["binary.ztv", Buffer.from([0x7f, 0x45, 0x4c, 0x46, 0, 1]),
         "Задача не открыта: файл «binary.ztv», строка 1: в файле двоичные данные (знак с кодом " +
         "127), а не текст."],
        ["cp1251.ztv", Buffer.concat([Buffer.from(good.slice(0, 21)), Buffer.from([0xc7, 0xe0])]),
         "Задача не открыта: файл «cp1251.ztv», строка 2: текст не в кодировке UTF-8 (сохраните " +
         "файл в редакторе как UTF-8)."],
        ["field.ztv", Buffer.from(good.replace("f2l = 12", "f3l = 12")),
         "Задача не открыта: файл «field.ztv», строка 23: неизвестное поле «f3l»."],
        ["big.ztv", Buffer.alloc((1 << 20) + 1, 0x23),
         "Задача не открыта: файл «big.ztv»: файл больше 1 МБ (1048577 байт), а файл задач — " +
         "короткий текст."],
        ["empty.ztv", Buffer.alloc(0), "Задача не открыта: файл «empty.ztv»: файл пуст."],
    ];
    for (const [name, bytes, message] of cases) {
        await choose(page, name, bytes);
        assert.equal(await warning(page), message, name);
        assert.deepEqual(await shown(page), before, name);
        assert.equal(await page.textContent("#caption"), "ZENTRAVIK V.1.0.5 — example.ztv");
    }
    await page.evaluate(() => {
        location.hash = "x1st=0&x1end=5";
    });
    assert.equal(await warning(page),
                 "Задача из ссылки не открыта: нет полей: «x2st», «x2end», «Mx1», «Mx2», «f1x1», " +
                 "«f1x2», «f1l», «f2x1», «f2x2», «f2l».");
    assert.deepEqual(await texts(page), before.texts);
    assert.deepEqual(page.errors, []);
});
