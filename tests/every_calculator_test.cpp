// What every calculator promises, whatever it computes, tested on every
// calculator on the list: each run is compared with the same calculator's
// plain run on the same bytes (a pipe, then the end of input), which must
// come out the same, bytes, status and all, with nothing on standard error.
// A calculator added to the list is held to all of it without a new row.

#include "tests/dialogue.hpp"
#include "tests/programs.hpp"
#include "tests/test_support.hpp"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace {

using namespace std::chrono_literals;
using process::Chunk;

// Two whole numbers: an answer from every calculator there is, whatever it
// asks for; and input that none can read.
const std::string kAnswer = "12 24\n";
const std::string kUnreadable = "abc\n";
// A decimal number with a fraction and an exponent before the second number,
// for reading it in parts.
const std::string kDecimal = "1.25e1 24\n";

// What a wait may cost: some processor time, a share of the looks at the
// program runnable, and the wake-ups of what comes (tests/process.hpp).
using process::kMostProcessorSecondsForAWait;
using process::kMostRunnableShareOfAWait;
using process::kMostWakeUpsForEachArrival;
using process::kWakeUpsBesides;

// The most a program may take to do what it does at once, without waiting
// for anything: a bound that holds for a program's start on one busy core
// under an emulator, where one that waited for its input would never end.
constexpr auto kLongestRunWithoutAWait = 20s;

constexpr int kOutputLost = 74;

// The calculator's plain run, which must itself end cleanly.
process::Result plainRunOf(const std::string& program, const std::vector<Chunk>& input,
                           const process::Options& options = {}) {
    auto result = process::run(program, input, options);
    EXPECT_TRUE(result.exitStatus >= 0 && result.err.empty())
        << "the plain run ended with status " << result.exitStatus << ", signal " << result.signal
        << ", writing \"" << result.err << "\" on standard error";
    return result;
}

::testing::AssertionResult sameAs(const process::Result& plain, const process::Result& run) {
    return ranAsExpected(run, plain.out, plain.exitStatus);
}

class EveryCalculatorTest : public ::testing::TestWithParam<std::string> {
protected:
    [[nodiscard]] std::string program() const { return programs::path(GetParam()); }
    [[nodiscard]] process::Result plainRun(const std::string& input) const {
        return plainRunOf(program(), {Chunk{input}});
    }
};

std::string nameOf(const ::testing::TestParamInfo<std::string>& row) {
    return row.param;
}

// A calculator's name and the case's, for a row of a combined table.
template <class Case>
std::string nameOfBoth(const ::testing::TestParamInfo<std::tuple<std::string, Case>>& row) {
    return std::get<0>(row.param) + "_" + std::get<1>(row.param).name;
}

using ArgumentsTest = EveryCalculatorTest;

TEST_P(ArgumentsTest, AreIgnored) {
    process::Options options;
    options.arguments = {"--help", "-v", "12", ""};
    for (const std::string& input : {kAnswer, kUnreadable}) {
        EXPECT_TRUE(sameAs(plainRun(input), process::run(program(), {Chunk{input}}, options)))
            << input;
    }
}

INSTANTIATE_TEST_SUITE_P(Listed, ArgumentsTest, ::testing::ValuesIn(programs::listed()), nameOf);

using WithoutInputTest = EveryCalculatorTest;

// At end of input at once (< /dev/null), and with no standard input at all
// (0<&-), as with an empty pipe.
TEST_P(WithoutInputTest, IsTheEndOfInput) {
    const auto plain = plainRun("");
    for (const process::InputFrom input :
         {process::InputFrom::devNull, process::InputFrom::closed}) {
        process::Options options;
        options.input = input;
        EXPECT_TRUE(sameAs(plain, process::run(program(), {}, options)));
    }
}

using OutcomesTest = EveryCalculatorTest;

