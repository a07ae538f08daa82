#pragma once

// Helpers that the tests share.

#include "console/output.hpp"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <fcntl.h>
#include <pthread.h>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

namespace testing_support {

// Makes the pipe's write end non-blocking and fills the pipe until it takes
// no more, not even a byte; returns how much it took.
inline std::size_t fillPipe(int writeEnd) {
    (void)fcntl(writeEnd, F_SETFL, fcntl(writeEnd, F_GETFL) | O_NONBLOCK);
    const std::string block(4096, '#');
    std::size_t filled = 0;
    for (std::size_t size = block.size(); size > 0; size /= 2) {
        for (ssize_t written = 0; (written = write(writeEnd, block.data(), size)) > 0;) {
            filled += static_cast<std::size_t>(written);
        }
    }
    return filled;
}

// While it lives, a signal interrupts the thread that made it every
// millisecond, with a handler installed without SA_RESTART: each of that
// thread's waits fails with EINTR.
class Interrupter {
public:
    Interrupter() : target_(pthread_self()) {
        // Delivered here even where this process inherited it blocked.
        sigset_t interrupting;
        sigemptyset(&interrupting);
        sigaddset(&interrupting, SIGUSR1);
        (void)pthread_sigmask(SIG_UNBLOCK, &interrupting, &previousMask_);
        struct sigaction action {};
        action.sa_handler = [](int) { count().fetch_add(1); };
        sigemptyset(&action.sa_mask);
        if (sigaction(SIGUSR1, &action, &previous_) != 0) {
            throw std::runtime_error("sigaction");
        }
        count() = 0;
        thread_ = std::thread([this] {
            while (!stop_) {
                (void)pthread_kill(target_, SIGUSR1);
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
    }
    Interrupter(const Interrupter&) = delete;
    Interrupter& operator=(const Interrupter&) = delete;
    ~Interrupter() {
        stop_ = true;
        thread_.join();
        (void)sigaction(SIGUSR1, &previous_, nullptr);
        (void)pthread_sigmask(SIG_SETMASK, &previousMask_, nullptr);
    }

    [[nodiscard]] int interruptions() const { return count().load(); }

private:
    static std::atomic<int>& count() {
        static std::atomic<int> signals{0};
        return signals;
    }

    pthread_t target_;
    struct sigaction previous_ {};
    sigset_t previousMask_{};
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// While it lives, this process may open no more than the given number of
// descriptors (RLIMIT_NOFILE, as ulimit -n sets it).
class OpenFilesLimit {
public:
    explicit OpenFilesLimit(rlim_t most) {
        if (getrlimit(RLIMIT_NOFILE, &previous_) != 0) {
            throw std::runtime_error("getrlimit");
        }
        const rlimit lowered{most, previous_.rlim_max};
        if (setrlimit(RLIMIT_NOFILE, &lowered) != 0) {
            throw std::runtime_error("setrlimit");
        }
    }
    OpenFilesLimit(const OpenFilesLimit&) = delete;
    OpenFilesLimit& operator=(const OpenFilesLimit&) = delete;
    ~OpenFilesLimit() { (void)setrlimit(RLIMIT_NOFILE, &previous_); }

private:
    rlimit previous_{};
};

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

// A read-only stream over a copy of the given bytes, for testing the readers.
class InputStream {
public:
    explicit InputStream(std::string_view bytes)
        : bytes_(bytes), file_(fmemopen(bytes_.data(), bytes_.size(), "r")) {}
    InputStream(const InputStream&) = delete;
    InputStream& operator=(const InputStream&) = delete;
    ~InputStream() {
        if (file_ != nullptr) {
            (void)std::fclose(file_);
        }
    }

    [[nodiscard]] std::FILE* get() const { return file_; }

    // What the readers left unread.
    [[nodiscard]] std::string rest() const {
        std::string unread;
        for (int c = std::getc(file_); c != EOF; c = std::getc(file_)) {
            unread.push_back(static_cast<char>(c));
        }
        return unread;
    }

private:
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
