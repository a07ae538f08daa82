#include "console/decimal.hpp"

#include <cstdlib>

namespace console {

DecimalText::DecimalText(bool negative) {
    if (negative) {
        append('-');
    }
}

void DecimalText::integerDigit(char digit) {
    if (digits_ == 0 && digit == '0') {
        return;
    }
    if (!keep(digit)) {
        ++exponent_;
    }
}

void DecimalText::fractionDigit(char digit) {
    const bool leadingZero = digits_ == 0 && digit == '0';
    if (leadingZero || keep(digit)) {
        --exponent_;
    }
}

bool DecimalText::keep(char digit) {
    if (digits_ == kMaxSignificantDigits) {
        droppedNonZero_ = droppedNonZero_ || digit != '0';
        return false;
    }
    append(digit);
    ++digits_;
    return true;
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