// Every listed calculator's texts and statuses are in the one table of them,
// which the tables of runs and the fuzz targets take them from.
TEST_P(OutcomesTest, AreInTheTable) {
    EXPECT_FALSE(outcomes::of(GetParam()).empty())
        << "tests/outcomes.hpp has no outcomes of " << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Listed, OutcomesTest, ::testing::ValuesIn(programs::listed()), nameOf);

INSTANTIATE_TEST_SUITE_P(Listed, WithoutInputTest, ::testing::ValuesIn(programs::listed()), nameOf);

using PromptTest = EveryCalculatorTest;

// A script waits for the prompt before it answers, and keeps standard input
// open: the prompt shows before the program waits, and once the program has
// its numbers it ends without waiting for more.
TEST_P(PromptTest, ShowsBeforeWaitingAndTheRunEndsWithInputOpen) {
    const auto plain = plainRun(kAnswer);
    bool prompted = false;
    bool waited = false;
    const auto result = process::againWhereLost([&] {
        process::Session session(program());
        prompted = session.waitForOutput();
        waited = prompted && session.keepRunningFor(100ms);
        session.send(kAnswer);
        return session.finish();
    });
    ASSERT_TRUE(prompted) << "no prompt before the program waited";
    ASSERT_TRUE(waited) << "ended before any input came";
    EXPECT_TRUE(sameAs(plain, result));
}

INSTANTIATE_TEST_SUITE_P(Listed, PromptTest, ::testing::ValuesIn(programs::listed()), nameOf);

using LostOutputTest = EveryCalculatorTest;

// To a full disk or a closed standard output, status 74 overrides whatever
// the checks found, so that a script never takes a lost answer for one.
TEST_P(LostOutputTest, EndsWithStatus74) {
    for (const process::OutputTo output : {process::OutputTo::devFull, process::OutputTo::closed}) {
        process::Options options;
        options.output = output;
        for (const std::string& input : {kAnswer, kUnreadable}) {
            EXPECT_TRUE(
                ranAsExpected(process::run(program(), {Chunk{input}}, options), "", kOutputLost))
                << input;
        }
    }
}

// Where not even the prompt can be written, no one can answer it: the run
// ends at once, without waiting for the input that stays open, with status 74.
TEST_P(LostOutputTest, EndsAtOnceWhereThePromptIsLost) {
    for (const process::OutputTo output : {process::OutputTo::devFull, process::OutputTo::closed}) {
        process::Options options;
        options.output = output;
        const auto result = process::againWhereLost(
            [&] { return process::Session(program(), options).finish(kLongestRunWithoutAWait); });
        EXPECT_TRUE(ranAsExpected(result, "", kOutputLost))
            << "with standard output " << (output == process::OutputTo::closed ? "closed" : "full");
    }
}

// Where the reader of standard output is gone, not even the prompt can be
// written, and the run ends at once, with standard input still open: by
// SIGPIPE where the program leaves it at its default action, as a shell's
// child does, and with status 74 where SIGPIPE is ignored, or where the
// programs get no signal (Windows).
TEST_P(LostOutputTest, EndsAtOnceWhereTheOutputsReaderIsGone) {
    for (const bool ignoreSigpipe : {false, true}) {
        process::Options options;
        options.output = process::OutputTo::readerGone;
        options.ignoreSigpipe = ignoreSigpipe;
        const auto result = process::againWhereLost(
            [&] { return process::Session(program(), options).finish(kLongestRunWithoutAWait); });
        const char* const sigpipe = ignoreSigpipe ? "ignored" : "at its default";
        if (ignoreSigpipe || !programs::endedBySignals()) {
            EXPECT_TRUE(ranAsExpected(result, "", kOutputLost)) << "SIGPIPE " << sigpipe;
        } else {
            EXPECT_EQ(result.signal, SIGPIPE) << "exited with " << result.exitStatus;
            EXPECT_TRUE(result.err.empty() && !result.timedOut) << result.err;
        }
    }
}

