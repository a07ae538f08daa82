// The process runner's own promises, each tested on a program that breaks
// it on purpose (misbehaving.cpp): at its deadline it kills the program it
// started, and whatever that program left running in its group, and nothing
// else (as root, anything else might be every process on the machine); it
// sends every byte once, sets up the descriptors and limits it is asked for
// or says why it could not, and measures what the tests hold programs to.

#include "tests/misbehaving.hpp"
#include "tests/process.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sched.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace std::chrono_literals;

// How the run in the namespace went, as its exit status.
enum Outcome : int {
    allAsPromised = 0,
    notTimedOut,
    programDidNotExit,
    descendantNotKilled,
    bystanderKilled,
    noNamespace,
    crashed,
};

const char* describe(int outcome) {
    switch (outcome) {
    case allAsPromised:
        return "all as promised";
    case notTimedOut:
        return "the run was not cut short at the deadline";
    case programDidNotExit:
        return "the program's own exit was not reported";
    case descendantNotKilled:
        return "the child the program left behind was not killed";
    case bystanderKilled:
        return "a process that is not the program's was killed";
    case crashed:
        return "the run crashed";
    default:
        return "unknown";
    }
}

// The program exits at once; its child keeps the output open past the
// deadline. Runs as the first process of a PID namespace, which the child is
// given to as an orphan, so that its end can be seen here.
int runProgramThatLeavesAChild() {
    const pid_t bystander = fork();
    if (bystander == 0) {
        pause();
        _exit(0);
    }
    process::Options options;
    options.arguments = {"leave-a-child"};
    process::Session session(MISBEHAVING, options);
    // The child's pid comes as the program exits (its output is a pipe, and
    // flushed at exit); the deadline falls a second after that, however
    // loaded the machine or slow the emulator that runs the program.
    (void)session.waitForOutput();
    const process::Result result = session.finish(1s);
    int outcome = allAsPromised;
    int status = 0;
    const auto child = static_cast<pid_t>(std::strtol(result.out.c_str(), nullptr, 10));
    if (!result.timedOut) {
        outcome = notTimedOut;
    } else if (result.exitStatus != 0) {
        outcome = programDidNotExit;
    } else if (child <= 1 || waitpid(child, &status, 0) != child || !WIFSIGNALED(status) ||
               WTERMSIG(status) != SIGKILL) {
        outcome = descendantNotKilled;
    } else if (waitpid(bystander, &status, WNOHANG) != 0) {
        outcome = bystanderKilled;
    }
    if (waitpid(bystander, &status, WNOHANG) == 0) {
        (void)kill(bystander, SIGKILL);
        (void)waitpid(bystander, &status, 0);
    }
    return outcome;
}

// Runs the scenario in a new PID namespace, where even kill(-1) reaches no
// process outside it, so that a fault cannot harm the machine; as another
// user than root, in a user namespace too, where the system allows one.
int inNewPidNamespace(int (*scenario)()) {
    const pid_t sandbox = fork();
    if (sandbox == 0) {
        if (unshare(CLONE_NEWPID) != 0 && unshare(CLONE_NEWUSER | CLONE_NEWPID) != 0) {
            _exit(noNamespace);
        }
        const pid_t first = fork();
        if (first == 0) {
            _exit(scenario());
        }
        int status = 0;
        const bool exited = first > 0 && waitpid(first, &status, 0) == first && WIFEXITED(status);
        _exit(exited ? WEXITSTATUS(status) : crashed);
    }
    int status = 0;
    if (sandbox < 0 || waitpid(sandbox, &status, 0) != sandbox || !WIFEXITED(status)) {
        return crashed;
    }
    return WEXITSTATUS(status);
}

TEST(SessionDeadline, KillsOnlyTheProgramsOwnProcesses) {
    const int outcome = inNewPidNamespace(runProgramThatLeavesAChild);
    if (outcome == noNamespace) {
        GTEST_SKIP() << "no PID namespace can be made here, and outside one a fault could "
                        "signal every process";
    }
    EXPECT_EQ(outcome, allAsPromised) << describe(outcome);
}

// The signals a program can be given, as the bits of /proc's SigBlk and
// SigIgn: those sigaction takes. glibc keeps the two below SIGRTMIN for
// itself and refuses them; make and ninja start their children through
// posix_spawn, which leaves them ignored, and no harness can reset them.
std::uint64_t signalsAProgramCanBeGiven() {
    std::uint64_t signals = 0;
    for (int signal = 1; signal < NSIG && signal <= 64; ++signal) {
        struct sigaction current {};
        if (sigaction(signal, nullptr, &current) == 0) {
            signals |= std::uint64_t{1} << (signal - 1);
        }
    }
    return signals;
}

