// A program that does, as its first argument says, one of the things the
// test harness must see or withstand, so that each of the harness's own
// mechanisms is tested against a program that breaks it on purpose:
//   leave-a-child   starts a child that keeps standard output and error open
//                   for a minute, writes its pid and exits at once
//   stderr <text>   writes the text on standard error and exits 0
//   exit <status>   exits with the status, writing nothing
//   hold <KiB>      allocates that much memory and fills it, then writes
//                   "held"; exits 1, writing nothing, where it cannot
//   spin            uses the processor until it is killed
//   burn <ms>       uses that much of the processor's time, then exits 0
//   poll <ms>       writes "waiting", then reads standard input to its end,
//                   waking every so many milliseconds to look for it
//   count           reads standard input to its end, then writes how many
//                   bytes came
//   wait            writes "waiting", then reads standard input to its end
//   descriptors     says on standard error whether standard input is
//                   closed or non-blocking and standard output full, then
//                   writes "x" once the output takes it
//   write <text>... writes each text with a write(2) of its own; where one
//                   fails, says so on standard error with errno, and exits 1
//   tally <file> <status>  adds a line to the file, writes nothing and exits
//                   with the status

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <string_view>
#include <unistd.h>

namespace {

int leaveAChild() {
    const pid_t child = fork();
    if (child == 0) {
        sleep(60);
        _exit(0);
    }
    std::printf("%d\n", static_cast<int>(child));
    return child > 0 ? 0 : 1;
}

int hold(const char* kibibytes) {
    const std::size_t size = std::strtoul(kibibytes, nullptr, 10) << 10U;
    void* memory = std::malloc(size);
    if (memory == nullptr) {
        return 1;
    }
    std::memset(memory, 1, size);
    // Read again, so that the compiler keeps the pages filled.
    const int sink = open("/dev/null", O_WRONLY);
    const bool read = write(sink, memory, size) == static_cast<ssize_t>(size);
    std::free(memory);
    (void)std::fputs(read ? "held" : "not held", stdout);
    return 0;
}

// Each turn is an atomic operation, which the compiler may not take away.
[[noreturn]] void spin() {
    std::atomic<unsigned long> turns{0};
    for (;;) {
        turns.fetch_add(1, std::memory_order_relaxed);
    }
}

int burn(const char* milliseconds) {
    const auto most = static_cast<double>(std::strtol(milliseconds, nullptr, 10)) / 1000.0;
    std::atomic<unsigned long> turns{0};
    while (static_cast<double>(std::clock()) / CLOCKS_PER_SEC < most) {
        turns.fetch_add(1, std::memory_order_relaxed);
    }
    return 0;
}

// A wait that polls instead of sleeping until its input comes.
int pollFor(const char* milliseconds) {
    const int every = static_cast<int>(std::strtol(milliseconds, nullptr, 10));
    (void)std::fputs("waiting", stdout);
    (void)std::fflush(stdout);
    (void)fcntl(0, F_SETFL, fcntl(0, F_GETFL) | O_NONBLOCK);
    char buffer[4096];
    for (ssize_t got = 0; (got = read(0, buffer, sizeof buffer)) != 0;) {
        if (got < 0 && errno != EAGAIN && errno != EINTR) {
            return 1;
        }
        pollfd input{0, POLLIN, 0};
        (void)poll(&input, 1, every);
    }
    return 0;
}

int count() {
    char buffer[65536];
    unsigned long long total = 0;
    for (ssize_t got = 0; (got = read(0, buffer, sizeof buffer)) != 0;) {
        if (got > 0) {
            total += static_cast<unsigned long long>(got);
        } else if (errno != EINTR) {
            return 1;
        }
    }
    std::printf("%llu", total);
    return 0;
}

int descriptors() {
    const int inputFlags = fcntl(0, F_GETFL);
    const bool nonBlockingInput = inputFlags >= 0 && (inputFlags & O_NONBLOCK) != 0;
    const int outputFlags = fcntl(1, F_GETFL);
    bool wrote = false;
    bool outputFull = false;
    if ((outputFlags & O_NONBLOCK) != 0) {
        wrote = write(1, "x", 1) == 1;
        outputFull = !wrote && (errno == EAGAIN || errno == EWOULDBLOCK);
    }
    (void)std::fprintf(stderr, "input %s, output %s\n",
                       inputFlags < 0 ? "closed" : (nonBlockingInput ? "non-blocking" : "blocking"),
                       outputFull ? "full" : "writable");
    (void)fcntl(1, F_SETFL, outputFlags & ~O_NONBLOCK);
    return wrote || write(1, "x", 1) == 1 ? 0 : 1;
}

int writeEach(char** texts) {
    for (char** text = texts; *text != nullptr; ++text) {
        const auto size = static_cast<ssize_t>(std::strlen(*text));
        if (write(1, *text, static_cast<std::size_t>(size)) != size) {
            (void)std::fprintf(stderr, "write failed (errno %d)\n", errno);
            return 1;
        }
    }
    return 0;
}

int tally(const char* path, const char* status) {
    if (std::FILE* file = std::fopen(path, "a")) {
        (void)std::fputs("run\n", file);
        (void)std::fclose(file);
    }
    return static_cast<int>(std::strtol(status, nullptr, 10));
}

} // namespace

int main(int argc, char** argv) {
    const std::string_view what = argc > 1 ? argv[1] : "";
    const char* argument = argc > 2 ? argv[2] : "";
    if (what == "leave-a-child") {
        return leaveAChild();
    }
    if (what == "stderr") {
        (void)std::fputs(argument, stderr);
        return 0;
    }
    if (what == "exit") {
        return static_cast<int>(std::strtol(argument, nullptr, 10));
    }
    if (what == "hold") {
        return hold(argument);
    }
    if (what == "spin") {
        spin();
    }
    if (what == "burn") {
        return burn(argument);
    }
    if (what == "poll") {
        return pollFor(argument);
    }
    if (what == "count") {
        return count();
    }
    if (what == "wait") {
        (void)std::fputs("waiting", stdout);
        (void)std::fflush(stdout);
        return count();
    }
    if (what == "descriptors") {
        return descriptors();
    }
    if (what == "write") {
        return writeEach(argv + 2);
    }
    if (what == "tally" && argc > 3) {
        return tally(argv[2], argv[3]);
    }
    (void)std::fprintf(stderr, "misbehaving: no such behaviour: %s\n", argv[argc > 1 ? 1 : 0]);
    return 64;
}
