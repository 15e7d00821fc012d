// Gomory's cuts in the main window's model, which the page shows.
#include "presets/presets.h"
#include "screens/gomory_steps.h"
#include "screens/main_screen.h"

#include <gtest/gtest.h>
#include <string>

namespace zv::screens {
namespace {

// Gomory's cuts follow the main window's runs: none before a run or after Clear, and a step's
// graph draws the cuts made before its table.
TEST(MainScreenGomory, FollowsTheRunsAndDrawsEachTablesCuts) {
    MainScreen s;
    EXPECT_EQ(s.gomory(), nullptr);
    s.loadTextbook("7");
    const analysis::GomoryRun* run = s.gomory();
    ASSERT_NE(run, nullptr);
    ASSERT_FALSE(run->cuts.empty());
    EXPECT_TRUE(s.pictureOfStep("gomory", 1).overlays.at(0).lines.empty());
    const int last = static_cast<int>(run->steps.size());
    EXPECT_EQ(s.pictureOfStep("gomory", last).overlays.at(0).lines.size(), run->cuts.size());
    EXPECT_TRUE(s.pictureOfStep("gomory", 0).overlays.empty());
    s.clearAll();
    EXPECT_EQ(s.gomory(), nullptr);
    EXPECT_TRUE(s.pictureOfStep("gomory", last).overlays.empty());
}

} // namespace
} // namespace zv::screens
