// Put before emscripten's own code in zentravik.js, in the same function: the WebAssembly is in
// the script as base64 text (so that the page opens from disk), and with fetch in sight the
// loader fetches that text as a data: URL, which took the page's opening 40–80 ms in Chromium.
// Without it the loader decodes the text itself with atob, in a few milliseconds.
var fetch;
