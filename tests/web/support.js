// What the page's tests and benchmark share: Debian's chromium driven by playwright-core, the
// page opened from disk, boxes filled by typing, and the desktop's texts from the native helper.
"use strict";

const {chromium} = require("playwright-core");
const {spawn, execFileSync} = require("node:child_process");
const fs = require("node:fs");
const path = require("node:path");
const readline = require("node:readline");
const {pathToFileURL} = require("node:url");

// In the order of the core's Field.
const fieldNames = ["f1x1", "f1x2", "f1l", "f2x1", "f2x2", "f2l", "Mx1", "Mx2",
                    "x1st", "x1end", "x2st", "x2end"];
const boxIds = fieldNames.map((name) => "txt_" + name);

function required(name) {
    const value = process.env[name];
    if (!value) {
        throw new Error(`${name} is not set (tools/test.sh sets it)`);
    }
    return value;
}

function chromiumPath() {
    if (process.env.ZENTRAVIK_CHROMIUM) {
        return process.env.ZENTRAVIK_CHROMIUM;
    }
    return execFileSync("sh", ["-c", "command -v chromium || command -v chromium-browser"])
        .toString()
        .trim();
}

async function launch() {
    // Root has no user namespaces for chromium's sandbox; anyone else keeps it.
    const args = process.getuid && process.getuid() === 0 ? ["--no-sandbox"] : [];
    return chromium.launch({executablePath: chromiumPath(), args});
}

// Opens the page from file:// and waits until it answers. Every request it makes is recorded:
// the page must need nothing but its own folder.
async function openPage(browser, viewport = {width: 1280, height: 900}) {
    const context = await browser.newContext({viewport, acceptDownloads: true});
    const page = await context.newPage();
    page.requests = [];
    page.errors = [];
    page.on("request", (r) => page.requests.push(r.url()));
    page.on("pageerror", (e) => page.errors.push(e.message));
    const file = path.resolve(required("ZENTRAVIK_PAGE"));
    await page.goto(pathToFileURL(file).href);
    await page.waitForSelector("html[data-ready='1']", {timeout: 20000});
    // The views built after the first paint, for the tests that read them without an input.
    await page.waitForSelector("html[data-views='1']", {state: "attached", timeout: 20000});
    return page;
}

// Replaces a box's text by typing, as a user does: select all, then the keys.
async function typeInto(page, id, text) {
    await page.focus("#" + id);
    await page.keyboard.press("Control+A");
    if (text === "") {
        await page.keyboard.press("Delete");
    } else {
        await page.keyboard.type(text);
    }
}

// The native helper as one process: a line of texts in, the desktop's texts out.
class Desktop {
    constructor() {
        this.child = spawn(required("ZENTRAVIK_EXPECTED_TEXTS"), [], {stdio: ["pipe", "pipe", "inherit"]});
        this.lines = readline.createInterface({input: this.child.stdout})[Symbol.asyncIterator]();
    }

    async ask(line) {
        this.child.stdin.write(line + "\n");
        const {value, done} = await this.lines.next();
        if (done) {
            throw new Error("the helper ended");
        }
        return JSON.parse(value);
    }

    // The texts in the order of Field.
    problem(texts) {
        return this.ask(texts.join("\x1f"));
    }

    textbook(n) {
        return this.ask("textbook " + n);
    }

    // What the graph must show, and the verdict on the point (x1, x2).
    picture(texts, x1, x2) {
        return this.ask(["picture", ...texts, String(x1), String(x2)].join("\x1f"));
    }

    // Branch and bound's protocol, and what step `step` draws over the picture; under the rules
    // {variable, order} (the numbers of the rule boxes' choices) when given.
    branchAndBound(texts, step, rules) {
        const chosen = rules ? [String(rules.variable), String(rules.order)] : [];
        return this.ask(["bnb", ...texts, String(step), ...chosen].join("\x1f"));
    }

    // Gomory's cuts as the desktop's window shows them: the protocol copied and saved, the step
    // titles and headings, the last table's cells and the cut lines drawn with it.
    gomory(texts) {
        return this.ask(["gomory", ...texts].join("\x1f"));
    }

    // The tests' problems whose pictures are laid out, as box texts.
    async pictureProblems() {
        return (await this.ask("problems")).problems;
    }

    // The length and CRC-32 of the file the desktop saves for these texts.
    fileSum(texts) {
        return this.ask(["filesum", ...texts].join("\x1f"));
    }

