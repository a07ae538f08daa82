/*
 * Converts an optional sign and a run of digits to a signed 32-bit integer, working on an unsigned
 * 64-bit magnitude and checking the range once all digits are consumed. readTwoInts applies
 * readInt twice, going on only after a success.
 */
#include "console/input.hpp"
#include "console/read.hpp"

#include <cstdint>

namespace console {

IntReading readInt(std::FILE* in) {
    constexpr std::uint64_t kLargestMagnitude = std::uint64_t{1} << 31; // of -2^31
    int c = skipSpace(in);
    const bool negative = readSign(in, c);
    if (!isDigit(c)) {
        unread(in, c);
        return {};
    }
    std::uint64_t magnitude = 0;
    for (; isDigit(c); c = nextCharacter(in)) {
        if (magnitude <= kLargestMagnitude) {
            magnitude = magnitude * 10 + static_cast<std::uint64_t>(c - '0');
        }
    }
    unread(in, c);
    if (magnitude > kLargestMagnitude - (negative ? 0 : 1)) {
        return {IntStatus::outOfRange, 0};
    }
    // The sign is applied in 64 bits because 2147483648, valid behind a minus, has no positive
    // 32-bit form.
    const auto signedMagnitude = static_cast<std::int64_t>(magnitude);
    return {IntStatus::ok,
            static_cast<std::int32_t>(negative ? -signedMagnitude : signedMagnitude)};
}

TwoInts readTwoInts(std::FILE* in) {
    const IntReading first = readInt(in);
    if (first.status != IntStatus::ok || !mayReadOn(in)) {
        return {first, {}};
    }
    return {first, readInt(in)};
}

} // namespace console
