#pragma once

// Helpers that the tests of waits, signals and limits share: POSIX only.

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <fcntl.h>
#include <optional>
#include <pthread.h>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace testing_support {

// Makes the pipe's write end non-blocking and fills the pipe until it takes
// no more, not even a byte; returns how much it took.
inline std::size_t fillPipe(int writeEnd) {
    (void)fcntl(writeEnd, F_SETFL, fcntl(writeEnd, F_GETFL) | O_NONBLOCK);
    const std::string block(4096, '#');
    std::size_t filled = 0;
    for (std::size_t size = block.size(); size > 0; size /= 2) {
        for (ssize_t written = 0; (written = write(writeEnd, block.data(), size)) > 0;) {
            filled += static_cast<std::size_t>(written);
        }
    }
    return filled;
}

// While it lives, a signal interrupts the thread that made it every
// millisecond, with a handler installed without SA_RESTART: each of that
// thread's waits fails with EINTR.
class Interrupter {
public:
    Interrupter() : target_(pthread_self()) {
        // Delivered here even where this process inherited it blocked.
        sigset_t interrupting;
        sigemptyset(&interrupting);
        sigaddset(&interrupting, SIGUSR1);
        (void)pthread_sigmask(SIG_UNBLOCK, &interrupting, &previousMask_);
        struct sigaction action {};
        action.sa_handler = [](int) { count().fetch_add(1); };
        sigemptyset(&action.sa_mask);
        if (sigaction(SIGUSR1, &action, &previous_) != 0) {
            throw std::runtime_error("sigaction");
        }
        count() = 0;
        thread_ = std::thread([this] {
            while (!stop_) {
                (void)pthread_kill(target_, SIGUSR1);
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
    }
    Interrupter(const Interrupter&) = delete;
    Interrupter& operator=(const Interrupter&) = delete;
    ~Interrupter() {
        stop_ = true;
        thread_.join();
        (void)sigaction(SIGUSR1, &previous_, nullptr);
        (void)pthread_sigmask(SIG_SETMASK, &previousMask_, nullptr);
    }

    [[nodiscard]] int interruptions() const { return count().load(); }

private:
    static std::atomic<int>& count() {
        static std::atomic<int> signals{0};
        return signals;
    }

    pthread_t target_;
    struct sigaction previous_ {};
    sigset_t previousMask_{};
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// While it lives, this process may open no more than the given number of
// descriptors (RLIMIT_NOFILE, as ulimit -n sets it).
class OpenFilesLimit {
public:
    explicit OpenFilesLimit(rlim_t most) {
        if (getrlimit(RLIMIT_NOFILE, &previous_) != 0) {
            throw std::runtime_error("getrlimit");
        }
        const rlimit lowered{most, previous_.rlim_max};
        if (setrlimit(RLIMIT_NOFILE, &lowered) != 0) {
            throw std::runtime_error("setrlimit");
        }
    }
    OpenFilesLimit(const OpenFilesLimit&) = delete;
    OpenFilesLimit& operator=(const OpenFilesLimit&) = delete;
    ~OpenFilesLimit() { (void)setrlimit(RLIMIT_NOFILE, &previous_); }

private:
    rlimit previous_{};
};

// Raises this process's limit on open descriptors so that it may open
// descriptor FD_SETSIZE, the first one that select(2) cannot watch; false
// where its hard limit does not allow it.
inline bool allowDescriptorFdSetSize() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_max <= FD_SETSIZE) {
        return false;
    }
    if (limit.rlim_cur <= FD_SETSIZE) {
        limit.rlim_cur = FD_SETSIZE + 1;
        return setrlimit(RLIMIT_NOFILE, &limit) == 0;
    }
    return true;
}

// Runs the check in a child of this process and gives its verdict, or none
// where it had not ended within the time, as a call that waits or tries
// again for ever would not; a child still running then is killed, once
// waitpid has shown it to be this process's own.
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
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (ended == 0) {
        (void)kill(child, SIGKILL);
        (void)waitpid(child, &status, 0);
        return std::nullopt;
    }
    return ended == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace testing_support