// The prompts of the calculator's longest dialogue, all of them.
std::size_t lengthOfThePrompts(const std::string& name) {
    std::size_t longest = 0;
    for (const outcomes::Outcome& outcome : outcomes::of(name)) {
        longest = std::max(longest, outcome.prompts[0].size() + outcome.prompts[1].size());
    }
    return longest;
}

// Each prompt, the second of page_count's too: where standard output is a
// file that may grow to only a part of the prompts (RLIMIT_FSIZE, SIGXFSZ
// ignored), the prompt that cannot be written ends the run at once, with the
// first answer given and standard input still open.
TEST_P(LostOutputTest, EndsAtOnceWhereAnyPromptIsLost) {
    const std::size_t prompts = lengthOfThePrompts(GetParam());
    ASSERT_GT(prompts, 0U) << "tests/outcomes.hpp has no outcomes of " << GetParam();
    process::Options options;
    options.output = process::OutputTo::file;
    options.outputFile = ::testing::TempDir() + "lost-prompt-" + std::to_string(getpid());
    for (std::size_t length = 0; length < prompts; ++length) {
        options.outputFileLimit = static_cast<long>(length);
        process::Session session(program(), options);
        session.send("12\n");
        EXPECT_TRUE(ranAsExpected(session.finish(kLongestRunWithoutAWait), "", kOutputLost))
            << "with room for " << length << " of the " << prompts << " bytes of the prompts";
    }
    (void)std::remove(options.outputFile.c_str());
}

std::string contentsOf(const std::string& path) {
    std::string contents;
    if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
        for (int c = std::getc(file); c != EOF; c = std::getc(file)) {
            contents.push_back(static_cast<char>(c));
        }
        (void)std::fclose(file);
    }
    return contents;
}

// Standard output is a file that may grow to each length short of the whole
// dialogue (RLIMIT_FSIZE, SIGXFSZ ignored): the texts are written in order
// until one fails with EFBIG, and the run ends with status 74. At the whole
// length, the run is the plain one.
TEST_P(LostOutputTest, EndsWithStatus74WhereverTheFileStopsGrowing) {
    process::Options options;
    options.output = process::OutputTo::file;
    options.outputFile = ::testing::TempDir() + "lost-output-" + std::to_string(getpid());
    for (const std::string& input : {kAnswer, kUnreadable}) {
        const auto plain = plainRun(input);
        for (std::size_t length = 0; length <= plain.out.size(); ++length) {
            options.outputFileLimit = static_cast<long>(length);
            const auto limited = process::run(program(), {Chunk{input}}, options);
            const bool whole = length == plain.out.size();
            EXPECT_TRUE(ranAsExpected(limited, "", whole ? plain.exitStatus : kOutputLost))
                << input << " with room for " << length << " bytes";
            EXPECT_EQ(contentsOf(options.outputFile), plain.out.substr(0, length));
        }
    }
    (void)std::remove(options.outputFile.c_str());
}

// A close of standard output that fails (as a network file system's does
// where its quota is full) loses the answer too: strace makes the close of
// the file that standard output is fail with EIO, after every text went out.
// It does not run under the cross build's emulator.
TEST_P(LostOutputTest, EndsWithStatus74WhereStandardOutputFailsToClose) {
#ifdef PROGRAMS_EMULATED
    GTEST_SKIP() << "strace cannot trace the programs under the emulator";
#elif !defined(STRACE)
    GTEST_SKIP() << "strace is not installed";
#else
    process::Options options;
    options.output = process::OutputTo::file;
    options.outputFile = ::testing::TempDir() + "failed-close-" + std::to_string(getpid());
    options.arguments = {"-qq",         "-P",     options.outputFile,       "-e",
                         "trace=close", "-e",     "inject=close:error=EIO", "-o",
                         "/dev/null",   program()};
    // LeakSanitizer, in the sanitizers' build, cannot run under a tracer.
    options.environment = std::vector<std::string>{"ASAN_OPTIONS=detect_leaks=0"};
    const auto traced = process::run(STRACE, {Chunk{kAnswer}}, options);
    EXPECT_TRUE(ranAsExpected(traced, "", kOutputLost));
    EXPECT_EQ(contentsOf(options.outputFile), plainRun(kAnswer).out);
    (void)std::remove(options.outputFile.c_str());
#endif
}

