// A method's protocol as copied and saved: the bytes both faces write.
#include "screens/step_protocol.h"
#include "test_support/row_name.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::screens {
namespace {

struct ProtocolRow {
    std::string name;
    std::vector<std::string> paragraphs;
    std::string copied, saved;
};

class StepProtocol : public testing::TestWithParam<ProtocolRow> {};

TEST_P(StepProtocol, CopiesWithLfAndSavesWithCrLfAfterEveryLine) {
    const ProtocolRow& row = GetParam();
    EXPECT_EQ(protocolText(row.paragraphs), row.copied);
    EXPECT_EQ(protocolFile(row.paragraphs), row.saved);
}

INSTANTIATE_TEST_SUITE_P(
    Paragraphs, StepProtocol,
    testing::Values(
        ProtocolRow{"one", {"Ответ: x1 = 3"}, "Ответ: x1 = 3", "Ответ: x1 = 3\r\n"},
        ProtocolRow{"linesAndParagraphs",
                    {"Задача 1.\nx1 ≤ 3", "Ответ."},
                    "Задача 1.\nx1 ≤ 3\n\nОтвет.",
                    "Задача 1.\r\nx1 ≤ 3\r\n\r\nОтвет.\r\n"},
        // A table's row is kept whole on screen by non-breaking blanks, ordinary ones in a file.
        ProtocolRow{"keptRow",
                    {"x1\xC2\xA0\xC2\xA0|\xC2\xA0"
                     "5/2",
                     "б"},
                    "x1  | 5/2\n\nб",
                    "x1  | 5/2\r\n\r\nб\r\n"},
        ProtocolRow{"none", {}, "", "\r\n"}),
    test::RowName());

} // namespace
} // namespace zv::screens