// The mask in a line "<field>:\t<hex>" of /proc/<pid>/status.
std::uint64_t statusMask(const std::string& status, const std::string& field) {
    const std::string::size_type at = status.find(field + ":\t");
    if (at == std::string::npos) {
        ADD_FAILURE() << "no " << field << " in " << status;
        return ~std::uint64_t{0};
    }
    return std::stoull(status.substr(at + field.size() + 2), nullptr, 16);
}

// A program starts as from a shell, with every signal at its default action
// and none blocked, whatever the test's own process ignores or blocks.
TEST(SessionStart, GivesTheProgramDefaultSignals) {
#ifdef PROGRAMS_EMULATED
    GTEST_SKIP() << "every program runs under the emulator here, which handles the signals of "
                    "the program it runs itself";
#endif
    struct sigaction ignored {};
    ignored.sa_handler = SIG_IGN;
    struct sigaction before {};
    ASSERT_EQ(sigaction(SIGTERM, &ignored, &before), 0);
    sigset_t blocked;
    sigemptyset(&blocked);
    sigaddset(&blocked, SIGUSR2);
    sigset_t mask;
    ASSERT_EQ(sigprocmask(SIG_BLOCK, &blocked, &mask), 0);

    process::Options options;
    options.arguments = {"-E", "^Sig(Blk|Ign):", "/proc/self/status"};
    const process::Result result = process::run(GREP, {}, options);
    (void)sigprocmask(SIG_SETMASK, &mask, nullptr);
    (void)sigaction(SIGTERM, &before, nullptr);
    const std::uint64_t signals = signalsAProgramCanBeGiven();
    EXPECT_EQ(statusMask(result.out, "SigBlk") & signals, 0U) << result.out;
    EXPECT_EQ(statusMask(result.out, "SigIgn") & signals, 0U) << result.out;
}

// Where it cannot set up what it was asked for, the run ends before the
// program starts, saying why, rather than going on without it.
TEST(SessionStart, SaysWhyItCouldNotSetUpTheRun) {
    process::Options options;
    options.output = process::OutputTo::file;
    options.outputFile =
        ::testing::TempDir() + "no-such-folder-" + std::to_string(getpid()) + "/output";
    const process::Result result = misbehave({"exit", "0"}, options);
    EXPECT_EQ(result.exitStatus, 127);
    EXPECT_EQ(result.err,
              "the test's runner could not open " + options.outputFile + " (errno 2)\n");
}

// Every byte queued is sent once, in order, however the pipe splits the
// writes: a million bytes of one chunk, then a chunk of three; and a chunk of
// a million bytes and three, which no write to a pipe takes whole.
TEST(SessionInput, SendsEveryByteOnce) {
    for (const auto& input : {std::vector<process::Chunk>{{"0", 1'000'000}, {"12\n"}},
                              std::vector<process::Chunk>{{std::string(1'000'003, '0')}}}) {
        const process::Result result = misbehave({"count"}, {}, input);
        EXPECT_EQ(result.out, "1000003");
        EXPECT_EQ(result.exitStatus, 0);
    }
}

struct DescriptorsCase {
    const char* name;
    process::InputFrom input;
    bool nonBlockingInput;
    bool fullOutput;
    const char* said;
};

class SessionDescriptorsTest : public ::testing::TestWithParam<DescriptorsCase> {};

// The program's ends of the pipes are as the options say; what filled the
// output pipe is not part of what the program wrote. A full output stays
// full until the program has said what it found, however slow its start,
// and is then released.
TEST_P(SessionDescriptorsTest, AreAsTheOptionsSay) {
    process::Options options;
    options.arguments = {"descriptors"};
    options.input = GetParam().input;
    options.nonBlockingInput = GetParam().nonBlockingInput;
    options.fullOutputFor = GetParam().fullOutput ? process::kDefaultTimeout : 0ms;
    process::Session session(MISBEHAVING, options);
    session.closeInput();
    EXPECT_TRUE(session.waitForErrorEnding("\n"));
    session.releaseOutput();
    const process::Result result = session.finish();
    EXPECT_EQ(result.err, GetParam().said);
    EXPECT_EQ(result.out, "x");
}

INSTANTIATE_TEST_SUITE_P(
    Options, SessionDescriptorsTest,
    ::testing::Values(DescriptorsCase{"AsGiven", process::InputFrom::pipe, false, false,
                                      "input blocking, output writable\n"},
                      DescriptorsCase{"NonBlockingInput", process::InputFrom::pipe, true, false,
                                      "input non-blocking, output writable\n"},
                      DescriptorsCase{"ClosedInput", process::InputFrom::closed, false, false,
                                      "input closed, output writable\n"},
                      DescriptorsCase{"FullOutput", process::InputFrom::pipe, false, true,
                                      "input blocking, output full\n"}),
    [](const ::testing::TestParamInfo<DescriptorsCase>& row) { return row.param.name; });

