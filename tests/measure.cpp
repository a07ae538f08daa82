// Runs a program and tells its peak resident memory and how many reads it
// made:
//   measure <program> [<argument>...]
// The program runs as a child with this one's standard streams and with
// address randomisation off, so that where the libraries are mapped, which
// moves the peak by a few pages, is the same each run. As it ends, its peak
// in KiB and its read calls (as /proc/<pid>/io counts them; -1 where it
// cannot be read) are written on standard error as the last line,
// "<KiB> <reads>", and this ends as the program did: with its status, or by
// the signal that ended it.
//
// A child's peak starts from the private pages that fork copies from its
// parent, and exec keeps it: this program has next to none (a test process
// or the benchmark has megabytes), so that the figure is the program's own.
// The tests' runner and the benchmark measure every run through it.

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/personality.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The read calls of a child that has ended and is not reaped yet.
long readsOf(pid_t child) {
    char path[64];
    (void)std::snprintf(path, sizeof path, "/proc/%d/io", static_cast<int>(child));
    std::FILE* io = std::fopen(path, "r");
    long reads = -1;
    char line[128];
    while (io != nullptr && std::fgets(line, sizeof line, io) != nullptr) {
        if (std::strncmp(line, "syscr: ", 7) == 0) {
            reads = std::strtol(line + 7, nullptr, 10);
        }
    }
    if (io != nullptr) {
        (void)std::fclose(io);
    }
    return reads;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        (void)std::fputs("usage: measure <program> [<argument>...]\n", stderr);
        return 64;
    }
    (void)personality(ADDR_NO_RANDOMIZE);
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[1], argv + 1);
        _exit(127);
    }
    siginfo_t ended{};
    int status = 0;
    rusage usage{};
    if (child < 0 || waitid(P_PID, static_cast<id_t>(child), &ended, WEXITED | WNOWAIT) != 0) {
        std::perror("measure");
        return 70;
    }
    const long reads = readsOf(child);
    if (wait4(child, &status, 0, &usage) != child) {
        std::perror("measure");
        return 70;
    }
    (void)std::fprintf(stderr, "%ld %ld\n", usage.ru_maxrss, reads);
    (void)std::fflush(stderr);
    if (WIFSIGNALED(status)) {
        (void)std::signal(WTERMSIG(status), SIG_DFL);
        (void)raise(WTERMSIG(status));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
