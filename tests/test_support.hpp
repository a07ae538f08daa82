#pragma once

// Helpers that the tests share, on any platform; those that need POSIX are
// in tests/posix_support.hpp.

#include "console/input.hpp"
#include "console/output.hpp"
#include "console/platform.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// The bytes as a C string literal: every byte that is not printable ASCII
// as an escape, so that a finding can be read, and typed again as a test.
inline std::string escaped(std::string_view bytes) {
    std::string text = "\"";
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            text += '\\';
            text += c;
        } else if (c == '\n') {
            text += "\\n";
        } else if (byte >= 0x20 && byte < 0x7f) {
            text += c;
        } else {
            char hex[8];
            (void)std::snprintf(hex, sizeof hex, "\\x%02x", byte);
            text += hex;
            // A hexadecimal escape takes every hex digit after it.
            text += "\"\"";
        }
    }
    return text + "\"";
}

// The powers whose last digits some rows rely on, and how the C library's
// pow rounds each: as the correctly rounded power, as glibc's and musl's do
// on 64-bit processors, or as repeated multiplication rounds it, as
// MinGW-w64's pow does both and 32-bit x86 glibc's the square. Asked of the
// pow the tests run with, on an operand where the two differ: the square
// 129148727^2 (a perimeter of 774892362, over six) lies halfway between two
// doubles, which x * x rounds to even and a correctly rounded pow the other
// way, and 1000.01^3 rounds twice as (r * r) * r. The operands and results
// are volatile doubles, so that the compiler forms neither side itself and
// each is rounded to a double as it is stored.
enum class Power { square, cube };

inline bool powRoundsAsProducts(Power power) {
    volatile double base = power == Power::square ? 129148727.0 : 1000.01;
    volatile double exponent = power == Power::square ? 2.0 : 3.0;
    volatile double byPow = std::pow(base, exponent);
    volatile double product = base * base;
    if (power == Power::cube) {
        product = product * base;
    }
    return byPow == product;
}

// Names each row of a parameterised table after its name field.
struct RowName {
    template <class Info> std::string operator()(const Info& row) const { return row.param.name; }
};

// A double as the calculators' "%lf" prints it.
inline std::string printed(double value) {
    char text[400];
    (void)std::snprintf(text, sizeof text, "%lf", value);
    return text;
}

// A row of a computation of one number, checked as "%lf" prints its result:
// printed, or, where the row gives it, whereThePowMultiplies when the pow
// that the tests run with rounds the row's power as products do.
struct PrintedRow {
    const char* name;
    double operand;
    const char* printed;
    const char* whereThePowMultiplies = nullptr;

    [[nodiscard]] const char* expected(Power power) const {
        return whereThePowMultiplies != nullptr && powRoundsAsProducts(power)
                   ? whereThePowMultiplies
                   : printed;
    }
};

// Bytes in memory as a dialogue's input, for testing the readers: all of them
// in one block, or as many to each read as perRead says, as a pipe that a
// person types into hands them over, so that numbers come in parts.
class InputBytes {
public:
    static constexpr std::size_t kWhole = 0;

    explicit InputBytes(std::string_view bytes, std::size_t perRead = kWhole)
        : bytes_(bytes),
          buffer_(perRead == kWhole ? std::max<std::size_t>(bytes.size(), 1) : perRead),
          input_(handOver, this, buffer_.data(), buffer_.size()) {}
    InputBytes(const InputBytes&) = delete;
    InputBytes& operator=(const InputBytes&) = delete;
    ~InputBytes() = default;

    [[nodiscard]] console::Input& get() { return input_; }

    // What the readers left unread.
    [[nodiscard]] std::string rest() {
        std::string unread;
        for (int c = input_.peek(); c != console::Input::kNone; c = input_.peek()) {
            unread.push_back(static_cast<char>(c));
            input_.take();
        }
        return unread;
    }

private:
    static long handOver(void* source, char* buffer, std::size_t size) {
        auto& self = *static_cast<InputBytes*>(source);
        const std::size_t part = std::min(size, self.bytes_.size() - self.handedOver_);
        self.bytes_.copy(buffer, part, self.handedOver_);
        self.handedOver_ += part;
        return static_cast<long>(part);
    }

    std::string bytes_;
    std::size_t handedOver_ = 0;
    std::vector<char> buffer_;
    console::Input input_;
};

// Reads the descriptor that source points to through the seam, as a program
// reads its standard input.
inline long readDescriptor(void* source, char* buffer, std::size_t size) {
    return console::readSome(*static_cast<const int*>(source), buffer, size);
}

// Each way a source hands the bytes over that the readers' tests and the
// fuzz targets read them in: in one block, as from a file, and a byte to each
// read, as typed, so that every number comes in parts.
inline constexpr std::array<std::size_t, 2> kWaysOfReading{InputBytes::kWhole, 1};

// An output that keeps what a dialogue writes, for running it in-process.
class OutputText {
public:
    OutputText() = default;
    OutputText(const OutputText&) = delete;
    OutputText& operator=(const OutputText&) = delete;
    ~OutputText() = default;

    [[nodiscard]] console::Output& output() { return output_; }
    [[nodiscard]] const std::string& text() const { return text_; }

private:
    static bool append(void* sink, const char* bytes, std::size_t size) {
        static_cast<OutputText*>(sink)->text_.append(bytes, size);
        return true;
    }

    std::string text_;
    console::Output output_{append, this};
};

} // namespace testing_support