// With OutputTo::writes, each write of the program comes apart, as it was
// made: a text written in two writes is two.
TEST(SessionOutput, KeepsEachWriteApart) {
    process::Options options;
    options.output = process::OutputTo::writes;
    const process::Result result = misbehave({"write", "prompt: ", "x ", "is 1"}, options);
    EXPECT_EQ(result.out, "prompt: x is 1");
    EXPECT_EQ(result.writes, (std::vector<std::string>{"prompt: ", "x ", "is 1"}));
    EXPECT_EQ(result.exitStatus, 0);
}

// Where the reader of standard output is gone before the program starts,
// its first write ends it by SIGPIPE, or fails with EPIPE where it ignores
// SIGPIPE as the options say.
TEST(SessionOutput, ReaderGoneGivesSigpipeOrEpipe) {
    process::Options options;
    options.output = process::OutputTo::readerGone;
    const process::Result signalled = misbehave({"write", "x"}, options);
    EXPECT_EQ(signalled.signal, SIGPIPE);
    EXPECT_EQ(signalled.err, "");
    options.ignoreSigpipe = true;
    const process::Result failed = misbehave({"write", "x"}, options);
    EXPECT_EQ(failed.exitStatus, 1);
    EXPECT_EQ(failed.err,
              std::string("write failed (errno ").append(std::to_string(EPIPE)) + ")\n");
}

// How many runs the tally of misbehaving's tally counted.
int runsTallied(const std::string& path) {
    int runs = 0;
    if (std::FILE* file = std::fopen(path.c_str(), "r")) {
        for (int c = std::getc(file); c != EOF; c = std::getc(file)) {
            runs += c == '\n' ? 1 : 0;
        }
        (void)std::fclose(file);
    }
    (void)std::remove(path.c_str());
    return runs;
}

// Where the environment says that the emulator loses runs, a run that ends
// with status 1, writing nothing, is made once more, and no other; where it
// does not say so, none is.
TEST(SessionRun, IsMadeAgainOnlyWhereTheEmulatorLostIt) {
    const std::string tally = ::testing::TempDir() + "tally-" + std::to_string(getpid());
    const char* before = std::getenv("CALCULATORS_PROGRAMS_LOSE_RUNS");
    const std::string saved = before != nullptr ? before : "";
    ASSERT_EQ(setenv("CALCULATORS_PROGRAMS_LOSE_RUNS", "1", 1), 0);
    EXPECT_EQ(misbehave({"tally", tally, "1"}).exitStatus, 1);
    EXPECT_EQ(runsTallied(tally), 2) << "a lost run, made once more";
    (void)misbehave({"tally", tally, "2"});
    EXPECT_EQ(runsTallied(tally), 1) << "a run that ends with another status";
    ASSERT_EQ(unsetenv("CALCULATORS_PROGRAMS_LOSE_RUNS"), 0);
    (void)misbehave({"tally", tally, "1"});
    EXPECT_EQ(runsTallied(tally), 1) << "where runs are not lost";
    if (before != nullptr) {
        (void)setenv("CALCULATORS_PROGRAMS_LOSE_RUNS", saved.c_str(), 1);
    }
}

// A program that spins is runnable in nearly every look, one that waits for
// input asleep in most once it has started (which takes a tenth of a second
// under an emulator), however loaded the machine (a program woken waits for
// a processor, runnable, and with the sanitizers on two busy cores one that
// said it waits was runnable in a tenth of the looks); at the deadline the
// spinning one is killed. The bound the tests hold a wait to lies between.
TEST(SessionState, TellsASpinFromAWait) {
    process::Options spinning;
    spinning.arguments = {"spin"};
    process::Session spinner(MISBEHAVING, spinning);
    const double spun = spinner.runnableShareOf(500ms);
    EXPECT_GT(spun, 0.9);
    EXPECT_GT(spun, process::kMostRunnableShareOfAWait);
    const process::Result killed = spinner.finish(100ms);
    EXPECT_TRUE(killed.timedOut);
    EXPECT_EQ(killed.signal, SIGKILL);
    EXPECT_GT(killed.cpuSeconds, 0.0);

    process::Options waiting;
    waiting.arguments = {"wait"};
    process::Session waiter(MISBEHAVING, waiting);
    ASSERT_TRUE(waiter.waitForOutput());
    ASSERT_TRUE(waiter.waitUntilAsleep());
    EXPECT_LT(waiter.runnableShareOf(500ms), process::kMostRunnableShareOfAWait);
}

