#include "console/decimal.hpp"

#include "console/input.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace console {

namespace {

// The run from the digit at the given place on.
std::string_view from(std::string_view run, std::size_t place) {
    return {run.data() + place, run.size() - place};
}

} // namespace

DecimalText::DecimalText(bool negative) {
    if (negative) {
        append('-');
    }
}

// Zeros before the first significant digit of the whole number add nothing;
// a digit that finds no room scales the kept ones up by ten.
void DecimalText::integerDigits(std::string_view run) {
    if (digits_ == 0) {
        run = afterLeadingZeros(run);
    }
    exponent_ += static_cast<std::int64_t>(run.size() - keep(run));
}

// A zero before the first significant digit, and every digit kept, scale the
// kept ones down by ten; a digit that finds no room adds nothing.
void DecimalText::fractionDigits(std::string_view run) {
    const std::string_view significant = digits_ == 0 ? afterLeadingZeros(run) : run;
    exponent_ -= static_cast<std::int64_t>(run.size() - significant.size() + keep(significant));
}

std::size_t DecimalText::keep(std::string_view run) {
    const std::size_t kept = std::min(run.size(), kMaxSignificantDigits - digits_);
    for (const char digit : std::string_view(run.data(), kept)) {
        append(digit);
    }
    digits_ += kept;
    const std::string_view dropped = from(run, kept);
    droppedNonZero_ = droppedNonZero_ || !afterLeadingZeros(dropped).empty();
    return kept;
}

// The last digit 1 stands for the digits dropped, so that the kept ones round
// as the whole number would.
void DecimalText::finish(std::int64_t explicitExponent) {
    if (droppedNonZero_) {
        append('1');
        --exponent_;
    }
    if (digits_ == 0) {
        append('0');
    }
    append('e');
    appendExponent(exponent_ + explicitExponent);
}

// The exponent lies well within 64 bits either way, so its magnitude does too.
void DecimalText::appendExponent(std::int64_t exponent) {
    if (exponent < 0) {
        append('-');
    }
    auto magnitude = static_cast<std::uint64_t>(exponent < 0 ? -exponent : exponent);
    char reversed[20];
    std::size_t count = 0;
    do {
        reversed[count++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    while (count > 0) {
        append(reversed[--count]);
    }
}

// The program never sets a locale, so strtod works in the "C" locale; the
// text has no decimal point that another locale could read differently.
double DecimalText::value() const {
    return std::strtod(buffer_, nullptr);
}

} // namespace console
