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
        const caption = make("caption", {id: "gomory_caption"});
        const table = make("table", {id: "gomory_table"});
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
        };
        section.replaceChildren(
            make("div", {className: "gomorybar"}, make("h2", {id: "gomory_title", textContent: t.methodName}), close),
            make("div", {className: "gomorybody"},
                 make("div", {className: "gomoryview"}, tableBox, legend),
                 make("div", {className: "gomorysteps"}, label, protocol)),
            make("div", {className: "stepbar"}, buttons.first, buttons.previous, buttons.next, buttons.last,
                 buttons.all, make("span", {className: "gap"}), buttons.copy, buttons.save));

        let steps = {paragraphs: [], titles: [], whole: "", told: false};
        let step = 0;
        const stepCount = () => steps.titles.length;

        // The protocol, a paragraph an item; a table's rows never wrap.
        function showProtocol() {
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
        function showTable() {
            const shown = zv.gomoryTable(step);
            caption.textContent = shown.heading;
            const grid = shown.table;
            if (!grid) {
                table.replaceChildren(caption);
                return;
            }
            const estimates = grid.rows.length - 1;
            let html = "<thead><tr>" + grid.head.map((h) => `<th scope="col">${escape(h)}</th>`).join("") +
                       "</tr></thead><tbody>";
            grid.rows.forEach((row, r) => {
                const cut = r === grid.cutRow;
                html += r === estimates ? "<tr class=\"estimates\">"
                      : cut ? `<tr class="cutrow" title="${escape(t.cutRowTip)}">` : "<tr>";
                row.forEach((cell, c) => {
                    const text = escape(cell);
                    if (c === 0) {
                        html += `<th scope="row">${text}</th>`;
                    } else if (r === grid.pivotRow && c === grid.pivotColumn) {
                        html += `<td class="pivot" title="${escape(t.pivotTip)}">${text}</td>`;
                    } else {
                        html += `<td>${text}</td>`;
                    }
                });
                html += "</tr>";
            });
            table.innerHTML = html + "</tbody>";
            table.prepend(caption);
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
            let current = null;
            for (const li of protocol.children) {
                const on = step > 0 && li.dataset.step === String(step);
                li.classList.toggle("current", on);
                current = on ? li : current;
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

        buttons.first.addEventListener("click", () => selectStep(1));
        buttons.previous.addEventListener("click", previousStep);
        buttons.next.addEventListener("click", nextStep);
        buttons.last.addEventListener("click", () => selectStep(stepCount()));
        buttons.all.addEventListener("click", () => selectStep(0));
        buttons.copy.addEventListener("click", copy);
        buttons.save.addEventListener("click", save);
        protocol.addEventListener("click", (e) => {
            const li = e.target.closest("li[data-step]");
            // A click, not the end of a drag that selects text.
            if (li && String(getSelection()).length === 0) {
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
            step: () => step,
            stepCount,
        };
    }

    parts.makeGomory = makeGomory;
})(window.zentravikParts);
