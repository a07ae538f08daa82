// The writer on descriptors that cannot take the bytes yet: a non-blocking
// pipe that is full, or that takes only part of the bytes, whose reader
// drains it later, must get every byte once and in order, however often a
// signal interrupts the wait; a real failure is reported, not waited for.

#include "console/output.hpp"

#include "tests/posix_support.hpp"
#include "tests/test_support.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <fcntl.h>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// A pipe whose write end is non-blocking: filled to the brim, or of one page
// and empty.
class DrainedPipe {
public:
    enum class Start { full, onePageEmpty };

    explicit DrainedPipe(Start start) {
        int ends[2];
        if (pipe(ends) != 0) {
            throw std::runtime_error("pipe");
        }
        readEnd_ = ends[0];
        writeEnd_ = ends[1];
        if (start == Start::full) {
            filler_ = testing_support::fillPipe(writeEnd_);
        } else if (fcntl(writeEnd_, F_SETPIPE_SZ, 4096) != 4096 ||
                   fcntl(writeEnd_, F_SETFL, fcntl(writeEnd_, F_GETFL) | O_NONBLOCK) != 0) {
            throw std::runtime_error("a pipe of one page");
        }
    }
    DrainedPipe(const DrainedPipe&) = delete;
    DrainedPipe& operator=(const DrainedPipe&) = delete;
    ~DrainedPipe() {
        closeReadEnd();
        close(writeEnd_);
    }

    [[nodiscard]] int writeEnd() const { return writeEnd_; }

    // Everything after the filler, read after a pause until the write end is
    // closed, as a slow reader would.
    [[nodiscard]] std::thread drainLater(std::string& received) const {
        return std::thread([this, &received] {
            std::this_thread::sleep_for(200ms);
            std::string all;
            char buffer[4096];
            for (ssize_t got = 0; (got = read(readEnd_, buffer, sizeof buffer)) != 0;) {
                if (got > 0) {
                    all.append(buffer, static_cast<std::size_t>(got));
                }
            }
            received = all.substr(filler_);
        });
    }

    void closeWriteEnd() {
        close(writeEnd_);
        writeEnd_ = -1;
    }
    void closeReadEnd() {
        if (readEnd_ >= 0) {
            close(readEnd_);
            readEnd_ = -1;
        }
    }

private:
    int readEnd_ = -1;
    int writeEnd_ = -1;
    std::size_t filler_ = 0;
};

// Writes the bytes to the pipe while a slow reader drains it, with at most
// the given descriptors left to open (as ulimit -n sets it) for the write;
// returns what the reader got, or "(not written)".
std::string writtenThrough(DrainedPipe& pipe, const std::string& bytes,
                           std::optional<rlim_t> openFiles = std::nullopt) {
    std::string received;
    std::thread reader = pipe.drainLater(received);
    bool written = false;
    {
        std::optional<testing_support::OpenFilesLimit> limit;
        if (openFiles) {
            limit.emplace(*openFiles);
        }
        written = console::writeAll(pipe.writeEnd(), bytes.data(), bytes.size());
    }
    pipe.closeWriteEnd();
    reader.join();
    return written ? received : "(not written)";
}

struct WaitCase {
    const char* name;
    DrainedPipe::Start start;
    std::string bytes;
};

class WriteAllTest : public ::testing::TestWithParam<WaitCase> {};

TEST_P(WriteAllTest, WaitsUntilThePipeIsDrained) {
    const WaitCase& row = GetParam();
    DrainedPipe pipe(row.start);
    const std::string received = writtenThrough(pipe, row.bytes);
    EXPECT_EQ(received.size(), row.bytes.size());
    EXPECT_TRUE(received == row.bytes) << "the bytes arrived changed or out of order";
}

std::string numbered(std::size_t size) {
    std::string bytes;
    for (std::size_t i = 0; bytes.size() < size; ++i) {
        bytes += std::to_string(i) + ' ';
    }
    return bytes.substr(0, size);
}

// A prompt, more than a pipe holds, which is written in parts, and a page
// and a byte, of which a pipe of one page takes all but the last byte.
INSTANTIATE_TEST_SUITE_P(
    NonBlockingPipe, WriteAllTest,
    ::testing::Values(WaitCase{"Prompt", DrainedPipe::Start::full, "perimeter: "},
                      WaitCase{"MoreThanThePipeHolds", DrainedPipe::Start::full, numbered(300'000)},
                      WaitCase{"OneByteLeftOver", DrainedPipe::Start::onePageEmpty,
                               numbered(4097)}),
    testing_support::RowName());

// Without SA_RESTART, a signal ends a wait with EINTR; the write goes on.
TEST(WriteAllInterrupted, GoesOnWaiting) {
    const std::string bytes = numbered(300'000);
    DrainedPipe pipe(DrainedPipe::Start::full);
    const testing_support::Interrupter interrupter;
    EXPECT_TRUE(writtenThrough(pipe, bytes) == bytes);
    EXPECT_GT(interrupter.interruptions(), 0);
}

// With no descriptor left to open (ulimit -n 0), the wait works all the same.
TEST(WriteAllWithoutDescriptorsLeft, GoesOnWaiting) {
    const std::string bytes = numbered(300'000);
    DrainedPipe pipe(DrainedPipe::Start::full);
    EXPECT_TRUE(writtenThrough(pipe, bytes, 0) == bytes);
}

TEST(WriteAllFailures, AreReportedAtOnce) {
    const auto previous = std::signal(SIGPIPE, SIG_IGN);
    DrainedPipe pipe(DrainedPipe::Start::full);
    pipe.closeReadEnd();
    errno = 0;
    EXPECT_FALSE(console::writeAll(pipe.writeEnd(), "12", 2));
    EXPECT_EQ(errno, EPIPE);
    (void)std::signal(SIGPIPE, previous);
    EXPECT_FALSE(console::writeAll(-1, "12", 2));
    EXPECT_EQ(errno, EBADF);
}

// Once a text is lost, none after it is sent, so what arrives stays the
// beginning of the dialogue.
TEST(OutputAfterALoss, SendsNothingMore) {
    std::string taken;
    bool accept = true;
    struct Sink {
        std::string* taken;
        bool* accept;
    } sink{&taken, &accept};
    console::Output out(
        [](void* to, const char* bytes, std::size_t size) {
            auto& into = *static_cast<Sink*>(to);
            if (*into.accept) {
                into.taken->append(bytes, size);
            }
            return *into.accept;
        },
        &sink);
    out.write("radius: ", 8);
    EXPECT_FALSE(out.lost());
    accept = false;
    out.write("volume is 4.188790", 18);
    accept = true;
    out.write("more", 4);
    EXPECT_TRUE(out.lost());
    EXPECT_EQ(taken, "radius: ");
}

} // namespace
