/*
 * Checks pageCount by itself, without the dialogue, one table row to a test, from small counts to
 * the largest 32-bit ones.
 */
#include "page_count/page_count.hpp"

#include "tests/test_support.hpp"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

struct PagesCase {
    const char* name;
    std::int32_t linesPerPage;
    std::int32_t totalLines;
    std::int32_t pages;
};

class PageCountTest : public ::testing::TestWithParam<PagesCase> {};

TEST_P(PageCountTest, RoundsAPartlyFilledPageUp) {
    EXPECT_EQ(pageCount(GetParam().linesPerPage, GetParam().totalLines), GetParam().pages);
}

// At the 32-bit edge, 2147483647 lines at 2 a page fill 1073741823 pages and leave one line, hence
// 1073741824. The rows stay at 1 or above, because pageCount takes nothing lower.
INSTANTIATE_TEST_SUITE_P(
    Pages, PageCountTest,
    ::testing::Values(PagesCase{"PartlyFilledLastPage", 10, 25, 3},
                      PagesCase{"WholePages", 10, 20, 2}, PagesCase{"LessThanAPage", 10, 5, 1},
                      PagesCase{"OneLine", 1, 1, 1}, PagesCase{"OneLineOverAPage", 10, 11, 2},
                      PagesCase{"LargestTotalOneLineEach", 1, 2147483647, 2147483647},
                      PagesCase{"LargestTotalTwoLinesEach", 2, 2147483647, 1073741824},
                      PagesCase{"LargestPage", 2147483647, 2147483647, 1},
                      PagesCase{"PageLargerThanTotal", 2147483647, 1, 1}),
    testing_support::RowName());

} // namespace
