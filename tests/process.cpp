#include "tests/process.hpp"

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
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

// Peak memory is read the Linux way: the program stops under ptrace as it
// exits, with its memory still in place, and /proc tells its high-water mark.
// Elsewhere it is not measured, and the rest works the same.
#ifdef __linux__
#include <sys/personality.h>
#include <sys/ptrace.h>
#define PROCESS_CAN_TRACE 1
#else
#define PROCESS_CAN_TRACE 0
#endif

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
// the test; and the standard descriptors must be open, or a new pipe could
// take one of their numbers and be lost in the child.
const bool kProcessReady = [] {
    (void)std::signal(SIGPIPE, SIG_IGN);
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) < 0) {
            open("/dev/null", O_RDWR);
        }
    }
    return true;
}();

// Puts the opened file on descriptor fd; async-signal-safe, for the child.
void openOn(int fd, const char* path, int flags) {
    const int opened = open(path, flags, 0600);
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
void startOnTerminal(const char* slave) {
    setsid();
    openOn(0, slave, O_RDWR);
    dup2(0, 1);
    fcntl(0, F_SETFL, fcntl(0, F_GETFL) | O_NONBLOCK);
}

// Sets up the child's standard streams and starts the program; runs between
// fork and exec, so it calls only async-signal-safe functions.
[[noreturn]] void startChild(const char* program, char* const* argv, char* const* envp,
                             const Options& options, bool traced, int in, int out, int err,
                             const char* terminal) {
    if (options.onTerminal) {
        startOnTerminal(terminal);
    } else if (options.input == Input::pipe) {
        dup2(in, 0);
        if (options.nonBlockingInput) {
            fcntl(0, F_SETFL, fcntl(0, F_GETFL) | O_NONBLOCK);
        }
    } else if (options.input == Input::devNull) {
        openOn(0, "/dev/null", O_RDONLY);
    } else if (options.input == Input::file) {
        openOn(0, options.inputFile.c_str(), O_RDONLY);
    } else {
        close(0);
    }
    if (options.onTerminal) {
        // Standard output is the terminal already.
    } else if (options.output == Output::pipe) {
        dup2(out, 1);
    } else if (options.output == Output::devFull) {
        openOn(1, "/dev/full", O_WRONLY);
    } else if (options.output == Output::file) {
        openOn(1, options.outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC);
        if (options.outputFileLimit > 0) {
            const auto limit = static_cast<rlim_t>(options.outputFileLimit);
            const rlimit fileSize{limit, limit};
            setrlimit(RLIMIT_FSIZE, &fileSize);
            (void)signal(SIGXFSZ, SIG_IGN);
        }
    } else {
        close(1);
    }
    dup2(err, 2);
    // The program gets SIGPIPE's default action back, as from a shell.
    (void)signal(SIGPIPE, SIG_DFL);
#if PROCESS_CAN_TRACE
    if (traced) {
        // Where the libraries are mapped moves the peak by a few pages from
        // run to run; without address randomisation it is the same each time.
        (void)personality(ADDR_NO_RANDOMIZE);
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) {
            _exit(126);
        }
    }
#endif
    execve(program, argv, envp);
    _exit(127);
}

// The environment for the program. LeakSanitizer cannot work in a traced
// process, so a sanitized program that is traced runs without it.
std::vector<std::string> environmentFor(bool traced) {
    std::vector<std::string> variables;
    bool sawAsanOptions = false;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        variables.emplace_back(*variable);
        if (traced && variables.back().starts_with("ASAN_OPTIONS=")) {
            variables.back() += ":detect_leaks=0";
            sawAsanOptions = true;
        }
    }
    if (traced && !sawAsanOptions) {
        variables.emplace_back("ASAN_OPTIONS=detect_leaks=0");
    }
    return variables;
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

long peakMemoryOf(pid_t pid) {
    const std::string path = "/proc/" + std::to_string(pid) + "/status";
    std::FILE* status = std::fopen(path.c_str(), "r");
    if (status == nullptr) {
        return -1;
    }
    long kiB = -1;
    std::array<char, 256> line{};
    while (std::fgets(line.data(), line.size(), status) != nullptr) {
        if (std::strncmp(line.data(), "VmHWM:", 6) == 0) {
            kiB = std::strtol(line.data() + 6, nullptr, 10);
        }
    }
    (void)std::fclose(status);
    return kiB;
}

} // namespace

