// The page's graph and the methods' steps shown on it.
"use strict";

window.zentravikParts = window.zentravikParts || {};
(function (parts) {
    const $ = (id) => document.getElementById(id);
    // A sentence of the program's with its "%1", "%2", … put in, as the core's fill() does.
    const fill = (line, ...values) => values.reduce((t, v, i) => t.replace(`%${i + 1}`, v), line);

    // The graph: the program draws the picture of the last run as SVG for a view; the view
    // (the plane's point at the centre and the scales) is kept here, so that zoom and pan are
    // only arithmetic and a new SVG.
    function makeGraph(zv, words) {
        const section = $("graph");
        const plot = $("plot");
        const zoomStep = 1.25;
        let view = null;
        let home = null;
        // Whether the view is the home one: a saved picture then fits the whole range anew.
        let atHome = false;
        const equalScales = $("equal_scales");
        let marked = null;
        let queued = false;
        // A method shown step by step: its name for the program ("bnb"), the step (0: all).
        let method = "";
        let step = 0;
        let paragraphs = [];
        let titles = [];
        let whole = "";
        // A method shown from a view of its own (Gomory's), while the graph's own is off.
        let shownMethod = {method: "", step: 0};
        // Views that follow the method's steps (its tree): told of every step shown, and whether
        // the steps were read anew (another run, other rules).
        const stepViews = [];
        const tellStep = (reloaded) => stepViews.forEach((v) => v(method, step, reloaded));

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
            const [m, s] = method ? [method, step] : [shownMethod.method, shownMethod.step];
            plot.innerHTML = zv.graphSvg(w, h, view, marked, m, s, measure);
            // A screen reader's text for the picture: what the panel says of it.
            const svg = plot.querySelector("svg");
            if (svg) {
                svg.setAttribute("aria-label", [texts.message, texts.summary, $("verdict").textContent]
                    .filter((t) => t).join(" "));
            }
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
            home = zv.graphHome(w, h, equalScales.checked);
            view = {...home};
            atHome = true;
            // Squared paper is not offered where the range would be a thin strip on it.
            equalScales.disabled = !zv.graphOffersEqualScales(w, h);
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
            atHome = false;
            queue();
        }
        function panBy(dx, dy) {
            if (!view) {
                return;
            }
            view.cx -= dx / view.sx;
            view.cy += dy / view.sy;
            atHome = false;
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
            // A new run's method opens on its whole solution, as the desktop's window does.
            step = 0;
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
                tellStep(true);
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
            markStep(true);
        }
        function markStep(reloaded = false) {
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
            tellStep(reloaded);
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
            if (!method || !e.altKey || e.ctrlKey || e.metaKey) {
                return;
            }
            // With nothing to walk the keys are still kept from the browser: Alt+← there is
            // "back", which would leave the page and its problem.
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
                "Ф": () => selectStep(0),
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
        equalScales.addEventListener("change", goHome);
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
            if (x1 === null || x2 === null) {
                // Nothing was checked: the verdict of an earlier point must not stay as if.
                marked = null;
                $("verdict").textContent = words.pointOutOfRange;
                queue();
            } else if (zv.graphTexts().hasGeometry) {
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
                // At home the whole range stays in sight; elsewhere the middle stays the middle.
                if (atHome) {
                    goHome();
                } else {
                    queue();
                }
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
                const {w, h} = size();
                equalScales.checked = zv.graphOpensOnEqualScales(w, h);
                goHome();
            },
            // Opened by a method's view, which keeps the keyboard.
            reveal() {
                if (section.hidden) {
                    section.hidden = false;
                    this.update();
                }
            },
            showMethod(name, shownStep) {
                shownMethod = {method: name, step: shownStep};
                queue();
            },
            render,
            view: () => view,
            step: () => step,
            // What a saved picture needs to draw what the plot shows.
            shown: () => ({view, atHome, equal: equalScales.checked, marked,
                           method: method || shownMethod.method, step: method ? step : shownMethod.step,
                           size: size(), measure}),
            method: () => method,
            selectStep,
            // The picture of a method's step on its home view at this size, for a print.
            pictureOf(name, shownStep, w, h) {
                return zv.graphSvg(w, h, zv.graphHome(w, h, equalScales.checked), null, name,
                                   shownStep, measure);
            },
            // Shows a method's steps beside the graph (Ctrl+B), from its whole solution.
            openMethod(name) {
                this.show();
                if (method !== name) {
                    method = name;
                    step = 0;
                    showSteps();
                    queue();
                }
            },
            // The method solved again (its rules changed): its steps read anew, from "all".
            reloadSteps() {
                step = 0;
                showSteps();
                queue();
            },
            followSteps(view) {
                stepViews.push(view);
            },
        };
    }

    parts.fill = fill;
    parts.makeGraph = makeGraph;
})(window.zentravikParts);
