// The POSIX side's writes, through writeAll, on descriptors that cannot take
// the bytes yet: a non-blocking pipe that is full, or that takes only part
// of the bytes, whose reader drains it later, must get every byte once and
// in order, however often a signal interrupts the wait. A real failure is
// the answer at once, and so is a descriptor that select(2) cannot watch.

#include "console/output.hpp"
#include "console/platform.hpp"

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
#include <sys/select.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// A pipe whose write end is non-blocking: filled to the brim, or of one page
// and empty; or a full one whose write end blocks.
class DrainedPipe {
public:
    enum class Start { full, onePageEmpty, fullAndBlocking };

    explicit DrainedPipe(Start start) {
        int ends[2];
        if (pipe(ends) != 0) {
            throw std::runtime_error("pipe");
        }
        readEnd_ = ends[0];
        writeEnd_ = ends[1];
        if (start == Start::full || start == Start::fullAndBlocking) {
            filler_ = testing_support::fillPipe(writeEnd_);
        }
        if (start == Start::fullAndBlocking) {
            (void)fcntl(writeEnd_, F_SETFL, fcntl(writeEnd_, F_GETFL) & ~O_NONBLOCK);
        } else if (start == Start::onePageEmpty &&
                   (fcntl(writeEnd_, F_SETPIPE_SZ, 4096) != 4096 ||
                    fcntl(writeEnd_, F_SETFL, fcntl(writeEnd_, F_GETFL) | O_NONBLOCK) != 0)) {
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

// Without SA_RESTART, a signal ends a wait with EINTR, and a blocking write
// to a full pipe before any byte goes: either way the write goes on.
class WriteAllInterruptedTest : public ::testing::TestWithParam<DrainedPipe::Start> {};

TEST_P(WriteAllInterruptedTest, GoesOn) {
    const std::string bytes = numbered(300'000);
    DrainedPipe pipe(GetParam());
    const testing_support::Interrupter interrupter;
    EXPECT_TRUE(writtenThrough(pipe, bytes) == bytes);
    EXPECT_GT(interrupter.interruptions(), 0);
}

INSTANTIATE_TEST_SUITE_P(FullPipe, WriteAllInterruptedTest,
                         ::testing::Values(DrainedPipe::Start::full,
                                           DrainedPipe::Start::fullAndBlocking),
                         [](const auto& row) {
                             return row.param == DrainedPipe::Start::full ? "NonBlocking"
                                                                          : "Blocking";
                         });

// With no descriptor left to open (ulimit -n 0), the wait works all the same.
TEST(WriteAllWithoutDescriptorsLeft, GoesOnWaiting) {
    const std::string bytes = numbered(300'000);
    DrainedPipe pipe(DrainedPipe::Start::full);
    EXPECT_TRUE(writtenThrough(pipe, bytes, 0) == bytes);
}

// A pipe whose reader is gone, where SIGPIPE is ignored, and a descriptor
// that is not open: neither is waited for or tried again.
TEST(WriteAllFailures, AreReportedAtOnce) {
    const auto previous = std::signal(SIGPIPE, SIG_IGN);
    DrainedPipe pipe(DrainedPipe::Start::full);
    pipe.closeReadEnd();
    const auto failsWith = [](int descriptor, int error) {
        return [=] { return !console::writeAll(descriptor, "12", 2) && errno == error; };
    };
    EXPECT_EQ(testing_support::verdictWithin(5s, failsWith(pipe.writeEnd(), EPIPE)), true)
        << "a pipe whose reader is gone";
    (void)std::signal(SIGPIPE, previous);
    EXPECT_EQ(testing_support::verdictWithin(5s, failsWith(-1, EBADF)), true) << "no descriptor";
}

// A full non-blocking pipe on descriptor FD_SETSIZE, the first one select(2)
// cannot watch: the write must fail rather than set a bit past the wait's
// set and wait on it for ever.
TEST(WriteAllPastTheSet, FailsAtOnce) {
    if (!testing_support::allowDescriptorFdSetSize()) {
        GTEST_SKIP() << "this process may open no descriptor as high as FD_SETSIZE";
    }
    DrainedPipe pipe(DrainedPipe::Start::full);
    ASSERT_EQ(dup2(pipe.writeEnd(), FD_SETSIZE), FD_SETSIZE);
    EXPECT_EQ(testing_support::verdictWithin(
                  5s, [] { return !console::writeAll(FD_SETSIZE, "x", 1) && errno == EAGAIN; }),
              true);
    close(FD_SETSIZE);
}

} // namespace
