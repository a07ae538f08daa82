// The readers on a non-blocking pipe, as from a terminal or pipe that another
// program left in O_NONBLOCK mode: a read that finds no data yet is not the
// end of the number, however the wait is hindered, and only the writer's
// close is the end of input. And on a stream whose reads fail as scripted:
// only a read that found no data yet is waited for, whatever an earlier read
// left, and a read error ends a two-number read.

#include "console/input.hpp"
#include "console/read.hpp"

#include "tests/posix_support.hpp"
#include "tests/test_support.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <stdexcept>
#include <string>
#include <sys/types.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using namespace std::chrono_literals;

// A stream on the read end of a non-blocking pipe, and a thread that writes
// each part after a pause, then closes the write end.
class SlowPipe {
public:
    explicit SlowPipe(std::vector<std::string> parts) {
        int ends[2];
        if (pipe(ends) != 0) {
            throw std::runtime_error("pipe");
        }
        (void)fcntl(ends[0], F_SETFL, fcntl(ends[0], F_GETFL) | O_NONBLOCK);
        in_ = fdopen(ends[0], "r");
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
        (void)std::fclose(in_);
    }

    [[nodiscard]] std::FILE* get() const { return in_; }

private:
    std::FILE* in_ = nullptr;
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
        const SlowPipe pipe(row.parts);
        const auto number = console::readDouble(pipe.get());
        ASSERT_EQ(number.converted, row.converted);
        EXPECT_EQ(number.value, row.converted ? row.value : 0.0);
    }
    const SlowPipe pipe(row.parts);
    const auto reading = console::readInt(pipe.get());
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
        const SlowPipe pipe(parts);
        const testing_support::Interrupter interrupter;
        EXPECT_EQ(console::readInt(pipe.get()).value, 123);
        EXPECT_GT(interrupter.interruptions(), 0);
    }
    const SlowPipe pipe(parts);
    const testing_support::OpenFilesLimit none(0);
    EXPECT_EQ(console::readDouble(pipe.get()).value, 123.0);
}

} // namespace

namespace {

// One read of a scripted stream: bytes, or the end (no bytes, no error), or a
// failure with that errno.
struct Read {
    std::string bytes;
    int error = 0;
};

const Read kEnd{};
Read failing(int error) {
    return {"", error};
}

// A stream whose reads give, one each, what the script says; past its end,
// the end of input.
class ScriptedStream {
public:
    explicit ScriptedStream(std::vector<Read> script)
        : script_(std::move(script)),
          file_(fopencookie(this, "r", {readNext, nullptr, nullptr, nullptr})) {
        if (file_ == nullptr) {
            throw std::runtime_error("fopencookie");
        }
    }
    ScriptedStream(const ScriptedStream&) = delete;
    ScriptedStream& operator=(const ScriptedStream&) = delete;
    ~ScriptedStream() { (void)std::fclose(file_); }

    [[nodiscard]] std::FILE* get() const { return file_; }
    [[nodiscard]] std::size_t readsMade() const { return next_; }

private:
    static ssize_t readNext(void* cookie, char* buffer, std::size_t size) {
        auto& self = *static_cast<ScriptedStream*>(cookie);
        if (self.next_ == self.script_.size()) {
            return 0;
        }
        const Read& read = self.script_[self.next_++];
        if (read.error != 0) {
            errno = read.error;
            return -1;
        }
        const std::size_t taken = std::min(size, read.bytes.size());
        read.bytes.copy(buffer, taken);
        return static_cast<ssize_t>(taken);
    }

