#include "tests/process.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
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
    check(pipe2(ends.data(), O_CLOEXEC) == 0, "pipe2");
    return ends;
}

void closeFd(int& fd) {
    if (fd >= 0) {
        close(fd);
        fd = -1;
    }
}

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

} // namespace

Session::Session(const std::string& program, Input input,
                 const std::vector<std::string>& arguments) {
    (void)kProcessReady;
    const auto in = makePipe();
    const auto out = makePipe();
    const auto err = makePipe();

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    switch (input) {
    case Input::pipe:
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        break;
    case Input::devNull:
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        break;
    case Input::closed:
        posix_spawn_file_actions_addclose(&actions, 0);
        break;
    }
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);

    // The program gets SIGPIPE's default action back, as from a shell.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

    std::vector<std::string> argv0{program};
    argv0.insert(argv0.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    argv.reserve(argv0.size() + 1);
    for (auto& argument : argv0) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);

    const int spawned =
        posix_spawn(&pid_, program.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    close(in[0]);
    close(out[1]);
    close(err[1]);
    stdin_ = in[1];
    stdout_ = out[0];
    stderr_ = err[0];
    if (spawned != 0) {
        errno = spawned;
        check(false, program.c_str());
    }
    if (input != Input::pipe) {
        closeStdin();
    }
    if (stdin_ >= 0) {
        fcntl(stdin_, F_SETFL, fcntl(stdin_, F_GETFL) | O_NONBLOCK);
    }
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

void Session::send(Chunk chunk) {
    if (!chunk.bytes.empty() && chunk.times > 0) {
        pending_.push_back(std::move(chunk));
    }
}

void Session::closeStdin() {
    closeFd(stdin_);
}

void Session::writeSome() {
    while (stdin_ >= 0 && !pending_.empty()) {
        Chunk& chunk = pending_.front();
        const std::size_t size = chunk.bytes.size();
        // Write many repetitions of a small chunk at once.
        std::string block;
        const char* data = chunk.bytes.data() + pendingOffset_;
        std::size_t length = size - pendingOffset_;
        if (pendingOffset_ == 0 && size < 65536 && chunk.times > 1) {
            const std::size_t copies = std::min(chunk.times, 65536 / size);
            for (std::size_t i = 0; i < copies; ++i) {
                block += chunk.bytes;
            }
            data = block.data();
            length = block.size();
        }
        const ssize_t written = write(stdin_, data, length);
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
    std::array<pollfd, 3> fds{};
    nfds_t count = 0;
    for (const int fd : {stdout_, stderr_}) {
        if (fd >= 0) {
            fds[count++] = {fd, POLLIN, 0};
        }
    }
    if (stdin_ >= 0 && !pending_.empty()) {
        fds[count++] = {stdin_, POLLOUT, 0};
    }
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) {
        return false;
    }
    const int ready =
        poll(fds.data(), count, static_cast<int>(std::min<long long>(left.count(), 100)));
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
            std::string& sink = fds[i].fd == stdout_ ? result_.out : result_.err;
            sink.append(buffer.data(), static_cast<std::size_t>(got));
        } else if (got == 0 || (errno != EINTR && errno != EAGAIN)) {
            closeFd(fds[i].fd == stdout_ ? stdout_ : stderr_);
        }
    }
    return true;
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

Result Session::finish(std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    while (stdout_ >= 0 || stderr_ >= 0) {
        if (!pump(deadline)) {
            result_.timedOut = true;
            kill(pid_, SIGKILL);
            break;
        }
    }
    int status = 0;
    rusage usage{};
    while (wait4(pid_, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    pid_ = -1;
    if (WIFEXITED(status)) {
        result_.exitStatus = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        result_.signal = WTERMSIG(status);
    }
    result_.maxResidentKiB = usage.ru_maxrss;
    return result_;
}

Result run(const std::string& program, const std::vector<Chunk>& input, Input mode,
           const std::vector<std::string>& arguments) {
    Session session(program, mode, arguments);
    for (const Chunk& chunk : input) {
        session.send(chunk);
    }
    session.closeInput();
    return session.finish();
}

} // namespace process
