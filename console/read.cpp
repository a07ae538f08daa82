/*
 * Reads decimal text, doubles and 32-bit integers from a C stream in one forward pass. The
 * character being looked at travels in c: the sign and exponent helpers receive it already read
 * and leave in it the first one they did not use, and unread then puts it back. Each scan
 * therefore skips white space first and unreads once on its way out. readDouble only converts what
 * readDecimalText collected.
 */
#include "console/read.hpp"

#include "console/decimal.hpp"

#include <algorithm>
#include <cstdint>

namespace console {
namespace {

// The "C" locale's white space and digits, tested without consulting the locale.
bool isSpace(int c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isDigit(int c) {
    return c >= '0' && c <= '9';
}

int skipSpace(std::FILE* in) {
    int c = std::getc(in);
    while (isSpace(c)) {
        c = std::getc(in);
    }
    return c;
}

// Reads an optional sign at c; returns whether it was a minus.
bool readSign(std::FILE* in, int& c) {
    const bool negative = c == '-';
    if (c == '-' || c == '+') {
        c = std::getc(in);
    }
    return negative;
}

void unread(std::FILE* in, int c) {
    if (c != EOF) {
        (void)std::ungetc(c, in);
    }
}

// Saturates at kExponentLimit, consuming every digit.
std::int64_t readExponentDigits(std::FILE* in, int& c) {
    std::int64_t exponent = 0;
    for (; isDigit(c); c = std::getc(in)) {
        // Capping after each digit keeps the next product small, so a run of exponent digits of
        // any length is consumed without overflow.
        exponent = std::min(exponent * 10 + (c - '0'), kExponentLimit);
    }
    return exponent;
}

} // namespace

std::optional<DecimalText> readDecimalText(std::FILE* in) {
    int c = skipSpace(in);
    DecimalText number(readSign(in, c));
    bool sawDigit = false;
    for (; isDigit(c); c = std::getc(in)) {
        number.integerDigit(static_cast<char>(c));
        sawDigit = true;
    }
    if (c == '.') {
        for (c = std::getc(in); isDigit(c); c = std::getc(in)) {
            number.fractionDigit(static_cast<char>(c));
            sawDigit = true;
        }
    }
    // A point alone is no number: for "-.x" the sign and the point stay consumed and only x goes
    // back.
    if (!sawDigit) {
        unread(in, c);
        return std::nullopt;
    }
    std::int64_t exponent = 0;
    if (c == 'e' || c == 'E') {
        c = std::getc(in);
        const bool negativeExponent = readSign(in, c);
        const std::int64_t magnitude = readExponentDigits(in, c);
        exponent = negativeExponent ? -magnitude : magnitude;
    }
    unread(in, c);
    number.finish(exponent);
    return number;
}

std::optional<double> readDouble(std::FILE* in) {
    const auto number = readDecimalText(in);
    if (!number) {
        return std::nullopt;
    }
    return number->value();
}

IntReading readInt(std::FILE* in) {
    constexpr std::uint64_t kLargestMagnitude = std::uint64_t{1} << 31; // of -2^31
    int c = skipSpace(in);
    const bool negative = readSign(in, c);
    if (!isDigit(c)) {
        unread(in, c);
        return {};
    }
    std::uint64_t magnitude = 0;
    for (; isDigit(c); c = std::getc(in)) {
        // Once 2^31 is passed, further digits are consumed but no longer added, so magnitude never
        // exceeds 2^31 * 10 + 9, far within 64 bits.
        if (magnitude <= kLargestMagnitude) {
            magnitude = magnitude * 10 + static_cast<std::uint64_t>(c - '0');
        }
    }
    unread(in, c);
    // Behind a minus 2147483648 is still allowed; otherwise 2147483647 is the largest.
    if (magnitude > kLargestMagnitude - (negative ? 0 : 1)) {
        return {IntStatus::outOfRange, 0};
    }
    const auto signedMagnitude = static_cast<std::int64_t>(magnitude);
    return {IntStatus::ok,
            static_cast<std::int32_t>(negative ? -signedMagnitude : signedMagnitude)};
}

} // namespace console
