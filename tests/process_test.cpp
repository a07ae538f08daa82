// The process runner's own promise: at its deadline it kills the program it
// started, and whatever that program left running in its group, and nothing
// else; as root, anything else might be every process on the machine.

#include "tests/process.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <sched.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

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
    process::Session session(LEAVES_A_CHILD);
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

} // namespace
