// «Варианты для группы…» on the page: the desktop's dialog, its words and defaults from the
// program; the set is drawn a piece at a time between the page's events, so the page keeps
// answering and «Отмена» stops it at once. The problem file and the table of answers are
// downloads of the desktop's bytes; the tasks and the answers are printed sheets, a variant a
// page, through the page's printing (print_view.js).
"use strict";

window.zentravikParts = window.zentravikParts || {};
(function (parts) {
    const fill = (line, ...values) => values.reduce((t, v, i) => t.replace(`%${i + 1}`, v), line);
    const element = (tag, props = {}, ...children) => {
        const el = document.createElement(tag);
        Object.assign(el, props);
        el.append(...children);
        return el;
    };
    // What a task sheet's grid may fill below its lines, in millimetres: the width of a printed
    // sheet.
    const gridRoom = {width: 175, height: 175};
    // The answers' graph in its pixels, as the desktop's pages draw it.
    const graphSize = {width: 1200, height: 900};
    // The time the set takes of each turn of the page's event loop, in milliseconds.
    const slice = 25;

    // A seed as the desktop's «Другой» draws it: 1 … 999999.
    const freshSeed = () => 1 + Math.floor(Math.random() * 999999);

    function makeVariants(zv, {closeMenus, openDialog}) {
        const w = zv.variantWords();
        const limits = w.limits;
        const defaults = zv.variantDefaults();

        // A number box that reads as the desktop's spin box: a whole number inside its range,
        // else the last good value.
        function spin(id, low, high) {
            const box = element("input", {id, type: "number", min: low, max: high, step: 1,
                                          className: "num", autocomplete: "off"});
            box.inputMode = low < 0 ? "text" : "numeric";
            box.good = low;
            box.read = () => {
                const v = Number(box.value.trim().replace("−", "-"));
                if (box.value.trim() !== "" && Number.isInteger(v)) {
                    box.good = Math.min(high, Math.max(low, v));
                }
                box.value = String(box.good);
                return box.good;
            };
            box.put = (v) => {
                box.good = v;
                box.value = String(v);
            };
            box.addEventListener("change", box.read);
            return box;
        }
        const tick = (id, text) => {
            const box = element("input", {id, type: "checkbox"});
            return {box, label: element("label", {className: "tick"}, box, " " + text)};
        };
        const row = (label, forId, ...fields) =>
            element("div", {className: "vrow"},
                    element("label", {htmlFor: forId, textContent: label}),
                    element("span", {className: "vfields"}, ...fields));
        const range = (name, label, limit) => {
            const low = spin(`variants_${name}_low`, -limit, limit);
            const high = spin(`variants_${name}_high`, -limit, limit);
            low.setAttribute("aria-label", label);
            high.setAttribute("aria-label", label + " " + w.fromTo);
            return {low, high, row: row(label, low.id, low, " " + w.fromTo + " ", high)};
        };

        const count = spin("variants_count", 1, limits.count);
        const seed = spin("variants_seed", 0, 2147483647);
        seed.title = w.seedTip;
        const newSeed = element("button", {type: "button", id: "variants_newseed",
                                           textContent: w.newSeedButton});
        newSeed.addEventListener("click", () => seed.put(freshSeed()));
        const ranges = {
            objective: range("objective", w.objectiveLabel, limits.coefficient),
            coefficients: range("coefficients", w.coefficientsLabel, limits.coefficient),
            rightHandSides: range("righthands", w.rightHandLabel, limits.rightHandSide),
            x1: range("x1", w.x1Label, limits.rangeEnd),
            x2: range("x2", w.x2Label, limits.rangeEnd),
        };
        const rounding = tick("variants_rounding", w.roundingBox);
        const optimum = tick("variants_optimum", w.optimumBox);
        const optimumKind = element("select", {id: "variants_optimumkind"},
                                    element("option", {value: "unique", textContent: w.uniqueChoice}),
                                    element("option", {value: "several", textContent: w.severalChoice}));
        optimumKind.setAttribute("aria-label", w.optimumBox);
        const fractional = tick("variants_fractional", w.fractionalBox);
        const branch = tick("variants_branch", w.branchBox);
        const branchMin = spin("variants_branchmin", 1, limits.subproblems);
        const branchMax = spin("variants_branchmax", 1, limits.subproblems);
        branchMin.setAttribute("aria-label", w.branchBox);
        branchMax.setAttribute("aria-label", w.branchBox + " " + w.fromTo);
        const gomory = tick("variants_gomory", w.gomoryBox);
        const gomoryMax = spin("variants_gomorymax", 0, limits.cuts);
        gomoryMax.setAttribute("aria-label", w.gomoryBox);
        const distinct = tick("variants_distinct", w.distinctBox);

        const settingsBox = element(
            "fieldset", {className: "vsettings"},
            row(w.countLabel, count.id, count),
            row(w.seedLabel, seed.id, seed, newSeed),
            ...Object.values(ranges).map((r) => r.row),
            element("p", {className: "vheading", textContent: w.propertiesHeading}),
            rounding.label,
            element("div", {className: "vline"}, optimum.label, optimumKind),
            fractional.label,
            element("div", {className: "vline"}, branch.label, branchMin, " " + w.fromTo + " ",
                    branchMax),
            element("div", {className: "vline"}, gomory.label, gomoryMax),
            distinct.label);

        const progress = element("progress", {id: "variants_progress", max: 1, value: 0});
        const progressText = element("span", {id: "variants_progress_text"});
        const cancel = element("button", {type: "button", id: "variants_cancel",
                                          textContent: w.cancelButton});
        const progressBox = element("div", {className: "vprogress", hidden: true},
                                    progressText, progress, cancel);
        progressText.setAttribute("aria-live", "polite");
        const message = element("p", {id: "variants_message", className: "vmessage"});
        message.setAttribute("role", "alert");

        const made = element("p", {id: "variants_made"});
        const problemsLink = element("a", {id: "variants_problems", textContent: w.problemsFile,
                                           download: w.problemsFile});
        const tableLink = element("a", {id: "variants_table", textContent: w.tableFile,
                                        download: w.tableFile});
        const printTasks = element("button", {type: "button", id: "variants_print_tasks",
                                              textContent: w.printTasksButton});
        const printAnswers = element("button", {type: "button", id: "variants_print_answers",
                                                textContent: w.printAnswersButton});
        const result = element("div", {id: "variants_result", className: "vresult", hidden: true},
                               made,
                               element("p", {className: "vfiles"}, problemsLink, tableLink),
                               element("p", {textContent: w.printNote}),
                               element("p", {className: "vfiles"}, printTasks, printAnswers));

        const make = element("button", {type: "submit", id: "variants_make",
                                        textContent: w.writeButton});
        const close = element("button", {type: "button", id: "variants_close",
                                         textContent: w.closeButton});
        const form = element("form", {method: "dialog"},
                             element("h2", {textContent: w.dialogTitle}),
                             settingsBox, progressBox, message, result,
                             element("div", {className: "buttons"}, make, close));
        const dialog = element("dialog", {id: "variants", className: "dialog variants"}, form);
        document.body.append(dialog);

        function put(s) {
            count.put(s.count);
            seed.put(s.seed);
            for (const [name, r] of Object.entries(ranges)) {
                r.low.put(s[name][0]);
                r.high.put(s[name][1]);
            }
            rounding.box.checked = s.roundingMisses;
            optimum.box.checked = s.optimumCount !== "any";
            optimumKind.value = s.optimumCount === "several" ? "several" : "unique";
            fractional.box.checked = s.fractional;
            branch.box.checked = s.branchLimits;
            branchMin.put(s.branchMin);
            branchMax.put(s.branchMax);
            gomory.box.checked = s.gomoryLimit;
            gomoryMax.put(s.gomoryMax);
            distinct.box.checked = s.distinct;
        }
        function settings() {
            const s = {count: count.read(), seed: seed.read()};
            for (const [name, r] of Object.entries(ranges)) {
                s[name] = [r.low.read(), r.high.read()];
            }
            Object.assign(s, {
                roundingMisses: rounding.box.checked,
                optimumCount: optimum.box.checked ? optimumKind.value : "any",
                fractional: fractional.box.checked,
                branchLimits: branch.box.checked,
                branchMin: branchMin.read(),
                branchMax: branchMax.read(),
                gomoryLimit: gomory.box.checked,
                gomoryMax: gomoryMax.read(),
                distinct: distinct.box.checked,
            });
            return s;
        }
        put(Object.assign({}, defaults, {seed: freshSeed()}));

        // ---- the set, a piece each turn of the event loop ----
        let running = 0; // the number of the set being made, 0 when none
        let urls = [];
        function busy(on) {
            settingsBox.disabled = on;
            make.disabled = on;
            progressBox.hidden = !on;
        }
        function forgetFiles() {
            for (const url of urls) {
                URL.revokeObjectURL(url);
            }
            urls = [];
            result.hidden = true;
        }
        function showProgress(state) {
            // The answer keys take as long as the search on wide ranges: the bar goes on
            // through them.
            progress.max = 2 * state.total;
            progress.value = state.found + state.keyed;
            progressText.textContent = state.stage === "search"
                ? fill(w.progressText, String(state.found), String(state.total))
                : w.writingText;
        }
        function finish(state) {
            running = 0;
            busy(false);
            if (state.stage !== "done") {
                message.textContent = state.message;
                return;
            }
            const file = (which, type) => {
                const url = URL.createObjectURL(new Blob([zv.variantFile(which).slice()], {type}));
                urls.push(url);
                return url;
            };
            problemsLink.href = file("problems", "application/x-zentravik");
            tableLink.href = file("table", "text/csv;charset=utf-8");
            made.textContent = fill(w.setMade, String(state.total), String(seed.read()));
            result.hidden = false;
            problemsLink.focus();
        }
        function step(number) {
            if (number !== running) {
                return; // cancelled, or another set begun
            }
            const state = zv.stepVariants(slice);
            if (state.stage === "search" || state.stage === "keys") {
                showProgress(state);
                setTimeout(step, 0, number);
            } else {
                finish(state);
            }
        }
        let sets = 0;
        function start() {
            forgetFiles();
            message.textContent = "";
            const state = zv.startVariants(settings());
            if (state.stage !== "search") {
                finish(state);
                return;
            }
            running = ++sets;
            busy(true);
            showProgress(state);
            setTimeout(step, 0, running);
        }
        function stop() {
            if (running) {
                running = 0;
                zv.cancelVariants();
                busy(false);
                message.textContent = zv.variantState().message;
            }
        }
        form.addEventListener("submit", (e) => {
            e.preventDefault();
            start();
        });
        cancel.addEventListener("click", stop);
        // The set stops as the dialog goes: Escape's "cancel" comes before the dialog closes,
        // its "close" only a task later.
        close.addEventListener("click", () => {
            stop();
            dialog.close();
        });
        dialog.addEventListener("cancel", stop);
        dialog.addEventListener("close", stop);

        // ---- the print pages ----
        const context = document.createElement("canvas").getContext("2d");
        const measure = (text, bold) => {
            context.font = (bold ? "bold " : "") + zv.pictureFont();
            return context.measureText(text).width;
        };
        const lines = (className, texts) =>
            element("div", {className}, ...texts.map((t) => element("p", {textContent: t})));
        function sheetTop(page) {
            return [element("h3", {textContent: page.heading}),
                    element("p", {className: "vseed", textContent: page.seed})];
        }
        function taskSheets() {
            return zv.variantTaskPages(gridRoom.width, gridRoom.height).map((page) => {
                const grid = element("div", {className: "vgrid"});
                grid.innerHTML = page.grid;
                return element("div", {className: "vsheet task"}, ...sheetTop(page),
                               element("p", {textContent: page.taskHeading}),
                               lines("vproblem", page.problem),
                               element("p", {textContent: page.gridHeading}), grid);
            });
        }
        function answerSheets() {
            return zv.variantAnswerPages(graphSize.width, graphSize.height, measure).map((page) => {
                const graph = element("div", {className: "vgraph"});
                graph.innerHTML = page.graph;
                return element("div", {className: "vsheet answer"}, ...sheetTop(page),
                               lines("vproblem small", page.problem),
                               lines("vanswers", page.answers), graph);
            });
        }
        // A sheet a variant, through the page's printing.
        const print = (makeSheets, title) => window.zentravikPrint.print(makeSheets(), {title});
        printTasks.addEventListener("click", () => print(taskSheets, w.tasksTitle));
        printAnswers.addEventListener("click", () => print(answerSheets, w.answersTitle));

        const item = document.getElementById("mvariants");
        item.textContent = w.menuItem;
        item.addEventListener("click", () => {
            closeMenus();
            openDialog(dialog, count);
        });
        return {dialog, settings, put, busy: () => running !== 0};
    }

    parts.makeVariants = makeVariants;
})(window.zentravikParts);
