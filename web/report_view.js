// The page's report box, which keeps in the page only the lines in view.
"use strict";

window.zentravikParts = window.zentravikParts || {};
(function (parts) {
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

    parts.isSelectAll = isSelectAll;
    parts.makeReportView = makeReportView;
})(window.zentravikParts);
