/*
 * Runs the page_count, egg_cartons and chickens_goats programs through whole dialogues, one table
 * for each. A row gives the program's path, its standard input and, through ends(), the outcome it
 * must reach, with the expected numbers as text to put into the outcome's message. The three
 * tables feed the same DialogueTest fixture, whose test body starts the program and compares
 * output, standard error and exit status. Each row also records its own place in the source, so a
 * failure points at the row here and not at the shared body.
 */
#include "tests/dialogue.hpp"
#include "tests/programs.hpp"
#include "tests/test_support.hpp"

#include <string>

namespace {

using programs::path;
// Each calculator's outcomes, by the name of its namespace.
using namespace outcomes;

// Which entry is at fault decides the outcome, so the unreadable cases come in pairs, first and
// second. The out-of-range entries are chosen for what they would become if cut to 32 bits:
// 4294967297 is 2^32 + 1 and would turn into a valid 1, and -21474836480 would turn into 0 and be
// reported as not positive. Both must be refused as unreadable instead. BothOnOneLine shows that
// the second answer may follow the first after a space.
const DialogueCase kPageCountRows[] = {
    DialogueCase{"PartlyFilledLastPage", path("page_count"), "10\n25\n",
                 ends(page_count::kPages, "3")},
    DialogueCase{"WholePages", path("page_count"), "10\n20\n", ends(page_count::kPages, "2")},
    DialogueCase{"LessThanAPage", path("page_count"), "10\n5\n", ends(page_count::kPages, "1")},
    DialogueCase{"OneLine", path("page_count"), "1\n1\n", ends(page_count::kPages, "1")},
    DialogueCase{"BothOnOneLine", path("page_count"), "10 25\n", ends(page_count::kPages, "3")},
    DialogueCase{"LargestValues", path("page_count"), "1\n2147483647\n",
                 ends(page_count::kPages, "2147483647")},
    DialogueCase{"NoLines", path("page_count"), "10\n0\n", ends(page_count::kNotPositive)},
    DialogueCase{"NoLinesPerPage", path("page_count"), "0\n10\n", ends(page_count::kNotPositive)},
    DialogueCase{"NegativeLinesPerPage", path("page_count"), "-5\n10\n",
                 ends(page_count::kNotPositive)},
    DialogueCase{"NegativeLines", path("page_count"), "10\n-5\n", ends(page_count::kNotPositive)},
    DialogueCase{"LettersFirst", path("page_count"), "abc\n10\n",
                 ends(page_count::kFirstUnreadable)},
    DialogueCase{"EndOfInputFirst", path("page_count"), "", ends(page_count::kFirstUnreadable)},
    DialogueCase{"LettersSecond", path("page_count"), "10\nabc\n",
                 ends(page_count::kSecondUnreadable)},
    DialogueCase{"EndOfInputSecond", path("page_count"), "10\n",
                 ends(page_count::kSecondUnreadable)},
    // The reads are checked before the range.
    DialogueCase{"ZeroThenLetters", path("page_count"), "0\nabc\n",
                 ends(page_count::kSecondUnreadable)},
    // The first read takes the 1 and leaves ".5" for the second.
    DialogueCase{"FractionFirst", path("page_count"), "1.5\n10\n",
                 ends(page_count::kSecondUnreadable)},
    DialogueCase{"OutOfRangeFirst", path("page_count"), "4294967297\n10\n",
                 ends(page_count::kFirstUnreadable)},
    DialogueCase{"OutOfRangeSecond", path("page_count"), "10\n4294967297\n",
                 ends(page_count::kSecondUnreadable)},
    DialogueCase{"OnePastMaxIntSecond", path("page_count"), "10\n2147483648\n",
                 ends(page_count::kSecondUnreadable)},
    DialogueCase{"MinIntTimesTenFirst", path("page_count"), "-21474836480\n10\n",
                 ends(page_count::kFirstUnreadable)}};
// The prefix tells these tests from those of the other tables on the same fixture, so that two
// tables can both have a row called EndOfInput.
INSTANTIATE_TEST_SUITE_P(PageCount, DialogueTest, ::testing::ValuesIn(kPageCountRows),
                         testing_support::RowName());

// The two numbers are full cartons of twelve and the eggs left over: 1000000 is 83333 * 12 + 4.
// That is also the largest entry accepted, and 1000001 is refused. Negative numbers share the
// outcome for too many, and so do numbers beyond 32 bits, which page_count treats as unreadable.
// 4294967296 is 2^32 and would pass as 0 eggs if it were cut to 32 bits. Text after the number
// does no harm, as "24 eggs" shows.
const DialogueCase kEggCartonsRows[] = {
    DialogueCase{"TwoAndOne", path("egg_cartons"), "25\n", ends(egg_cartons::kCartons, "2", "1")},
    DialogueCase{"OneExactly", path("egg_cartons"), "12\n", ends(egg_cartons::kCartons, "1", "0")},
    DialogueCase{"NoneFull", path("egg_cartons"), "11\n", ends(egg_cartons::kCartons, "0", "11")},
    DialogueCase{"NoEggs", path("egg_cartons"), "0\n", ends(egg_cartons::kCartons, "0", "0")},
    DialogueCase{"LargestAccepted", path("egg_cartons"), "1000000\n",
                 ends(egg_cartons::kCartons, "83333", "4")},
    DialogueCase{"TrailingWords", path("egg_cartons"), "24 eggs\n",
                 ends(egg_cartons::kCartons, "2", "0")},
    DialogueCase{"OnePastTheLimit", path("egg_cartons"), "1000001\n", ends(egg_cartons::kTooMany)},
    DialogueCase{"Negative", path("egg_cartons"), "-1\n", ends(egg_cartons::kTooMany)},
    DialogueCase{"MostNegative", path("egg_cartons"), "-2147483648\n", ends(egg_cartons::kTooMany)},
    DialogueCase{"OutOfRange", path("egg_cartons"), "4294967296\n", ends(egg_cartons::kTooMany)},
    DialogueCase{"NegativeOutOfRange", path("egg_cartons"), "-4294967296\n",
                 ends(egg_cartons::kTooMany)},
    DialogueCase{"Letters", path("egg_cartons"), "abc\n", ends(egg_cartons::kUnreadable)},
    DialogueCase{"EndOfInput", path("egg_cartons"), "", ends(egg_cartons::kUnreadable)}};
INSTANTIATE_TEST_SUITE_P(EggCartons, DialogueTest, ::testing::ValuesIn(kEggCartonsRows),
                         testing_support::RowName());

// Heads and legs give goats as legs / 2 - heads: 10 and 30 make 5. The legs must lie between twice
// and four times the heads, and that is tested before oddness: 3 heads with 5 or 13 legs are out
// of range, with 7 odd. HugeYard needs a wider type for its upper bound, as 4 * 600000000 exceeds
// 32 bits. A fraction is dropped from the legs but refused in the heads. 4294967326 is 2^32 + 30,
// which cut to 32 bits would look like the valid first row.
const DialogueCase kChickensGoatsRows[] = {
    DialogueCase{"HalfAndHalf", path("chickens_goats"), "10 30\n",
                 ends(chickens_goats::kYard, "5", "5")},
    DialogueCase{"OnlyChickens", path("chickens_goats"), "3 6\n",
                 ends(chickens_goats::kYard, "3", "0")},
    DialogueCase{"OnlyGoats", path("chickens_goats"), "3\n12\n",
                 ends(chickens_goats::kYard, "0", "3")},
    DialogueCase{"EmptyYard", path("chickens_goats"), "0 0\n",
                 ends(chickens_goats::kYard, "0", "0")},
    DialogueCase{"FractionalLegsTruncated", path("chickens_goats"), "10 28.5\n",
                 ends(chickens_goats::kYard, "6", "4")},
    DialogueCase{"HugeYard", path("chickens_goats"), "600000000 2000000000\n",
                 ends(chickens_goats::kYard, "200000000", "400000000")},
    DialogueCase{"LargestLegs", path("chickens_goats"), "1073741823 2147483646\n",
                 ends(chickens_goats::kYard, "1073741823", "0")},
    DialogueCase{"TooFewLegs", path("chickens_goats"), "3 5\n", ends(chickens_goats::kOutOfRange)},
    DialogueCase{"TooManyLegs", path("chickens_goats"), "3 13\n",
                 ends(chickens_goats::kOutOfRange)},
    DialogueCase{"NegativeHeads", path("chickens_goats"), "-1 0\n",
                 ends(chickens_goats::kOutOfRange)},
    DialogueCase{"NegativeHeadsAndLegs", path("chickens_goats"), "-50 -100\n",
                 ends(chickens_goats::kOutOfRange)},
    DialogueCase{"MostNegativeHeads", path("chickens_goats"), "-2147483648 -2147483648\n",
                 ends(chickens_goats::kOutOfRange)},
    DialogueCase{"HugeHeadsTooFewLegs", path("chickens_goats"), "2147483647 2147483647\n",
                 ends(chickens_goats::kOutOfRange)},
    DialogueCase{"OddLegs", path("chickens_goats"), "3 7\n", ends(chickens_goats::kOdd)},
    DialogueCase{"OddLegsInHugeYard", path("chickens_goats"), "600000000 2000000001\n",
                 ends(chickens_goats::kOdd)},
    DialogueCase{"FractionalHeads", path("chickens_goats"), "10.5 28\n",
                 ends(chickens_goats::kUnreadable)},
    DialogueCase{"OneNumberThenEnd", path("chickens_goats"), "10",
                 ends(chickens_goats::kUnreadable)},
    DialogueCase{"EndOfInput", path("chickens_goats"), "", ends(chickens_goats::kUnreadable)},
    DialogueCase{"LettersFirst", path("chickens_goats"), "abc 10\n",
                 ends(chickens_goats::kUnreadable)},
    DialogueCase{"LettersSecond", path("chickens_goats"), "10 abc\n",
                 ends(chickens_goats::kUnreadable)},
    DialogueCase{"HeadsOutOfRange", path("chickens_goats"), "4294967296 30\n",
                 ends(chickens_goats::kUnreadable)},
    DialogueCase{"HeadsMinIntTimesTen", path("chickens_goats"), "-21474836480 0\n",
                 ends(chickens_goats::kUnreadable)},
    DialogueCase{"LegsOutOfRange", path("chickens_goats"), "10 4294967326\n",
                 ends(chickens_goats::kUnreadable)}};
INSTANTIATE_TEST_SUITE_P(ChickensGoats, DialogueTest, ::testing::ValuesIn(kChickensGoatsRows),
                         testing_support::RowName());

} // namespace
