// The graph saved as a picture, as the desktop's graph window saves it: the program draws the
// picture for the saved picture's own size and view and makes it a file of its own (SVG), or
// the browser paints that SVG into a canvas of the same size (PNG); each is downloaded under the
// name the desktop proposes.
"use strict";

window.zentravikParts = window.zentravikParts || {};
(function (parts) {
    const $ = (id) => document.getElementById(id);
    const {fill} = parts;

    function makeGraphSave(zv, words, graph, warn) {
        // The SVG file of what the plot shows, and its size in pixels.
        function savedSvg() {
            const shown = graph.shown();
            const frame = zv.graphSavedFrame(shown.view, shown.size.w, shown.size.h, shown.atHome,
                                             shown.equal);
            const svg = zv.graphSvg(frame.width, frame.height, frame, shown.marked, shown.method,
                                    shown.step, shown.measure);
            return {file: zv.savedPictureSvg(svg), width: frame.width, height: frame.height};
        }

        // The SVG painted on white, pixel for pixel of its own size.
        function pngOf({file, width, height}) {
            return new Promise((resolve, reject) => {
                const url = URL.createObjectURL(new Blob([file], {type: "image/svg+xml"}));
                const image = new Image();
                image.onload = () => {
                    URL.revokeObjectURL(url);
                    const canvas = document.createElement("canvas");
                    canvas.width = width;
                    canvas.height = height;
                    const context = canvas.getContext("2d");
                    context.fillStyle = "#ffffff";
                    context.fillRect(0, 0, width, height);
                    context.drawImage(image, 0, 0, width, height);
                    canvas.toBlob((blob) => (blob ? resolve(blob) : reject(new Error("toBlob"))),
                                  "image/png");
                };
                image.onerror = () => {
                    URL.revokeObjectURL(url);
                    reject(new Error("image"));
                };
                image.src = url;
            });
        }

        function download(blob, name) {
            const link = document.createElement("a");
            link.href = URL.createObjectURL(blob);
            link.download = name;
            document.body.append(link);
            link.click();
            link.remove();
            setTimeout(() => URL.revokeObjectURL(link.href), 60000);
        }

        function save(suffix) {
            $("graph_save").open = false;
            const name = zv.savedPictureName(suffix);
            const refused = () => warn(fill(words.notSavedInto, words.pictureNotSaved, name,
                                            words.cannotMake));
            if (!graph.shown().view) {
                return;
            }
            const svg = savedSvg();
            if (suffix === "svg") {
                download(new Blob([svg.file], {type: "image/svg+xml"}), name);
                return;
            }
            // The title and the problem go inside, as the desktop's PNG carries them.
            pngOf(svg)
                .then((blob) => blob.arrayBuffer())
                .then((bytes) => {
                    const png = zv.savedPicturePng(new Uint8Array(bytes)).slice();
                    if (png.length === 0) {
                        throw new Error("png");
                    }
                    download(new Blob([png], {type: "image/png"}), name);
                })
                .catch(refused);
        }
        $("save_png").addEventListener("click", () => save("png"));
        $("save_svg").addEventListener("click", () => save("svg"));
    }

    parts.makeGraphSave = makeGraphSave;
})(window.zentravikParts);