// A wait that polls every 2 ms is asleep in most looks too, but wakes
// hundreds of times a second, where one that sleeps until its input comes
// wakes once for it.
TEST(SessionState, TellsAPollFromAWait) {
    for (const char* every : {"2", "20"}) {
        process::Options polling;
        polling.arguments = {"poll", every};
        process::Session poller(MISBEHAVING, polling);
        ASSERT_TRUE(poller.waitForOutput());
        ASSERT_TRUE(poller.waitUntilAsleep()) << "polling every " << every << " ms";
        const long before = poller.wakeUps();
        (void)poller.runnableShareOf(500ms);
        EXPECT_GT(poller.wakeUps() - before,
                  process::kWakeUpsBesides + process::kMostWakeUpsForEachArrival)
            << "polling every " << every << " ms";
    }
    process::Options waiting;
    waiting.arguments = {"wait"};
    process::Session waiter(MISBEHAVING, waiting);
    ASSERT_TRUE(waiter.waitForOutput());
    ASSERT_TRUE(waiter.waitUntilAsleep());
    const long before = waiter.wakeUps();
    (void)waiter.runnableShareOf(500ms);
    waiter.send("x");
    (void)waiter.runnableShareOf(100ms);
    EXPECT_LE(waiter.wakeUps() - before,
              process::kWakeUpsBesides + process::kMostWakeUpsForEachArrival);
}

// What a run used of the processor is measured, whatever the machine's load:
// a fifth of a second is more than a wait may use.
TEST(SessionProcessorTime, IsMeasured) {
    const process::Result burnt = misbehave({"burn", "200"});
    EXPECT_EQ(burnt.exitStatus, 0);
    EXPECT_GE(burnt.cpuSeconds, 0.2);
    EXPECT_GT(burnt.cpuSeconds, process::kMostProcessorSecondsForAWait);
}

// Under a limit on its address space a program cannot allocate past it:
// the limit that the tests of bounded memory set is measured from what a
// program needs, and holds it to that.
TEST(SessionAddressSpace, IsLimitedAndMeasured) {
#ifdef PROGRAMS_EMULATED
    GTEST_SKIP() << "the emulator gives the program memory from what it reserved as it started, "
                    "which the limit does not bound";
#endif
    process::Options holdingNothing;
    holdingNothing.arguments = {"hold", "0"};
    const rlim_t needed =
        process::addressSpaceNeeded(MISBEHAVING, {}, rlim_t{1} << 30, holdingNothing);
    if (needed == 0) {
        GTEST_SKIP() << "a program of this build needs more than 1 GiB of address space";
    }
    process::Options limited;
    limited.addressSpaceLimit = needed + process::kMemoryBeyondASmallAnswer;
    EXPECT_EQ(misbehave({"hold", "0"}, limited).out, "held");
    // A mebibyte more, far less than a reader that kept the digits of a long
    // input would take, is more than the bound allows.
    const process::Result tooMuch = misbehave({"hold", "1024"}, limited);
    EXPECT_EQ(tooMuch.exitStatus, 1) << "allocated a mebibyte past the limit";
    EXPECT_EQ(tooMuch.out, "");
}

// What a run held in memory is measured: 100 MiB filled shows, less what
// the smaller run held of the same pages.
TEST(SessionPeakMemory, IsMeasured) {
    process::Options measured;
    measured.measured = true;
    const process::Result little = misbehave({"hold", "0"}, measured);
    const process::Result much = misbehave({"hold", "102400"}, measured);
    ASSERT_EQ(much.out, "held");
    EXPECT_EQ(much.err, "");
    EXPECT_GE(much.peakResidentKiB - little.peakResidentKiB, 99 * 1024);
}

// And it is the program's own, whatever this process holds: 8 MiB touched
// here before the run add nothing to it.
TEST(SessionPeakMemory, IsTheProgramsOwn) {
    process::Options measured;
    measured.measured = true;
    const process::Result before = misbehave({"hold", "0"}, measured);
    std::vector<char> held(std::size_t{8} << 20);
    for (std::size_t at = 0; at < held.size(); at += 4096) {
        held[at] = 1;
    }
    const process::Result after = misbehave({"hold", "0"}, measured);
    EXPECT_EQ(held[4096], 1);
    EXPECT_LT(after.peakResidentKiB - before.peakResidentKiB, 1024)
        << before.peakResidentKiB << " KiB, then " << after.peakResidentKiB << " KiB";
}

// A program that a signal ends is seen ended by it, measured or not.
TEST(SessionPeakMemory, KeepsHowTheProgramEnded) {
    process::Options measured;
    measured.measured = true;
    measured.output = process::OutputTo::readerGone;
    const process::Result result = misbehave({"write", "x"}, measured);
    EXPECT_EQ(result.signal, SIGPIPE);
    EXPECT_EQ(result.err, "");
    EXPECT_GT(result.peakResidentKiB, 0);
}

} // namespace
