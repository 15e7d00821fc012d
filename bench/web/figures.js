// How the page's benchmarks sum up and print their times: min / median / max in ms, and the
// ratio of each round to its baseline measured in the same round.
"use strict";

function stats(values) {
    const s = [...values].sort((a, b) => a - b);
    return {min: s[0], median: s[Math.floor(s.length / 2)], max: s[s.length - 1]};
}

const f = (v) => (v >= 100 ? v.toFixed(0) : v >= 10 ? v.toFixed(1) : v.toFixed(2));

function report(name, cases, baseName, bases) {
    const c = stats(cases);
    const b = stats(bases);
    const r = stats(cases.map((v, i) => v / bases[i]));
    console.log(`${name}: ${f(c.min)} / ${f(c.median)} / ${f(c.max)} ms`);
    console.log(`  ${baseName}: ${f(b.min)} / ${f(b.median)} / ${f(b.max)} ms`);
    console.log(`  ratio: ${r.min.toFixed(2)} / ${r.median.toFixed(2)} / ${r.max.toFixed(2)}`);
}

module.exports = {stats, f, report};
