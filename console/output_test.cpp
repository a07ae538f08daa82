// The writer on descriptors that cannot take the bytes yet: a non-blocking
// pipe that is full, whose reader drains it later, must get every byte once
// and in order; a real failure is reported, not waited for.

#include "console/output.hpp"

#include "tests/test_support.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// A pipe whose write end is non-blocking and filled to the brim.
class FullPipe {
public:
    FullPipe() {
        int ends[2];
        if (pipe(ends) != 0) {
            throw std::runtime_error("pipe");
        }
        readEnd_ = ends[0];
        writeEnd_ = ends[1];
        filler_ = testing_support::fillPipe(writeEnd_);
    }
    FullPipe(const FullPipe&) = delete;
    FullPipe& operator=(const FullPipe&) = delete;
    ~FullPipe() {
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

struct WaitCase {
    const char* name;
    std::string bytes;
};

class WriteAllTest : public ::testing::TestWithParam<WaitCase> {};

TEST_P(WriteAllTest, WaitsUntilAFullPipeIsDrained) {
    const std::string& bytes = GetParam().bytes;
    FullPipe pipe;
    std::string received;
    std::thread reader = pipe.drainLater(received);
    const bool written = console::writeAll(pipe.writeEnd(), bytes.data(), bytes.size());
    pipe.closeWriteEnd();
    reader.join();
    EXPECT_TRUE(written);
    EXPECT_EQ(received.size(), bytes.size());
    EXPECT_TRUE(received == bytes) << "the bytes arrived changed or out of order";
}

std::string numbered(std::size_t size) {
    std::string bytes;
    for (std::size_t i = 0; bytes.size() < size; ++i) {
        bytes += std::to_string(i) + ' ';
    }
    return bytes.substr(0, size);
}

// A prompt, and more than a pipe holds, which is written in parts.
INSTANTIATE_TEST_SUITE_P(NonBlockingPipe, WriteAllTest,
                         ::testing::Values(WaitCase{"Prompt", "perimeter: "},
                                           WaitCase{"MoreThanThePipeHolds", numbered(300'000)}),
                         testing_support::RowName());

TEST(WriteAllFailures, AreReportedAtOnce) {
    const auto previous = std::signal(SIGPIPE, SIG_IGN);
    FullPipe pipe;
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
