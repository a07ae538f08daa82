#pragma once

// Runs a built program as a separate process with its standard streams on
// pipes, as a script would, and collects what it writes and how it ends.

#include "tests/chunk.hpp"

#include <chrono>
#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace process {

// Where the program's standard input comes from.
enum class InputFrom {
    pipe,    // a pipe that the test writes to
    devNull, // /dev/null: end of input at once
    closed,  // no file descriptor 0 at all
    file,    // the file Options::inputFile, read from its start
};

// Where the program's standard output goes.
enum class OutputTo {
    pipe,       // a pipe that the test reads
    devFull,    // /dev/full: every write fails, as on a full disk
    closed,     // no file descriptor 1 at all
    file,       // the file Options::outputFile, made empty first
    readerGone, // a pipe whose reader is gone: a write gets SIGPIPE, or EPIPE
    writes,     // a socket that keeps each write apart, in Result::writes
};

struct Options {
    InputFrom input = InputFrom::pipe;
    OutputTo output = OutputTo::pipe;
    std::vector<std::string> arguments;
    // The program's environment, "NAME=value" each; unset, this process's.
    std::optional<std::vector<std::string>> environment;
    std::string inputFile;  // with InputFrom::file
    std::string outputFile; // with OutputTo::file
    // With OutputTo::file: the largest file the program may write (its
    // RLIMIT_FSIZE), past which a write fails with EFBIG; SIGXFSZ is ignored,
    // so that the program sees the failure instead of being killed. -1: none.
    long outputFileLimit = -1;
    // SIGPIPE is ignored, as by a script, so that a write to a pipe whose
    // reader is gone fails with EPIPE instead of ending the program.
    bool ignoreSigpipe = false;
    // The most address space the program may take, in bytes (its RLIMIT_AS),
    // set before it starts: an allocation past it fails. 0: no limit.
    rlim_t addressSpaceLimit = 0;
    // The program's end of the input pipe is non-blocking, as a terminal or
    // pipe that another program left in O_NONBLOCK mode: a read that finds
    // no data yet fails with EAGAIN.
    bool nonBlockingInput = false;
    // With OutputTo::pipe: the program's end of the output pipe is non-blocking
    // and the pipe is full as the program starts; the test reads nothing of
    // it for this long, as a slow reader, or until Session::releaseOutput, so
    // that a write fails with EAGAIN until then. What filled it is not part
    // of Result::out.
    std::chrono::milliseconds fullOutputFor{0};
    // Standard input and output are one pseudo-terminal, without echo and
    // left in O_NONBLOCK mode, as by an earlier program: a read that finds no
    // data yet, and a write while the output is stopped (Ctrl-S, sent as
    // input), fail with EAGAIN. Standard error stays a pipe.
    bool onTerminal = false;
    // The program runs as the child of a small program of the project's,
    // tests/measure.cpp, which tells its peak resident memory and its reads
    // (Result::peakResidentKiB, Result::reads): the peak of a child of this
    // process would count the pages it shares with this one as it is forked.
    bool measured = false;
};

// Bytes to send, repeated.
using testing_support::Chunk;

struct Result {
    std::string out;
    // With OutputTo::writes: the bytes of each write, in order; out holds them
    // all.
    std::vector<std::string> writes;
    std::string err;
    int exitStatus = -1; // the status the program exited with, or -1
    int signal = 0;      // the signal that ended it, or 0
    // At the deadline its output was still open, or it had not exited, and
    // its group was killed.
    bool timedOut = false;
    double cpuSeconds = 0.0; // user and system time the program used
    // With Options::measured: the most memory it held in physical pages, and
    // the read calls it made (under an emulator, the emulator's too).
    long peakResidentKiB = 0;
    long reads = 0;
};

using Clock = std::chrono::steady_clock;
inline constexpr std::chrono::seconds kDefaultTimeout{30};

// The bounds that the tests hold a program to, each shown by the runner's own
// tests to fail a program that misbehaves so (tests/process_test.cpp).
//
// A program that waits for its input or output as it should is runnable in at
// most this share of Session::runnableShareOf's looks (it wakes for each byte
// that comes, and the machine may be slow to give it a processor); a wait
// that spins is runnable in nearly every look, however loaded the machine and
// however little processor time it is given.
inline constexpr double kMostRunnableShareOfAWait = 0.5;
// A run that waits uses at most this much more processor time than the same
// run without waiting; a wait that spins uses most of the time it waits,
// where the machine gives it a processor.
inline constexpr double kMostProcessorSecondsForAWait = 0.1;
// And it wakes as often as what it waits for comes, not on a timer: at most
// this many times for each thing that comes, and a few more (kWakeUpsBesides).
// A wait that polls every few milliseconds wakes hundreds of times a second.
inline constexpr long kMostWakeUpsForEachArrival = 4;
inline constexpr long kWakeUpsBesides = 10;
// Input of any length takes at most this much more address space than the
// same program's small answer.
inline constexpr rlim_t kMemoryBeyondASmallAnswer = rlim_t{64} * 1024;

// One running program, in a process group of its own. Input is sent while
// the output is read, so neither side can block the other. The program is
// reaped only once its output has ended, so that until then its pid, and the
// id of its group, can be no other process's.
class Session {
public:
    explicit Session(const std::string& program, const Options& options = {});
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session();

