// The page's printing: handouts and protocols as sheets, one A4 page each, which the browser's
// own printing turns into paper or a PDF ("Save as PDF" in every browser's print dialog).
//
//   const printing = window.zentravikPrint;
//   printing.print(sheets, {title})   lays the sheets out and opens the browser's print dialog;
//                                     the sheets go away again once it closes.
//   printing.layout(sheets, {title})  only lays them out (what print() does first), for a test
//                                     to print the page to PDF; returns the sheets' container.
//                                     {arrange(pages)} in the options is called with the laid
//                                     out pages (section.print-sheet, in the sheets' order) to
//                                     size their contents by measuring, before any is shrunk.
//   printing.clear()                  takes the sheets away; Ctrl+P prints the page itself again.
//   printing.sheet(blocks)            a sheet of blocks, top to bottom, each one of
//                                     {heading: "…"}                 a bold line,
//                                     {text: "…", mono: false}       lines as they are (\n kept),
//                                     {svg: "<svg…>"} or {node: el}  a picture, the page's width.
//
// A sheet is a DOM node or an HTML string. Each is printed on a page of its own; one too tall
// for its page is shrunk whole until it fits, so that nothing is cut and no sheet runs onto a
// second page. Ids inside a sheet are renamed, so that a picture printed twice, or the one also
// shown on the page, keeps its own clip paths. Only the sheets are printed: while they are laid
// out, everything else of the page is hidden from the printer (print.css).
"use strict";

window.zentravikPrint = (function () {
    const containerId = "print_sheets";
    let serial = 0;
    let savedTitle = null;

    function container() {
        let box = document.getElementById(containerId);
        if (!box) {
            box = document.createElement("div");
            box.id = containerId;
            box.setAttribute("aria-hidden", "true");
            document.body.append(box);
        }
        return box;
    }

    function toNode(sheet) {
        if (sheet instanceof Node) {
            return sheet;
        }
        const template = document.createElement("template");
        template.innerHTML = String(sheet);
        return template.content;
    }

    // Ids made unique to the sheet, with every reference to them: url(#id) in attributes and
    // styles, and href="#id".
    function renameIds(root, prefix) {
        const renamed = new Map();
        for (const el of root.querySelectorAll("[id]")) {
            const id = prefix + el.id;
            renamed.set(el.id, id);
            el.id = id;
        }
        if (renamed.size === 0) {
            return;
        }
        const url = /url\(\s*["']?#([^"')\s]+)["']?\s*\)/g;
        for (const el of root.querySelectorAll("*")) {
            for (const attr of [...el.attributes]) {
                let value = attr.value;
                if (value.includes("url(")) {
                    value = value.replace(url, (all, id) => (renamed.has(id) ? `url(#${renamed.get(id)})` : all));
                }
                if ((attr.localName === "href") && value.startsWith("#") && renamed.has(value.slice(1))) {
                    value = "#" + renamed.get(value.slice(1));
                }
                if (value !== attr.value) {
                    el.setAttributeNS(attr.namespaceURI, attr.name, value);
                }
            }
        }
    }

    // A sheet taller (or wider) than its page is drawn smaller as a whole: zoom lays it out
    // again at the smaller size, so the page breaks see the height it really takes. A browser
    // without zoom (Firefox before 126) scales the drawing instead: the sheet's page has a fixed
    // height and hides what overflows its layout, so the picture fits all the same.
    function fit(page) {
        const body = page.firstElementChild;
        const zooms = CSS.supports("zoom", "0.5");
        body.style.zoom = "";
        body.style.transform = "";
        const height = page.clientHeight;
        const width = page.clientWidth;
        const needH = body.scrollHeight;
        const needW = body.scrollWidth;
        if (height <= 0 || width <= 0 || (needH <= height && needW <= width)) {
            return 1;
        }
        // A hair below the exact ratio: rounding must not tip the last line over the edge.
        const scale = Math.min(height / needH, width / needW) * 0.995;
        if (zooms) {
            body.style.zoom = String(scale);
        } else {
            body.style.transformOrigin = "0 0";
            body.style.transform = `scale(${scale})`;
        }
        return scale;
    }

    function layout(sheets, options = {}) {
        const box = container();
        box.replaceChildren();
        const pages = [];
        for (const sheet of sheets) {
            const page = document.createElement("section");
            page.className = "print-sheet";
            const body = document.createElement("div");
            body.className = "print-body";
            body.append(toNode(sheet));
            renameIds(body, `p${++serial}-`);
            page.append(body);
            box.append(page);
            pages.push(page);
        }
        document.documentElement.classList.add("printing");
        if (options.arrange) {
            options.arrange(pages);
        }
        pages.forEach(fit);
        if (options.title) {
            // The PDF's name and title in the browsers' print dialogs.
            if (savedTitle === null) {
                savedTitle = document.title;
            }
            document.title = options.title;
        }
        return box;
    }

    function clear() {
        const box = document.getElementById(containerId);
        if (box) {
            box.replaceChildren();
        }
        document.documentElement.classList.remove("printing");
        if (savedTitle !== null) {
            document.title = savedTitle;
            savedTitle = null;
        }
    }

    function print(sheets, options = {}) {
        layout(sheets, options);
        // Some browsers return from print() at once and print later: the sheets stay until
        // the dialog is done with them.
        window.addEventListener("afterprint", clear, {once: true});
        window.print();
    }

    function sheet(blocks) {
        const body = document.createElement("div");
        body.className = "print-blocks";
        for (const block of blocks) {
            if (block.heading !== undefined) {
                const h = document.createElement("h2");
                h.className = "print-heading";
                h.textContent = block.heading;
                body.append(h);
            } else if (block.text !== undefined) {
                const p = document.createElement("p");
                p.className = block.mono ? "print-text mono" : "print-text";
                p.textContent = block.text;
                body.append(p);
            } else if (block.svg !== undefined || block.node !== undefined) {
                const figure = document.createElement("div");
                figure.className = "print-picture";
                if (block.node !== undefined) {
                    figure.append(block.node);
                } else {
                    figure.innerHTML = block.svg;
                }
                body.append(figure);
            }
        }
        return body;
    }

    return {layout, print, clear, sheet};
})();
