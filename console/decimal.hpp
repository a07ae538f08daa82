#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace console {

// Significant digits kept of a decimal number. Any point halfway between two
// adjacent doubles has fewer significant digits than this, so keeping these
// and one more non-zero digit for all that was dropped rounds exactly as the
// whole text would.
inline constexpr std::size_t kMaxSignificantDigits = 800;

// A decimal number as read: (-1)^negative × digits × 10^exponent, where
// digits is a run of '0'..'9' without leading zeros (empty for zero).
struct Decimal {
    bool negative = false;
    std::string_view digits;
    std::int64_t exponent = 0;
};

// The double nearest to the number, ties to even; out-of-range values give
// infinity or zero with the number's sign, as the C library's strtod does.
// digits must hold at most kMaxSignificantDigits + 1 characters.
double toDouble(const Decimal& number) noexcept;

} // namespace console