    // Queues bytes for standard input (on a terminal, what is typed).
    void send(Chunk chunk);
    void send(std::string_view bytes) { send(Chunk{std::string(bytes)}); }

    // Waits until the program has written something, and says whether it
    // did before the deadline or the end of the output.
    bool waitForOutput(std::chrono::milliseconds timeout = kDefaultTimeout);

    // Waits until standard output ends with text, and says whether it did
    // before the deadline or the end of the output.
    bool waitForOutputEnding(std::string_view text,
                             std::chrono::milliseconds timeout = kDefaultTimeout);

    // Closes standard input once all queued bytes are written.
    void closeInput() { closeWhenSent_ = true; }

    // Goes on sending input and collecting output for the given time, and
    // says whether the program's output is still open.
    bool keepRunningFor(std::chrono::milliseconds time);

    // Goes on sending input and collecting output for the given time, or
    // until the output ends, looking at the program every few milliseconds,
    // and says in what share of the looks it was running or waiting for a
    // processor. A program that waits for its input or output as it should
    // is asleep; one that spins is runnable, however loaded the machine,
    // where its processor time shows only what share of it the machine gave.
    double runnableShareOf(std::chrono::milliseconds time);

    // Waits until standard error ends with text, as waitForOutputEnding.
    bool waitForErrorEnding(std::string_view text,
                            std::chrono::milliseconds timeout = kDefaultTimeout);

    // Goes on sending input and collecting output until the program is seen
    // asleep in several looks in a row, waiting, and says whether it was
    // before the deadline or the end of the output: a program that spins is
    // never asleep, and one that has not started yet is not waiting.
    bool waitUntilAsleep(std::chrono::milliseconds timeout = kDefaultTimeout);

    // How many times the program has gone to sleep of its own accord so far
    // (its voluntary context switches): a wait that sleeps until what it
    // waits for comes does so once for each thing that comes.
    [[nodiscard]] long wakeUps() const;

    // The test begins to read the output that Options::fullOutputFor holds.
    void releaseOutput() { readOutputFrom_ = Clock::now(); }

    // Lowers the running program's limit on open file descriptors (its
    // RLIMIT_NOFILE), as prlimit(1) does.
    void limitOpenFiles(rlim_t most) const;

    // Waits for the program's output to end and the program to exit,
    // leaving standard input as it is; at the deadline, kills its group.
    Result finish(std::chrono::milliseconds timeout = kDefaultTimeout);

    [[nodiscard]] const std::string& outputSoFar() const { return result_.out; }

private:
    bool pump(Clock::time_point deadline);   // false once the deadline passed
    [[nodiscard]] char programState() const; // as /proc/<pid>/stat gives it: R, S, Z...
    bool pumpUntil(bool (*done)(const std::string& output, std::string_view text),
                   const std::string& output, std::string_view text,
                   std::chrono::milliseconds timeout);
    void writeSome();
    [[nodiscard]] bool exitedBy(Clock::time_point deadline) const;
    void killGroup() const;
    void reap();
    void takeMeasures();

    pid_t pid_ = -1; // until reaped
    bool measured_ = false;
    int stdin_ = -1;
    int stdout_ = -1;
    int stderr_ = -1;
    bool closeWhenSent_ = false;
    Clock::time_point readOutputFrom_; // see Options::fullOutputFor
    std::size_t fillerLeft_ = 0;       // bytes of the filler not read yet
    bool writesKeptApart_ = false;     // see OutputTo::writes
    std::deque<Chunk> pending_;
    std::size_t pendingOffset_ = 0;
    Result result_;
};

// Empty where Options::onTerminal can be had, else why not (no
// pseudo-terminals here).
const std::string& whyNoTerminal();

// Whether the run was lost by the emulator that runs the programs, where the
// environment says that it loses runs now and then: Wine, some one run in
// ten thousand here, ends a run with status 1 and nothing written, as a
// program run without its standard input and output would (the test preset
// windows-end-to-end says so, as CALCULATORS_PROGRAMS_LOSE_RUNS=1). No
// calculator ends so, as each writes its prompt before anything else.
bool lostByTheEmulator(const Result& result);

// The run that the attempt makes, made once more where it was lost.
template <class Attempt> Result againWhereLost(Attempt attempt) {
    Result result = attempt();
    return lostByTheEmulator(result) ? attempt() : result;
}

// Runs the program on the whole input, then end of input (again where the
// run was lost).
Result run(const std::string& program, const std::vector<Chunk>& input,
           const Options& options = {});

inline Result run(const std::string& program, std::string_view input) {
    return run(program, {Chunk{std::string(input)}});
}

// Whether two runs wrote the same bytes to both streams and ended alike.
bool sameRun(const Result& one, const Result& other);

// The least address space, to a page, under which the program does the same
// run (with the options given) as without a limit, or 0 where even `most` bytes are too few (a
// program built with AddressSanitizer, which reserves terabytes).
rlim_t addressSpaceNeeded(const std::string& program, const std::vector<Chunk>& input, rlim_t most,
                          const Options& options = {});

} // namespace process
