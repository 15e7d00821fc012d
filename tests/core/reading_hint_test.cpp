/*
 * Compares readingHint with a shared table of field texts: the text of each row must give exactly
 * the hint stored beside it there.
 */
#include "core/reading_hint.h"
#include "test_support/row_name.h"
#include "tests/core/field_texts.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

class ReadingHintTest : public testing::TestWithParam<test::FieldTextCase> {};

TEST_P(ReadingHintTest, SaysHowTheTextReads) {
    EXPECT_EQ(readingHint(GetParam().text), GetParam().hint);
}

INSTANTIATE_TEST_SUITE_P(Table, ReadingHintTest, testing::ValuesIn(test::fieldTexts()),
                         test::RowName{});

} // namespace
} // namespace zv
