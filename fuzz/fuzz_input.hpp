#pragma once

// The fuzzer's bytes as input for the code under test, in one block or a byte
// to each read, and as a C string for the C library's own sscanf, which
// stops at the first NUL byte just as the readers do (a NUL is neither white
// space nor part of a number).

#include "tests/test_support.hpp"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace fuzz {

class FuzzBytes {
public:
    FuzzBytes(const std::uint8_t* data, std::size_t size)
        : bytes_(reinterpret_cast<const char*>(data), size),
          text_(bytes_.substr(0, bytes_.find('\0'))) {}
    FuzzBytes(const FuzzBytes&) = delete;
    FuzzBytes& operator=(const FuzzBytes&) = delete;
    ~FuzzBytes() = default;

    // The bytes, as many to each read as perRead says.
    [[nodiscard]] testing_support::InputBytes source(std::size_t perRead) const {
        return testing_support::InputBytes(bytes_, perRead);
    }

    [[nodiscard]] const std::string& bytes() const { return bytes_; }
    [[nodiscard]] const char* text() const { return text_.c_str(); }

    // Whether the number at the read position (past white space and a sign)
    // has a form that "%lf" reads and the double reader deliberately does
    // not: a hexadecimal number, an infinity or a not-a-number word. The same
    // letters later in the input are compared as any other.
    [[nodiscard]] bool startsWithAFormOnlyTheCLibraryReads() const {
        std::size_t at = 0;
        while (at < text_.size() && std::isspace(static_cast<unsigned char>(text_[at])) != 0) {
            ++at;
        }
        if (at < text_.size() && (text_[at] == '+' || text_[at] == '-')) {
            ++at;
        }
        std::string start = text_.substr(at, 3);
        std::transform(start.begin(), start.end(), start.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return start.starts_with("0x") || start == "inf" || start == "nan";
    }

private:
    std::string bytes_;
    std::string text_; // up to the first NUL
};

// Reports a finding with the input that gave it, what was expected of it and
// what came instead, then aborts, so that libFuzzer keeps the input.
[[noreturn]] inline void fail(const FuzzBytes& input, const char* what, const std::string& expected,
                              const std::string& got) {
    (void)std::fprintf(stderr, "finding: %s\n  input:    %s\n  expected: %s\n  got:      %s\n",
                       what, testing_support::escaped(input.bytes()).c_str(), expected.c_str(),
                       got.c_str());
    std::abort();
}

} // namespace fuzz
