// The readers on a source whose reads give, one each, what a script says:
// bytes, the end of input, or a failure. A reader reads no block past the one
// that ends its number; the end, once met, stays; a failed read ends the
// number it met and a two-number read with it, and the next number reads
// the source again, as the C library's next formatted read does.

#include "console/input.hpp"
#include "console/read.hpp"

#include "tests/test_support.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace {

// One read of the script: bytes, or the end (no bytes), or a failure.
struct Read {
    std::string bytes;
    bool fails = false;
};

const Read kEnd{};
const Read kFailure{"", true};

class ScriptedSource {
public:
    explicit ScriptedSource(std::vector<Read> script)
        : script_(std::move(script)), input_(readNext, this, buffer_.data(), buffer_.size()) {}
    ScriptedSource(const ScriptedSource&) = delete;
    ScriptedSource& operator=(const ScriptedSource&) = delete;
    ~ScriptedSource() = default;

    [[nodiscard]] console::Input& get() { return input_; }
    [[nodiscard]] std::size_t readsMade() const { return next_; }

private:
    // Past the script's end, the end of input.
    static long readNext(void* source, char* buffer, std::size_t size) {
        auto& self = *static_cast<ScriptedSource*>(source);
        if (self.next_ == self.script_.size()) {
            return 0;
        }
        const Read& read = self.script_[self.next_++];
        if (read.fails) {
            return -1;
        }
        const std::size_t taken = std::min(size, read.bytes.size());
        read.bytes.copy(buffer, taken);
        return static_cast<long>(taken);
    }

    std::vector<Read> script_;
    std::size_t next_ = 0;
    std::array<char, 64> buffer_{};
    console::Input input_;
};

// The scans take eight bytes at a time where the block has them: every byte,
// at every place of a word and past the last whole one, ends a run of white
// space, digits or zeros exactly where the C library's isspace and isdigit
// of the "C" locale say that it does.
TEST(InputScans, StopAtEveryByteAsTheCLibraryTellsIt) {
    const std::string spaces = " \t\n\v\f\r";
    for (int byte = 0; byte < 256; ++byte) {
        const char c = static_cast<char>(byte);
        const bool space = std::isspace(byte) != 0;
        const bool digit = std::isdigit(byte) != 0;
        for (std::size_t place = 0; place < 20; ++place) {
            std::string blanks;
            std::string digits;
            for (std::size_t i = 0; i < place; ++i) {
                blanks += spaces[i % spaces.size()];
                digits += static_cast<char>('0' + i % 10);
            }
            testing_support::InputBytes afterBlanks(blanks + c + "x");
            EXPECT_EQ(afterBlanks.get().skipSpace(), space ? 'x' : byte) << byte << " at " << place;
            testing_support::InputBytes afterDigits(digits + c + "x");
            EXPECT_EQ(afterDigits.get().takeDigits().size(), place + (digit ? 1 : 0))
                << byte << " at " << place;
            const std::string zeros = std::string(place, '0') + c + "x";
            EXPECT_EQ(console::afterLeadingZeros(zeros).size(), byte == '0' ? 1 : 2)
                << byte << " at " << place;
        }
    }
}

struct BlocksCase {
    const char* name;
    std::vector<Read> script;
    std::size_t readsForTheFirstNumber;
};

class ReadsMadeTest : public ::testing::TestWithParam<BlocksCase> {};

// A block that holds the whole number and the byte after it is the last one
// read: a prompt written next shows before the program waits again.
TEST_P(ReadsMadeTest, AreAsFewAsTheNumberNeeds) {
    const BlocksCase& row = GetParam();
    {
        ScriptedSource in(row.script);
        EXPECT_EQ(console::readInt(in.get()).value, 12);
        EXPECT_EQ(in.readsMade(), row.readsForTheFirstNumber);
    }
    ScriptedSource in(row.script);
    EXPECT_EQ(console::readDouble(in.get()).value, 12.0);
    EXPECT_EQ(in.readsMade(), row.readsForTheFirstNumber);
}

INSTANTIATE_TEST_SUITE_P(
    ScriptedReads, ReadsMadeTest,
    ::testing::Values(BlocksCase{"OneLine", {Read{"12\n"}, Read{"25\n"}}, 1},
                      BlocksCase{"TwoNumbersTyped", {Read{"12 25\n"}}, 1},
                      // The number may go on in the next block.
                      BlocksCase{"EndingWithTheBlock", {Read{"12"}, Read{"\n"}, Read{"25\n"}}, 2},
                      BlocksCase{"InParts", {Read{"\n "}, Read{"1"}, Read{"2x"}, Read{"25"}}, 3}),
    testing_support::RowName());

// A failed read ends the number at once, and the end of input after it ends
// the next one, without another read: the end stays.
TEST(ScriptedReadFailures, EndTheNumberAndTheEndStays) {
    ScriptedSource in({Read{"10"}, kFailure, kEnd, Read{"7\n"}});
    const auto first = console::readInt(in.get());
    EXPECT_EQ(first.status, console::IntStatus::ok);
    EXPECT_EQ(first.value, 10);
    EXPECT_EQ(console::readInt(in.get()).status, console::IntStatus::noNumber);
    EXPECT_EQ(console::readInt(in.get()).status, console::IntStatus::noNumber);
    EXPECT_EQ(in.readsMade(), 3U);
}

TEST(ScriptedReadFailures, EndADecimalNumber) {
    ScriptedSource in({Read{"2.5"}, kFailure, Read{"1\n"}});
    const auto number = console::readDouble(in.get());
    EXPECT_TRUE(number.converted);
    EXPECT_EQ(number.value, 2.5);
    EXPECT_EQ(in.readsMade(), 2U);
}

// A failure is the read's, not the source's: the next number reads again.
TEST(ScriptedReadFailures, AreNotTheNextNumbers) {
    ScriptedSource in({kFailure, Read{"12\n"}});
    EXPECT_EQ(console::readInt(in.get()).status, console::IntStatus::noNumber);
    EXPECT_EQ(console::readInt(in.get()).value, 12);
}

struct PairCase {
    const char* name;
    std::vector<Read> script;
    bool secondRead; // whether the second number is read: 30, or 4.5
};

class TwoNumbersInOneReadTest : public ::testing::TestWithParam<PairCase> {};

// As "%d %d" and "%lf %lf" do, a failed read or the end of input that ended
// the first number ends the whole read, even where more input follows it.
TEST_P(TwoNumbersInOneReadTest, StopAtAFailedReadAfterTheFirst) {
    const PairCase& row = GetParam();
    std::vector<Read> decimals = row.script;
    decimals.front().bytes = "2.5";
    decimals.back().bytes = " 4.5";
    {
        ScriptedSource in(row.script);
        const auto [first, second] = console::readTwoInts(in.get());
        EXPECT_EQ(first.status, console::IntStatus::ok);
        EXPECT_EQ(first.value, 10);
        EXPECT_EQ(second.status,
                  row.secondRead ? console::IntStatus::ok : console::IntStatus::noNumber);
        EXPECT_EQ(second.value, row.secondRead ? 30 : 0);
    }
    ScriptedSource in(decimals);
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
                      PairCase{"FailureBetween", {Read{"10"}, kFailure, Read{" 30"}}, false},
                      PairCase{"EndBetween", {Read{"10"}, kEnd, Read{" 30"}}, false}),
    testing_support::RowName());

} // namespace
