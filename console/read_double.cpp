/*
 * Collects a decimal number from the input piece by piece and converts it only once all of it is
 * there. The sign, the integer and fraction digits and then the exponent go into one DecimalText,
 * in that order. What has been taken from the Input stays taken, even where no number comes of it.
 */
#include "console/decimal.hpp"
#include "console/input.hpp"
#include "console/read.hpp"

#include <algorithm>
#include <cstdint>

namespace console {
namespace {

// An exponent's optional sign and digits, after its mark; its magnitude
// saturates at kExponentLimit, every digit taken. No digits give 0.
std::int64_t readExponent(Input& in) {
    int c = in.peek();
    const bool negative = takeSign(in, c);
    std::int64_t magnitude = 0;
    for (auto run = in.takeDigits(); !run.empty(); run = in.takeDigits()) {
        for (const char digit : run) {
            // The limit is applied after the multiplication, so ten times kExponentLimit plus 9
            // must still fit 64 bits. Once there, the magnitude stays there.
            magnitude = std::min(magnitude * 10 + (digit - '0'), kExponentLimit);
        }
    }
    return negative ? -magnitude : magnitude;
}

} // namespace

bool readDecimalText(Input& in, DecimalText& number) {
    int c = in.skipSpace();
    DecimalText digits(takeSign(in, c));
    bool sawDigit = false;
    for (auto run = in.takeDigits(); !run.empty(); run = in.takeDigits()) {
        digits.integerDigits(run);
        sawDigit = true;
    }
    if (in.peek() == '.') {
        in.take();
        for (auto run = in.takeDigits(); !run.empty(); run = in.takeDigits()) {
            digits.fractionDigits(run);
            sawDigit = true;
        }
    }
    // A sign or a point is already consumed here: "-.e5" fails and leaves "e5".
    if (!sawDigit) {
        return false;
    }
    std::int64_t exponent = 0;
    if (const int mark = in.peek(); mark == 'e' || mark == 'E') {
        in.take();
        exponent = readExponent(in);
    }
    digits.finish(exponent);
    number = digits;
    return true;
}

DoubleReading readDouble(Input& in) {
    DecimalText number(false);
    if (!readDecimalText(in, number)) {
        return {};
    }
    return {true, number.value()};
}

TwoDoubles readTwoDoubles(Input& in) {
    const DoubleReading first = readDouble(in);
    if (!first.converted || in.failed()) {
        return {first, {}};
    }
    return {first, readDouble(in)};
}

} // namespace console
