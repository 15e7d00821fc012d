// The graph's handout printed from the page, as the desktop's graph window saves it as a PDF
// (the third of «Сохранить как…»'s formats, here the browser's printing, which saves PDFs too):
// the problem, the saved picture, the verdicts and the legend on one A4 sheet, the stability
// analysis on a second one while the graph shows it. The texts and the rules that share the page
// between them and the picture come from the program; the browser only measures.
"use strict";

window.zentravikParts = window.zentravikParts || {};
(function (parts) {
    const $ = (id) => document.getElementById(id);
    const pixelsPerInch = 96;

    function makeGraphPrint(zv, graph) {
        const button = $("graph_print");
        const words = zv.graphHandout(false);
        button.textContent = words.item;
        button.title = words.tip;

        // The picture drawn as large as the desktop's handout draws its texts: a picture wider
        // than that is drawn at that width over the same part of the plane, then scaled. Over it,
        // as on the plot and in the desktop's pictures, the program's message, if any.
        function picture(handout) {
            const shown = graph.shown();
            const frame = zv.graphSavedFrame(shown.view, shown.size.w, shown.size.h, shown.atHome,
                                             shown.equal);
            const k = Math.min(1, handout.pictureTextWidth / frame.width);
            const view = {cx: frame.cx, cy: frame.cy, sx: frame.sx * k, sy: frame.sy * k};
            const plot = document.createElement("div");
            plot.className = "plot handout-plot";
            plot.style.width = `${frame.width * k}px`;
            plot.style.height = `${frame.height * k}px`;
            plot.innerHTML = zv.graphSvg(frame.width * k, frame.height * k, view, shown.marked, "", 0,
                                         shown.measure);
            const texts = zv.graphTexts();
            if (texts.message) {
                const note = document.createElement("p");
                note.className = texts.hasGeometry ? "message corner" : "message";
                note.style.font = zv.pictureFont();
                note.textContent = texts.message;
                plot.append(note);
            }
            return {plot, width: frame.width * k, aspect: frame.height / frame.width};
        }

        function block(heading, text) {
            const div = document.createElement("div");
            div.className = "handout-block";
            const h = document.createElement("h2");
            h.className = "print-heading";
            h.textContent = heading;
            const p = document.createElement("p");
            p.className = "print-text";
            p.textContent = text;
            div.append(h, p);
            return div;
        }
        function sizeBlock(div, points, gap) {
            div.firstChild.style.fontSize = `${points + 1}pt`;
            div.lastChild.style.fontSize = `${points}pt`;
            div.style.marginBottom = `${gap}px`;
        }

        // The sheets, and the options that title them and size their contents on their pages.
        function handoutSheets() {
            const handout = zv.graphHandout($("show_hull").checked || $("show_limits").checked);
            const gap = handout.gapInches * pixelsPerInch;
            const {plot, width: natural, aspect} = picture(handout);
            const first = document.createElement("div");
            first.className = "handout";
            const blocks = handout.blocks.map((b) => (b.text ? block(b.heading, b.text) : null));
            const figure = document.createElement("div");
            figure.className = "print-picture";
            figure.append(plot);
            first.append(...[blocks[0], figure, blocks[1], blocks[2]].filter((e) => e));
            const sheets = [first];
            let second = null;
            if (handout.stability.text) {
                second = document.createElement("div");
                second.className = "handout";
                second.append(block(handout.stability.heading, handout.stability.text));
                sheets.push(second);
            }
            const arrange = (pages) => {
                const width = pages[0].clientWidth;
                const height = pages[0].clientHeight;
                const shown = blocks.filter((b) => b);
                const fit = zv.handoutFit(width, height, gap, aspect, (points) => {
                    let used = 0;
                    for (const b of shown) {
                        sizeBlock(b, points, gap);
                        used += b.getBoundingClientRect().height + gap;
                    }
                    return used;
                });
                shown.forEach((b) => sizeBlock(b, fit.points, gap));
                // Zoom lays the picture and its message out again at the size drawn.
                plot.style.zoom = String(Math.min(width, fit.pictureHeight / aspect) / natural);
                figure.style.marginBottom = `${gap}px`;
                if (second) {
                    const only = second.firstChild;
                    const points = zv.stabilityPoints((p) => {
                        sizeBlock(only, p, gap);
                        return only.getBoundingClientRect().height + gap <= height;
                    });
                    sizeBlock(only, points, 0);
                }
            };
            return [sheets, {title: handout.title, arrange}];
        }

        button.addEventListener("click", () => {
            $("graph_save").open = false;
            if (graph.shown().view) {
                window.zentravikPrint.print(...handoutSheets());
            }
        });
        // For the tests: laid out as for printing, without the browser's dialog.
        return {layout: () => window.zentravikPrint.layout(...handoutSheets())};
    }

    parts.makeGraphPrint = makeGraphPrint;
})(window.zentravikParts);