INSTANTIATE_TEST_SUITE_P(Listed, LostOutputTest, ::testing::ValuesIn(programs::listed()), nameOf);

using WritesTest = EveryCalculatorTest;

// Each text is written whole, with one write, where the descriptor takes it:
// on a socket that keeps each write apart, every prompt of every outcome
// comes as one write, and the text after them as one more.
TEST_P(WritesTest, AreOneForEachText) {
    process::Options options;
    options.output = process::OutputTo::writes;
    for (const outcomes::Outcome& outcome : outcomes::of(GetParam())) {
        const auto result = process::run(program(), {Chunk{std::string(outcome.example)}}, options);
        std::vector<std::string> texts;
        std::size_t promptsLength = 0;
        for (const std::string_view prompt : outcome.prompts) {
            if (!prompt.empty()) {
                texts.emplace_back(prompt);
                promptsLength += prompt.size();
            }
        }
        texts.push_back(result.out.substr(std::min(promptsLength, result.out.size())));
        EXPECT_EQ(result.writes, texts) << "on " << testing_support::escaped(outcome.example);
        EXPECT_EQ(result.exitStatus, outcome.status) << "on " << outcome.example;
    }
}

INSTANTIATE_TEST_SUITE_P(Listed, WritesTest, ::testing::ValuesIn(programs::listed()), nameOf);

// Input that is not there yet: the program's end of the pipe is non-blocking,
// as a terminal or pipe that another program left in O_NONBLOCK mode, and the
// input comes a byte at a time, after a pause. A read that finds no data yet
// must wait, not end the number, and must not use the processor.
enum class Descriptors {
    asGiven,
    // The limit on open descriptors is lowered to none while the program
    // waits (prlimit(1)), which makes poll(2) refuse any descriptor.
    noneMore,
};

struct LateCase {
    const char* name;
    Descriptors descriptors;
};

// NOLINTNEXTLINE(readability-identifier-naming): the name gtest looks up
void PrintTo(const LateCase& row, std::ostream* out) {
    *out << row.name;
}

class LateInputTest : public ::testing::TestWithParam<std::tuple<std::string, LateCase>> {
protected:
    [[nodiscard]] std::string program() const { return programs::path(std::get<0>(GetParam())); }
};

// This process's environment, where a program built with AddressSanitizer
// runs without LeakSanitizer: as the program exits, it reads /proc, which it
// cannot with no descriptor left.
std::vector<std::string> environmentWithoutLeakChecks() {
    std::vector<std::string> variables;
    bool sawAsanOptions = false;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        variables.emplace_back(*variable);
        if (variables.back().starts_with("ASAN_OPTIONS=")) {
            variables.back() += ":detect_leaks=0";
            sawAsanOptions = true;
        }
    }
    if (!sawAsanOptions) {
        variables.emplace_back("ASAN_OPTIONS=detect_leaks=0");
    }
    return variables;
}

struct LateRun {
    process::Result result;
    double runnableShare; // of the looks at the program while it waited
    long wakeUps;         // while it waited
};

