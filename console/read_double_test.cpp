/*
 * Checks the number reading at two levels: the double that comes out with the bytes left unread,
 * and, one step earlier, the digits and exponent as collected. Tables of cases feed one
 * parameterised test for each level, which repeats a row for several read sizes, so the result
 * must not depend on where a read splits the number. The last tests take their expected values
 * from the C library's strtod instead, first on chosen texts and then on random ones. Doubles are
 * compared by their bits.
 */
#include "console/read.hpp"

#include "tests/chunk.hpp"
#include "tests/test_support.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <random>
#include <string>

namespace {

using console::readDouble;
using testing_support::InputBytes;
using testing_support::million;
using testing_support::Text;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

::testing::AssertionResult sameBits(console::DoubleReading actual, std::optional<double> expected) {
    // This comes first so that expected is dereferenced further down only where it holds a value.
    if (actual.converted != expected.has_value()) {
        return ::testing::AssertionFailure()
               << (actual.converted ? "read a number where none was expected" : "read no number");
    }
    if (!actual.converted) {
        return actual.value == 0.0 ? ::testing::AssertionSuccess()
                                   : ::testing::AssertionFailure() << "no number, but a value";
    }
    // The bits are compared because == takes 0.0 and -0.0 as equal, and "-0" and "-1e-400" must
    // keep their sign. On a mismatch, hexfloat shows a difference in the last bit, which the
    // default precision would hide.
    if (std::bit_cast<std::uint64_t>(actual.value) != std::bit_cast<std::uint64_t>(*expected)) {
        return ::testing::AssertionFailure()
               << std::hexfloat << "read " << actual.value << ", expected " << *expected;
    }
    return ::testing::AssertionSuccess();
}

// One input with the outcome of a single read. Without a value in expected, the read must report
// no number, yet rest still counts, since a failed read may have consumed a sign or a point.
struct ReadCase {
    const char* name;
    Text input;
    std::optional<double> expected;
    std::string rest; // what the read leaves unread
};

class ReadDoubleTest : public ::testing::TestWithParam<ReadCase> {};

// In one block, and a byte to each read, so that the number comes in parts.
TEST_P(ReadDoubleTest, ConvertsAndLeavesTheRest) {
    const ReadCase& row = GetParam();
    for (const std::size_t perRead : testing_support::kWaysOfReading) {
        // Each read size gets an input of its own, because the read before has used up the bytes.
        // Calling rest() after the read shows where it stopped.
        InputBytes in(row.input.bytes(), perRead);
        EXPECT_TRUE(sameBits(readDouble(in.get()), row.expected)) << perRead << " bytes a read";
        EXPECT_EQ(in.rest(), row.rest) << perRead << " bytes a read";
    }
}

// White space is skipped only in front of the number: the line break after "12" stays for the next
// read. With nothing but white space, all of it is consumed before the end of input is found.
INSTANTIATE_TEST_SUITE_P(WhiteSpace, ReadDoubleTest,
                         ::testing::Values(ReadCase{"LeadingBlanks", "   12", 12.0, ""},
                                           ReadCase{"EmptyLinesFirst", "\n\n\r\n\t\v\f 12\n", 12.0,
                                                    "\n"},
                                           ReadCase{"OnlyWhiteSpace", " \n\t\n", std::nullopt, ""},
                                           ReadCase{"Empty", "", std::nullopt, ""}),
                         testing_support::RowName());

// A number takes one point at most, and none after its exponent. So "1..2" stops at the second
// point and leaves ".2", and "1e5.3" gives 100000 and leaves ".3".
INSTANTIATE_TEST_SUITE_P(
    Forms, ReadDoubleTest,
    ::testing::Values(
        ReadCase{"Integer", "12", 12.0, ""}, ReadCase{"Fraction", "2.5 ", 2.5, " "},
        ReadCase{"FractionOnly", ".5", 0.5, ""}, ReadCase{"PointLast", "7.x", 7.0, "x"},
        ReadCase{"PlusSign", "+3", 3.0, ""}, ReadCase{"MinusSign", "-3", -3.0, ""},
        ReadCase{"NegativeZero", "-0", -0.0, ""}, ReadCase{"LeadingZeros", "00012", 12.0, ""},
        ReadCase{"Exponent", "1.5e3", 1500.0, ""}, ReadCase{"CapitalExponent", "2E-2", 0.02, ""},
        ReadCase{"ExponentPlus", "1e+2x", 100.0, "x"}, ReadCase{"SecondPoint", "1..2", 1.0, ".2"},
        ReadCase{"FractionAfterExponent", "1e5.3", 1e5, ".3"}),
    testing_support::RowName());

// A mark and a sign without digits after them are consumed and count as exponent 0: "1e+x" gives 1
// and leaves just "x". In "0x10" the zero is the whole number.
INSTANTIATE_TEST_SUITE_P(TrailingText, ReadDoubleTest,
                         ::testing::Values(ReadCase{"Letters", "12abc", 12.0, "abc"},
                                           ReadCase{"SecondNumber", "3 4\n", 3.0, " 4\n"},
                                           ReadCase{"DanglingExponent", "1e", 1.0, ""},
                                           ReadCase{"DanglingExponentSign", "1e+x", 1.0, "x"},
                                           ReadCase{"DanglingExponentLetter", "1ex", 1.0, "x"},
                                           ReadCase{"HexadecimalPrefix", "0x10", 0.0, "x10"}),
                         testing_support::RowName());

// What was taken before the failure does not come back: "-.e5" loses its sign and point, and the
// "e5" is not tried as an exponent, as no digit came first. White space is not skipped after a
// sign, so "- 5" fails at the blank. The NUL case gives its length, as the string would otherwise
// end at the first byte, and splits the literal, as "\01" would be a single octal escape.
INSTANTIATE_TEST_SUITE_P(
    NoNumber, ReadDoubleTest,
    ::testing::Values(ReadCase{"Letters", "abc", std::nullopt, "abc"},
                      ReadCase{"LoneSign", "-x", std::nullopt, "x"},
                      ReadCase{"LonePoint", ".", std::nullopt, ""},
                      ReadCase{"SignAndPoint", "-.e5", std::nullopt, "e5"},
                      ReadCase{"SignThenBlank", "- 5", std::nullopt, " 5"},
                      ReadCase{"NotANumber", "nan", std::nullopt, "nan"},
                      ReadCase{"Infinity", "inf", std::nullopt, "inf"},
                      ReadCase{"InfinityWord", "infinity", std::nullopt, "infinity"},
                      ReadCase{"NegativeInfinity", "-inf", std::nullopt, "inf"},
                      ReadCase{"NulByte",
                               std::string("\0"
                                           "1",
                                           2),
                               std::nullopt,
                               std::string("\0"
                                           "1",
                                           2)}),
    testing_support::RowName());

// Overflow gives infinity and underflow a zero, both with the number's sign. The close pairs sit
// on either side of a rounding border. Half the smallest subnormal is about
// 2.47032822920623272e-324, so a last digit of 7 gives 0 and 8 gives the subnormal. The border to
// infinity is about 1.79769313486231580794e308, so 1.7976931348623158e308 still rounds down to the
// largest double.
INSTANTIATE_TEST_SUITE_P(
    Range, ReadDoubleTest,
    ::testing::Values(ReadCase{"Overflow", "1e400", kInfinity, ""},
                      ReadCase{"NegativeOverflow", "-1e400", -kInfinity, ""},
                      ReadCase{"LargestDouble", "1.7976931348623157e308",
                               std::numeric_limits<double>::max(), ""},
                      ReadCase{"RoundsToLargest", "1.7976931348623158e308",
                               std::numeric_limits<double>::max(), ""},
                      ReadCase{"PastLargest", "1.797693134862315808e308", kInfinity, ""},
                      ReadCase{"Underflow", "1e-400", 0.0, ""},
                      ReadCase{"NegativeUnderflow", "-1e-400", -0.0, ""},
                      ReadCase{"SmallestSubnormal", "4.9406564584124654e-324",
                               std::numeric_limits<double>::denorm_min(), ""},
                      ReadCase{"BelowHalfSmallest", "2.4703282292062327e-324", 0.0, ""},
                      ReadCase{"AboveHalfSmallest", "2.4703282292062328e-324",
                               std::numeric_limits<double>::denorm_min(), ""},
                      ReadCase{"LargestSubnormal", "2.2250738585072009e-308",
                               std::nextafter(std::numeric_limits<double>::min(), 0.0), ""},
                      ReadCase{"SmallestNormal", "2.2250738585072014e-308",
                               std::numeric_limits<double>::min(), ""},
                      ReadCase{"ZeroWithHugeExponent", "0e999999999999999999999", 0.0, ""},
                      ReadCase{"HugeExponent", "1e999999999999999999999", kInfinity, ""},
                      ReadCase{"HugeNegativeExponent", "1e-999999999999999999999", 0.0, ""}),
    testing_support::RowName());

// 1 + 2^-53 lies halfway between 1 and the next double and rounds to even;
// any non-zero digit after it, however far, rounds up.
const std::string kHalfwayAboveOne = "1.00000000000000011102230246251565404236316680908203125";

// 9007199254740993 is 2^53 + 1, halfway between two doubles, and goes to the even one, 2^53. With
// a non-zero digit far behind it, it must go up to 9007199254740994. In the rows of a million
// digits, the count of digits has to balance the exponent: a 1 with a million zeros is 10^1000000,
// and e-999999 brings it to 10.
INSTANTIATE_TEST_SUITE_P(
    Rounding, ReadDoubleTest,
    ::testing::Values(
        ReadCase{"HalfwayTiesToEven", kHalfwayAboveOne, 1.0, ""},
        ReadCase{"JustAboveHalfway", kHalfwayAboveOne + "1", std::nextafter(1.0, 2.0), ""},
        ReadCase{"FarAboveHalfway", kHalfwayAboveOne + std::string(2000, '0') + "1",
                 std::nextafter(1.0, 2.0), ""},
        ReadCase{"HalfwayWithTrailingZeros", kHalfwayAboveOne + std::string(2000, '0'), 1.0, ""},
        ReadCase{"TwoToThe53PlusOne", "9007199254740993", 9007199254740992.0, ""},
        // Halfway in the digits kept; of those dropped, a non-zero one rounds
        // up, however many zeros follow it.
        ReadCase{"NonZeroDroppedBeforeZeros",
                 "9007199254740993." + std::string(console::kMaxSignificantDigits, '0') + "10",
                 9007199254740994.0, ""},
        ReadCase{"MillionLeadingZeros", million('0') + "12", 12.0, ""},
        ReadCase{"MillionDigits", million('9'), kInfinity, ""},
        ReadCase{"MillionDigitsScaledDown", "1" + million('0') + "e-999999", 10.0, ""},
        ReadCase{"MillionFractionZeros", "0." + million('0') + "5e1000001", 5.0, ""}),
    testing_support::RowName());

// The expected text is the sign, the digits without a point, an e and the exponent, which makes up
// for the missing point: "-.5" becomes "-5e-1".
struct CollectCase {
    const char* name;
    Text input;
    std::string text; // as handed to strtod
    std::string rest;
};

class ReadDecimalTextTest : public ::testing::TestWithParam<CollectCase> {};

// The row must hold a number, since a failed read would leave nothing to compare; hence the ASSERT
// before the text is looked at.
TEST_P(ReadDecimalTextTest, CollectsDigitsAndExponent) {
    const CollectCase& row = GetParam();
    for (const std::size_t perRead : testing_support::kWaysOfReading) {
        InputBytes in(row.input.bytes(), perRead);
        console::DecimalText number(false);
        ASSERT_TRUE(console::readDecimalText(in.get(), number)) << perRead << " bytes a read";
        EXPECT_EQ(number.text(), row.text) << perRead << " bytes a read";
        EXPECT_EQ(in.rest(), row.rest) << perRead << " bytes a read";
    }
}

// Nines, because leading zeros are dropped and would not count towards the limit: this string
// fills it exactly.
const std::string kKeptNines(console::kMaxSignificantDigits, '9');

// Leading zeros go, but trailing ones stay as digits: "0012.50" is 1250 with two digits after the
// point, hence e-2. Zeros right after the point still move the exponent, so "0.000120", with six
// fraction digits, is 120e-6. A written exponent is added to that: "1.5e3" has 3 - 1 = 2.
INSTANTIATE_TEST_SUITE_P(
    Digits, ReadDecimalTextTest,
    ::testing::Values(CollectCase{"Integer", "12 ", "12e0", " "},
                      CollectCase{"Zero", "000", "0e0", ""},
                      CollectCase{"NegativeZero", "-0.0", "-0e-1", ""},
                      CollectCase{"LeadingZerosDropped", "0012.50", "1250e-2", ""},
                      CollectCase{"FractionLeadingZerosScale", "0.000120", "120e-6", ""},
                      CollectCase{"FractionOnly", "-.5x", "-5e-1", "x"},
                      CollectCase{"ExplicitExponentAdds", "1.5e3", "15e2", ""},
                      CollectCase{"DanglingExponent", "7e+", "7e0", ""}),
    testing_support::RowName());

// These rows hold for a limit of 800 digits. "0.", 800 nines and a 5 make 801 fraction digits; the
// 5 turns into the sticky 1, which keeps its place, so the exponent is -801. Dropped zeros only
// scale: three of them after the nines give e3. Of the dropped "05", one place becomes the sticky
// 1 and the other gives e1.
INSTANTIATE_TEST_SUITE_P(
    BoundedDigits, ReadDecimalTextTest,
    ::testing::Values(
        CollectCase{"AllKept", kKeptNines, kKeptNines + "e0", ""},
        // A dropped non-zero digit leaves a sticky 1 in the last place.
        CollectCase{"DroppedNonZero", kKeptNines + "05", kKeptNines + "1e1", ""},
        CollectCase{"DroppedZeros", kKeptNines + "000", kKeptNines + "e3", ""},
        CollectCase{"DroppedNonZeroThenZero", kKeptNines + "10", kKeptNines + "1e1", ""},
        CollectCase{"DroppedFraction", "0." + kKeptNines + "5", kKeptNines + "1e-801", ""},
        CollectCase{"DroppedFractionZeros", "9." + kKeptNines.substr(1) + "000",
                    kKeptNines + "e-799", ""},
        CollectCase{"MillionLeadingFractionZeros", "0." + million('0') + "5e1000001", "5e0", ""}),
    testing_support::RowName());

// The limit holds the written exponent alone, and digit positions are added afterwards: "0.01"
// takes the exponent two below the limit. For a million ones, 800 digits and the sticky 1 fill 801
// places, so the exponent is 1000000 - 801 - 999999 = -800.
INSTANTIATE_TEST_SUITE_P(
    HugeExponents, ReadDecimalTextTest,
    ::testing::Values(CollectCase{"HeldAtTheLimit", "1e999999999999999999999x",
                                  "1e100000000000000000", "x"},
                      CollectCase{"NegativeHeldAtTheLimit", "1e-999999999999999999999",
                                  "1e-100000000000000000", ""},
                      CollectCase{"LimitPlusDigitPositions", "0.01e-100000000000000000",
                                  "1e-100000000000000002", ""},
                      CollectCase{"MillionDigitsPositions", million('1') + "e-999999",
                                  std::string(console::kMaxSignificantDigits, '1') + "1e-800", ""}),
    testing_support::RowName());

// The value must be the C library's own conversion of the same text, and the
// read must stop where strtod stops.
void expectAgreesWithStrtod(const std::string& text) {
    char* end = nullptr;
    const double expected = std::strtod(text.c_str(), &end);
    InputBytes in(text + " ");
    EXPECT_TRUE(sameBits(readDouble(in.get()), expected)) << text;
    // The blank added to the input must be left over as well, so a read that runs past the number
    // is noticed. This comparison suits only texts with a complete exponent or none: for "1e+",
    // strtod stops before the "e", while readDouble consumes the mark and the sign.
    EXPECT_EQ(in.rest(), std::string(end) + " ") << text;
}

// Many of these lie close to a border between two results: 2.5e-324 is just above half the
// smallest subnormal and must not become 0, and 9007199254740993.0000000001 is just past a tie.
TEST(ReadDoubleAgreesWithStrtod, OnHardCases) {
    for (const char* text : {"0.1",
                             "0.3",
                             "1e23",
                             "8.98846567431158e307",
                             "2.2250738585072011e-308",
                             "2.2250738585072012e-308",
                             "4.9e-324",
                             "2.5e-324",
                             "123456789012345678901234567890",
                             "0.000000000000000000000000000123456789",
                             "9007199254740993.0000000001",
                             "1.448997445238699",
                             "3.0517578125e-05",
                             "7.2057594037927933e16",
                             "5e-324",
                             "1e-323",
                             "179769313486231580793728971405301e276",
                             "6.631236846766476e-316",
                             "1e308",
                             "1e309"}) {
        expectAgreesWithStrtod(text);
    }
}

TEST(ReadDoubleAgreesWithStrtod, OnRandomDecimalText) {
    std::mt19937_64 random(20261222); // NOLINT(cert-msc32-c,cert-msc51-cpp): repeatable cases
    // Both ends are included. The engine's sequence is fixed by the standard but the
    // distribution's mapping is not, so another standard library may produce other texts from the
    // same seed.
    const auto pick = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    for (int i = 0; i < 20000; ++i) {
        std::string text(pick(0, 1) == 0 ? "" : "-");
        // About one text in four is long, up to 1200 digits, so that some exceed the digits kept
        // and exercise the sticky digit. There is at least one digit, so each text is a number.
        const int digits = pick(0, 3) == 0 ? pick(16, 1200) : pick(1, 20);
        // At 0 the text starts with the point; at digits the loop never gets there and the text
        // has none.
        const int point = pick(0, digits);
        for (int d = 0; d < digits; ++d) {
            if (d == point) {
                text += '.';
            }
            text += static_cast<char>('0' + pick(0, 9));
        }
        text += 'e';
        // The lower end moves with the length, so that long texts can underflow too: 20 digits
        // without a point and e-380 stay below 1e-360, which is 0. The upper end reaches past the
        // largest double.
        text += std::to_string(pick(-360 - digits, 330));
        expectAgreesWithStrtod(text);
    }
}

} // namespace
