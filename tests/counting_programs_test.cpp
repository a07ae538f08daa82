#include "tests/dialogue.hpp"
#include "tests/programs.hpp"
#include "tests/test_support.hpp"

#include <string>

namespace {

using programs::path;

const std::string kBothPrompts = "Lines per page: Lines to print: ";
const std::string kFirstUnreadable = "Lines per page: Fatal error: invalid input.";
const std::string kSecondUnreadable = kBothPrompts + "Fatal error: invalid input.";
const std::string kNotPositive =
    kBothPrompts + "Fatal error: inputs should be positive and non-zero.";

const DialogueCase kPageCountRows[] = {
    DialogueCase{"PartlyFilledLastPage", path("page_count"), "10\n25\n", kBothPrompts + "3 pages",
                 0},
    DialogueCase{"WholePages", path("page_count"), "10\n20\n", kBothPrompts + "2 pages", 0},
    DialogueCase{"LessThanAPage", path("page_count"), "10\n5\n", kBothPrompts + "1 pages", 0},
    DialogueCase{"OneLine", path("page_count"), "1\n1\n", kBothPrompts + "1 pages", 0},
    DialogueCase{"BothOnOneLine", path("page_count"), "10 25\n", kBothPrompts + "3 pages", 0},
    DialogueCase{"LargestValues", path("page_count"), "1\n2147483647\n",
                 kBothPrompts + "2147483647 pages", 0},
    DialogueCase{"NoLines", path("page_count"), "10\n0\n", kNotPositive, 3},
    DialogueCase{"NoLinesPerPage", path("page_count"), "0\n10\n", kNotPositive, 3},
    DialogueCase{"NegativeLinesPerPage", path("page_count"), "-5\n10\n", kNotPositive, 3},
    DialogueCase{"NegativeLines", path("page_count"), "10\n-5\n", kNotPositive, 3},
    DialogueCase{"LettersFirst", path("page_count"), "abc\n10\n", kFirstUnreadable, 1},
    DialogueCase{"EndOfInputFirst", path("page_count"), "", kFirstUnreadable, 1},
    DialogueCase{"LettersSecond", path("page_count"), "10\nabc\n", kSecondUnreadable, 2},
    DialogueCase{"EndOfInputSecond", path("page_count"), "10\n", kSecondUnreadable, 2},
    // The reads are checked before the range.
    DialogueCase{"ZeroThenLetters", path("page_count"), "0\nabc\n", kSecondUnreadable, 2},
    // The first read takes the 1 and leaves ".5" for the second.
    DialogueCase{"FractionFirst", path("page_count"), "1.5\n10\n", kSecondUnreadable, 2},
    DialogueCase{"OutOfRangeFirst", path("page_count"), "4294967297\n10\n", kFirstUnreadable, 1},
    DialogueCase{"OutOfRangeSecond", path("page_count"), "10\n4294967297\n", kSecondUnreadable, 2},
    DialogueCase{"OnePastMaxIntSecond", path("page_count"), "10\n2147483648\n", kSecondUnreadable,
                 2},
    DialogueCase{"MinIntTimesTenFirst", path("page_count"), "-21474836480\n10\n", kFirstUnreadable,
                 1}};
INSTANTIATE_TEST_SUITE_P(PageCount, DialogueTest, ::testing::ValuesIn(kPageCountRows),
                         testing_support::RowName());

const std::string kEggPrompt = "total eggs: ";
const std::string kTooMany = kEggPrompt + "Fatal error: too many eggs.";
const std::string kEggsUnreadable = kEggPrompt + "Fatal error: input error.";

const DialogueCase kEggCartonsRows[] = {
    DialogueCase{"TwoAndOne", path("egg_cartons"), "25\n",
                 kEggPrompt + "We fill 2 cartons and throw 1 eggs.", 0},
    DialogueCase{"OneExactly", path("egg_cartons"), "12\n",
                 kEggPrompt + "We fill 1 cartons and throw 0 eggs.", 0},
    DialogueCase{"NoneFull", path("egg_cartons"), "11\n",
                 kEggPrompt + "We fill 0 cartons and throw 11 eggs.", 0},
    DialogueCase{"NoEggs", path("egg_cartons"), "0\n",
                 kEggPrompt + "We fill 0 cartons and throw 0 eggs.", 0},
    DialogueCase{"LargestAccepted", path("egg_cartons"), "1000000\n",
                 kEggPrompt + "We fill 83333 cartons and throw 4 eggs.", 0},
    DialogueCase{"TrailingWords", path("egg_cartons"), "24 eggs\n",
                 kEggPrompt + "We fill 2 cartons and throw 0 eggs.", 0},
    DialogueCase{"OnePastTheLimit", path("egg_cartons"), "1000001\n", kTooMany, 2},
    DialogueCase{"Negative", path("egg_cartons"), "-1\n", kTooMany, 2},
    DialogueCase{"MostNegative", path("egg_cartons"), "-2147483648\n", kTooMany, 2},
    DialogueCase{"OutOfRange", path("egg_cartons"), "4294967296\n", kTooMany, 2},
    DialogueCase{"NegativeOutOfRange", path("egg_cartons"), "-4294967296\n", kTooMany, 2},
    DialogueCase{"Letters", path("egg_cartons"), "abc\n", kEggsUnreadable, 1},
    DialogueCase{"EndOfInput", path("egg_cartons"), "", kEggsUnreadable, 1}};
INSTANTIATE_TEST_SUITE_P(EggCartons, DialogueTest, ::testing::ValuesIn(kEggCartonsRows),
                         testing_support::RowName());

const std::string kYardPrompt = "heads legs: ";
const std::string kYardUnreadable = kYardPrompt + "Fatal Error: invalid input.";
const std::string kImpossible = kYardPrompt + "Fatal Error: anatomically impossible.";

const DialogueCase kChickensGoatsRows[] = {
    DialogueCase{"HalfAndHalf", path("chickens_goats"), "10 30\n",
                 kYardPrompt + "That's 5 chickens and 5 goats.", 0},
    DialogueCase{"OnlyChickens", path("chickens_goats"), "3 6\n",
                 kYardPrompt + "That's 3 chickens and 0 goats.", 0},
    DialogueCase{"OnlyGoats", path("chickens_goats"), "3\n12\n",
                 kYardPrompt + "That's 0 chickens and 3 goats.", 0},
    DialogueCase{"EmptyYard", path("chickens_goats"), "0 0\n",
                 kYardPrompt + "That's 0 chickens and 0 goats.", 0},
    DialogueCase{"FractionalLegsTruncated", path("chickens_goats"), "10 28.5\n",
                 kYardPrompt + "That's 6 chickens and 4 goats.", 0},
    DialogueCase{"HugeYard", path("chickens_goats"), "600000000 2000000000\n",
                 kYardPrompt + "That's 200000000 chickens and 400000000 goats.", 0},
    DialogueCase{"LargestLegs", path("chickens_goats"), "1073741823 2147483646\n",
                 kYardPrompt + "That's 1073741823 chickens and 0 goats.", 0},
    DialogueCase{"TooFewLegs", path("chickens_goats"), "3 5\n", kImpossible, 2},
    DialogueCase{"TooManyLegs", path("chickens_goats"), "3 13\n", kImpossible, 2},
    DialogueCase{"NegativeHeads", path("chickens_goats"), "-1 0\n", kImpossible, 2},
    DialogueCase{"NegativeHeadsAndLegs", path("chickens_goats"), "-50 -100\n", kImpossible, 2},
    DialogueCase{"MostNegativeHeads", path("chickens_goats"), "-2147483648 -2147483648\n",
                 kImpossible, 2},
    DialogueCase{"HugeHeadsTooFewLegs", path("chickens_goats"), "2147483647 2147483647\n",
                 kImpossible, 2},
    DialogueCase{"OddLegs", path("chickens_goats"), "3 7\n", kImpossible, 3},
    DialogueCase{"OddLegsInHugeYard", path("chickens_goats"), "600000000 2000000001\n", kImpossible,
                 3},
    DialogueCase{"FractionalHeads", path("chickens_goats"), "10.5 28\n", kYardUnreadable, 1},
    DialogueCase{"OneNumberThenEnd", path("chickens_goats"), "10", kYardUnreadable, 1},
    DialogueCase{"EndOfInput", path("chickens_goats"), "", kYardUnreadable, 1},
    DialogueCase{"LettersFirst", path("chickens_goats"), "abc 10\n", kYardUnreadable, 1},
    DialogueCase{"LettersSecond", path("chickens_goats"), "10 abc\n", kYardUnreadable, 1},
    DialogueCase{"HeadsOutOfRange", path("chickens_goats"), "4294967296 30\n", kYardUnreadable, 1},
    DialogueCase{"HeadsMinIntTimesTen", path("chickens_goats"), "-21474836480 0\n", kYardUnreadable,
                 1},
    DialogueCase{"LegsOutOfRange", path("chickens_goats"), "10 4294967326\n", kYardUnreadable, 1}};
INSTANTIATE_TEST_SUITE_P(ChickensGoats, DialogueTest, ::testing::ValuesIn(kChickensGoatsRows),
                         testing_support::RowName());

} // namespace