    close() {
        this.child.stdin.end();
    }
}

// What the page shows: the boxes' texts and looks, both outputs as the textareas hold them
// and as the program wrote them (a textarea keeps LF for CR LF), whether it can save.
async function shown(page) {
    return page.evaluate((ids) => {
        const zv = window.zentravik.module;
        const look = (box) => (box.classList.contains("range") ? "range"
                               : box.classList.contains("hint") ? "hint" : "plain");
        return {
            texts: ids.map((id) => document.getElementById(id).value),
            looks: ids.map((id) => look(document.getElementById(id))),
            tips: ids.map((id) => document.getElementById(id).title),
            reportBoxHoldsReport: window.zentravik.reportView.text === zv.report(),
            reportLines: document.querySelector("#txt_out pre").textContent,
            answerBox: document.getElementById("txt_answ").value,
            report: zv.report(),
            answer: zv.answer(),
            canSave: !document.getElementById("msave").disabled,
        };
    }, boxIds);
}

function screenshotDir() {
    const dir = process.env.ZENTRAVIK_SCREENSHOTS ||
                path.join(path.dirname(required("ZENTRAVIK_PAGE")), "..", "screenshots");
    fs.mkdirSync(dir, {recursive: true});
    return dir;
}

// What Chromium's printing of the page makes of it, as a student's "Save as PDF" would: the
// PDF (kept under `name` beside the screenshots), its page count from pdfinfo and each page's
// text from pdftotext.
async function printed(page, name) {
    const file = path.join(screenshotDir(), name + ".pdf");
    await page.emulateMedia({media: "print"});
    fs.writeFileSync(file, await page.pdf({preferCSSPageSize: true, printBackground: true}));
    await page.emulateMedia({media: "screen"});
    const info = execFileSync("pdfinfo", [file]).toString();
    const pages = Number(/^Pages:\s+(\d+)/m.exec(info)[1]);
    const size = /^Page size:\s+([\d.]+) x ([\d.]+) pts/m.exec(info);
    const texts = [];
    for (let p = 1; p <= pages; ++p) {
        texts.push(execFileSync("pdftotext", ["-f", String(p), "-l", String(p), file, "-"])
                       .toString());
    }
    return {file, pages, texts, width: Number(size[1]), height: Number(size[2])};
}

// The picture's texts as the browser draws them: no two boxes of their glyphs intersect, none
// covers a line's number ring or an axis' arrowhead, and none leaves the plot. (Half a pixel of
// slack: glyph boxes are rounded where the layout's are not.)
async function labelCollisions(page) {
    await page.evaluate(() => window.zentravik.graph.render());
    return page.evaluate(() => {
        const svg = document.querySelector("#plot svg");
        const width = Number(svg.getAttribute("width"));
        const height = Number(svg.getAttribute("height"));
        const boxes = [...svg.querySelectorAll("text")].map((t) => ({text: t.textContent, box: t.getBBox(), node: t}));
        const marks = [...svg.querySelectorAll("circle.numberring, polygon.axisend")].map((m) => ({
            what: m.matches(".numberring") ? `the ring of ${m.parentNode.textContent}` : "an axis' arrowhead",
            box: m.getBBox(),
            // A number's own ring holds it.
            holds: m.matches(".numberring") ? m.parentNode.querySelector("text") : null,
        }));
        const slack = 0.5;
        const meet = (a, b) => a.x + slack < b.x + b.width && b.x + slack < a.x + a.width &&
                               a.y + slack < b.y + b.height && b.y + slack < a.y + a.height;
        const faults = [];
        boxes.forEach(({text, box, node}, i) => {
            if (box.x < -slack || box.y < -slack || box.x + box.width > width + slack ||
                box.y + box.height > height + slack) {
                faults.push(`${text} leaves the plot`);
            }
            for (const other of boxes.slice(i + 1)) {
                if (meet(box, other.box)) {
                    faults.push(`${text} overlaps ${other.text}`);
                }
            }
            for (const mark of marks) {
                if (mark.holds !== node && meet(box, mark.box)) {
                    faults.push(`${text} covers ${mark.what}`);
                }
            }
        });
        return faults;
    });
}

module.exports = {fieldNames, boxIds, launch, openPage, typeInto, Desktop, shown, screenshotDir,
                  printed, labelCollisions};
