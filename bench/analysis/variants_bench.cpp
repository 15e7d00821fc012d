// A variant set of 100 against solving its 100 problems once: drawing and checking candidates
// until each has the properties asked for costs this many times the answer key itself (the
// integer and continuous optima, branch and bound and Gomory's cuts of each variant).
#include "analysis/variants.h"
#include "bench/timing.h"

#include <cstdio>

using namespace zv;

int main() {
    struct Case {
        const char* name;
        analysis::VariantSettings settings;
    };
    analysis::VariantSettings every{.count = 100, .seed = 2027};
    every.branchLimits = true;
    every.gomoryLimit = true;
    const Case cases[] = {
        {"100 variants, every property ticked", every},
        {"100 variants, the dialog's defaults", {.count = 100, .seed = 2027}},
    };
    for (const Case& c : cases) {
        const analysis::Generation g = analysis::generateVariants(c.settings);
        if (g.status != analysis::GenerationStatus::done) {
            std::printf("%s: %s\n", c.name, g.message.c_str());
            return 1;
        }
        const bench::Paired t = bench::paired(
            7,
            [&] {
                const analysis::Generation again = analysis::generateVariants(c.settings);
                bench::keep(again);
            },
            [&] {
                for (const Parameters& p : g.variants) {
                    const analysis::VariantAnswer a = analysis::answerOf(p);
                    bench::keep(a);
                }
            });
        // A candidate costs less than a key (most fail a cheap check), so ten keys a variant is
        // plenty.
        bench::report(c.name, t, "solving its 100 problems once", 10.0);
        std::printf("  %lld candidates drawn for 100 variants\n",
                    static_cast<long long>(g.candidates));
    }
}
