#include "console/decimal.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace console {
namespace {

using std::int64_t;
using std::uint32_t;
using std::uint64_t;

// Powers of ten that a double holds exactly.
constexpr std::array<double, 23> kExactPowersOfTen = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// A number of digits × 10^exponent lies below 10^(digits + exponent): at or
// above 10^310 it is past the largest double, below 10^-324 it is less than
// half the smallest one.
constexpr int64_t kOverflowMagnitude = 310;
constexpr int64_t kUnderflowMagnitude = -324;

constexpr uint64_t kSignBit = uint64_t{1} << 63;
constexpr uint64_t kInfinityBits = 0x7FF0'0000'0000'0000;
constexpr int kMantissaBits = 53;
constexpr int kMinNormalExponent = -1022;
constexpr int kMaxExponent = 1023;

// Bits of the largest value held: the denominator of the smallest number
// converted is 10^1125 (log2(10) < 3.322), and the division works 63 bits
// above it; 128 bits more to spare.
constexpr int64_t kLargestBits =
    (static_cast<int64_t>(kMaxSignificantDigits) + 1 - kUnderflowMagnitude) * 3322 / 1000 + 128;

// An unsigned integer of fixed capacity, large enough for the exact quotients
// below, so that no conversion allocates.
class BigUint {
public:
    static constexpr int kCapacity = 128; // 32-bit limbs, 4096 bits
    static_assert(kLargestBits + 32 < int64_t{kCapacity} * 32);

    explicit BigUint(uint32_t value = 0) {
        limbs_[0] = value;
        size_ = value == 0 ? 0 : 1;
    }

    static BigUint fromDigits(std::string_view digits) {
        BigUint number;
        while (!digits.empty()) {
            const std::size_t chunk = std::min<std::size_t>(digits.size(), 9);
            uint32_t value = 0;
            for (const char digit : digits.substr(0, chunk)) {
                value = value * 10 + static_cast<uint32_t>(digit - '0');
            }
            number.multiplyAdd(static_cast<uint32_t>(kExactPowersOfTen[chunk]), value);
            digits.remove_prefix(chunk);
        }
        return number;
    }

