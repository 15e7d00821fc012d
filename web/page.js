// The page's wiring: every box, button and key hands its event to the program (zentravik.js,
// the same core as the desktop's, in WebAssembly) and shows what the program says back. No text
// of the program is written here but the menu captions: labels, hints, reports, answers,
// prompts and warnings all come from the core, the presets and the window's table.
"use strict";

(function () {
    const pageStart = performance.now();
    const $ = (id) => document.getElementById(id);

    // Shown on the page, not in a console: a failure the user can report.
    function fail(error) {
        const p = document.createElement("p");
        p.className = "noscript";
        p.textContent = "Программа не запустилась: " + error;
        document.body.prepend(p);
    }

    if (typeof createZentravik !== "function") {
        fail("нет файла zentravik.js рядом со страницей.");
        return;
    }

    createZentravik().then(start, fail);

    function start(zv) {
        const controls = zv.mainControls();
        const boxes = []; // by the core's field number
        for (const row of controls) {
            const shown = document.querySelector(`[data-text="${row.name}"]`);
            if (shown) {
                shown.textContent = row.text;
            }
            if (row.field >= 0) {
                boxes[row.field] = $(row.name);
            }
            // The constraint rows' label is "X1 +  X2 <=" spread over blanks that the desktop's
            // boxes cover; here its words stand between the boxes.
            row.text
                .trim()
                .split(/\s+/)
                .forEach((word, i) => {
                    const token = document.querySelector(`[data-token="${row.name}:${i}"]`);
                    if (token) {
                        token.textContent = word;
                    }
                });
        }
        const app = zv.application();
        const caption = "ZENTRAVIK V." + app.version;
        document.title = caption;
        $("caption").textContent = caption;
        for (const el of document.querySelectorAll("[data-app-title]")) {
            el.textContent = app.title;
        }

        const out = makeReportView($("txt_out"));
        const answ = $("txt_answ");
        const hint = $("hint");
        const msave = $("msave");

        function showLook(field) {
            const box = boxes[field];
            const look = zv.look(field);
            box.classList.toggle("hint", look === "hint");
            box.classList.toggle("range", look === "range");
            const tip = zv.tip(field);
            box.title = tip;
            box.setAttribute("aria-invalid", look === "range" ? "true" : "false");
            if (document.activeElement === box) {
                hint.textContent = tip;
            }
        }

        // After a command: the boxes the command wrote, both outputs, the save item, a warning.
        function showAll() {
            boxes.forEach((box, field) => {
                const text = zv.fieldText(field);
                if (box.value !== text) {
                    box.value = text;
                }
                showLook(field);
            });
            showOutputs();
            const warning = zv.takeWarning();
            if (warning) {
                $("warning_text").textContent = warning;
                openDialog($("warning"));
            }
        }

        let lastRunMillis = 0;
        function showOutputs() {
            out.setText(zv.report());
            answ.value = zv.answer();
            msave.disabled = !zv.canSave();
            graph.update();
        }

        boxes.forEach((box, field) => {
            box.addEventListener("input", () => {
                zv.setField(field, box.value);
                showLook(field);
            });
            box.addEventListener("focus", () => {
                hint.textContent = box.title;
            });
            box.addEventListener("blur", () => {
                hint.textContent = "";
            });
        });

        function run() {
            closeMenus();
            lastRunMillis = zv.run();
            showOutputs();
        }

        $("start").addEventListener("click", run);
        $("clr").addEventListener("click", () => {
            zv.clearAll();
            showAll();
        });

        // ---- menus ----
        const menus = [...document.querySelectorAll("details.menu")];
        function closeMenus(except) {
            for (const menu of menus) {
                if (menu !== except) {
                    menu.open = false;
                }
            }
        }
        for (const menu of menus) {
            menu.addEventListener("toggle", () => {
                if (menu.open) {
                    closeMenus(menu);
                    const first = menu.querySelector("button:not(:disabled)");
                    if (first) {
                        first.focus();
                    }
                }
            });
            menu.addEventListener("keydown", (e) => {
                if (e.key === "Escape" && menu.open) {
                    menu.open = false;
                    menu.querySelector("summary").focus();
                    e.preventDefault();
                } else if (e.key === "ArrowDown" || e.key === "ArrowUp") {
                    const items = [...menu.querySelectorAll("button:not(:disabled)")];
                    const at = items.indexOf(document.activeElement);
                    const step = e.key === "ArrowDown" ? 1 : -1;
                    if (items.length) {
                        items[(at + step + items.length) % items.length].focus();
                        e.preventDefault();
                    }
                }
            });
        }
        document.addEventListener("click", (e) => {
            if (!e.target.closest("details.menu")) {
                closeMenus();
            }
        });

        function save() {
            closeMenus();
            if (!zv.canSave()) {
                return;
            }
            // The bytes as the desktop writes them: UTF-8, CR LF, every line of the run.
            const blob = new Blob([zv.reportFile()], {type: "text/plain;charset=utf-8"});
            const link = document.createElement("a");
            link.href = URL.createObjectURL(blob);
            link.download = "zentravik-report.txt";
            document.body.append(link);
            link.click();
            link.remove();
            setTimeout(() => URL.revokeObjectURL(link.href), 60000);
        }
        msave.addEventListener("click", save);

        // ---- "Из методички": the presets' own prompt, answered here ----
        const promptDialog = $("promptText");
        const promptInput = $("prompt_input");
        $("m1").addEventListener("click", () => {
            closeMenus();
            const prompt = zv.textbookPrompt();
            $("prompt_title").textContent = prompt.title;
            $("prompt_label").textContent = prompt.text;
            promptInput.value = "";
            promptDialog.returnValue = "";
            openDialog(promptDialog, promptInput);
        });
        const numbers = $("prompt_numbers");
        for (let n = 1; n <= 10; ++n) {
            const b = document.createElement("button");
            b.type = "button";
            b.textContent = String(n);
            b.addEventListener("click", () => {
                promptInput.value = String(n);
                promptDialog.close("ok");
                answerPrompt();
            });
            numbers.append(b);
        }
        // On submit, not on "close": the dialog's close event comes a task later, and the
        // problem must be loaded by the time the key that confirmed it has been handled.
        function answerPrompt() {
            zv.loadTextbook(promptInput.value);
            showAll();
        }
        promptDialog.querySelector("form").addEventListener("submit", (e) => {
            if (e.submitter && e.submitter.value === "cancel") {
                return;
            }
            answerPrompt();
        });
        $("m2").addEventListener("click", () => {
            closeMenus();
            zv.loadRandom();
            showAll();
        });

        // ---- About ----
        const about = $("frmAbout");
        for (const row of zv.aboutControls()) {
            const el = document.querySelector(`[data-about="${row.name}"]`);
            if (el) {
                el.textContent = row.text;
            }
        }
        $("about_caption").textContent = "Про программу " + app.title;
        $("lblTitle").textContent = app.title;
        $("lblVersion").textContent = "Version " + app.version;
        $("mabout").addEventListener("click", () => {
            closeMenus();
            openDialog(about, $("cmdOK"));
        });

        function openDialog(dialog, focus) {
            if (!dialog.open) {
                dialog.showModal();
            }
            if (focus) {
                focus.focus();
            }
        }

        // ---- keys: F5 and Ctrl+Enter run, Ctrl+S saves, Ctrl+G shows the graph ----
        document.addEventListener("keydown", (e) => {
            if (document.querySelector("dialog[open]")) {
                return;
            }
            const ctrl = e.ctrlKey || e.metaKey;
            if ((e.key === "F5" && !ctrl && !e.altKey) || (ctrl && e.key === "Enter")) {
                e.preventDefault(); // F5 would reload the page and lose the problem
                run();
            } else if (ctrl && !e.altKey && (e.key === "s" || e.key === "S" || e.key === "ы")) {
                e.preventDefault();
                save();
            } else if (ctrl && !e.altKey && (e.key === "g" || e.key === "G" || e.key === "п")) {
                e.preventDefault();
                graph.show();
            }
        });

        const graph = makeGraph(zv);
        $("mshowgraph").addEventListener("click", () => {
            closeMenus();
            graph.show();
        });

        boxes[zv.mainControls().find((r) => r.name === "txt_x1st").field].focus();
        showAll();
        // For the tests and the load benchmark: the page answers from here on.
        window.zentravik = {
            module: zv,
            reportView: out,
            lastRunMillis: () => lastRunMillis,
            readyMillis: performance.now() - pageStart,
        };
        document.documentElement.dataset.ready = "1";
    }

    // The report box: a run may write 100000 lines, and a browser lays out every line of a
    // textarea or a <pre> however few are seen, which takes seconds. So only the lines in view
    // (and some around them) are in the page; Ctrl+A then Ctrl+C copies the whole text, with CR
    // LF as the desktop copies it, and a mouse selection copies what it covers.
    function makeReportView(box) {
        const lineHeight = 16; // page.css
        const margin = 40;
        const sizer = document.createElement("div");
        sizer.className = "sizer";
        const shownLines = document.createElement("pre");
        sizer.append(shownLines);
        box.append(sizer);
        let text = "";
        let lines = [];
        let first = -1;
        let last = -1;
        let queued = false;

        function render() {
            queued = false;
            const top = Math.max(0, Math.floor(box.scrollTop / lineHeight) - margin);
            const end = Math.min(lines.length,
                                 Math.ceil((box.scrollTop + box.clientHeight) / lineHeight) + margin);
            if (top === first && end === last) {
                return;
            }
            first = top;
            last = end;
            shownLines.style.top = top * lineHeight + "px";
            shownLines.textContent = lines.slice(top, end).join("\n");
        }
        function queue() {
            if (!queued) {
                queued = true;
                requestAnimationFrame(render);
            }
        }
        box.addEventListener("scroll", queue);
        new ResizeObserver(queue).observe(box);

        function selectAll(on) {
            box.classList.toggle("all", on);
        }
        box.addEventListener("keydown", (e) => {
            if ((e.ctrlKey || e.metaKey) && (e.key === "a" || e.key === "A" || e.key === "ф")) {
                e.preventDefault();
                window.getSelection().removeAllRanges();
                selectAll(text !== "");
            }
        });
        box.addEventListener("mousedown", () => selectAll(false));
        box.addEventListener("blur", () => selectAll(false));
        box.addEventListener("copy", (e) => {
            if (box.classList.contains("all")) {
                e.clipboardData.setData("text/plain", text);
                e.preventDefault();
            }
        });

        return {
            element: box,
            get text() {
                return text;
            },
            setText(t) {
                if (t === text) {
                    return;
                }
                text = t;
                lines = t === "" ? [] : t.split("\r\n");
                let widest = 0;
                for (const line of lines) {
                    widest = Math.max(widest, line.length);
                }
                sizer.style.height = lines.length * lineHeight + "px";
                sizer.style.width = `calc(${widest + 1}ch + 6px)`;
                selectAll(false);
                box.scrollTop = 0;
                box.scrollLeft = 0;
                first = last = -1;
                render();
            },
        };
    }

    // The graph: drawn later from the program's picture of the last run.
    function makeGraph(zv) {
        const section = $("graph");
        return {
            show() {
                section.hidden = false;
                this.update();
                section.scrollIntoView({block: "nearest"});
            },
            update() {
                if (section.hidden) {
                    return;
                }
            },
        };
        void zv;
    }
})();
