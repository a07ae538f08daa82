/*
 * Collects a number's digits and exponent into a DecimalText and lets that object produce the
 * double. readDecimalText does all the scanning, holding the one character of look-ahead in c;
 * readDouble turns its result into a reading, and readTwoDoubles chains two of those. finish comes
 * after the last digit, as the exponent is known only then.
 */
#include "console/decimal.hpp"
#include "console/input.hpp"
#include "console/read.hpp"

#include <algorithm>
#include <cstdint>

namespace console {
namespace {

// Saturates at kExponentLimit, consuming every digit.
std::int64_t readExponentDigits(std::FILE* in, int& c) {
    std::int64_t exponent = 0;
    for (; isDigit(c); c = nextCharacter(in)) {
        exponent = std::min(exponent * 10 + (c - '0'), kExponentLimit);
    }
    return exponent;
}

} // namespace

bool readDecimalText(std::FILE* in, DecimalText& number) {
    int c = skipSpace(in);
    DecimalText digits(readSign(in, c));
    bool sawDigit = false;
    for (; isDigit(c); c = nextCharacter(in)) {
        digits.integerDigit(static_cast<char>(c));
        sawDigit = true;
    }
    if (c == '.') {
        for (c = nextCharacter(in); isDigit(c); c = nextCharacter(in)) {
            digits.fractionDigit(static_cast<char>(c));
            sawDigit = true;
        }
    }
    if (!sawDigit) {
        unread(in, c);
        return false;
    }
    std::int64_t exponent = 0;
    if (c == 'e' || c == 'E') {
        c = nextCharacter(in);
        const bool negativeExponent = readSign(in, c);
        const std::int64_t magnitude = readExponentDigits(in, c);
        exponent = negativeExponent ? -magnitude : magnitude;
    }
    unread(in, c);
    digits.finish(exponent);
    // The caller's object is written only here, so a failed read, which returned earlier, has not
    // touched it.
    number = digits;
    return true;
}

DoubleReading readDouble(std::FILE* in) {
    DecimalText number(false);
    if (!readDecimalText(in, number)) {
        return {};
    }
    return {true, number.value()};
}

TwoDoubles readTwoDoubles(std::FILE* in) {
    const DoubleReading first = readDouble(in);
    // For "- 5" the first read fails and leaves " 5"; stopping here keeps the second from taking
    // that 5.
    if (!first.converted || !mayReadOn(in)) {
        return {first, {}};
    }
    return {first, readDouble(in)};
}

} // namespace console
