// Gomory's cuts step by step, as the desktop's window of the method has them: the step's simplex
// table with its legend, the step controls and the protocol beside it, its copy and its saved
// text file, and the step's cuts, region and point on the graph. Every text comes from the
// program (gomorySteps, gomoryTable, gomoryTexts), the same code the desktop's window shows.
"use strict";

window.zentravikParts = window.zentravikParts || {};
(function (parts) {
    const $ = (id) => document.getElementById(id);
    const make = (tag, props = {}, ...children) => {
        const el = Object.assign(document.createElement(tag), props);
        el.append(...children);
        return el;
    };
    const escape = (s) => s.replace(/[&<>"]/g, (c) => ({"&": "&amp;", "<": "&lt;", ">": "&gt;", "\"": "&quot;"})[c]);

    function makeGomory(zv, words, graph) {
        const t = zv.gomoryTexts();
        const section = $("gomory");
        section.setAttribute("aria-labelledby", "gomory_title");
        // The tints the legend names, for the style sheet.
        section.style.setProperty("--pivot", t.pivotTint);
        section.style.setProperty("--cutrow", t.cutRowTint);
        section.style.setProperty("--estimates", t.estimateTint);

        const close = make("button", {type: "button", id: "gomory_close",
                                      textContent: $("graphclose").textContent});
        // Above the table's box, not a <caption> inside it: a wide table scrolls sideways, and its
        // heading must stay in sight whole. It names the table all the same.
        const caption = make("p", {id: "gomory_caption", className: "tableheading"});
        const table = make("table", {id: "gomory_table"});
        table.setAttribute("aria-labelledby", "gomory_caption");
        const tableBox = make("div", {className: "gomorytable", tabIndex: 0});
        tableBox.setAttribute("role", "region");
        tableBox.setAttribute("aria-labelledby", "gomory_caption");
        tableBox.append(table);
        const tinted = (word, cls) => make("span", {className: cls, textContent: "\u00a0" + word + "\u00a0"});
        const legend = make("p", {className: "legend"},
                            tinted(t.pivotTintWord, "pivot"), t.pivotLegend,
                            tinted(t.cutRowTintWord, "cutrow"), t.cutRowLegend, t.graphLegend);
        const label = make("p", {id: "gomory_step_label", className: "steplabel"});
        label.setAttribute("aria-live", "polite");
        const protocol = make("ol", {id: "gomory_protocol", className: "protocol gomoryprotocol", start: 0});
        protocol.setAttribute("aria-label", t.methodName);
        const button = (id, text, tip) => make("button", {type: "button", id, textContent: text, title: tip});
        const buttons = {
            first: button("gomory_first", words.firstButton, words.firstTip),
            previous: button("gomory_prev", words.previousButton, words.previousTip),
            next: button("gomory_next", words.nextButton, words.nextTip),
            last: button("gomory_last", words.lastButton, words.lastTip),
            all: button("gomory_all", words.allButton, words.allTip),
            copy: button("gomory_copy", t.copyButton, t.copyTip),
            save: button("gomory_save", t.saveButton, t.saveTip),
            print: button("gomory_print", t.printButton, t.printTip),
        };
        section.replaceChildren(
            make("div", {className: "gomorybar"}, make("h2", {id: "gomory_title", textContent: t.methodName}), close),
            make("div", {className: "gomorybody"},
                 make("div", {className: "gomoryview"}, caption, tableBox, legend),
                 make("div", {className: "gomorysteps"}, label, protocol)),
            make("div", {className: "stepbar"}, buttons.first, buttons.previous, buttons.next, buttons.last,
                 buttons.all, make("span", {className: "gap"}), buttons.copy, buttons.save,
                 buttons.print));

        let steps = {paragraphs: [], titles: [], whole: "", told: false};
        let step = 0;
        let marked = null; // the paragraph marked as the step's
        const stepCount = () => steps.titles.length;

        // The protocol, a paragraph an item; a table's rows never wrap.
        function showProtocol() {
            marked = null;
            protocol.replaceChildren(...steps.paragraphs.map((p) => {
                const li = make("li");
                const before = p.lines.slice(0, p.keptFrom).join("\n");
                const kept = p.lines.slice(p.keptFrom, p.keptTo).join("\n");
                const after = p.lines.slice(Math.max(p.keptTo, p.keptFrom)).join("\n");
                if (kept === "") {
                    li.textContent = p.lines.join("\n");
                } else {
                    li.append(...[before && make("span", {textContent: before}),
                                  make("span", {className: "kept", textContent: kept}),
                                  after && make("span", {textContent: after})].filter((x) => x));
                }
                if (p.step > 0) {
                    li.dataset.step = String(p.step);
                }
                return li;
            }));
        }

        // The step's table: a header of columns, a row header per basic variable, the estimates.
        // A table of more cells than this is drawn as the desktop's table view draws one, only
        // the cells in sight: the variables' row, the basis column and the rows and columns the
        // box scrolls to, a row or a column at a time; the box's scroll bars span the whole.
        const wholeCells = 2500;
        let grid = null;
        const sizer = make("div", {className: "sizer"});
        // Not "window": that is the page's main frame, a screen tall, whose height would lengthen
        // the box's scrolling past the table's end.
        const view = make("div", {className: "cellwindow"});

        function cell(r, c, text, estimates) {
            const at = view.isConnected ? ` aria-colindex="${c + 1}"` : "";
            if (c === 0) {
                return `<th scope="row"${at}>${escape(text)}</th>`;
            }
            if (!estimates && r === grid.pivotRow && c === grid.pivotColumn) {
                return `<td class="pivot" title="${escape(t.pivotTip)}"${at}>${escape(text)}</td>`;
            }
            return `<td${at}>${escape(text)}</td>`;
        }
        function rowOpen(r) {
            const at = view.isConnected ? ` aria-rowindex="${r + 2}"` : "";
            return r === grid.rows.length - 1 ? `<tr class="estimates"${at}>`
                 : r === grid.cutRow ? `<tr class="cutrow" title="${escape(t.cutRowTip)}"${at}>` : `<tr${at}>`;
        }
        function headOf(columns) {
            return "<thead><tr>" + columns.map((c) => `<th scope="col"${view.isConnected ? ` aria-colindex="${c + 1}"` : ""}>` +
                                               `${escape(grid.head[c])}</th>`).join("") + "</tr></thead>";
        }

        function showWhole() {
            view.remove();
            sizer.remove();
            tableBox.classList.remove("windowed");
            tableBox.append(table);
            table.style.width = "";
            table.removeAttribute("aria-rowcount");
            table.removeAttribute("aria-colcount");
            const columns = grid.head.map((h, c) => c);
            let html = headOf(columns) + "<tbody>";
            grid.rows.forEach((row, r) => {
                const estimates = r === grid.rows.length - 1;
                html += rowOpen(r) + row.split("\t").map((text, c) => cell(r, c, text, estimates)).join("") + "</tr>";
            });
            table.innerHTML = html + "</tbody>";
        }

        // Pixels of a column and of a row, from the face's digit width and the cells' padding.
        let metrics = null;
        // Letters and the bold headers are wider than digits: a little room over.
        const columnWidth = (c) => Math.ceil((grid.widths[c] + 2) * metrics.digit * (c === 0 ? 1.5 : 1.2)) +
                                   metrics.padding;
        let lefts = [];
        function showWindowed() {
            if (!view.isConnected) {
                table.remove();
                tableBox.classList.add("windowed");
                tableBox.append(sizer, view);
                view.append(table);
            }
            if (!metrics) {
                const context = document.createElement("canvas").getContext("2d");
                context.font = getComputedStyle(table).font;
                metrics = {digit: context.measureText("0").width, padding: 13,
                           row: parseFloat(getComputedStyle(table).fontSize) * 1.5};
            }
            lefts = [0];
            for (let c = 1; c < grid.head.length; ++c) {
                lefts.push(lefts[c - 1] + columnWidth(c));
            }
            sizer.style.width = `${columnWidth(0) + lefts[lefts.length - 1]}px`;
            sizer.style.height = `${(grid.rows.length + 1) * metrics.row}px`;
            table.setAttribute("aria-rowcount", String(grid.rows.length + 1));
            table.setAttribute("aria-colcount", String(grid.head.length));
            showInSight();
        }
        function showInSight() {
            if (!grid || !view.isConnected) {
                return;
            }
            const {scrollLeft, scrollTop, clientWidth, clientHeight} = tableBox;
            view.style.left = `${scrollLeft}px`;
            view.style.top = `${scrollTop}px`;
            view.style.width = `${clientWidth}px`;
            view.style.height = `${clientHeight}px`;
            // The first column and row at or after the scrolled-to place, so that the last ones
            // come into sight whole at the end.
            let c0 = 1;
            while (c0 < grid.head.length - 1 && lefts[c0 - 1] < scrollLeft) {
                ++c0;
            }
            const r0 = Math.min(grid.rows.length - 1, Math.ceil(scrollTop / metrics.row));
            const columns = [0];
            for (let c = c0, room = clientWidth - columnWidth(0); c < grid.head.length && room > 0; ++c) {
                columns.push(c);
                room -= columnWidth(c);
            }
            const r1 = Math.min(grid.rows.length, r0 + Math.ceil(clientHeight / metrics.row));
            let html = "<colgroup>" + columns.map(() => "<col>").join("") + "</colgroup>" + headOf(columns) + "<tbody>";
            for (let r = r0; r < r1; ++r) {
                const cells = grid.rows[r].split("\t");
                const estimates = r === grid.rows.length - 1;
                html += rowOpen(r) + columns.map((c) => cell(r, c, cells[c], estimates)).join("") + "</tr>";
            }
            table.innerHTML = html + "</tbody>";
            [...table.querySelectorAll("col")].forEach((col, i) => {
                col.style.width = `${columnWidth(columns[i])}px`;
            });
            table.style.width = `${columns.reduce((w, c) => w + columnWidth(c), 0)}px`;
        }
        tableBox.addEventListener("scroll", showInSight);
        new ResizeObserver(showInSight).observe(tableBox);

        function showTable() {
            const shown = zv.gomoryTable(step);
            caption.textContent = shown.heading;
            grid = shown.table;
            if (!grid) {
                view.remove();
                sizer.remove();
                tableBox.classList.remove("windowed");
                tableBox.append(table);
                table.replaceChildren();
                return;
            }
            if (grid.rows.length * grid.head.length > wholeCells) {
                showWindowed();
            } else {
                showWhole();
            }
        }

        function showControls() {
            const n = stepCount();
            label.textContent = step > 0 ? parts.fill(words.stepLine, step, n, steps.titles[step - 1]) : steps.whole;
            // A lone step is the whole solution: there is no walk through it.
            const walks = n > 1;
            buttons.first.disabled = !walks || step === 1;
            buttons.previous.disabled = !walks || step === 1;
            buttons.next.disabled = !walks;
            buttons.last.disabled = !walks || step === n;
            buttons.all.disabled = step === 0;
            buttons.copy.disabled = !steps.told;
            buttons.save.disabled = !steps.told;
            buttons.print.disabled = !steps.told;
            // Only the two paragraphs that change: a protocol of hundreds of tables is restyled
            // no further.
            const current = step > 0 ? protocol.querySelector(`li[data-step="${step}"]`) : null;
            if (marked !== current) {
                marked?.classList.remove("current");
                current?.classList.add("current");
                marked = current;
            }
            if (current) {
                current.scrollIntoView({block: "nearest"});
            }
        }

        // On the graph: the cuts before the step's table, the region they leave and its point;
        // "all" shows the last table's, as the desktop's window does.
        function showOnGraph() {
            const n = stepCount();
            graph.showMethod(section.hidden || n === 0 ? "" : "gomory", step > 0 ? step : n);
        }

        function selectStep(s) {
            step = Math.min(Math.max(s, 0), stepCount());
            showTable();
            showControls();
            showOnGraph();
        }
        // "All" stands both before the first step and after the last.
        const previousStep = () => selectStep(step === 0 ? stepCount() : Math.max(1, step - 1));
        const nextStep = () => selectStep(step === stepCount() ? 0 : step + 1);

        function copy() {
            if (steps.told && navigator.clipboard) {
                navigator.clipboard.writeText(zv.gomoryProtocolText()).catch(() => {});
            }
        }
        function save() {
            if (!steps.told) {
                return;
            }
            const link = make("a", {download: t.fileName});
            link.href = URL.createObjectURL(new Blob([zv.gomoryProtocolFile().slice()],
                                                     {type: "text/plain;charset=utf-8"}));
            document.body.append(link);
            link.click();
            link.remove();
            setTimeout(() => URL.revokeObjectURL(link.href), 60000);
        }

        // The desktop's PDF as printed sheets: its caption, the problem and the graph with every
        // cut on the first; then the protocol in the tables' fixed-width face, page after page,
        // each sheet as many lines as an A4 page holds at the PDF's 8 points, broken between
        // paragraphs where one ends in the sheet's last third.
        const sheetLines = 72;
        const lineLetters = 100;
        function sheets() {
            // In the PDF's size of the fixed-width face.
            const sheet = (blocks) => {
                const body = window.zentravikPrint.sheet(blocks);
                for (const p of body.querySelectorAll(".print-text.mono")) {
                    p.style.fontSize = "8pt";
                }
                return body;
            };
            const mono = (text) => sheet([{text, mono: true}]);
            const first = [{heading: t.caption}, {text: steps.paragraphs[0].lines.join("\n"), mono: true}];
            if (stepCount() > 0) {
                const measure = graph.shown().measure;
                const home = zv.graphHome(720, 560, false);
                first.push({heading: t.pdfGraphCaption},
                           {svg: zv.graphSvg(720, 560, home, null, "gomory", stepCount(), measure)});
            }
            const out = [sheet(first)];
            const cost = (line) => Math.max(1, Math.ceil([...line].length / lineLetters));
            let page = [];
            let used = 0;
            const flush = (all) => {
                let cut = page.length;
                const blank = page.lastIndexOf("");
                if (!all && blank >= (page.length * 2) / 3) {
                    cut = blank;
                }
                out.push(mono(page.slice(0, cut).join("\n")));
                page = page.slice(cut);
                while (page.length && page[0] === "") {
                    page.shift();
                }
                used = page.reduce((n, line) => n + cost(line), 0);
            };
            for (const line of zv.gomoryProtocolText().split("\n")) {
                if (used + cost(line) > sheetLines && page.length) {
                    flush(false);
                }
                page.push(line);
                used += cost(line);
            }
            if (page.length) {
                flush(true);
            }
            return out;
        }
        function print() {
            if (steps.told) {
                window.zentravikPrint.print(sheets(), {title: t.caption});
            }
        }

        buttons.first.addEventListener("click", () => selectStep(1));
        buttons.previous.addEventListener("click", previousStep);
        buttons.next.addEventListener("click", nextStep);
        buttons.last.addEventListener("click", () => selectStep(stepCount()));
        buttons.all.addEventListener("click", () => selectStep(0));
        buttons.copy.addEventListener("click", copy);
        buttons.save.addEventListener("click", save);
        buttons.print.addEventListener("click", print);
        protocol.addEventListener("click", (e) => {
            const li = e.target.closest("li[data-step]");
            // A click, not the end of a drag that selects text.
            if (li && String(getSelection()).length === 0) {
                selectStep(Number(li.dataset.step));
            }
        });
        // Enter in the protocol, as in the window's: the step of the paragraph at the box's top
        // (the arrows scroll it as ever).
        protocol.tabIndex = 0;
        protocol.addEventListener("keydown", (e) => {
            if (e.key !== "Enter" || e.altKey || e.ctrlKey || e.metaKey || e.shiftKey) {
                return;
            }
            e.preventDefault();
            const top = protocol.getBoundingClientRect().top;
            const li = [...protocol.children].find((item) => item.getBoundingClientRect().bottom > top + 1);
            if (li && li.dataset.step) {
                selectStep(Number(li.dataset.step));
            }
        });
        close.addEventListener("click", () => {
            section.hidden = true;
            showOnGraph();
        });
        // The desktop window's keys, while the keyboard is in the section.
        section.addEventListener("keydown", (e) => {
            const ctrl = e.ctrlKey || e.metaKey;
            const walks = stepCount() > 1;
            let action = null;
            if (e.altKey && !ctrl && !e.shiftKey) {
                action = {
                    "ArrowLeft": walks && previousStep,
                    "ArrowRight": walks && nextStep,
                    "Home": walks && (() => selectStep(1)),
                    "End": walks && (() => selectStep(stepCount())),
                    "a": () => selectStep(0),
                    "A": () => selectStep(0),
                    "ф": () => selectStep(0),
                    "Ф": () => selectStep(0),
                }[e.key];
            } else if (ctrl && !e.altKey && e.shiftKey && e.code === "KeyC") {
                action = copy;
            } else if (ctrl && !e.altKey && !e.shiftKey && e.code === "KeyS") {
                action = save; // the protocol, not the main window's report
            } else if (ctrl && !e.altKey && !e.shiftKey && e.code === "KeyP") {
                action = print; // the method's sheets, not the page
            }
            if (action !== null && action !== undefined) {
                e.preventDefault();
                e.stopPropagation();
                if (action) {
                    action();
                }
            }
        });

        return {
            // Ctrl+Shift+G and the menu: the method on the last run, the graph beside it.
            show() {
                const wasHidden = section.hidden;
                section.hidden = false;
                if (wasHidden) {
                    this.update();
                }
                section.scrollIntoView({block: "nearest"});
                tableBox.focus({preventScroll: true});
            },
            // After every command: the method solves the new run, shown whole, and its cuts are
            // drawn on the graph, which opens for them as the desktop's does.
            update() {
                if (section.hidden) {
                    return;
                }
                steps = zv.gomorySteps();
                showProtocol();
                if (stepCount() > 0) {
                    graph.reveal();
                }
                selectStep(0);
            },
            selectStep,
            // The print layout's sheets, for a test to print.
            sheets,
            step: () => step,
            stepCount,
        };
    }

    parts.makeGomory = makeGomory;
})(window.zentravikParts);
