// The readers on a non-blocking pipe, as from a terminal or pipe that another
// program left in O_NONBLOCK mode: a read that finds no data yet is not the
// end of the number, and only the writer's close is the end of input.

#include "console/read.hpp"

#include "tests/test_support.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <stdexcept>
#include <string>
#include <thread>
#include <unistd.h>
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
        ASSERT_EQ(number.has_value(), row.converted);
        if (row.converted) {
            EXPECT_EQ(*number, row.value);
        }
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

} // namespace
