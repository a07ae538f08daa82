#include "tests/process.hpp"

#include "tests/posix_support.hpp"
#include "tests/test_support.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace process {
namespace {

void check(bool ok, const char* what) {
    if (!ok) {
        throw std::runtime_error(std::string(what) + ": " + std::strerror(errno));
    }
}

std::array<int, 2> makePipe() {
    std::array<int, 2> ends{};
    check(pipe(ends.data()) == 0, "pipe");
    for (const int end : ends) {
        fcntl(end, F_SETFD, FD_CLOEXEC);
    }
    return ends;
}

// The ends of the program's standard output as the options ask for it: the
// reader's first, then the program's.
std::array<int, 2> makeOutput(OutputTo output) {
    if (output != OutputTo::writes) {
        return makePipe();
    }
    std::array<int, 2> ends{};
    check(socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends.data()) == 0, "socketpair");
    return ends;
}

void closeFd(int& fd) {
    if (fd >= 0) {
        close(fd);
        fd = -1;
    }
}

// A cross build runs its programs under an emulator: the command and
// arguments put in front of each program.
const std::vector<std::string> kEmulator{
#ifdef PROGRAM_EMULATOR
    PROGRAM_EMULATOR
#endif
};

// Writing to a program that has stopped reading must give EPIPE, not kill
// the test; a child must stay to be waited for, whatever this process
// inherited for SIGCHLD (ignored, the kernel reaps children itself); and the
// standard descriptors must be open, or a new pipe could take one of their
// numbers and be lost in the child.
const bool kProcessReady = [] {
    (void)std::signal(SIGPIPE, SIG_IGN);
    (void)std::signal(SIGCHLD, SIG_DFL);
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) < 0) {
            open("/dev/null", O_RDWR);
        }
    }
    return true;
}();

// Tells on err, the write end of the pipe that is the child's standard
// error, what failed, with the path it failed on and errno, and ends the
// child with the status of a program that could not be run: a test that set
// it up sees why, and a run never goes on without what it was given.
// Async-signal-safe, for the child.
[[noreturn]] void failInChild(int err, const char* what, const char* path) {
    const int number = errno;
    char digits[12];
    std::size_t count = 0;
    for (int rest = number; count == 0 || rest != 0; rest /= 10) {
        digits[count++] = static_cast<char>('0' + rest % 10);
    }
    const auto say = [err](const char* text) { (void)!write(err, text, std::strlen(text)); };
    say("the test's runner could not ");
    say(what);
    say(" ");
    say(path);
    say(" (errno ");
    while (count > 0) {
        (void)!write(err, &digits[--count], 1);
    }
    say(")\n");
    _exit(127);
}

// Puts the opened file on descriptor fd; async-signal-safe, for the child.
void openOn(int fd, const char* path, int flags, int err) {
    const int opened = open(path, flags, 0600);
    if (opened < 0) {
        failInChild(err, "open", path);
    }
    if (opened != fd) {
        dup2(opened, fd);
        close(opened);
    }
}

// A pseudo-terminal without echo: the master for the test, and the path of
// the slave for the program. The slave is held open here until the program
// has it open too: a master whose slave no one has open reads as ended.
struct Terminal {
    int master = -1;
    std::string slave;
    int slaveHeld = -1;
};

