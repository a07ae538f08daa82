#pragma once

// The fuzzer's bytes as a stream for the code under test and as a C string
// for the C library's own sscanf, which stops at the first NUL byte just as
// the readers do (a NUL is neither white space nor part of a number).

#include "tests/test_support.hpp"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace fuzz {

class Input {
public:
    Input(const std::uint8_t* data, std::size_t size)
        : bytes_(reinterpret_cast<const char*>(data), size),
          text_(bytes_.substr(0, bytes_.find('\0'))),
          stream_(fmemopen(bytes_.data(), bytes_.size(), "r")) {
        if (stream_ == nullptr) {
            std::abort();
        }
    }
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;
    ~Input() { (void)std::fclose(stream_); }

    [[nodiscard]] std::FILE* stream() const { return stream_; }
    [[nodiscard]] const std::string& bytes() const { return bytes_; }
    [[nodiscard]] const char* text() const { return text_.c_str(); }

    // Forms that "%lf" reads and the double reader deliberately does not.
    [[nodiscard]] bool hasHexadecimalPrefix() const {
        const std::string lower = lowered();
        return lower.find("0x") != std::string::npos;
    }
    [[nodiscard]] bool hasInfinityOrNanWord() const {
        const std::string lower = lowered();
        return lower.find("inf") != std::string::npos || lower.find("nan") != std::string::npos;
    }

private:
    [[nodiscard]] std::string lowered() const {
        std::string lower = text_;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return lower;
    }

    std::string bytes_;
    std::string text_; // up to the first NUL
    std::FILE* stream_;
};

// Reports a finding with the input that gave it, what was expected of it and
// what came instead, then aborts, so that libFuzzer keeps the input.
[[noreturn]] inline void fail(const Input& input, const char* what, const std::string& expected,
                              const std::string& got) {
    (void)std::fprintf(stderr, "finding: %s\n  input:    %s\n  expected: %s\n  got:      %s\n",
                       what, testing_support::escaped(input.bytes()).c_str(), expected.c_str(),
                       got.c_str());
    std::abort();
}

} // namespace fuzz
