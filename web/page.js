// The page's wiring: every box, button and key hands its event to the program (zentravik.js,
// the same core as the desktop's, in WebAssembly) and shows what the program says back. What the
// desktop program says is not written again here: labels, menus, hints, reports, answers,
// prompts, warnings and the graph's texts all come from the core, the presets, the analysis and
// the windows' tables; only the page's own controls (the graph's buttons) are worded in HTML.
"use strict";

(function (parts) {
    const {fill, isSelectAll, makeReportView, makeGraph, makeGraphSave, makeVariants} = parts;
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

    // The WebAssembly needs the browsers' own exceptions and 128-bit vectors; an older browser
    // would only say CompileError in English. Two tiny modules, one using each, tell beforehand.
    const vectors = [0, 97, 115, 109, 1, 0, 0, 0, 1, 5, 1, 96, 0, 1, 123, 3, 2, 1, 0, 10, 22, 1,
                     20, 0, 253, 12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 11];
    const exceptions = [0, 97, 115, 109, 1, 0, 0, 0, 1, 4, 1, 96, 0, 0, 3, 2, 1, 0, 13, 3, 1, 0,
                        0, 10, 10, 1, 8, 0, 6, 64, 1, 7, 0, 11, 11];
    const runs = (bytes) => WebAssembly.validate(new Uint8Array(bytes));
    if (typeof WebAssembly !== "object" || !runs(vectors) || !runs(exceptions)) {
        fail("этот браузер слишком старый. Нужен Chrome или Edge 95, Firefox 100, " +
             "Safari 16.4 (iOS 16.4) или новее.");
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
                // The labels name a pair or a row; this names the box itself.
                boxes[row.field].setAttribute("aria-label", zv.boxName(row.field));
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
            const tip = zv.boxTip(field);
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
            gomory.ifMade()?.update(); // a view built later shows the run it is built on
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

        // ---- keys: F5 and Ctrl+Enter run, Ctrl+S saves, Ctrl+G shows the graph, Ctrl+Shift+G
        // Gomory's method, as the desktop's menus give them ----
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
            } else if (ctrl && !e.altKey && e.shiftKey && e.code === "KeyG") {
                e.preventDefault();
                closeMenus();
                gomory().show();
            } else if (ctrl && !e.altKey && !e.shiftKey && (e.key === "g" || e.key === "G" || e.key === "п")) {
                e.preventDefault();
                graph.show();
            }
        });

        // The views that the first paint does not show are built when the page is first idle, or
        // at once when an input comes before that: a capturing listener on the window hears it
        // before any listener of theirs would.
        const pending = [];
        function later(build) {
            let made = null;
            const view = () => made || (made = build());
            view.ifMade = () => made;
            pending.push(view);
            return view;
        }
        function buildAll() {
            pending.forEach((view) => view());
            document.documentElement.dataset.views = "1";
        }

        const graph = makeGraph(zv, words);
        // Built at once, not after the first paint: built later, Chromium gave no download for
        // the third save in a row of the same picture, for a reason not found yet.
        makeGraphSave(zv, words, graph, warn);
        const tree = later(() => parts.makeTree(zv, graph));
        const graphPrint = later(() => parts.makeGraphPrint(zv, graph));
        $("mshowgraph").addEventListener("click", () => {
            closeMenus();
            graph.show();
        });
        const gomory = later(() => parts.makeGomory(zv, words, graph));
        $("mgomory").addEventListener("click", () => {
            closeMenus();
            gomory().show();
        });

        const variants = later(() => makeVariants(zv, {closeMenus, openDialog}));

        showAll();
        // After the texts are in, and without scrolling to the box: the page is laid out once,
        // for its first paint, instead of once here and again for the texts.
        boxes[zv.mainControls().find((r) => r.name === "txt_x1st").field].focus({preventScroll: true});
        openLink();
        for (const type of ["pointerdown", "mousedown", "touchstart", "keydown", "click", "focusin"]) {
            window.addEventListener(type, buildAll, {capture: true, once: true});
        }
        if (window.requestIdleCallback) {
            requestIdleCallback(buildAll, {timeout: 1000});
        } else {
            setTimeout(buildAll, 1);
        }
        // For the tests and the load benchmark: the page answers from here on.
        window.zentravik = {
            module: zv,
            reportView: out,
            lastRunMillis: () => lastRunMillis,
            graph,
            get variants() {
                return variants();
            },
            get gomory() {
                return gomory();
            },
            get tree() {
                return tree();
            },
            get graphPrint() {
                return graphPrint();
            },
            readyMillis: performance.now() - pageStart,
        };
        document.documentElement.dataset.ready = "1";
    }
})(window.zentravikParts);
