// The POSIX side's reads. On a non-blocking pipe, as from a terminal or pipe
// that another program left in O_NONBLOCK mode, a read that finds no data
// yet is waited out, however the wait is hindered, and only the writer's
// close is the end of input. Any real failure is the answer at once,
// whatever an earlier call left in errno, and so is a descriptor that
// select(2) cannot watch.

#include "console/input.hpp"
#include "console/platform.hpp"
#include "console/read.hpp"

#include "tests/posix_support.hpp"
#include "tests/test_support.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <fcntl.h>
#include <optional>
#include <stdexcept>
#include <string>
#include <sys/select.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using namespace std::chrono_literals;
using testing_support::verdictWithin;

// The input on the read end of a pipe, non-blocking or blocking, and a
// thread that writes each part after a pause, then closes the write end.
class SlowPipe {
public:
    enum class Mode { nonBlocking, blocking };

    explicit SlowPipe(std::vector<std::string> parts, Mode mode = Mode::nonBlocking) {
        int ends[2];
        if (pipe(ends) != 0) {
            throw std::runtime_error("pipe");
        }
        readEnd_ = ends[0];
        if (mode == Mode::nonBlocking) {
            (void)fcntl(readEnd_, F_SETFL, fcntl(readEnd_, F_GETFL) | O_NONBLOCK);
        }
        input_.emplace(testing_support::readDescriptor, &readEnd_, buffer_.data(), buffer_.size());
        writer_ = std::thread([parts = std::move(parts), fd = ends[1]] {
            for (const std::string& part : parts) {
                std::this_thread::sleep_for(100ms);
                (void)!write(fd, part.data(), part.size());
            }
            close(fd);
        });
    }
    SlowPipe(const SlowPipe&) = delete;
    SlowPipe& operator=(const SlowPipe&) = delete;
    ~SlowPipe() {
        writer_.join();
        close(readEnd_);
    }

    [[nodiscard]] console::Input& input() { return *input_; }

private:
    int readEnd_ = -1;
    std::array<char, 4096> buffer_{};
    std::optional<console::Input> input_;
    std::thread writer_;
};

struct SlowCase {
    const char* name;
    std::vector<std::string> parts;
    bool converted;
    double value;
};

class ReadersOnASlowPipeTest : public ::testing::TestWithParam<SlowCase> {};

TEST_P(ReadersOnASlowPipeTest, WaitForTheRestOfTheNumber) {
    const SlowCase& row = GetParam();
    {
        SlowPipe pipe(row.parts);
        const auto number = console::readDouble(pipe.input());
        ASSERT_EQ(number.converted, row.converted);
        EXPECT_EQ(number.value, row.converted ? row.value : 0.0);
    }
    SlowPipe pipe(row.parts);
    const auto reading = console::readInt(pipe.input());
    EXPECT_EQ(reading.status == console::IntStatus::ok, row.converted);
    EXPECT_EQ(reading.value, row.converted ? static_cast<std::int32_t>(row.value) : 0);
}

INSTANTIATE_TEST_SUITE_P(
    NonBlocking, ReadersOnASlowPipeTest,
    ::testing::Values(SlowCase{"NumberInTwoParts", {"1", "2\n"}, true, 12.0},
                      SlowCase{"NothingAtFirst", {"", "", "12\n"}, true, 12.0},
                      SlowCase{"WhiteSpaceThenNumberLater", {"\n  ", "\n", "7 8"}, true, 7.0},
                      SlowCase{"SignThenDigits", {"-", "3\n"}, true, -3.0},
                      // A real end of input ends the number, or finds none.
                      SlowCase{"EndAfterDigits", {"1", "2"}, true, 12.0},
                      SlowCase{"EndBeforeAnyNumber", {" ", "\n"}, false, 0.0},
                      SlowCase{"LettersLater", {"", "abc\n"}, false, 0.0}),
    testing_support::RowName());

