/* Runs a program and tells its peak resident memory:
 *   peak_memory <program> [<argument>...]
 * The program runs as a child with this one's standard streams and with
 * address randomisation off, so that where the libraries are mapped, which
 * moves the peak by a few pages, is the same each run. As it ends, its peak
 * in KiB is written on standard error as the last line, and this ends with
 * its status (128 + the signal that ended it).
 *
 * A child's peak starts from the private pages that fork copies from its
 * parent: this program has next to none (the benchmark has megabytes), so
 * that the figure is the program's own. */
#include <stdio.h>
#include <sys/personality.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc < 2) {
        (void)fputs("usage: peak_memory <program> [<argument>...]\n", stderr);
        return 64;
    }
    (void)personality(ADDR_NO_RANDOMIZE);
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[1], argv + 1);
        _exit(127);
    }
    int status = 0;
    struct rusage usage;
    if (child < 0 || wait4(child, &status, 0, &usage) != child) {
        perror("peak_memory");
        return 70;
    }
    fprintf(stderr, "%ld\n", usage.ru_maxrss);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
