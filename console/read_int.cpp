/*
 * Reads signed 32-bit integers by gathering the magnitude in 64 bits, and checks the range only
 * once the whole run of digits is consumed.
 */
#include "console/input.hpp"
#include "console/read.hpp"

#include <cstdint>

namespace console {

IntReading readInt(Input& in) {
    constexpr std::uint64_t kLargestMagnitude = std::uint64_t{1} << 31; // of -2^31
    int c = in.skipSpace();
    const bool negative = takeSign(in, c);
    if (!isDigit(c)) {
        return {};
    }
    // Past the largest magnitude, the digits are taken and no longer added.
    std::uint64_t magnitude = 0;
    for (auto run = in.takeDigits(); !run.empty(); run = in.takeDigits()) {
        for (const char digit : magnitude == 0 ? afterLeadingZeros(run) : run) {
            if (magnitude > kLargestMagnitude) {
                // Leaves this run only; the outer loop goes on taking digits. The magnitude grows
                // at most one digit past 2^31, far from overflowing.
                break;
            }
            magnitude = magnitude * 10 + static_cast<std::uint64_t>(digit - '0');
        }
    }
    // The negative side reaches one further: 2147483648 is out of range, -2147483648 is not.
    if (magnitude > kLargestMagnitude - (negative ? 0 : 1)) {
        return {IntStatus::outOfRange, 0};
    }
    const auto signedMagnitude = static_cast<std::int64_t>(magnitude);
    return {IntStatus::ok,
            static_cast<std::int32_t>(negative ? -signedMagnitude : signedMagnitude)};
}

TwoInts readTwoInts(Input& in) {
    const IntReading first = readInt(in);
    if (first.status != IntStatus::ok || in.failed()) {
        return {first, {}};
    }
    return {first, readInt(in)};
}

} // namespace console
