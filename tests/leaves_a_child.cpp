// Starts a child that keeps standard output and error open for a minute,
// writes its pid and exits at once, as `sh -c 'sleep 60 & echo $!'` does:
// a program whose output outlives it, for the process runner's own test.

#include <cstdio>
#include <unistd.h>

int main() {
    const pid_t child = fork();
    if (child == 0) {
        sleep(60);
        _exit(0);
    }
    std::printf("%d\n", static_cast<int>(child));
    return child > 0 ? 0 : 1;
}