Terminal openTerminal() {
    Terminal terminal;
    terminal.master = posix_openpt(O_RDWR | O_NOCTTY);
    check(terminal.master >= 0 && grantpt(terminal.master) == 0 && unlockpt(terminal.master) == 0,
          "pseudo-terminal");
    fcntl(terminal.master, F_SETFD, FD_CLOEXEC);
    terminal.slave = ptsname(terminal.master);
    const int slave = open(terminal.slave.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    check(slave >= 0, "pseudo-terminal slave");
    termios modes{};
    tcgetattr(slave, &modes);
    modes.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    tcsetattr(slave, TCSANOW, &modes);
    terminal.slaveHeld = slave;
    return terminal;
}

// Makes the terminal the child's controlling terminal, on standard input and
// output, in O_NONBLOCK mode (one open file, as at a shell's terminal).
void startOnTerminal(const char* slave, int err) {
    setsid();
    openOn(0, slave, O_RDWR, err);
    dup2(0, 1);
    fcntl(0, F_SETFL, fcntl(0, F_GETFL) | O_NONBLOCK);
}

void setLimit(int resource, rlim_t limit, const char* name, int err) {
    const rlimit both{limit, limit};
    if (setrlimit(resource, &both) != 0) {
        failInChild(err, "set the limit", name);
    }
}

// Gives the program every signal's default action and none blocked, as a
// shell's child gets them, whatever this process inherited or set.
void defaultSignals() {
    struct sigaction initial {};
    initial.sa_handler = SIG_DFL;
    sigemptyset(&initial.sa_mask);
    for (int signal = 1; signal < NSIG; ++signal) {
        (void)sigaction(signal, &initial, nullptr); // refused for SIGKILL, SIGSTOP
    }
    sigset_t none;
    sigemptyset(&none);
    (void)sigprocmask(SIG_SETMASK, &none, nullptr);
}

// Sets up the child's standard streams, its process group, its signals and
// its limits, and starts the program; runs between fork and exec, so it
// calls only async-signal-safe functions and system calls that take no lock
// (setrlimit, which POSIX does not list as safe, is such a call on Linux).
[[noreturn]] void startChild(const char* program, char* const* argv, char* const* envp,
                             const Options& options, int in, int out, int err,
                             const char* terminal) {
    if (options.onTerminal) {
        startOnTerminal(terminal, err);
    } else {
        (void)setpgid(0, 0);
        if (options.input == InputFrom::pipe) {
            dup2(in, 0);
            if (options.nonBlockingInput) {
                fcntl(0, F_SETFL, fcntl(0, F_GETFL) | O_NONBLOCK);
            }
        } else if (options.input == InputFrom::devNull) {
            openOn(0, "/dev/null", O_RDONLY, err);
        } else if (options.input == InputFrom::file) {
            openOn(0, options.inputFile.c_str(), O_RDONLY, err);
        } else {
            close(0);
        }
        if (options.output == OutputTo::pipe || options.output == OutputTo::readerGone ||
            options.output == OutputTo::writes) {
            dup2(out, 1);
        } else if (options.output == OutputTo::devFull) {
            openOn(1, "/dev/full", O_WRONLY, err);
        } else if (options.output == OutputTo::file) {
            openOn(1, options.outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, err);
        } else {
            close(1);
        }
    }
    dup2(err, 2);
    defaultSignals();
    if (options.ignoreSigpipe) {
        (void)signal(SIGPIPE, SIG_IGN);
    }
    if (options.outputFileLimit >= 0) {
        setLimit(RLIMIT_FSIZE, static_cast<rlim_t>(options.outputFileLimit), "RLIMIT_FSIZE", err);
        (void)signal(SIGXFSZ, SIG_IGN);
    }
    if (options.addressSpaceLimit > 0) {
        setLimit(RLIMIT_AS, options.addressSpaceLimit, "RLIMIT_AS", err);
    }
    execve(program, argv, envp != nullptr ? envp : environ);
    failInChild(err, "run", program);
}

std::vector<char*> pointersTo(std::vector<std::string>& words) {
    std::vector<char*> pointers;
    pointers.reserve(words.size() + 1);
    for (auto& word : words) {
        pointers.push_back(word.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

double seconds(const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

// Reads how a child of this process stands without reaping it (info.si_pid
// is 0 while it runs); false where pid is no unreaped child of this process.
bool peekAtChild(pid_t pid, siginfo_t& info) {
    info = {};
    return pid > 1 &&
           waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0;
}

// Whether pid is a child of this process that has not been reaped: then no
// other process can have its pid, nor, while it is its group's leader, the
// id of its group.
bool isUnreapedChild(pid_t pid) {
    siginfo_t info{};
    return peekAtChild(pid, info);
}

// How often the program is looked at while the tests watch it wait.
constexpr std::chrono::milliseconds kBetweenLooks{5};

} // namespace

Session::Session(const std::string& program, const Options& options) {
    (void)kProcessReady;
    const auto in = makePipe();
    auto out = makeOutput(options.output);
    if (options.output == OutputTo::readerGone) {
        // Before the program starts, so that not even its first write finds it.
        closeFd(out[0]);
    }
    const auto err = makePipe();
    const Terminal terminal = options.onTerminal ? openTerminal() : Terminal{};
    // Its write end is closed as the program starts: the exec closes it.
    const auto started = makePipe();
    if (options.fullOutputFor.count() > 0) {
        fillerLeft_ = testing_support::fillPipe(out[1]);
    }
    readOutputFrom_ = Clock::now() + options.fullOutputFor;
    writesKeptApart_ = options.output == OutputTo::writes;

    std::vector<std::string> words = kEmulator;
    if (options.measured) {
        words.emplace_back(MEASURE);
        words.insert(words.end(), kEmulator.begin(), kEmulator.end());
    }
    measured_ = options.measured;
    words.push_back(program);
    words.insert(words.end(), options.arguments.begin(), options.arguments.end());
    const std::vector<char*> argv = pointersTo(words);
    std::vector<std::string> variables = options.environment.value_or(std::vector<std::string>{});
    const std::vector<char*> envp = pointersTo(variables);

    pid_ = fork();
    check(pid_ >= 0, "fork");
    if (pid_ == 0) {
        startChild(words.front().c_str(), argv.data(), options.environment ? envp.data() : nullptr,
                   options, in[0], out[1], err[1], terminal.slave.c_str());
    }
    if (!options.onTerminal) {
        // Made here too, so that the group is there whichever runs first.
        (void)setpgid(pid_, pid_);
    }
    close(in[0]);
    close(out[1]);
    close(err[1]);
    close(started[1]);
    char none = 0;
    while (read(started[0], &none, 1) < 0 && errno == EINTR) {
    }
    close(started[0]);
    if (terminal.slaveHeld >= 0) {
        close(terminal.slaveHeld);
    }
    stdin_ = in[1];
    stdout_ = out[0];
    stderr_ = err[0];
    if (options.onTerminal) {
        // What is typed goes to the master, and the program's output comes from it.
        closeFd(stdin_);
        closeFd(stdout_);
        stdin_ = terminal.master;
        stdout_ = fcntl(terminal.master, F_DUPFD_CLOEXEC, 0);
    }
    if (options.input != InputFrom::pipe) {
        closeFd(stdin_);
    }
    if (stdin_ >= 0) {
        fcntl(stdin_, F_SETFL, fcntl(stdin_, F_GETFL) | O_NONBLOCK);
    }
}

Session::~Session() {
    if (pid_ > 0) {
        killGroup();
        reap();
    }
    closeFd(stdin_);
    closeFd(stdout_);
    closeFd(stderr_);
}

// A small chunk that repeats is queued as a block of many copies, built once,
// so that each write sends up to a pipe's worth.
void Session::send(Chunk chunk) {
    constexpr std::size_t kBlockSize = 65536;
    const std::size_t size = chunk.bytes.size();
    if (size == 0 || chunk.times == 0) {
        return;
    }
    if (chunk.times == 1 || size >= kBlockSize) {
        pending_.push_back(std::move(chunk));
        return;
    }
    const std::size_t copies = std::min(chunk.times, kBlockSize / size);
    std::string block;
    block.reserve(copies * size);
    for (std::size_t i = 0; i < copies; ++i) {
        block += chunk.bytes;
    }
    pending_.push_back(Chunk{std::move(block), chunk.times / copies});
    if (chunk.times % copies != 0) {
        pending_.push_back(Chunk{std::move(chunk.bytes), chunk.times % copies});
    }
}

void Session::writeSome() {
    while (stdin_ >= 0 && !pending_.empty()) {
        Chunk& chunk = pending_.front();
        const std::size_t size = chunk.bytes.size();
        const ssize_t written =
            write(stdin_, chunk.bytes.data() + pendingOffset_, size - pendingOffset_);
        if (written < 0) {
            if (errno == EAGAIN || errno == EINTR) {
                return;
            }
            // The program has stopped reading (EPIPE): the rest goes nowhere.
            pending_.clear();
            closeFd(stdin_);
            return;
        }
        auto done = static_cast<std::size_t>(written);
        done += pendingOffset_;
        chunk.times -= done / size;
        pendingOffset_ = done % size;
        if (chunk.times == 0) {
            pending_.pop_front();
            pendingOffset_ = 0;
        }
    }
    if (stdin_ >= 0 && pending_.empty() && closeWhenSent_) {
        closeFd(stdin_);
    }
}

bool Session::pump(Clock::time_point deadline) {
    writeSome();
    const auto now = Clock::now();
    const bool outputHeld = now < readOutputFrom_;
    std::array<pollfd, 3> fds{};
    nfds_t count = 0;
    for (const int fd : {outputHeld ? -1 : stdout_, stderr_}) {
        if (fd >= 0) {
            fds[count++] = {fd, POLLIN, 0};
        }
    }
    if (stdin_ >= 0 && !pending_.empty()) {
        fds[count++] = {stdin_, POLLOUT, 0};
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now);
    if (left.count() <= 0) {
        return false;
    }
    long long timeout = std::min<long long>(left.count(), 100);
    if (outputHeld) {
        const auto held = std::chrono::ceil<std::chrono::milliseconds>(readOutputFrom_ - now);
        timeout = std::min<long long>(timeout, held.count());
    }
    const int ready = poll(fds.data(), count, static_cast<int>(timeout));
    if (ready <= 0) {
        return Clock::now() < deadline;
    }
    for (nfds_t i = 0; i < count; ++i) {
        if ((fds[i].revents & (POLLIN | POLLHUP | POLLERR)) == 0 || fds[i].fd == stdin_) {
            continue;
        }
        std::array<char, 65536> buffer{};
        const ssize_t got = read(fds[i].fd, buffer.data(), buffer.size());
        if (got > 0) {
            auto size = static_cast<std::size_t>(got);
            const char* from = buffer.data();
            if (fds[i].fd == stdout_) {
                const std::size_t filler = std::min(fillerLeft_, size);
                fillerLeft_ -= filler;
                from += filler;
                size -= filler;
            }
            std::string& sink = fds[i].fd == stdout_ ? result_.out : result_.err;
            sink.append(from, size);
            if (fds[i].fd == stdout_ && writesKeptApart_) {
                result_.writes.emplace_back(from, size);
            }
        } else if (got == 0 || (errno != EINTR && errno != EAGAIN)) {
            closeFd(fds[i].fd == stdout_ ? stdout_ : stderr_);
        }
    }
    return true;
}

bool Session::keepRunningFor(std::chrono::milliseconds time) {
    const auto deadline = Clock::now() + time;
    while (stdout_ >= 0 && pump(deadline)) {
    }
    return stdout_ >= 0;
}

// The state is the field after the command's name, which is in parentheses
// and may itself hold any character.
char Session::programState() const {
    std::FILE* stat = std::fopen(("/proc/" + std::to_string(pid_) + "/stat").c_str(), "r");
    check(stat != nullptr, "/proc/<pid>/stat");
    std::string line(512, '\0');
    const std::size_t size = std::fread(line.data(), 1, line.size(), stat);
    (void)std::fclose(stat);
    line.resize(size);
    const std::size_t nameEnd = line.rfind(") ");
    check(nameEnd != std::string::npos && nameEnd + 2 < line.size(), "/proc/<pid>/stat");
    return line[nameEnd + 2];
}

double Session::runnableShareOf(std::chrono::milliseconds time) {
    const auto end = Clock::now() + time;
    int looks = 0;
    int runnable = 0;
    while (stdout_ >= 0 && Clock::now() < end) {
        check(isUnreapedChild(pid_), "waitid");
        const char state = programState();
        if (state == 'Z') {
            break;
        }
        ++looks;
        runnable += state == 'R' ? 1 : 0;
        (void)pump(std::min(end, Clock::now() + kBetweenLooks));
    }
    return looks > 0 ? static_cast<double>(runnable) / looks : 0.0;
}

bool Session::pumpUntil(bool (*done)(const std::string& output, std::string_view text),
                        const std::string& output, std::string_view text,
                        std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    while (!done(output, text)) {
        if (stdout_ < 0 || !pump(deadline)) {
            return false;
        }
    }
    return true;
}

bool Session::waitForOutput(std::chrono::milliseconds timeout) {
    return pumpUntil([](const std::string& output, std::string_view) { return !output.empty(); },
                     result_.out, {}, timeout);
}

namespace {

bool endsWith(const std::string& output, std::string_view end) {
    return output.ends_with(end);
}

} // namespace

bool Session::waitForOutputEnding(std::string_view text, std::chrono::milliseconds timeout) {
    return pumpUntil(endsWith, result_.out, text, timeout);
}

bool Session::waitForErrorEnding(std::string_view text, std::chrono::milliseconds timeout) {
    return pumpUntil(endsWith, result_.err, text, timeout);
}

bool Session::waitUntilAsleep(std::chrono::milliseconds timeout) {
    constexpr int kLooksInARow = 5;
    const auto deadline = Clock::now() + timeout;
    for (int asleep = 0; asleep < kLooksInARow;) {
        check(isUnreapedChild(pid_), "waitid");
        const char state = programState();
        if (state == 'Z' || stdout_ < 0 || Clock::now() >= deadline) {
            return false;
        }
        asleep = state == 'S' ? asleep + 1 : 0;
        (void)pump(std::min(deadline, Clock::now() + kBetweenLooks));
    }
    return true;
}

long Session::wakeUps() const {
    check(isUnreapedChild(pid_), "waitid");
    std::FILE* status = std::fopen(("/proc/" + std::to_string(pid_) + "/status").c_str(), "r");
    check(status != nullptr, "/proc/<pid>/status");
    constexpr std::string_view kField = "voluntary_ctxt_switches:";
    long switches = -1;
    char line[256];
    while (switches < 0 && std::fgets(line, sizeof line, status) != nullptr) {
        if (std::string_view(line).starts_with(kField)) {
            switches = std::strtol(line + kField.size(), nullptr, 10);
        }
    }
    (void)std::fclose(status);
    check(switches >= 0, "voluntary_ctxt_switches in /proc/<pid>/status");
    return switches;
}

void Session::limitOpenFiles(rlim_t most) const {
    const rlimit limit{most, most};
    check(isUnreapedChild(pid_) && prlimit(pid_, RLIMIT_NOFILE, &limit, nullptr) == 0, "prlimit");
}

// The program, and whatever it started that is still in its group: nothing
// else, as the pid, which is the group's id, is checked to be an unreaped
// child's just before.
void Session::killGroup() const {
    if (isUnreapedChild(pid_)) {
        (void)killpg(pid_, SIGKILL);
        (void)kill(pid_, SIGKILL);
    }
}

// The program usually exits a few microseconds after its output ends: the
// pauses between looks start that short.
bool Session::exitedBy(Clock::time_point deadline) const {
    constexpr std::chrono::microseconds kLongestPause{1000};
    for (std::chrono::microseconds pause{10};; pause = std::min(2 * pause, kLongestPause)) {
        siginfo_t info{};
        check(peekAtChild(pid_, info), "waitid");
        if (info.si_pid == pid_) {
            return true;
        }
        if (Clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(pause);
    }
}

void Session::reap() {
    int status = 0;
    rusage usage{};
    while (wait4(pid_, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    pid_ = -1;
    result_.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    if (WIFEXITED(status)) {
        result_.exitStatus = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        result_.signal = WTERMSIG(status);
    }
}

Result Session::finish(std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    while ((stdout_ >= 0 || stderr_ >= 0) && pump(deadline)) {
    }
    if (stdout_ >= 0 || stderr_ >= 0 || !exitedBy(deadline)) {
        result_.timedOut = true;
        killGroup();
    }
    reap();
    if (measured_) {
        takeMeasures();
    }
    return result_;
}

// measure's last line of standard error, after the program's own.
void Session::takeMeasures() {
    std::string& err = result_.err;
    const std::size_t end = !err.empty() && err.back() == '\n' ? err.size() - 1 : err.size();
    const std::size_t lineStart = end == 0 ? std::string::npos : err.find_last_of('\n', end - 1);
    const std::size_t from = lineStart == std::string::npos ? 0 : lineStart + 1;
    char* reads = nullptr;
    result_.peakResidentKiB = std::strtol(err.c_str() + from, &reads, 10);
    result_.reads = std::strtol(reads, nullptr, 10);
    err.erase(from);
}

const std::string& whyNoTerminal() {
    static const std::string reason = [] {
        const int master = posix_openpt(O_RDWR | O_NOCTTY);
        if (master < 0) {
            return std::string("no pseudo-terminal: ") + std::strerror(errno);
        }
        close(master);
        return std::string();
    }();
    return reason;
}

bool lostByTheEmulator(const Result& result) {
    const char* losesRuns = std::getenv("CALCULATORS_PROGRAMS_LOSE_RUNS");
    return losesRuns != nullptr && std::string_view(losesRuns) == "1" && result.exitStatus == 1 &&
           result.out.empty() && result.err.empty() && !result.timedOut;
}

Result run(const std::string& program, const std::vector<Chunk>& input, const Options& options) {
    return againWhereLost([&] {
        Session session(program, options);
        for (const Chunk& chunk : input) {
            session.send(chunk);
        }
        session.closeInput();
        return session.finish();
    });
}

bool sameRun(const Result& one, const Result& other) {
    return one.out == other.out && one.err == other.err && one.exitStatus == other.exitStatus &&
           one.signal == other.signal && !one.timedOut && !other.timedOut;
}

// Doubles the limit from a mebibyte until the run succeeds, then halves the
// step back down to a page.
rlim_t addressSpaceNeeded(const std::string& program, const std::vector<Chunk>& input, rlim_t most,
                          const Options& options) {
    constexpr rlim_t kPage = 4096;
    const Result unlimited = run(program, input, options);
    Options limited = options;
    const auto succeedsWithin = [&](rlim_t limit) {
        limited.addressSpaceLimit = limit;
        return sameRun(run(program, input, limited), unlimited);
    };
    rlim_t tooFew = 0;
    rlim_t enough = rlim_t{1} << 20;
    while (!succeedsWithin(enough)) {
        if (enough >= most) {
            return 0;
        }
        tooFew = enough;
        enough = std::min(enough * 2, most / kPage * kPage);
    }
    while (enough - tooFew > kPage) {
        const rlim_t middle = (tooFew + enough) / 2 / kPage * kPage;
        (succeedsWithin(middle) ? enough : tooFew) = middle;
    }
    return enough;
}

} // namespace process
