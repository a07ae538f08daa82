// The wait refuses a descriptor that select(2) cannot watch, and the writer
// gives up where the wait refuses: each at once, never past the set that
// FD_SET writes into, and never spinning on a descriptor it cannot wait on.

#include "console/output.hpp"
#include "console/wait.hpp"

#include "tests/posix_support.hpp"
#include "tests/test_support.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <optional>
#include <sys/resource.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using console::Wait;
using namespace std::chrono_literals;

// Runs the check in a child of this process and gives its verdict, or none
// where it had not ended within the time; a child still running then is
// killed, once waitpid has shown it to be this process's own.
template <class Check>
std::optional<bool> verdictWithin(std::chrono::milliseconds time, Check check) {
    const pid_t child = fork();
    if (child == 0) {
        _exit(check() ? 0 : 1);
    }
    if (child < 0) {
        return std::nullopt;
    }
    const auto deadline = std::chrono::steady_clock::now() + time;
    int status = 0;
    pid_t ended = 0;
    while ((ended = waitpid(child, &status, WNOHANG)) == 0 &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(1ms);
    }
    if (ended == 0) {
        (void)kill(child, SIGKILL);
        (void)waitpid(child, &status, 0);
        return std::nullopt;
    }
    return ended == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

struct RefusedCase {
    const char* name;
    int descriptor;
    Wait wait;
};

class RefusedDescriptorTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedDescriptorTest, IsNotWaitedOn) {
    const RefusedCase& row = GetParam();
    EXPECT_EQ(verdictWithin(5s, [&] { return !console::waitUntilReady(row.descriptor, row.wait); }),
              true);
}

INSTANTIATE_TEST_SUITE_P(Negative, RefusedDescriptorTest,
                         ::testing::Values(RefusedCase{"NoneToRead", -1, Wait::toRead},
                                           RefusedCase{"NoneToWrite", -1, Wait::toWrite},
                                           RefusedCase{"FarBelow", -1000, Wait::toWrite}),
                         testing_support::RowName());

// A full non-blocking pipe on descriptor FD_SETSIZE, the first one select(2)
// cannot watch: the wait must refuse it rather than set a bit past its set
// and wait on it for ever, and writeAll must give up with EAGAIN.
class PastTheSetTest : public ::testing::Test {
protected:
    void SetUp() override {
        rlimit limit{};
        ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
        if (limit.rlim_max <= FD_SETSIZE) {
            GTEST_SKIP() << "this process may open no descriptor as high as FD_SETSIZE";
        }
        if (limit.rlim_cur <= FD_SETSIZE) {
            limit.rlim_cur = FD_SETSIZE + 1;
            ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &limit), 0);
        }
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        (void)testing_support::fillPipe(ends[1]);
        ASSERT_EQ(dup2(ends[1], FD_SETSIZE), FD_SETSIZE);
        (void)close(ends[1]);
        readEnd_ = ends[0];
    }
    void TearDown() override {
        (void)close(FD_SETSIZE);
        if (readEnd_ >= 0) {
            (void)close(readEnd_);
        }
    }

private:
    int readEnd_ = -1;
};

TEST_F(PastTheSetTest, IsNotWaitedOn) {
    EXPECT_EQ(verdictWithin(5s, [] { return !console::waitUntilReady(FD_SETSIZE, Wait::toWrite); }),
              true);
}

TEST_F(PastTheSetTest, EndsTheWriteWithItsError) {
    EXPECT_EQ(
        verdictWithin(5s, [] { return !console::writeAll(FD_SETSIZE, "x", 1) && errno == EAGAIN; }),
        true);
}

} // namespace