Session::Session(const std::string& program, const Options& options)
    : traced_(options.measurePeakMemory && whyPeakMemoryIsNotMeasured().empty()) {
    (void)kProcessReady;
    const auto in = makePipe();
    const auto out = makePipe();
    const auto err = makePipe();
    const Terminal terminal = options.onTerminal ? openTerminal() : Terminal{};
    // Its write end is closed as the program starts: the exec closes it.
    const auto started = makePipe();
    if (options.fullOutputFor.count() > 0) {
        fillerLeft_ = testing_support::fillPipe(out[1]);
    }
    readOutputFrom_ = Clock::now() + options.fullOutputFor;

    std::vector<std::string> words = kEmulator;
    words.push_back(program);
    words.insert(words.end(), options.arguments.begin(), options.arguments.end());
    const std::vector<char*> argv = pointersTo(words);
    std::vector<std::string> variables = environmentFor(traced_);
    const std::vector<char*> envp = pointersTo(variables);

    pid_ = fork();
    check(pid_ >= 0, "fork");
    if (pid_ == 0) {
        startChild(words.front().c_str(), argv.data(), envp.data(), options, traced_, in[0], out[1],
                   err[1], terminal.slave.c_str());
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
    if (options.input != Input::pipe) {
        closeStdin();
    }
    if (stdin_ >= 0) {
        fcntl(stdin_, F_SETFL, fcntl(stdin_, F_GETFL) | O_NONBLOCK);
    }
#if PROCESS_CAN_TRACE
    if (traced_) {
        // The child stops at its exec; from there on it stops once more as
        // it exits, with its memory still in place to be read.
        int status = 0;
        check(waitpid(pid_, &status, 0) == pid_ && WIFSTOPPED(status), "ptrace");
        ptrace(PTRACE_SETOPTIONS, pid_, nullptr,
               PTRACE_O_TRACEEXIT | PTRACE_O_TRACEEXEC | PTRACE_O_EXITKILL);
        ptrace(PTRACE_CONT, pid_, nullptr, nullptr);
    }
#endif
}

Session::~Session() {
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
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

void Session::closeStdin() {
    closeFd(stdin_);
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
            closeStdin();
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
        closeStdin();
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
    long long timeout = std::min<long long>(left.count(), traced_ ? 1 : 100);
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

bool Session::waitForOutputEnding(std::string_view text, std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    while (!std::string_view(result_.out).ends_with(text)) {
        if (stdout_ < 0 || !pump(deadline)) {
            return false;
        }
    }
    return true;
}

void Session::resumeTraced([[maybe_unused]] int status) {
#if PROCESS_CAN_TRACE
    const int event = status >> 16;
    if (event == PTRACE_EVENT_EXIT) {
        result_.peakMemoryKiB = peakMemoryOf(pid_);
    }
    // A stop for a signal passes the signal on; event stops pass nothing.
    const long signal = event == 0 ? WSTOPSIG(status) : 0;
    // NOLINTNEXTLINE(performance-no-int-to-ptr): ptrace takes the signal in its pointer argument
    ptrace(PTRACE_CONT, pid_, nullptr, reinterpret_cast<void*>(signal));
#endif
}

bool Session::reap(bool block) {
    for (;;) {
        int status = 0;
        rusage usage{};
        const pid_t got = wait4(pid_, &status, block ? 0 : WNOHANG, &usage);
        if (got == 0) {
            return false;
        }
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            check(false, "waitpid");
        }
        if (WIFSTOPPED(status)) {
            resumeTraced(status);
            continue;
        }
        result_.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
        if (WIFEXITED(status)) {
            result_.exitStatus = WEXITSTATUS(status);
        } else if (WIFSIGNALED(status)) {
            result_.signal = WTERMSIG(status);
        }
        pid_ = -1;
        return true;
    }
}

Result Session::finish(std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    // A traced program stops as it exits with its output still open, so it
    // is looked after while the output is read.
    while (stdout_ >= 0 || stderr_ >= 0) {
        if (traced_ && pid_ > 0) {
            (void)reap(false);
        }
        if (!pump(deadline)) {
            result_.timedOut = true;
            kill(pid_, SIGKILL);
            break;
        }
    }
    if (pid_ > 0) {
        (void)reap(true);
    }
    return result_;
}

namespace {

#if PROCESS_CAN_TRACE
// Whether this process may trace a child: a container's seccomp profile or
// the kernel's ptrace policy may refuse it.
bool childCanBeTraced() {
    const pid_t child = fork();
    if (child == 0) {
        _exit(ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) == 0 ? 0 : 1);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}
#endif

std::string findWhyPeakMemoryIsNotMeasured() {
    if (!kEmulator.empty()) {
        return "the programs run under an emulator, whose memory it would be";
    }
#if PROCESS_CAN_TRACE
    if (access("/proc/self/status", R_OK) != 0) {
        return "/proc is not there";
    }
    if (!childCanBeTraced()) {
        return "ptrace is refused here";
    }
    return "";
#else
    return "it is measured on Linux only";
#endif
}

} // namespace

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

const std::string& whyPeakMemoryIsNotMeasured() {
    static const std::string reason = findWhyPeakMemoryIsNotMeasured();
    return reason;
}

Result run(const std::string& program, const std::vector<Chunk>& input, const Options& options) {
    Session session(program, options);
    for (const Chunk& chunk : input) {
        session.send(chunk);
    }
    session.closeInput();
    return session.finish();
}

} // namespace process
