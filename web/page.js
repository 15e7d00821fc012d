// The page's wiring: every box, button and key hands its event to the program (zentravik.js,
// the same core as the desktop's, in WebAssembly) and shows what the program says back. What the
// desktop program says is not written again here: labels, menus, hints, reports, answers,
// prompts, warnings and the graph's texts all come from the core, the presets, the analysis and
// the windows' tables; only the page's own controls (the graph's buttons) are worded in HTML.
"use strict";

(function () {
    const pageStart = performance.now();
    const $ = (id) => document.getElementById(id);
    // A sentence of the program's with its "%1", "%2", … put in, as the core's fill() does.
    const fill = (line, ...values) => values.reduce((t, v, i) => t.replace(`%${i + 1}`, v), line);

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
        const words = zv.texts();
        for (const el of document.querySelectorAll("[data-ui]")) {
            el.textContent = words[el.dataset.ui];
        }
        for (const el of document.querySelectorAll("[data-tip]")) {
            el.title = words[el.dataset.tip];
        }
        for (const el of document.querySelectorAll("[data-ui-placeholder]")) {
            el.placeholder = words[el.dataset.uiPlaceholder];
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
            showFile("");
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
            const name = "zentravik-report.txt";
            reportBlob().then(
                (blob) => {
                    const link = document.createElement("a");
                    link.href = URL.createObjectURL(blob);
                    link.download = name;
                    document.body.append(link);
                    link.click();
                    link.remove();
                    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
                },
                () => warn(fill(words.notSavedInto, words.reportNotSaved, name, words.browserNoRoom)));
        }
        // The bytes as the desktop writes them (UTF-8, CR LF, every line of the run), gathered
        // from the pieces the program hands out into blobs of blobs: a large run's file, hundreds
        // of megabytes, never stands whole in the script's or the WebAssembly's memory. A browser
        // that refuses the room throws, or makes a blob that cannot be read: its last byte is
        // read back to tell.
        async function reportBlob() {
            const groups = [];
            let pieces = [];
            zv.writeReportFile((view) => {
                pieces.push(view.slice());
                if (pieces.length === 16) {
                    groups.push(new Blob(pieces));
                    pieces = [];
                }
            });
            groups.push(new Blob(pieces));
            const blob = new Blob(groups, {type: "text/plain;charset=utf-8"});
            if (blob.size > 0) {
                await blob.slice(blob.size - 1).arrayBuffer();
            }
            return blob;
        }
        msave.addEventListener("click", save);

        // ---- problem files: opened from the chooser or dropped, saved as a download ----
        let fileName = ""; // the problem file the page shows, named in the caption
        function showFile(name) {
            fileName = name;
            if (!name) {
                zv.forgetFileProblem();
            }
            const shownCaption = name ? caption + " — " + name : caption;
            document.title = shownCaption;
            $("caption").textContent = shownCaption;
        }
        function warn(text) {
            $("warning_text").textContent = text;
            openDialog($("warning"));
        }
        function download(bytes, name, type) {
            const link = document.createElement("a");
            link.href = URL.createObjectURL(new Blob([bytes], {type}));
            link.download = name;
            document.body.append(link);
            link.click();
            link.remove();
            setTimeout(() => URL.revokeObjectURL(link.href), 60000);
        }
        const fileLimit = 1 << 20;
        const chooser = $("chooseProblem");
        const chooseList = $("choose_list");
        let chosenName = "";
        function loadChosen(index, name) {
            lastRunMillis = zv.loadFileProblem(index);
            showAll();
            showFile(name);
        }
        // A file too large is not read: its size alone refuses it.
        async function openFile(file) {
            closeMenus();
            const bytes =
                file.size > fileLimit ? new Uint8Array(0) : new Uint8Array(await file.arrayBuffer());
            const opened = zv.openProblemFile(file.name, file.size, bytes);
            if (opened.message !== undefined) {
                warn(opened.message);
                return;
            }
            if (opened.titles.length === 1) {
                loadChosen(0, file.name);
                return;
            }
            chosenName = file.name;
            $("choose_label").textContent = words.chooserPrompt
                .replace("%1", file.name)
                .replace("%2", String(opened.titles.length));
            chooseList.replaceChildren(
                ...opened.titles.map((title) => {
                    const option = document.createElement("option");
                    option.textContent = title;
                    return option;
                }));
            chooseList.selectedIndex = 0;
            chooser.returnValue = "";
            openDialog(chooser, chooseList);
        }
        chooser.querySelector("form").addEventListener("submit", (e) => {
            if (e.submitter && e.submitter.value === "cancel") {
                return;
            }
            loadChosen(chooseList.selectedIndex, chosenName);
        });
        chooseList.addEventListener("dblclick", () => {
            chooser.close("ok");
            loadChosen(chooseList.selectedIndex, chosenName);
        });
        const fileInput = $("problem_input");
        fileInput.addEventListener("change", () => {
            const file = fileInput.files[0];
            fileInput.value = "";
            if (file) {
                openFile(file);
            }
        });
        function openProblem() {
            closeMenus();
            fileInput.click();
        }
        $("mopen").addEventListener("click", openProblem);
        document.addEventListener("dragover", (e) => {
            if (e.dataTransfer && [...e.dataTransfer.types].includes("Files")) {
                e.preventDefault();
                e.dataTransfer.dropEffect = "copy";
            }
        });
        document.addEventListener("drop", (e) => {
            if (e.dataTransfer && e.dataTransfer.files.length === 1) {
                e.preventDefault();
                openFile(e.dataTransfer.files[0]);
            }
        });
        function saveProblem() {
            closeMenus();
            download(zv.problemFile(), fileName || words.problemFileName, "application/x-zentravik");
        }
        $("msaveproblem").addEventListener("click", saveProblem);
        // The problem in the page's address, for a link that opens it.
        $("mlink").addEventListener("click", () => {
            closeMenus();
            history.replaceState(null, "", "#" + zv.problemLink());
            if (navigator.clipboard) {
                navigator.clipboard.writeText(location.href).catch(() => {});
            }
            warn(words.linkShown.replace("%1", location.href));
        });
        function openLink() {
            if (location.hash.length <= 1) {
                return;
            }
            const message = zv.openProblemLink(location.hash);
            if (message) {
                warn(message);
                return;
            }
            showAll();
            fileName = "";
            document.title = caption;
            $("caption").textContent = caption;
        }
        window.addEventListener("hashchange", openLink);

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
            const before = zv.report() + zv.answer();
            zv.loadTextbook(promptInput.value);
            if (zv.report() + zv.answer() !== before) {
                showFile("");
            }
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
            showFile("");
        });

        // ---- About ----
        const about = $("frmAbout");
        for (const row of zv.aboutControls()) {
            const el = document.querySelector(`[data-about="${row.name}"]`);
            if (el) {
                el.textContent = row.text;
            }
        }
        $("about_caption").textContent = words.aboutCaption + app.title;
        $("lblTitle").textContent = app.title;
        $("lblVersion").textContent = words.versionLine + app.version;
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
            const ctrl = e.ctrlKey || e.metaKey;
            // Select all belongs to a box, as in the desktop's windows: elsewhere it would
            // paint the whole page as selected, though nothing of it could be copied as a whole.
            if (ctrl && !e.altKey && isSelectAll(e) && !e.target.closest("input, textarea, .report")) {
                e.preventDefault();
                return;
            }
            if (document.querySelector("dialog[open]")) {
                return;
            }
            if ((e.key === "F5" && !ctrl && !e.altKey) || (ctrl && e.key === "Enter")) {
                e.preventDefault(); // F5 would reload the page and lose the problem
                run();
            } else if (ctrl && !e.altKey && e.shiftKey && (e.code === "KeyS")) {
                e.preventDefault();
                saveProblem();
            } else if (ctrl && !e.altKey && (e.key === "o" || e.key === "O" || e.key === "щ")) {
                e.preventDefault();
                openProblem();
            } else if (ctrl && !e.altKey && (e.key === "s" || e.key === "S" || e.key === "ы")) {
                e.preventDefault();
                save();
            } else if (ctrl && !e.altKey && (e.key === "g" || e.key === "G" || e.key === "п")) {
                e.preventDefault();
                graph.show();
            }
        });

        const graph = makeGraph(zv, words);
        $("mshowgraph").addEventListener("click", () => {
            closeMenus();
            graph.show();
        });

        boxes[zv.mainControls().find((r) => r.name === "txt_x1st").field].focus();
        showAll();
        openLink();
        // For the tests and the load benchmark: the page answers from here on.
        window.zentravik = {
            module: zv,
            reportView: out,
            lastRunMillis: () => lastRunMillis,
            graph,
            readyMillis: performance.now() - pageStart,
        };
        document.documentElement.dataset.ready = "1";
    }

    // Ctrl+A on any keyboard layout: by the key's place as well as by its letter.
    function isSelectAll(e) {
        return e.key === "a" || e.key === "A" || e.key === "ф" || e.key === "Ф" || e.code === "KeyA";
    }

    // The report box: a run may write 100000 lines, and a browser lays out every line of a
    // textarea or a <pre> however few are seen, which takes seconds. So only the lines in view
    // (and some around them) are in the page; Ctrl+A then Ctrl+C copies the whole text, with
    // the LF line ends the desktop's box copies (the saved file alone has CR LF), and a mouse
    // selection copies what it covers.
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
            if ((e.ctrlKey || e.metaKey) && isSelectAll(e)) {
                e.preventDefault();
                window.getSelection().removeAllRanges();
                selectAll(text !== "");
            }
        });
        box.addEventListener("mousedown", () => selectAll(false));
        box.addEventListener("blur", () => selectAll(false));
        box.addEventListener("copy", (e) => {
            if (box.classList.contains("all")) {
                e.clipboardData.setData("text/plain", text.replace(/\r\n/g, "\n"));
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

    // The graph: the program draws the picture of the last run as SVG for a view; the view
    // (the plane's point at the centre and the scales) is kept here, so that zoom and pan are
    // only arithmetic and a new SVG.
    function makeGraph(zv, words) {
        const section = $("graph");
        const plot = $("plot");
        const zoomStep = 1.25;
        let view = null;
        let home = null;
        let marked = null;
        let queued = false;
        // A method shown step by step: its name for the program ("bnb"), the step (0: all).
        let method = "";
        let step = 0;
        let paragraphs = [];
        let titles = [];
        let whole = "";

        const size = () => ({w: Math.max(plot.clientWidth, 1), h: Math.max(plot.clientHeight, 1)});
        // The widths of the picture's texts in its font, for the program to place them by.
        const context = document.createElement("canvas").getContext("2d");
        const widths = new Map();
        const measure = (text, bold) => {
            const key = (bold ? "b" : "r") + text;
            let width = widths.get(key);
            if (width === undefined) {
                context.font = (bold ? "bold " : "") + zv.pictureFont();
                width = context.measureText(text).width;
                widths.set(key, width);
            }
            return width;
        };
        const toWorld = (px, py) => {
            const {w, h} = size();
            return [view.cx + (px - w / 2) / view.sx, view.cy - (py - h / 2) / view.sy];
        };

        function render() {
            queued = false;
            if (section.hidden || !view) {
                return;
            }
            const {w, h} = size();
            const texts = zv.graphTexts();
            plot.innerHTML = zv.graphSvg(w, h, view, marked, method, step, measure);
            if (texts.message) {
                const note = document.createElement("p");
                note.className = texts.hasGeometry ? "message corner" : "message";
                note.textContent = texts.message;
                plot.append(note);
            }
        }
        function queue() {
            if (!queued) {
                queued = true;
                requestAnimationFrame(render);
            }
        }

        function goHome() {
            const {w, h} = size();
            home = zv.graphHome(w, h);
            view = {...home};
            queue();
        }

        function zoomAt(px, py, factor) {
            if (!view) {
                return;
            }
            const [fx, fy] = toWorld(px, py);
            const {w, h} = size();
            // As deep as neighbouring points stay apart, and out to a sixteenth of the home view.
            const limit = Math.min(4000 / Math.max(view.sx, view.sy), 1e12);
            const low = Math.min(home.sx, home.sy) / 16 / Math.min(view.sx, view.sy);
            factor = Math.min(Math.max(factor, Math.min(low, 1)), Math.max(limit, 1));
            view.sx *= factor;
            view.sy *= factor;
            view.cx = fx - (px - w / 2) / view.sx;
            view.cy = fy + (py - h / 2) / view.sy;
            queue();
        }
        function panBy(dx, dy) {
            if (!view) {
                return;
            }
            view.cx -= dx / view.sx;
            view.cy += dy / view.sy;
            queue();
        }
        const centre = () => [size().w / 2, size().h / 2];

        function check(x1, x2) {
            marked = [x1, x2];
            $("check_x1").value = String(x1);
            $("check_x2").value = String(x2);
            $("verdict").textContent = zv.checkPoint(x1, x2);
            queue();
        }

        function showTexts() {
            const texts = zv.graphTexts();
            $("summary").textContent = texts.summary;
            $("sensitivity").textContent = texts.sensitivity;
            $("verdict").textContent = "";
            $("answer_verdict").textContent = "";
            marked = null;
            showSteps();
        }

        // ---- the method step by step: its protocol beside the graph ----
        const protocol = $("protocol");
        const stepCount = () => titles.length;
        function showSteps() {
            const on = method !== "";
            $("steps").hidden = !on;
            $("bnb").setAttribute("aria-pressed", on ? "true" : "false");
            if (!on) {
                return;
            }
            // Without a problem, one paragraph says why, and there is no step to go to.
            ({paragraphs, titles, whole} = zv.stepsOf(method));
            step = Math.min(step, stepCount());
            protocol.replaceChildren(...paragraphs.map((text, i) => {
                const li = document.createElement("li");
                li.textContent = text;
                li.addEventListener("click", () => selectStep(i >= 1 && i <= stepCount() ? i : 0));
                return li;
            }));
            markStep();
        }
        function markStep() {
            const n = stepCount();
            [...protocol.children].forEach((li, i) => li.classList.toggle("current", step > 0 && i === step));
            $("step_label").textContent = step > 0 ? fill(words.stepLine, step, n, titles[step - 1])
                : whole;
            // Greyed as in the desktop's step window: a lone step is the whole solution, with no
            // walk through it.
            const walks = n > 1;
            $("step_first").disabled = !walks || step === 1;
            $("step_prev").disabled = !walks || step === 1;
            $("step_next").disabled = !walks;
            $("step_last").disabled = !walks || step === n;
            $("step_all").disabled = step === 0;
            const current = protocol.children[step];
            if (step > 0 && current) {
                current.scrollIntoView({block: "nearest"});
            }
        }
        function selectStep(s) {
            step = Math.min(Math.max(s, 0), stepCount());
            markStep();
            queue();
        }
        // "All" stands both before the first step and after the last.
        const previousStep = () => selectStep(step === 0 ? stepCount() : Math.max(1, step - 1));
        const nextStep = () => selectStep(step === stepCount() ? 0 : step + 1);
        $("bnb").addEventListener("click", () => {
            method = method === "" ? "bnb" : "";
            step = 0;
            showSteps();
            queue();
        });
        $("step_first").addEventListener("click", () => selectStep(1));
        $("step_prev").addEventListener("click", previousStep);
        $("step_next").addEventListener("click", nextStep);
        $("step_last").addEventListener("click", () => selectStep(stepCount()));
        $("step_all").addEventListener("click", () => selectStep(0));
        section.addEventListener("keydown", (e) => {
            if (!method || !e.altKey || e.ctrlKey || e.metaKey || stepCount() === 0) {
                return;
            }
            const walks = stepCount() > 1;
            const walk = (go) => (walks ? go : () => {});
            const keys = {
                "ArrowLeft": walk(previousStep),
                "ArrowRight": walk(nextStep),
                "Home": walk(() => selectStep(1)),
                "End": walk(() => selectStep(stepCount())),
                "a": () => selectStep(0),
                "A": () => selectStep(0),
                "ф": () => selectStep(0),
            };
            if (keys[e.key]) {
                e.preventDefault();
                keys[e.key]();
            }
        });

        // Mouse, pen and fingers: a drag pans, two fingers zoom, a tap checks the point.
        const pointers = new Map();
        // Relative to the plot, whichever part of the picture is under the pointer.
        const offset = (e) => {
            const r = plot.getBoundingClientRect();
            return {x: e.clientX - r.left, y: e.clientY - r.top};
        };
        let moved = false;
        let pinch = 0;
        plot.addEventListener("pointerdown", (e) => {
            plot.setPointerCapture(e.pointerId);
            pointers.set(e.pointerId, offset(e));
            moved = false;
            if (pointers.size === 2) {
                const [a, b] = [...pointers.values()];
                pinch = Math.hypot(a.x - b.x, a.y - b.y);
            }
        });
        plot.addEventListener("pointermove", (e) => {
            const last = pointers.get(e.pointerId);
            const now = offset(e);
            if (!last) {
                hover(now.x, now.y);
                return;
            }
            pointers.set(e.pointerId, now);
            if (pointers.size === 2) {
                const [a, b] = [...pointers.values()];
                const d = Math.hypot(a.x - b.x, a.y - b.y);
                if (pinch > 0 && d > 0) {
                    zoomAt((a.x + b.x) / 2, (a.y + b.y) / 2, d / pinch);
                }
                pinch = d;
                moved = true;
                return;
            }
            if (moved || Math.hypot(now.x - last.x, now.y - last.y) > 0) {
                if (!moved && Math.abs(now.x - last.x) + Math.abs(now.y - last.y) < 4) {
                    return; // a tap that trembles a little is still a tap
                }
                moved = true;
                panBy(now.x - last.x, now.y - last.y);
            }
        });
        plot.addEventListener("pointerup", (e) => {
            const last = pointers.get(e.pointerId);
            pointers.delete(e.pointerId);
            if (last && !moved && pointers.size === 0 && view && zv.graphTexts().hasGeometry) {
                const at = offset(e);
                const [x1, x2] = toWorld(at.x, at.y);
                check(Math.round(x1), Math.round(x2));
            }
        });
        plot.addEventListener("pointercancel", (e) => pointers.delete(e.pointerId));
        plot.addEventListener("wheel", (e) => {
            e.preventDefault();
            const at = offset(e);
            zoomAt(at.x, at.y, e.deltaY < 0 ? zoomStep : 1 / zoomStep);
        }, {passive: false});

        function hover(px, py) {
            if (!view) {
                return;
            }
            const [x1, x2] = toWorld(px, py);
            const [r1, r2] = [Math.round(x1), Math.round(x2)];
            const near = Math.hypot((x1 - r1) * view.sx, (x2 - r2) * view.sy) < 8;
            const tip = near && Math.abs(r1) <= 32767 && Math.abs(r2) <= 32767
                            ? zv.pointTip(r1, r2) : "";
            if (plot.title !== tip) {
                plot.title = tip;
            }
        }

        plot.addEventListener("keydown", (e) => {
            const step = 40;
            const keys = {
                "+": () => zoomAt(...centre(), zoomStep),
                "=": () => zoomAt(...centre(), zoomStep),
                "-": () => zoomAt(...centre(), 1 / zoomStep),
                "ArrowLeft": () => panBy(step, 0),
                "ArrowRight": () => panBy(-step, 0),
                "ArrowUp": () => panBy(0, step),
                "ArrowDown": () => panBy(0, -step),
                "Home": goHome,
            };
            const action = keys[e.key];
            if (action && !e.ctrlKey && !e.altKey && !e.metaKey) {
                e.preventDefault();
                action();
            }
        });
        $("zoomin").addEventListener("click", () => zoomAt(...centre(), zoomStep));
        $("zoomout").addEventListener("click", () => zoomAt(...centre(), 1 / zoomStep));
        $("home").addEventListener("click", goHome);
        const showStability = () => {
            zv.setStability($("show_hull").checked, $("show_limits").checked);
            queue();
        };
        $("show_hull").addEventListener("change", showStability);
        $("show_limits").addEventListener("change", showStability);
        $("copy_sensitivity").addEventListener("click", () => {
            navigator.clipboard?.writeText($("sensitivity").textContent);
        });
        $("graphclose").addEventListener("click", () => {
            section.hidden = true;
        });
        $("check").addEventListener("submit", (e) => {
            e.preventDefault();
            const x1 = zv.readBox($("check_x1").value);
            const x2 = zv.readBox($("check_x2").value);
            if (x1 !== null && x2 !== null && zv.graphTexts().hasGeometry) {
                check(x1, x2);
            }
        });
        // «Проверить мой ответ»: the maximum and the point(s) found by hand, against the last run.
        $("answer_check").addEventListener("submit", (e) => {
            e.preventDefault();
            $("answer_verdict").textContent = zv.checkAnswer($("answer_value").value,
                                                             $("answer_points").value);
        });
        $("answer_show").addEventListener("click", () => {
            $("answer_verdict").textContent = zv.showAnswer();
        });
        let lastSize = "";
        new ResizeObserver(() => {
            const {w, h} = size();
            if (`${w}x${h}` !== lastSize && view) {
                lastSize = `${w}x${h}`;
                queue();
            }
        }).observe(plot);

        return {
            show() {
                const wasHidden = section.hidden;
                section.hidden = false;
                if (wasHidden) {
                    this.update();
                }
                section.scrollIntoView({block: "nearest"});
                plot.focus({preventScroll: true});
            },
            // After every command: the new run's picture, on its home view.
            update() {
                if (section.hidden) {
                    return;
                }
                showTexts();
                goHome();
            },
            render,
            view: () => view,
            step: () => step,
        };
    }
})();
