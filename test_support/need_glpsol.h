// For the tests that compare against glpsol.
#pragma once

#include "test_support/glpk.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

// Skips the calling test where glpsol cannot run, but fails it on CI, whose machine must have
// it: a check that silently never ran there would look like a pass. A macro, as only the test's
// own body can skip it.
#define ZV_NEED_GLPSOL()                                                                           \
    if (const std::string zvGlpsolMissing = ::zv::test::glpsolMissing();                           \
        !zvGlpsolMissing.empty()) {                                                                \
        if (std::getenv("CI") != nullptr) {                                                        \
            FAIL() << zvGlpsolMissing;                                                             \
        }                                                                                          \
        GTEST_SKIP() << zvGlpsolMissing;                                                           \
    }
