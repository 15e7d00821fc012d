// Put after emscripten's own code in zentravik.js, in the same function, where the loader has
// asked for the WebAssembly but not yet read it (that comes a microtask later): a browser with
// its own base64 decoder reads the text in about a millisecond, where the loader's loop over the
// characters of a decoded string took 4–7 ms of the page's opening in Chromium. A loader that
// names these otherwise throws here and reads the text itself.
try {
    if (typeof Uint8Array.fromBase64 === "function" && !wasmBinary &&
        wasmBinaryFile.startsWith(dataURIPrefix)) {
        wasmBinary = Uint8Array.fromBase64(wasmBinaryFile.slice(dataURIPrefix.length));
    }
} catch {
    // read as before
}
