#include "tests/dialogue.hpp"
#include "tests/programs.hpp"
#include "tests/test_support.hpp"

#include <string>

namespace {

using programs::kChickensGoats;
using programs::kEggCartons;
using programs::kPageCount;

const std::string kBothPrompts = "Lines per page: Lines to print: ";
const std::string kFirstUnreadable = "Lines per page: Fatal error: invalid input.";
const std::string kSecondUnreadable = kBothPrompts + "Fatal error: invalid input.";
const std::string kNotPositive =
    kBothPrompts + "Fatal error: inputs should be positive and non-zero.";

INSTANTIATE_TEST_SUITE_P(
    PageCount, DialogueTest,
    ::testing::Values(
        DialogueCase{"PartlyFilledLastPage", kPageCount, "10\n25\n", kBothPrompts + "3 pages", 0},
        DialogueCase{"WholePages", kPageCount, "10\n20\n", kBothPrompts + "2 pages", 0},
        DialogueCase{"LessThanAPage", kPageCount, "10\n5\n", kBothPrompts + "1 pages", 0},
        DialogueCase{"OneLine", kPageCount, "1\n1\n", kBothPrompts + "1 pages", 0},
        DialogueCase{"BothOnOneLine", kPageCount, "10 25\n", kBothPrompts + "3 pages", 0},
        DialogueCase{"LargestValues", kPageCount, "1\n2147483647\n",
                     kBothPrompts + "2147483647 pages", 0},
        DialogueCase{"NoLines", kPageCount, "10\n0\n", kNotPositive, 3},
        DialogueCase{"NoLinesPerPage", kPageCount, "0\n10\n", kNotPositive, 3},
        DialogueCase{"NegativeLinesPerPage", kPageCount, "-5\n10\n", kNotPositive, 3},
        DialogueCase{"NegativeLines", kPageCount, "10\n-5\n", kNotPositive, 3},
        DialogueCase{"LettersFirst", kPageCount, "abc\n10\n", kFirstUnreadable, 1},
        DialogueCase{"EndOfInputFirst", kPageCount, "", kFirstUnreadable, 1},
        DialogueCase{"LettersSecond", kPageCount, "10\nabc\n", kSecondUnreadable, 2},
        DialogueCase{"EndOfInputSecond", kPageCount, "10\n", kSecondUnreadable, 2},
        // The reads are checked before the range.
        DialogueCase{"ZeroThenLetters", kPageCount, "0\nabc\n", kSecondUnreadable, 2},
        // The first read takes the 1 and leaves ".5" for the second.
        DialogueCase{"FractionFirst", kPageCount, "1.5\n10\n", kSecondUnreadable, 2},
        DialogueCase{"OutOfRangeFirst", kPageCount, "4294967297\n10\n", kFirstUnreadable, 1},
        DialogueCase{"OutOfRangeSecond", kPageCount, "10\n4294967297\n", kSecondUnreadable, 2},
        DialogueCase{"OnePastMaxIntSecond", kPageCount, "10\n2147483648\n", kSecondUnreadable, 2},
        DialogueCase{"MinIntTimesTenFirst", kPageCount, "-21474836480\n10\n", kFirstUnreadable, 1}),
    testing_support::RowName());

const std::string kEggPrompt = "total eggs: ";
const std::string kTooMany = kEggPrompt + "Fatal error: too many eggs.";
const std::string kEggsUnreadable = kEggPrompt + "Fatal error: input error.";

INSTANTIATE_TEST_SUITE_P(
    EggCartons, DialogueTest,
    ::testing::Values(DialogueCase{"TwoAndOne", kEggCartons, "25\n",
                                   kEggPrompt + "We fill 2 cartons and throw 1 eggs.", 0},
                      DialogueCase{"OneExactly", kEggCartons, "12\n",
                                   kEggPrompt + "We fill 1 cartons and throw 0 eggs.", 0},
                      DialogueCase{"NoneFull", kEggCartons, "11\n",
                                   kEggPrompt + "We fill 0 cartons and throw 11 eggs.", 0},
                      DialogueCase{"NoEggs", kEggCartons, "0\n",
                                   kEggPrompt + "We fill 0 cartons and throw 0 eggs.", 0},
                      DialogueCase{"LargestAccepted", kEggCartons, "1000000\n",
                                   kEggPrompt + "We fill 83333 cartons and throw 4 eggs.", 0},
                      DialogueCase{"TrailingWords", kEggCartons, "24 eggs\n",
                                   kEggPrompt + "We fill 2 cartons and throw 0 eggs.", 0},
                      DialogueCase{"OnePastTheLimit", kEggCartons, "1000001\n", kTooMany, 2},
                      DialogueCase{"Negative", kEggCartons, "-1\n", kTooMany, 2},
                      DialogueCase{"MostNegative", kEggCartons, "-2147483648\n", kTooMany, 2},
                      DialogueCase{"OutOfRange", kEggCartons, "4294967296\n", kTooMany, 2},
                      DialogueCase{"NegativeOutOfRange", kEggCartons, "-4294967296\n", kTooMany, 2},
                      DialogueCase{"Letters", kEggCartons, "abc\n", kEggsUnreadable, 1},
                      DialogueCase{"EndOfInput", kEggCartons, "", kEggsUnreadable, 1}),
    testing_support::RowName());

const std::string kYardPrompt = "heads legs: ";
const std::string kYardUnreadable = kYardPrompt + "Fatal Error: invalid input.";
const std::string kImpossible = kYardPrompt + "Fatal Error: anatomically impossible.";

INSTANTIATE_TEST_SUITE_P(
    ChickensGoats, DialogueTest,
    ::testing::Values(
        DialogueCase{"HalfAndHalf", kChickensGoats, "10 30\n",
                     kYardPrompt + "That's 5 chickens and 5 goats.", 0},
        DialogueCase{"OnlyChickens", kChickensGoats, "3 6\n",
                     kYardPrompt + "That's 3 chickens and 0 goats.", 0},
        DialogueCase{"OnlyGoats", kChickensGoats, "3\n12\n",
                     kYardPrompt + "That's 0 chickens and 3 goats.", 0},
        DialogueCase{"EmptyYard", kChickensGoats, "0 0\n",
                     kYardPrompt + "That's 0 chickens and 0 goats.", 0},
        DialogueCase{"FractionalLegsTruncated", kChickensGoats, "10 28.5\n",
                     kYardPrompt + "That's 6 chickens and 4 goats.", 0},
        DialogueCase{"HugeYard", kChickensGoats, "600000000 2000000000\n",
                     kYardPrompt + "That's 200000000 chickens and 400000000 goats.", 0},
        DialogueCase{"LargestLegs", kChickensGoats, "1073741823 2147483646\n",
                     kYardPrompt + "That's 1073741823 chickens and 0 goats.", 0},
        DialogueCase{"TooFewLegs", kChickensGoats, "3 5\n", kImpossible, 2},
        DialogueCase{"TooManyLegs", kChickensGoats, "3 13\n", kImpossible, 2},
        DialogueCase{"NegativeHeads", kChickensGoats, "-1 0\n", kImpossible, 2},
        DialogueCase{"NegativeHeadsAndLegs", kChickensGoats, "-50 -100\n", kImpossible, 2},
        DialogueCase{"MostNegativeHeads", kChickensGoats, "-2147483648 -2147483648\n", kImpossible,
                     2},
        DialogueCase{"HugeHeadsTooFewLegs", kChickensGoats, "2147483647 2147483647\n", kImpossible,
                     2},
        DialogueCase{"OddLegs", kChickensGoats, "3 7\n", kImpossible, 3},
        DialogueCase{"OddLegsInHugeYard", kChickensGoats, "600000000 2000000001\n", kImpossible, 3},
        DialogueCase{"FractionalHeads", kChickensGoats, "10.5 28\n", kYardUnreadable, 1},
        DialogueCase{"OneNumberThenEnd", kChickensGoats, "10", kYardUnreadable, 1},
        DialogueCase{"EndOfInput", kChickensGoats, "", kYardUnreadable, 1},
        DialogueCase{"LettersFirst", kChickensGoats, "abc 10\n", kYardUnreadable, 1},
        DialogueCase{"LettersSecond", kChickensGoats, "10 abc\n", kYardUnreadable, 1},
        DialogueCase{"HeadsOutOfRange", kChickensGoats, "4294967296 30\n", kYardUnreadable, 1},
        DialogueCase{"HeadsMinIntTimesTen", kChickensGoats, "-21474836480 0\n", kYardUnreadable, 1},
        DialogueCase{"LegsOutOfRange", kChickensGoats, "10 4294967326\n", kYardUnreadable, 1}),
    testing_support::RowName());

} // namespace