    std::vector<Read> script_;
    std::size_t next_ = 0;
    std::FILE* file_;
};

struct DecisionCase {
    const char* name;
    std::vector<Read> script; // each read is met by one getc that gives EOF
    bool wouldHaveBlocked;    // after the last
};

class ReadWouldHaveBlockedTest : public ::testing::TestWithParam<DecisionCase> {};

// Between two reads the program writes a prompt, which may leave errno at
// EAGAIN after a write that had to wait.
TEST_P(ReadWouldHaveBlockedTest, IsDecidedByTheLastReadAlone) {
    const DecisionCase& row = GetParam();
    const ScriptedStream in(row.script);
    for (std::size_t i = 0; i < row.script.size(); ++i) {
        errno = EAGAIN;
        ASSERT_EQ(getc_unlocked(in.get()), EOF);
    }
    EXPECT_EQ(console::readWouldHaveBlocked(in.get()), row.wouldHaveBlocked);
}

INSTANTIATE_TEST_SUITE_P(
    ScriptedReads, ReadWouldHaveBlockedTest,
    ::testing::Values(DecisionCase{"NoDataYet", {failing(EAGAIN)}, true},
                      DecisionCase{"Interrupted", {failing(EINTR)}, true},
                      DecisionCase{"RealError", {failing(EIO)}, false},
                      DecisionCase{"End", {kEnd}, false},
                      DecisionCase{"EndAfterAnError", {failing(EIO), kEnd}, false},
                      DecisionCase{"NoDataYetAfterAnError", {failing(EIO), failing(EAGAIN)}, true},
                      DecisionCase{"ErrorAfterNoDataYet", {failing(EAGAIN), failing(EIO)}, false}),
    testing_support::RowName());

// A real read error ends the number at once, and so does a real end of input
// after it, without another read.
TEST(ScriptedReadErrors, EndTheNumberAndTheNextRead) {
    const ScriptedStream in({Read{"10"}, failing(EIO), kEnd, Read{"7\n"}});
    const auto first = console::readInt(in.get());
    EXPECT_EQ(first.status, console::IntStatus::ok);
    EXPECT_EQ(first.value, 10);
    errno = EAGAIN;
    EXPECT_EQ(console::readInt(in.get()).status, console::IntStatus::noNumber);
    EXPECT_EQ(in.readsMade(), 3U);
}

TEST(ScriptedReadErrors, EndADecimalNumber) {
    const ScriptedStream in({Read{"2.5"}, failing(EIO)});
    const auto number = console::readDouble(in.get());
    EXPECT_TRUE(number.converted);
    EXPECT_EQ(number.value, 2.5);
}

struct PairCase {
    const char* name;
    std::vector<Read> script;
    bool secondRead; // whether the second number is read: 30, or 4.5
};

class TwoNumbersInOneReadTest : public ::testing::TestWithParam<PairCase> {};

// As "%d %d" and "%lf %lf" do, a read error or the end of input that ended
// the first number ends the whole read, even where more input follows it.
TEST_P(TwoNumbersInOneReadTest, StopAtAReadErrorAfterTheFirst) {
    const PairCase& row = GetParam();
    std::vector<Read> decimals = row.script;
    decimals.front().bytes = "2.5";
    decimals.back().bytes = " 4.5";
    {
        const ScriptedStream in(row.script);
        const auto [first, second] = console::readTwoInts(in.get());
        EXPECT_EQ(first.status, console::IntStatus::ok);
        EXPECT_EQ(first.value, 10);
        EXPECT_EQ(second.status,
                  row.secondRead ? console::IntStatus::ok : console::IntStatus::noNumber);
        EXPECT_EQ(second.value, row.secondRead ? 30 : 0);
    }
    const ScriptedStream in(decimals);
    const auto [first, second] = console::readTwoDoubles(in.get());
    EXPECT_TRUE(first.converted);
    EXPECT_EQ(first.value, 2.5);
    EXPECT_EQ(second.converted, row.secondRead);
    EXPECT_EQ(second.value, row.secondRead ? 4.5 : 0.0);
}

// The first read of each script gives the first number, the last one the
// second.
INSTANTIATE_TEST_SUITE_P(
    ScriptedReads, TwoNumbersInOneReadTest,
    ::testing::Values(PairCase{"NothingBetween", {Read{"10"}, Read{" 30"}}, true},
                      PairCase{"ReadErrorBetween", {Read{"10"}, failing(EIO), Read{" 30"}}, false},
                      PairCase{"EndBetween", {Read{"10"}, kEnd, Read{" 30"}}, false}),
    testing_support::RowName());

} // namespace
