#include "console/decimal.hpp"

#include <charconv>
#include <cstdlib>

namespace console {

DecimalText::DecimalText(bool negative) {
    if (negative) {
        buffer_[length_++] = '-';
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
    buffer_[length_++] = digit;
    ++digits_;
    return true;
}

// The last digit 1 stands for the digits dropped, so that the kept ones round
// as the whole number would.
void DecimalText::finish(std::int64_t explicitExponent) {
    if (droppedNonZero_) {
        buffer_[length_++] = '1';
        --exponent_;
    }
    if (digits_ == 0) {
        buffer_[length_++] = '0';
    }
    buffer_[length_++] = 'e';
    char* const end = buffer_.data() + buffer_.size() - 1; // the NUL stays
    const auto written = std::to_chars(buffer_.data() + length_, end, exponent_ + explicitExponent);
    length_ = static_cast<std::size_t>(written.ptr - buffer_.data());
}

// The program never sets a locale, so strtod works in the "C" locale; the
// text has no decimal point that another locale could read differently.
double DecimalText::value() const {
    return std::strtod(buffer_.data(), nullptr);
}

} // namespace console
