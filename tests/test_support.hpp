#pragma once

// Helpers that the tests share, on any platform; those that need POSIX are
// in tests/posix_support.hpp.

#include "console/output.hpp"

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#ifdef _WIN32
#include <io.h>
#include <process.h>

#include <vector>
#endif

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

// Whether the C library's pow forms a whole power by repeated multiplication,
// as MinGW-w64's does: then the last digits of some large results are those
// of x * x, not of the correctly rounded power.
#ifdef _WIN32
inline constexpr bool kPowMultiplies = true;
#else
inline constexpr bool kPowMultiplies = false;
#endif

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

// A read-only stream over a copy of the given bytes, for testing the readers:
// in memory where the C library can open one there (POSIX's fmemopen), else
// a file of this process's own in the temporary folder, which the C runtime
// deletes as it is closed ("D"): tmpfile's names are the same in every
// process, and clash where tests run at once. A stream's file is kept for the
// next, as making one takes half a millisecond under Wine, and the random
// tables make 20,000.
class InputStream {
public:
    explicit InputStream(std::string_view bytes) : bytes_(bytes), file_(open(bytes_)) {}
    InputStream(const InputStream&) = delete;
    InputStream& operator=(const InputStream&) = delete;
    ~InputStream() {
        if (file_ != nullptr) {
#ifdef _WIN32
            spareFiles().push_back(file_);
#else
            (void)std::fclose(file_);
#endif
        }
    }

    [[nodiscard]] std::FILE* get() const {
        return file_;
    }

    // What the readers left unread.
    [[nodiscard]] std::string rest() const {
        std::string unread;
        for (int c = std::getc(file_); c != EOF; c = std::getc(file_)) {
            unread.push_back(static_cast<char>(c));
        }
        return unread;
    }

private:
#ifdef _WIN32
    static std::vector<std::FILE*>& spareFiles() {
        static std::vector<std::FILE*> files;
        return files;
    }

    static std::FILE* newFile() {
        static int opened = 0;
        const char* folder = std::getenv("TEMP");
        const std::string name = std::string(folder != nullptr ? folder : ".") + "\\input-" +
                                 std::to_string(_getpid()) + "-" + std::to_string(++opened);
        return std::fopen(name.c_str(), "w+bTD");
    }

    // The file holds the bytes and no more, read from the start, with its
    // indicators clear (rewind clears them).
    static std::FILE* open(const std::string& bytes) {
        std::FILE* file = nullptr;
        if (spareFiles().empty()) {
            file = newFile();
        } else {
            file = spareFiles().back();
            spareFiles().pop_back();
        }
        if (file != nullptr) {
            std::rewind(file);
            (void)std::fwrite(bytes.data(), 1, bytes.size(), file);
            (void)std::fflush(file);
            (void)_chsize_s(_fileno(file), static_cast<long long>(bytes.size()));
            std::rewind(file);
        }
        return file;
    }
#else
    static std::FILE* open(std::string& bytes) {
        return fmemopen(bytes.data(), bytes.size(), "r");
    }
#endif

    std::string bytes_;
    std::FILE* file_;
};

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