    void multiplyByPowerOfTen(int64_t exponent) {
        for (; exponent >= 9; exponent -= 9) {
            multiplyAdd(1'000'000'000, 0);
        }
        multiplyAdd(static_cast<uint32_t>(kExactPowersOfTen[static_cast<std::size_t>(exponent)]),
                    0);
    }

    [[nodiscard]] int bitLength() const {
        if (size_ == 0) {
            return 0;
        }
        return (size_ - 1) * 32 + static_cast<int>(std::bit_width(limb(size_ - 1)));
    }

    [[nodiscard]] bool isZero() const { return size_ == 0; }

    void shiftLeft(int bits) {
        if (size_ == 0 || bits == 0) {
            return;
        }
        const int limbShift = bits / 32;
        const int bitShift = bits % 32;
        const int newSize = size_ + limbShift + 1;
        for (int i = newSize - 1; i >= limbShift; --i) {
            const int source = i - limbShift;
            const uint64_t high = source < size_ ? limb(source) : 0;
            const uint64_t low = source >= 1 && source - 1 < size_ ? limb(source - 1) : 0;
            const uint64_t combined = (high << 32 | low) << bitShift;
            limb(i) = static_cast<uint32_t>(combined >> 32);
        }
        for (int i = 0; i < limbShift; ++i) {
            limb(i) = 0;
        }
        size_ = newSize;
        trim();
    }

    void shiftRightByOne() {
        for (int i = 0; i < size_; ++i) {
            const uint32_t next = i + 1 < size_ ? limb(i + 1) : 0;
            limb(i) = limb(i) >> 1 | next << 31;
        }
        trim();
    }

    [[nodiscard]] bool lessThan(const BigUint& other) const {
        if (size_ != other.size_) {
            return size_ < other.size_;
        }
        for (int i = size_ - 1; i >= 0; --i) {
            if (limb(i) != other.limb(i)) {
                return limb(i) < other.limb(i);
            }
        }
        return false;
    }

    // *this -= other, where other is not greater than *this.
    void subtract(const BigUint& other) {
        uint64_t borrow = 0;
        for (int i = 0; i < size_; ++i) {
            const uint64_t subtrahend = (i < other.size_ ? other.limb(i) : 0) + borrow;
            borrow = limb(i) < subtrahend ? 1 : 0;
            limb(i) = static_cast<uint32_t>((uint64_t{1} << 32) * borrow + limb(i) - subtrahend);
        }
        trim();
    }

private:
    void multiplyAdd(uint32_t factor, uint32_t addend) {
        uint64_t carry = addend;
        for (int i = 0; i < size_; ++i) {
            const uint64_t product = uint64_t{limb(i)} * factor + carry;
            limb(i) = static_cast<uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0) {
            limb(size_++) = static_cast<uint32_t>(carry);
        }
    }

    void trim() {
        while (size_ > 0 && limb(size_ - 1) == 0) {
            --size_;
        }
    }

    [[nodiscard]] uint32_t& limb(int i) { return limbs_[static_cast<std::size_t>(i)]; }
    [[nodiscard]] uint32_t limb(int i) const { return limbs_[static_cast<std::size_t>(i)]; }

    std::array<uint32_t, kCapacity> limbs_{};
    int size_ = 0;
};

// The 64-bit quotient of numerator / denominator, which the caller scaled to
// lie in [2^62, 2^64); the numerator is left holding the remainder.
uint64_t divide(BigUint& numerator, BigUint denominator) {
    denominator.shiftLeft(63);
    uint64_t quotient = 0;
    for (int bit = 63; bit >= 0; --bit) {
        if (!numerator.lessThan(denominator)) {
            numerator.subtract(denominator);
            quotient |= uint64_t{1} << bit;
        }
        denominator.shiftRightByOne();
    }
    return quotient;
}

// Bits of the double nearest to (quotient + fraction) × 2^-scale, where
// fraction lies in [0, 1) and is non-zero exactly when inexact is set.
uint64_t roundToDoubleBits(uint64_t quotient, bool inexact, int64_t scale) {
    const auto length = static_cast<int>(std::bit_width(quotient));
    const int64_t exponent = length - 1 - scale;
    if (exponent > kMaxExponent) {
        return kInfinityBits;
    }
    const bool subnormal = exponent < kMinNormalExponent;
    const int64_t precision =
        subnormal ? exponent - kMinNormalExponent + kMantissaBits : kMantissaBits;
    const int64_t dropped = length - precision; // at least 10, as quotient has 63 or 64 bits
    if (dropped > 64) {
        return 0;
    }
    const uint64_t mantissa = dropped == 64 ? 0 : quotient >> dropped;
    const bool roundBit = (quotient >> (dropped - 1) & 1) != 0;
    const uint64_t belowRoundBit = (uint64_t{1} << (dropped - 1)) - 1;
    const bool sticky = inexact || (quotient & belowRoundBit) != 0;
    const uint64_t rounded = mantissa + (roundBit && (sticky || (mantissa & 1) != 0) ? 1 : 0);
    // For a normal number the mantissa's leading bit carries into the exponent
    // field, hence the biased exponent minus one; a carry out of the mantissa
    // lands in the exponent field as it should.
    const uint64_t exponentField =
        subnormal ? 0 : static_cast<uint64_t>(exponent - kMinNormalExponent) << (kMantissaBits - 1);
    return std::min(exponentField + rounded, kInfinityBits);
}

// Exact: both operands are exact doubles and IEEE rounds the one operation.
bool tryFastPath(std::string_view digits, int64_t exponent, double& result) {
    constexpr int64_t kMaxExactPower = kExactPowersOfTen.size() - 1;
    if (digits.size() > 15 || exponent < -kMaxExactPower || exponent > kMaxExactPower) {
        return false;
    }
    uint64_t value = 0;
    for (const char digit : digits) {
        value = value * 10 + static_cast<uint64_t>(digit - '0');
    }
    const auto significand = static_cast<double>(value);
    const double power =
        kExactPowersOfTen[static_cast<std::size_t>(exponent < 0 ? -exponent : exponent)];
    result = exponent < 0 ? significand / power : significand * power;
    return true;
}

uint64_t magnitudeBits(std::string_view digits, int64_t exponent) {
    if (digits.empty()) {
        return 0;
    }
    const auto magnitude = static_cast<int64_t>(digits.size()) + exponent;
    if (magnitude > kOverflowMagnitude) {
        return kInfinityBits;
    }
    if (magnitude < kUnderflowMagnitude) {
        return 0;
    }
    double fast = 0.0;
    if (tryFastPath(digits, exponent, fast)) {
        return std::bit_cast<uint64_t>(fast);
    }
    BigUint numerator = BigUint::fromDigits(digits);
    BigUint denominator(1);
    if (exponent >= 0) {
        numerator.multiplyByPowerOfTen(exponent);
    } else {
        denominator.multiplyByPowerOfTen(-exponent);
    }
    // Scale so that the quotient has 63 or 64 bits.
    const int64_t scale = 63 - (numerator.bitLength() - denominator.bitLength());
    if (scale >= 0) {
        numerator.shiftLeft(static_cast<int>(scale));
    } else {
        denominator.shiftLeft(static_cast<int>(-scale));
    }
    const uint64_t quotient = divide(numerator, denominator);
    return roundToDoubleBits(quotient, !numerator.isZero(), scale);
}

} // namespace

double toDouble(const Decimal& number) noexcept {
    const uint64_t bits = magnitudeBits(number.digits, number.exponent);
    return std::bit_cast<double>(number.negative ? bits | kSignBit : bits);
}

} // namespace console
