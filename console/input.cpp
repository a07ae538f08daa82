#include "console/input.hpp"

#include <bit>
#include <cstdint>

namespace console {
namespace {

// The scans take eight bytes at a time where the block has them: a long
// input of blanks or digits then costs a few instructions a word.
constexpr std::size_t kWord = 8;
constexpr std::uint64_t kEachByte = 0x0101010101010101;
constexpr std::uint64_t kHighBits = 0x80 * kEachByte;
constexpr std::uint64_t kLowBits = 0x7f * kEachByte;

std::uint64_t byteAt(const char* at, int place) {
    return std::uint64_t{static_cast<unsigned char>(at[place])} << (8 * place);
}

// The eight bytes from at, the first in the lowest bits on any processor;
// optimising compilers make it a single load.
std::uint64_t wordAt(const char* at) {
    return byteAt(at, 0) | byteAt(at, 1) | byteAt(at, 2) | byteAt(at, 3) | byteAt(at, 4) |
           byteAt(at, 5) | byteAt(at, 6) | byteAt(at, 7);
}

// The high bit of each byte of the word that lies from first to last, both
// ASCII, and no other bit. Sums are formed of each byte's low seven bits,
// which carry into no other byte; a byte with its high bit set is no ASCII.
std::uint64_t bytesWithin(std::uint64_t word, unsigned first, unsigned last) {
    const std::uint64_t low = word & kLowBits;
    const std::uint64_t fromFirst = low + (0x80 - first) * kEachByte;
    const std::uint64_t pastLast = low + (0x80 - last - 1) * kEachByte;
    return fromFirst & ~pastLast & ~word & kHighBits;
}

std::uint64_t spaceBytes(std::uint64_t word) {
    return bytesWithin(word, '\t', '\r') | bytesWithin(word, ' ', ' ');
}

std::uint64_t digitBytes(std::uint64_t word) {
    return bytesWithin(word, '0', '9');
}

std::uint64_t zeroBytes(std::uint64_t word) {
    return bytesWithin(word, '0', '0');
}

// The first byte from at on, before end, that is not of the kind, or end.
template <std::uint64_t (*bytesOfTheKind)(std::uint64_t), bool (*isOfTheKind)(int)>
const char* pastAll(const char* at, const char* end) {
    for (; end - at >= static_cast<std::ptrdiff_t>(kWord); at += kWord) {
        if (const std::uint64_t others = ~bytesOfTheKind(wordAt(at)) & kHighBits; others != 0) {
            return at + std::countr_zero(others) / 8;
        }
    }
    while (at != end && isOfTheKind(static_cast<unsigned char>(*at))) {
        ++at;
    }
    return at;
}

bool isZero(int c) {
    return c == '0';
}

} // namespace

Input::Input(Read read, void* source, char* buffer, std::size_t size)
    : read_(read), source_(source), buffer_(buffer), size_(size), next_(buffer), end_(buffer) {}

bool Input::refill() {
    if (ended_ || failed_) {
        return false;
    }
    const long got = read_(source_, buffer_, size_);
    if (got <= 0) {
        (got == 0 ? ended_ : failed_) = true;
        return false;
    }
    next_ = buffer_;
    end_ = buffer_ + got;
    return true;
}

int Input::skipSpace() {
    failed_ = false;
    do {
        next_ = pastAll<spaceBytes, isSpace>(next_, end_);
        if (next_ != end_) {
            return static_cast<unsigned char>(*next_);
        }
    } while (refill());
    return kNone;
}

std::string_view Input::takeDigits() {
    if (next_ == end_ && !refill()) {
        return {};
    }
    const char* const from = next_;
    next_ = pastAll<digitBytes, isDigit>(from, end_);
    return {from, static_cast<std::size_t>(next_ - from)};
}

std::string_view afterLeadingZeros(std::string_view digits) {
    const char* const end = digits.data() + digits.size();
    const char* const first = pastAll<zeroBytes, isZero>(digits.data(), end);
    return {first, static_cast<std::size_t>(end - first)};
}

} // namespace console
