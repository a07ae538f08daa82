#include "console/read.hpp"

#include "console/decimal.hpp"

#include <array>
#include <cstddef>
#include <string_view>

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

// Collects the significant digits of a decimal number in a buffer of fixed
// size, whatever the length of the text, tracking the power of ten that
// scales them.
class DecimalCollector {
public:
    void integerDigit(char digit) {
        if (count_ == 0 && digit == '0') {
            return;
        }
        if (!keep(digit)) {
            ++exponent_;
        }
    }

    void fractionDigit(char digit) {
        const bool leadingZero = count_ == 0 && digit == '0';
        if (leadingZero || keep(digit)) {
            --exponent_;
        }
    }

    // Stands for the digits dropped by one more non-zero digit, so that the
    // kept digits round as the whole number would.
    [[nodiscard]] Decimal finish(bool negative, std::int64_t explicitExponent) {
        if (droppedNonZero_) {
            digits_[count_++] = '1';
            --exponent_;
            droppedNonZero_ = false;
        }
        return {negative, std::string_view(digits_.data(), count_), exponent_ + explicitExponent};
    }

private:
    // Returns whether the significant digit took a place in the buffer.
    bool keep(char digit) {
        if (count_ == kMaxSignificantDigits) {
            droppedNonZero_ = droppedNonZero_ || digit != '0';
            return false;
        }
        digits_[count_++] = digit;
        return true;
    }

    std::array<char, kMaxSignificantDigits + 1> digits_{};
    std::size_t count_ = 0;
    std::int64_t exponent_ = 0;
    bool droppedNonZero_ = false;
};

// An exponent past this limit overflows or underflows any number that an
// input could spell out (it would need as many digits to make up for it), so
// larger ones need not be told apart; the limit keeps the sums in 64 bits.
constexpr std::int64_t kExponentLimit = 100'000'000'000'000'000;

std::int64_t readExponentDigits(std::FILE* in, int& c) {
    std::int64_t exponent = 0;
    for (; isDigit(c); c = std::getc(in)) {
        if (exponent < kExponentLimit) {
            exponent = exponent * 10 + (c - '0');
        }
    }
    return exponent;
}

} // namespace

std::optional<double> readDouble(std::FILE* in) {
    int c = skipSpace(in);
    const bool negative = readSign(in, c);
    DecimalCollector collector;
    bool sawDigit = false;
    for (; isDigit(c); c = std::getc(in)) {
        collector.integerDigit(static_cast<char>(c));
        sawDigit = true;
    }
    if (c == '.') {
        for (c = std::getc(in); isDigit(c); c = std::getc(in)) {
            collector.fractionDigit(static_cast<char>(c));
            sawDigit = true;
        }
    }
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
    return toDouble(collector.finish(negative, exponent));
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
        if (magnitude <= kLargestMagnitude) {
            magnitude = magnitude * 10 + static_cast<std::uint64_t>(c - '0');
        }
    }
    unread(in, c);
    if (magnitude > kLargestMagnitude - (negative ? 0 : 1)) {
        return {IntStatus::outOfRange, 0};
    }
    const auto signedMagnitude = static_cast<std::int64_t>(magnitude);
    return {IntStatus::ok,
            static_cast<std::int32_t>(negative ? -signedMagnitude : signedMagnitude)};
}

} // namespace console
