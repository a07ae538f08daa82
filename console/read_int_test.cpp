/*
 * Checks readInt against tabled inputs and against strtol. Each table row is read once for every
 * entry of kWaysOfReading, and status, value and unread rest must match the row each time. The
 * tables cover accepted forms, text after a number, input without a number and the limits of 32
 * bits. The random test stays in range and compares only status and value.
 */
#include "console/read.hpp"

#include "tests/chunk.hpp"
#include "tests/test_support.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

namespace {

using console::IntStatus;
using console::readInt;
using testing_support::InputBytes;
using testing_support::million;
using testing_support::Text;

struct IntCase {
    const char* name;
    Text input;
    IntStatus status;
    // In the rows below this is 0 wherever the status is not ok, so they also fix what a failed
    // read gives as its value.
    std::int32_t value;
    std::string rest; // what the read leaves unread
};

class ReadIntTest : public ::testing::TestWithParam<IntCase> {};

// In one block, and a byte to each read, so that the number comes in parts.
TEST_P(ReadIntTest, ConvertsAndLeavesTheRest) {
    const IntCase& row = GetParam();
    for (const std::size_t perRead : testing_support::kWaysOfReading) {
        // Made anew on each pass, because readInt consumes input and the next pass must start from
        // the first byte.
        InputBytes in(row.input.bytes(), perRead);
        const auto reading = readInt(in.get());
        EXPECT_EQ(reading.status, row.status) << perRead << " bytes a read";
        EXPECT_EQ(reading.value, row.value) << perRead << " bytes a read";
        EXPECT_EQ(in.rest(), row.rest) << perRead << " bytes a read";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Forms, ReadIntTest,
    ::testing::Values(IntCase{"Plain", "24", IntStatus::ok, 24, ""},
                      IntCase{"EmptyLinesFirst", "\n \n\t\r\v\f24\n", IntStatus::ok, 24, "\n"},
                      IntCase{"PlusSign", "+7", IntStatus::ok, 7, ""},
                      IntCase{"MinusSign", "-7", IntStatus::ok, -7, ""},
                      IntCase{"NegativeZero", "-0", IntStatus::ok, 0, ""},
                      IntCase{"LeadingZeros", "00012", IntStatus::ok, 12, ""},
                      IntCase{"MillionLeadingZeros", million('0') + "12", IntStatus::ok, 12, ""}),
    testing_support::RowName());

// Text after the number is no error: the first byte that cannot continue a decimal integer ends it
// and stays unread. So "0x10" gives 0 and leaves "x10".
INSTANTIATE_TEST_SUITE_P(TrailingText, ReadIntTest,
                         ::testing::Values(IntCase{"Words", "24 eggs", IntStatus::ok, 24, " eggs"},
                                           IntCase{"Fraction", "10.5", IntStatus::ok, 10, ".5"},
                                           IntCase{"Exponent", "1e5", IntStatus::ok, 1, "e5"},
                                           IntCase{"Hexadecimal", "0x10", IntStatus::ok, 0, "x10"},
                                           IntCase{"SecondNumber", "10 28", IntStatus::ok, 10,
                                                   " 28"}),
                         testing_support::RowName());

// White space and one sign are consumed even where no digit follows: "- 5" leaves " 5" and "+-1"
// leaves "-1". The NulByte strings carry their length, since a plain literal would end at the NUL,
// and are split because "\05" would be one octal escape.
INSTANTIATE_TEST_SUITE_P(
    NoNumber, ReadIntTest,
    ::testing::Values(IntCase{"Empty", "", IntStatus::noNumber, 0, ""},
                      IntCase{"OnlyWhiteSpace", "\n \n", IntStatus::noNumber, 0, ""},
                      IntCase{"Letters", "abc", IntStatus::noNumber, 0, "abc"},
                      IntCase{"Fraction", ".5", IntStatus::noNumber, 0, ".5"},
                      IntCase{"LoneSign", "-", IntStatus::noNumber, 0, ""},
                      IntCase{"SignThenLetter", "+x", IntStatus::noNumber, 0, "x"},
                      IntCase{"SignThenBlank", "- 5", IntStatus::noNumber, 0, " 5"},
                      IntCase{"DoubleSign", "+-1", IntStatus::noNumber, 0, "-1"},
                      IntCase{"NulByte",
                              std::string("\0"
                                          "5",
                                          2),
                              IntStatus::noNumber, 0,
                              std::string("\0"
                                          "5",
                                          2)}),
    testing_support::RowName());

// An out-of-range number is still consumed to its last digit, so "4294967297 x" leaves " x". Cut
// to 32 bits that number would pass for 1, and 2^64 would become 0 even in 64 bits. The lowest int
// is written as a subtraction because 2147483648 alone does not fit an int.
INSTANTIATE_TEST_SUITE_P(
    Range, ReadIntTest,
    ::testing::Values(
        IntCase{"MaxInt", "2147483647", IntStatus::ok, 2147483647, ""},
        IntCase{"OnePastMaxInt", "2147483648", IntStatus::outOfRange, 0, ""},
        IntCase{"MinInt", "-2147483648", IntStatus::ok, -2147483647 - 1, ""},
        IntCase{"OnePastMinInt", "-2147483649", IntStatus::outOfRange, 0, ""},
        // The digits go on after -2^31: a reader must not stop adding them there.
        IntCase{"MinIntTimesTen", "-21474836480", IntStatus::outOfRange, 0, ""},
        IntCase{"TwoToThe32", "4294967296", IntStatus::outOfRange, 0, ""},
        IntCase{"TwoToThe32PlusOne", "4294967297 x", IntStatus::outOfRange, 0, " x"},
        IntCase{"TwoToThe64", "18446744073709551616", IntStatus::outOfRange, 0, ""},
        IntCase{"MaxIntWithLeadingZeros", "0002147483647", IntStatus::ok, 2147483647, ""},
        IntCase{"MillionDigits", million('9') + "\n", IntStatus::outOfRange, 0, "\n"},
        IntCase{"MillionNegativeDigits", "-" + million('1'), IntStatus::outOfRange, 0, ""}),
    testing_support::RowName());

// In range, the value is the C library's own conversion of the same digits.
TEST(ReadIntAgreesWithStrtol, OnRandomIntegersInRange) {
    std::mt19937_64 random(20261222); // NOLINT(cert-msc32-c,cert-msc51-cpp): repeatable cases
    // Drawn in 64 bits so that the lowest value, -2147483648, can be negated below without
    // overflow.
    std::uniform_int_distribution<std::int64_t> value(INT32_MIN, INT32_MAX);
    std::uniform_int_distribution<int> zeros(0, 3);
    for (int i = 0; i < 20000; ++i) {
        const std::int64_t number = value(random);
        // A number that is not negative gets a plus sign about one time in four.
        std::string text = number < 0 ? "-" : (zeros(random) == 0 ? "+" : "");
        text.append(static_cast<std::size_t>(zeros(random)), '0');
        // The sign is already in place, so only the magnitude follows: -45 with two zeros becomes
        // "-0045".
        text.append(std::to_string(number < 0 ? -number : number));
        // strtol sets errno on a range error but never clears it, so an old value would fail the
        // check below.
        errno = 0;
        const long expected = std::strtol(text.c_str(), nullptr, 10);
        ASSERT_EQ(errno, 0);
        InputBytes in(text);
        const auto reading = readInt(in.get());
        EXPECT_EQ(reading.status, IntStatus::ok) << text;
        EXPECT_EQ(reading.value, expected) << text;
    }
}

} // namespace
