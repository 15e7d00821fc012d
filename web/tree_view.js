// Branch and bound's tree beside its protocol: the rules that change it, the picture the program
// writes as SVG from the desktop's own layout, its zoom and keys, and the protocol's copy and save.
"use strict";

window.zentravikParts = window.zentravikParts || {};
(function (parts) {
    const $ = (id) => document.getElementById(id);
    const method = "bnb";

    function makeTree(zv, graph) {
        const words = zv.treeWords();
        for (const el of document.querySelectorAll("[data-tree]")) {
            el.textContent = words[el.dataset.tree];
        }
        for (const el of document.querySelectorAll("[data-tree-tip]")) {
            el.title = words[el.dataset.treeTip];
        }
        const box = $("tree_view");
        box.setAttribute("role", "tree");
        box.setAttribute("aria-label", words.treeCaption);
        const variable = $("bnb_variable");
        const order = $("bnb_order");
        const offer = (select, choices) => select.replaceChildren(
            ...choices.map((c) => new Option(c.text, String(c.rule))));
        offer(variable, words.variables);
        offer(order, words.orders);
        const rules = zv.treeRules();
        variable.value = String(rules.variable);
        order.value = String(rules.order);
        const changeRules = () => {
            zv.setTreeRules(Number(variable.value), Number(order.value));
            graph.reloadSteps();
        };
        variable.addEventListener("change", changeRules);
        order.addEventListener("change", changeRules);

        // The widths of a node's lines in the faces the SVG writes them in.
        const context = document.createElement("canvas").getContext("2d");
        const widthIn = (font) => {
            const widths = new Map();
            return (text) => {
                let w = widths.get(text);
                if (w === undefined) {
                    context.font = font;
                    w = context.measureText(text).width;
                    widths.set(text, w);
                }
                return w;
            };
        };
        const fateWidth = widthIn(words.fateFont);
        const valueWidth = widthIn(words.valueFont);

        // Up to this many subproblems the whole tree is written, for a screen reader to read
        // whole; a larger one only where the view shows it, as the desktop paints it.
        const writtenWhole = 400;
        let laid = {count: 0};
        let zoom = 1;
        let step = 0;
        let selected = 0;
        let queued = false;

        function seen() {
            const b = laid.bounds;
            return {
                left: b.left + box.scrollLeft / zoom,
                top: b.top + box.scrollTop / zoom,
                right: b.left + (box.scrollLeft + box.clientWidth) / zoom,
                bottom: b.top + (box.scrollTop + box.clientHeight) / zoom,
            };
        }
        function render() {
            queued = false;
            if (laid.count === 0) {
                box.replaceChildren();
                box.removeAttribute("aria-activedescendant");
                return;
            }
            const v = laid.count <= writtenWhole ? laid.bounds : seen();
            box.innerHTML = zv.treeSvg(step, selected, zoom, v.left, v.top, v.right, v.bottom);
            if (selected && $("tree_node_" + selected)) {
                box.setAttribute("aria-activedescendant", "tree_node_" + selected);
            } else {
                box.removeAttribute("aria-activedescendant");
            }
        }
        function queue() {
            if (!queued && laid.count > writtenWhole) {
                queued = true;
                requestAnimationFrame(render);
            }
        }
        box.addEventListener("scroll", queue);

        function centreOn(x, y) {
            const b = laid.bounds;
            box.scrollLeft = (x - b.left) * zoom - box.clientWidth / 2;
            box.scrollTop = (y - b.top) * zoom - box.clientHeight / 2;
        }
        const width = () => laid.bounds.right - laid.bounds.left;
        const height = () => laid.bounds.bottom - laid.bounds.top;
        const fitZoom = () => Math.min(box.clientWidth / width(), box.clientHeight / height());
        function setZoom(z) {
            if (laid.count === 0) {
                return;
            }
            // Out far enough to see the whole tree, however deep.
            z = Math.min(Math.max(z, Math.min(0.05, fitZoom())), 4);
            const c = seen();
            zoom = z;
            render();
            centreOn((c.left + c.right) / 2, (c.top + c.bottom) / 2);
        }
        const zoomBy = (factor) => setZoom(zoom * factor);
        function fit() {
            if (laid.count === 0) {
                return;
            }
            setZoom(Math.min(1, fitZoom()));
            centreOn((laid.bounds.left + laid.bounds.right) / 2,
                     (laid.bounds.top + laid.bounds.bottom) / 2);
        }

        // A new tree opens at its own size, the root at the top in the middle.
        function layOut() {
            laid = zv.layOutTree(fateWidth, valueWidth);
            zoom = 1;
            render();
            if (laid.count > 0) {
                box.scrollLeft = -laid.bounds.left * zoom - box.clientWidth / 2;
                box.scrollTop = 0;
            }
        }
        // The step's subproblem selected, and scrolled into view when out of it.
        function showStep(s) {
            step = s;
            selected = zv.treeNodeOfStep(s);
            render();
            if (selected) {
                const r = zv.treeNodeRect(selected);
                const v = seen();
                if (r.left < v.left || r.right > v.right || r.top < v.top || r.bottom > v.bottom) {
                    centreOn((r.left + r.right) / 2, (r.top + r.bottom) / 2);
                    render();
                }
            }
        }
        graph.followSteps((shown, s, reloaded) => {
            if (shown !== method) {
                return;
            }
            if (reloaded) {
                const now = zv.treeRules();
                variable.value = String(now.variable);
                order.value = String(now.order);
                layOut();
            }
            showStep(s);
        });

        box.addEventListener("click", (e) => {
            const node = e.target.closest("[data-node]");
            if (node) {
                const s = zv.treeStepOfNode(Number(node.dataset.node));
                if (s > 0) {
                    graph.selectStep(s);
                }
            }
        });
        box.addEventListener("keydown", (e) => {
            if (e.ctrlKey || e.altKey || e.metaKey) {
                return;
            }
            const keys = {
                "+": () => zoomBy(1.25),
                "=": () => zoomBy(1.25),
                "-": () => zoomBy(1 / 1.25),
                "0": fit,
            };
            if (keys[e.key]) {
                e.preventDefault();
                keys[e.key]();
            }
        });
        box.addEventListener("wheel", (e) => {
            if (e.ctrlKey) {
                e.preventDefault();
                zoomBy(Math.pow(1.0015, -e.deltaY * 1.2));
            }
        }, {passive: false});

        // ---- the protocol: copied whole, saved as the desktop saves it ----
        function copy() {
            navigator.clipboard?.writeText(zv.treeProtocolText()).catch(() => {});
        }
        function save() {
            const link = document.createElement("a");
            link.href = URL.createObjectURL(
                new Blob([zv.treeProtocolFile()], {type: "text/plain;charset=utf-8"}));
            link.download = words.fileName;
            document.body.append(link);
            link.click();
            link.remove();
            setTimeout(() => URL.revokeObjectURL(link.href), 60000);
        }
        $("step_copy").addEventListener("click", copy);
        $("step_save").addEventListener("click", save);

        // ---- the print of what the window's PDF holds: the problem under the caption with the
        // whole tree, the graph after the last step, then the protocol, a sheet per page ----
        // Lines of a sheet's text, about 80 letters each, that fill a page with room to spare:
        // a sheet that still runs over is shrunk whole by the print.
        const sheetLines = 46;
        const lineLetters = 80;
        function sheets() {
            const printing = window.zentravikPrint;
            const paragraphs = zv.treeParagraphs();
            const out = [];
            const first = [{heading: words.caption}, {text: paragraphs[0]}];
            if (laid.count > 0) {
                const b = laid.bounds;
                first.push({heading: words.treeCaption},
                           {svg: zv.treeSvg(0, 0, 1, b.left, b.top, b.right, b.bottom)});
                out.push(printing.sheet(first));
                const steps = zv.stepsOf(method).titles.length;
                out.push(printing.sheet([{heading: words.graphCaption},
                                         {svg: graph.pictureOf(method, steps, 800, 600)}]));
            } else {
                out.push(printing.sheet(first));
            }
            let blocks = [];
            let lines = 0;
            for (const p of paragraphs) {
                const need = p.split("\n").reduce(
                    (n, line) => n + Math.max(1, Math.ceil(line.length / lineLetters)), 1);
                if (blocks.length > 0 && lines + need > sheetLines) {
                    out.push(printing.sheet(blocks));
                    blocks = [];
                    lines = 0;
                }
                blocks.push({text: p});
                lines += need;
            }
            out.push(printing.sheet(blocks));
            return out;
        }
        function print() {
            window.zentravikPrint.print(sheets(), {title: words.caption});
        }
        $("step_print").addEventListener("click", print);
        // Within the method's part of the page its keys are the window's: Ctrl+S saves the
        // protocol, not the report, and Ctrl+P prints the method, not the page.
        $("steps").addEventListener("keydown", (e) => {
            const ctrl = e.ctrlKey || e.metaKey;
            if (!ctrl || e.altKey || graph.method() !== method) {
                return;
            }
            if (e.shiftKey && e.code === "KeyC") {
                e.preventDefault();
                e.stopPropagation();
                copy();
            } else if (!e.shiftKey && e.code === "KeyS") {
                e.preventDefault();
                e.stopPropagation();
                save();
            } else if (!e.shiftKey && e.code === "KeyP") {
                e.preventDefault();
                e.stopPropagation();
                print();
            }
        });

        // ---- «Решение» → «Метод ветвей и границ», Ctrl+B ----
        function open() {
            $("msolve").open = false;
            graph.openMethod(method);
            box.focus({preventScroll: true});
            $("steps").scrollIntoView({block: "nearest"});
        }
        $("mbranchbound").addEventListener("click", open);
        document.addEventListener("keydown", (e) => {
            const ctrl = e.ctrlKey || e.metaKey;
            if (ctrl && !e.altKey && !e.shiftKey && e.code === "KeyB" &&
                !document.querySelector("dialog[open]")) {
                e.preventDefault();
                open();
            }
        });

        return {
            render,
            zoom: () => zoom,
            step: () => step,
            selected: () => selected,
            count: () => laid.count,
        };
    }

    parts.makeTree = makeTree;
})(window.zentravikParts);
