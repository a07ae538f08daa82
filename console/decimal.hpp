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

// An explicit exponent is held at this bound: past it, any number that an
// input could spell out overflows or underflows (it would need as many digits
// to make up for it), and sums with it stay far inside 64 bits.
inline constexpr std::int64_t kExponentLimit = 100'000'000'000'000'000;

// The digits of a decimal number as they are read, collected in a buffer of
// fixed size whatever the length of the text, and spelled for the C library's
// strtod as "[-]<digits>e<exponent>": at most kMaxSignificantDigits digits
// without leading zeros ("0" for zero), then a 1 if any non-zero digit was
// dropped, and the power of ten that scales them. Having no decimal point,
// the text reads the same in every locale.
class DecimalText {
public:
    explicit DecimalText(bool negative);

    // A run of the digits before the point, and one of those after it, each
    // as the input gives them: a number's digits may come in several runs.
    void integerDigits(std::string_view run);
    void fractionDigits(std::string_view run);

    // Ends the digits and writes the exponent; explicitExponent lies within
    // kExponentLimit of zero.
    void finish(std::int64_t explicitExponent);

    [[nodiscard]] std::string_view text() const { return {buffer_, length_}; }

    // The double nearest to the number, as strtod gives it.
    [[nodiscard]] double value() const;

private:
    // Keeps as many of the run's digits as there is room for, and gives back
    // how many it kept; of the rest, it notes whether any was not a zero.
    std::size_t keep(std::string_view run);
    void append(char c) { buffer_[length_++] = c; }
    void appendExponent(std::int64_t exponent);

    // Sign, digits, the sticky 1, "e", the exponent's sign and 19 digits, NUL.
    // A plain array, not std::array: indexing it must not call the C++
    // runtime's assertion handler in builds with library assertions.
    char buffer_[1 + kMaxSignificantDigits + 1 + 1 + 1 + 19 + 1]{};
    std::size_t length_ = 0;
    std::size_t digits_ = 0;
    std::int64_t exponent_ = 0;
    bool droppedNonZero_ = false;
};

} // namespace console