// Once the program waits for its first byte, having written its prompt, the
// bytes come one at a time.
LateRun runLate(const std::string& program, const std::string& input, Descriptors descriptors) {
    process::Options options;
    options.nonBlockingInput = true;
    if (descriptors == Descriptors::noneMore) {
        options.environment = environmentWithoutLeakChecks();
    }
    process::Session session(program, options);
    (void)session.waitForOutput();
    if (descriptors == Descriptors::noneMore) {
        session.limitOpenFiles(0);
    }
    (void)session.waitUntilAsleep();
    const long asleep = session.wakeUps();
    double runnable = session.runnableShareOf(300ms) * 3;
    for (const char c : input) {
        session.send(std::string(1, c));
        runnable += session.runnableShareOf(100ms);
    }
    const long woken = session.wakeUps() - asleep;
    session.closeInput();
    return {session.finish(), runnable / static_cast<double>(3 + input.size()), woken};
}

TEST_P(LateInputTest, IsWaitedForWithoutUsingTheProcessor) {
    const Descriptors descriptors = std::get<1>(GetParam()).descriptors;
    for (const std::string& input : {kAnswer, kDecimal, std::string()}) {
        const auto plain = plainRunOf(program(), {Chunk{input}});
        const auto [late, runnable, wakeUps] = runLate(program(), input, descriptors);
        EXPECT_TRUE(sameAs(plain, late)) << "\"" << input << "\" a byte at a time";
        EXPECT_LT(late.cpuSeconds, plain.cpuSeconds + kMostProcessorSecondsForAWait)
            << "the wait used the processor";
        EXPECT_LT(runnable, kMostRunnableShareOfAWait) << "the wait kept the program runnable";
        EXPECT_LE(wakeUps,
                  kWakeUpsBesides + kMostWakeUpsForEachArrival * static_cast<long>(input.size()))
            << "the wait woke the program more often than bytes came";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Listed, LateInputTest,
    ::testing::Combine(::testing::ValuesIn(programs::listed()),
                       ::testing::Values(LateCase{"AsGiven", Descriptors::asGiven},
                                         LateCase{"NoneLeft", Descriptors::noneMore})),
    nameOfBoth<LateCase>);

using FullOutputTest = EveryCalculatorTest;

// Standard output is a non-blocking pipe that is full until a slow reader
// drains it, once the program has been seen waiting for a while: it waits,
// without using the processor, and delivers the whole dialogue once and in
// order.
TEST_P(FullOutputTest, IsWaitedForWithoutUsingTheProcessor) {
    const auto plain = plainRun(kAnswer);
    process::Options options;
    options.fullOutputFor = process::kDefaultTimeout;
    process::Session session(program(), options);
    session.send(kAnswer);
    session.closeInput();
    ASSERT_TRUE(session.waitUntilAsleep()) << "the program never waited for its output";
    const long asleep = session.wakeUps();
    const double runnable = session.runnableShareOf(600ms);
    const long woken = session.wakeUps() - asleep;
    session.releaseOutput();
    const auto slow = session.finish();
    EXPECT_TRUE(sameAs(plain, slow));
    EXPECT_LT(slow.cpuSeconds, plain.cpuSeconds + kMostProcessorSecondsForAWait)
        << "the wait used the processor";
    EXPECT_LT(runnable, kMostRunnableShareOfAWait) << "the wait kept the program runnable";
    EXPECT_LE(woken, kWakeUpsBesides) << "the wait woke the program while nothing came";
}

INSTANTIATE_TEST_SUITE_P(Listed, FullOutputTest, ::testing::ValuesIn(programs::listed()), nameOf);

using StoppedTerminalTest = EveryCalculatorTest;

constexpr const char* kStopOutput = "\x13";  // Ctrl-S
constexpr const char* kStartOutput = "\x11"; // Ctrl-Q

// At a terminal left non-blocking: the first prompt shows, the user stops
// the output, types the answer and starts the output again a second later.
// Nothing more shows while it is stopped, and then the rest of the dialogue.
TEST_P(StoppedTerminalTest, GetsTheRestOnceTheOutputStartsAgain) {
    if (!process::whyNoTerminal().empty()) {
        GTEST_SKIP() << process::whyNoTerminal();
    }
    const auto plain = plainRun(kAnswer);
    process::Options options;
    options.onTerminal = true;
    process::Session session(program(), options);
    ASSERT_TRUE(session.waitForOutput()) << "no prompt";
    const std::string prompt = session.outputSoFar();
    const long beforeTheAnswer = session.wakeUps();
    session.send(kStopOutput);
    session.send(kAnswer);
    const double runnable = session.runnableShareOf(1s);
    const long woken = session.wakeUps() - beforeTheAnswer;
    ASSERT_TRUE(session.keepRunningFor(0ms)) << "ended while its output was stopped";
    EXPECT_EQ(session.outputSoFar(), prompt) << "wrote while its output was stopped";
    EXPECT_LT(runnable, kMostRunnableShareOfAWait) << "the wait kept the program runnable";
    EXPECT_LE(woken, kWakeUpsBesides + kMostWakeUpsForEachArrival)
        << "the wait woke the program more often than what was typed came";
    session.send(kStartOutput);
    const auto result = session.finish();
    EXPECT_TRUE(sameAs(plain, result));
    EXPECT_LT(result.cpuSeconds, plain.cpuSeconds + kMostProcessorSecondsForAWait)
        << "the wait used the processor";
}

INSTANTIATE_TEST_SUITE_P(Listed, StoppedTerminalTest, ::testing::ValuesIn(programs::listed()),
                         nameOf);

// Input no person would type, 100 MiB of it, read in bounded memory: in an
// address space limited to what the same calculator needs for a small answer
// and kMemoryBeyondASmallAnswer more (RLIMIT_AS), the run is the same as on
// the same answer spelled short. A reader that kept what it reads would fail
// to allocate long before the end.
using process::kMemoryBeyondASmallAnswer;
// Where a small answer needs more than this, the bound is not measured: a
// program built with AddressSanitizer reserves terabytes.
constexpr rlim_t kMostAddressSpaceMeasured = rlim_t{1} << 30;

// And its resident memory grows by little more than the 64 KiB input buffer,
// which a long input fills (the same run spelled short fills a page of it):
// by 128 KiB here, from a file, with the pages of the C library that the run
// maps as it goes, which the page cache decides. The bound has room on both
// sides: a reader that kept its digits, or a buffer of 1 MiB, grows by all
// of it. Under a cross build's emulator the memory measured is the
// emulator's, which grows too as it translates more of the program (by
// 1.2 MiB for ppc64el): there the bound is what no reader that keeps what it
// reads could stay under.
#ifdef PROGRAMS_EMULATED
constexpr long kResidentKiBBeyondAShortSpelling = 4096;
#else
constexpr long kResidentKiBBeyondAShortSpelling = 512;
#endif

::testing::AssertionResult residentMemoryGrewLittle(const process::Result& plain,
                                                    const process::Result& longRun) {
    if (longRun.peakResidentKiB - plain.peakResidentKiB <= kResidentKiBBeyondAShortSpelling) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "resident memory grew from " << plain.peakResidentKiB << " KiB to "
           << longRun.peakResidentKiB << " KiB, more than " << kResidentKiBBeyondAShortSpelling;
}

constexpr std::size_t kLong = std::size_t{100} * 1024 * 1024;
constexpr std::size_t kShort = 400; // digits enough to overflow a double

struct LongCase {
    const char* name;
    std::string head;
    std::string repeated;
    std::size_t times;
    std::size_t shortTimes;
};

// NOLINTNEXTLINE(readability-identifier-naming): the name gtest looks up
void PrintTo(const LongCase& row, std::ostream* out) {
    *out << row.name;
}

const LongCase kLongCases[] = {
    {"Blanks", "", " \t\n\n", kLong / 4, 0},
    // Too large for any number, a double or a 32-bit integer.
    {"Digits", "", "9", kLong, kShort},
    // 11.999... is 12 as a double.
    {"Fraction", "11.", "9", kLong, kShort},
};

class LongInputTest : public ::testing::TestWithParam<std::tuple<std::string, LongCase>> {};

std::vector<Chunk> spelled(const LongCase& row, std::size_t times) {
    return {Chunk{row.head}, Chunk{row.repeated, times}, Chunk{" " + kAnswer}};
}

TEST_P(LongInputTest, IsReadInBoundedMemory) {
    const std::string program = programs::path(std::get<0>(GetParam()));
    const LongCase& row = std::get<1>(GetParam());
    process::Options measured;
    measured.measured = true;
    const auto plain = plainRunOf(program, spelled(row, row.shortTimes), measured);
    const rlim_t smallAnswer =
        process::addressSpaceNeeded(program, {Chunk{kAnswer}}, kMostAddressSpaceMeasured);
    process::Options options = measured;
    options.addressSpaceLimit = smallAnswer > 0 ? smallAnswer + kMemoryBeyondASmallAnswer : 0;
    const auto longRun = process::run(program, spelled(row, row.times), options);
    EXPECT_TRUE(sameAs(plain, longRun));
    if (smallAnswer == 0) {
        GTEST_SKIP() << "the memory is not bounded here: a small answer needs more than "
                     << (kMostAddressSpaceMeasured >> 20) << " MiB of address space";
    }
    EXPECT_TRUE(residentMemoryGrewLittle(plain, longRun));
}

// From a file, where a read takes as much as the buffer holds, not a pipe's
// worth: 8 MiB of digits fill an input buffer of any size up to that, and
// take a read for each 64 KiB of it, whatever the load. Fewer than one for
// each 32 KiB more than the same answer spelled short: a buffer a thousand
// times smaller would make some 130,000.
using LongFileTest = EveryCalculatorTest;
constexpr std::size_t kLongFileDigits = std::size_t{8} << 20;
constexpr auto kMostReadsOfTheLongFile =
    static_cast<long>(kLongFileDigits / (std::size_t{32} << 10));

process::Result runOnAFileOf(const std::string& program, std::size_t digits) {
    process::Options options;
    options.input = process::InputFrom::file;
    options.inputFile = ::testing::TempDir() + "digits-" + std::to_string(getpid());
    options.measured = true;
    if (std::FILE* file = std::fopen(options.inputFile.c_str(), "wb")) {
        const std::string line = std::string(digits, '9') + " " + kAnswer;
        (void)std::fwrite(line.data(), 1, line.size(), file);
        (void)std::fclose(file);
    }
    auto result = process::run(program, {}, options);
    (void)std::remove(options.inputFile.c_str());
    return result;
}

TEST_P(LongFileTest, IsReadInBoundedResidentMemory) {
    const auto plain = runOnAFileOf(program(), kShort);
    const auto longRun = runOnAFileOf(program(), kLongFileDigits);
    EXPECT_TRUE(sameAs(plain, longRun));
    EXPECT_LE(longRun.reads - plain.reads, kMostReadsOfTheLongFile)
        << plain.reads << " reads spelled short, " << longRun.reads << " long";
    process::Options measured;
    measured.addressSpaceLimit = kMostAddressSpaceMeasured;
    if (!process::sameRun(process::run(program(), {Chunk{kAnswer}}, measured), plainRun(kAnswer))) {
        GTEST_SKIP() << "the memory is not bounded here: a small answer needs more than "
                     << (kMostAddressSpaceMeasured >> 20) << " MiB of address space";
    }
    EXPECT_TRUE(residentMemoryGrewLittle(plain, longRun));
}

INSTANTIATE_TEST_SUITE_P(Listed, LongFileTest, ::testing::ValuesIn(programs::listed()), nameOf);

INSTANTIATE_TEST_SUITE_P(Listed, LongInputTest,
                         ::testing::Combine(::testing::ValuesIn(programs::listed()),
                                            ::testing::ValuesIn(kLongCases)),
                         nameOfBoth<LongCase>);

} // namespace
