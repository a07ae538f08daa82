// The Windows side's reads and writes, on the C runtime's descriptors, as the
// programs have them once the standard streams are set up: standard input in
// text mode, where CR LF is read as a line break and Ctrl-Z ends the input,
// and standard output binary, every byte written as it is. A write that the
// system refuses (a pipe whose reader is gone) is the answer at once, and a
// read that fails is a failure, not the end of input.

#include "console/input.hpp"
#include "console/platform.hpp"
#include "console/read.hpp"

#include "tests/test_support.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <stdexcept>
#include <string>

namespace {

// A pipe of the C runtime's, both ends in the mode given.
class Pipe {
public:
    explicit Pipe(int mode) {
        if (_pipe(ends_, 4096, mode) != 0) {
            throw std::runtime_error("_pipe");
        }
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    ~Pipe() {
        closeReadEnd();
        closeWriteEnd();
    }

    [[nodiscard]] int readEnd() const { return ends_[0]; }
    [[nodiscard]] int writeEnd() const { return ends_[1]; }
    void closeReadEnd() { close(ends_[0]); }
    void closeWriteEnd() { close(ends_[1]); }

private:
    static void close(int& end) {
        if (end >= 0) {
            (void)_close(end);
            end = -1;
        }
    }

    int ends_[2]{-1, -1};
};

// While it lives, the descriptor given stands in for one of the standard
// ones, in the mode the C runtime gives that one as a program starts.
class StandingIn {
public:
    StandingIn(int standard, int descriptor) : standard_(standard), saved_(_dup(standard)) {
        (void)std::fflush(nullptr);
        if (saved_ < 0 || _dup2(descriptor, standard) != 0) {
            throw std::runtime_error("_dup2");
        }
        (void)_setmode(standard, _O_TEXT);
    }
    StandingIn(const StandingIn&) = delete;
    StandingIn& operator=(const StandingIn&) = delete;
    ~StandingIn() {
        (void)_dup2(saved_, standard_);
        (void)_close(saved_);
    }

private:
    int standard_;
    int saved_;
};

void writeAllOf(int descriptor, const std::string& bytes) {
    ASSERT_EQ(_write(descriptor, bytes.data(), static_cast<unsigned int>(bytes.size())),
              static_cast<int>(bytes.size()));
}

// What readSome reads of the descriptor until it gives the end or a failure.
std::string readToTheEnd(int descriptor) {
    std::string all;
    char buffer[64];
    for (long got = 0; (got = console::readSome(descriptor, buffer, sizeof buffer)) > 0;) {
        all.append(buffer, static_cast<std::size_t>(got));
    }
    return all;
}

TEST(StandardInput, ReadsCrLfAsALineBreakAndEndsAtCtrlZ) {
    Pipe pipe(_O_BINARY);
    writeAllOf(pipe.writeEnd(), "12\r\n\r\n3 4\r\n\x1a"
                                "56\r\n");
    pipe.closeWriteEnd();
    const StandingIn input(0, pipe.readEnd());
    console::setUpStandardStreams();
    EXPECT_EQ(readToTheEnd(0), "12\n\n3 4\n");
}

TEST(StandardOutput, WritesEveryByteAsItIs) {
    Pipe pipe(_O_BINARY);
    {
        const StandingIn output(1, pipe.writeEnd());
        console::setUpStandardStreams();
        EXPECT_EQ(console::writeSome(1, "a\nb", 3), 3);
    }
    pipe.closeWriteEnd();
    char buffer[16];
    const int got = _read(pipe.readEnd(), buffer, sizeof buffer);
    EXPECT_EQ(std::string(buffer, got > 0 ? static_cast<std::size_t>(got) : 0), "a\nb");
}

// Made once, not again and again: a side that tried a refused write again
// would not end, and the test's deadline would fail it.
TEST(WriteFailures, AreTheAnswerAtOnce) {
    Pipe pipe(_O_BINARY);
    pipe.closeReadEnd();
    EXPECT_EQ(console::writeSome(pipe.writeEnd(), "12", 2), -1);
    EXPECT_EQ(console::writeSome(-1, "12", 2), -1);
}

// The write end of a pipe cannot be read, nor a descriptor that is not open:
// each read fails, and a number that meets the failure ends as a failed
// read, as a read error ends it on any platform.
TEST(ReadFailures, AreFailuresNotTheEnd) {
    Pipe pipe(_O_BINARY);
    char buffer[16];
    EXPECT_EQ(console::readSome(pipe.writeEnd(), buffer, sizeof buffer), -1);
    EXPECT_EQ(console::readSome(-1, buffer, sizeof buffer), -1);
    int writeEnd = pipe.writeEnd();
    console::Input input(testing_support::readDescriptor, &writeEnd, buffer, sizeof buffer);
    EXPECT_EQ(console::readInt(input).status, console::IntStatus::noNumber);
    EXPECT_TRUE(input.failed());
}

} // namespace