// However the wait is hindered, it goes on: a signal without SA_RESTART
// interrupts it again and again, or no descriptor is left to open.
TEST(ReadersOnASlowPipeHindered, WaitForTheRestOfTheNumber) {
    const std::vector<std::string> parts{"1", "2", "3\n"};
    {
        SlowPipe pipe(parts);
        const testing_support::Interrupter interrupter;
        EXPECT_EQ(console::readInt(pipe.input()).value, 123);
        EXPECT_GT(interrupter.interruptions(), 0);
    }
    SlowPipe pipe(parts);
    const testing_support::OpenFilesLimit none(0);
    EXPECT_EQ(console::readDouble(pipe.input()).value, 123.0);
}

// A blocking read that a signal without SA_RESTART interrupts fails with
// EINTR before any byte comes: it is made again, and the number read whole.
TEST(ReadersOnABlockingPipeInterrupted, ReadAgain) {
    SlowPipe pipe({"1", "2", "3\n"}, SlowPipe::Mode::blocking);
    const testing_support::Interrupter interrupter;
    EXPECT_EQ(console::readInt(pipe.input()).value, 123);
    EXPECT_GT(interrupter.interruptions(), 0);
}

struct AnswerCase {
    const char* name;
    int errnoLeft; // by an earlier call, as a write that had to wait leaves it
};

class ReadAnswerTest : public ::testing::TestWithParam<AnswerCase> {};

// Between two reads the program writes a prompt, which may leave errno at
// EAGAIN or EINTR; the read's own answer is what counts. A directory cannot
// be read (EISDIR), nor a descriptor that is not open (EBADF): neither is
// waited for or tried again. /dev/null is the end of input.
TEST_P(ReadAnswerTest, IsTheReadsOwnAtOnce) {
    const int left = GetParam().errnoLeft;
    const int directory = open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const int empty = open("/dev/null", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(directory, 0);
    ASSERT_GE(empty, 0);
    const auto answers = [left](int descriptor, long answer, int error) {
        return [=] {
            char buffer[16];
            errno = left;
            const long got = console::readSome(descriptor, buffer, sizeof buffer);
            return got == answer && (answer >= 0 || errno == error);
        };
    };
    EXPECT_EQ(verdictWithin(5s, answers(directory, -1, EISDIR)), true) << "a directory";
    EXPECT_EQ(verdictWithin(5s, answers(-1, -1, EBADF)), true) << "no descriptor";
    EXPECT_EQ(verdictWithin(5s, answers(empty, 0, 0)), true) << "/dev/null";
    close(directory);
    close(empty);
}

INSTANTIATE_TEST_SUITE_P(ErrnoLeft, ReadAnswerTest,
                         ::testing::Values(AnswerCase{"Nothing", 0}, AnswerCase{"NotReady", EAGAIN},
                                           AnswerCase{"Interrupted", EINTR}),
                         testing_support::RowName());

// An empty non-blocking pipe on descriptor FD_SETSIZE, the first one
// select(2) cannot watch: the read must fail rather than set a bit past the
// wait's set and wait on it for ever.
TEST(ReadPastTheSet, FailsAtOnce) {
    if (!testing_support::allowDescriptorFdSetSize()) {
        GTEST_SKIP() << "this process may open no descriptor as high as FD_SETSIZE";
    }
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    (void)fcntl(ends[0], F_SETFL, fcntl(ends[0], F_GETFL) | O_NONBLOCK);
    ASSERT_EQ(dup2(ends[0], FD_SETSIZE), FD_SETSIZE);
    EXPECT_EQ(verdictWithin(5s,
                            [] {
                                char buffer[16];
                                return console::readSome(FD_SETSIZE, buffer, sizeof buffer) == -1 &&
                                       errno == EAGAIN;
                            }),
              true);
    close(FD_SETSIZE);
    close(ends[0]);
    close(ends[1]);
}

} // namespace
