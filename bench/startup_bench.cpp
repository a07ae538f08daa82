// Measures a whole run of each calculator as a process against the same
// dialogue written in plain C: instructions counted by callgrind (repeatable
// on a busy machine), wall time over many starts, and peak memory; and the
// instructions of a C program that does nothing, the floor of any run. Ends
// with status 1 where the goal on instructions, which only the program moves,
// is missed. Time moves with the machine's load, and the peak with how much
// of each file the page cache holds (a page fault maps the cached pages
// around it too), so both are printed and neither is a goal.
//
//   startup_bench [--quick] [--runs N]
//   startup_bench --long [--quick]     input of 1, 8 and 64 MiB (long_input.cpp)

#include "bench/calculators.hpp"
#include "bench/long_input.hpp"
#include "bench/sampling.hpp"
#include "tests/process.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// An answer from every calculator there is: two whole numbers.
const std::vector<process::Chunk> kAnswer{process::Chunk{"12 24\n"}};

// Each instruction ratio at most this.
constexpr double kInstructionGoal = 1.03;

struct Figures {
    long long instructions = 0;
    double microsecondsPerRun = 0.0;
    long peakKiB = 0;
};

// The program's peak resident memory: the median of several runs, as it
// varies by a page now and then.
long peakMemory(const std::string& program, const std::vector<process::Chunk>& input) {
    bench::loadIntoPageCache(program);
    constexpr std::size_t kRuns = 21;
    std::vector<long> peaks;
    peaks.reserve(kRuns);
    for (std::size_t i = 0; i < kRuns; ++i) {
        peaks.push_back(bench::runMeasuringPeak(program, input).peakResidentKiB);
    }
    return bench::median(peaks);
}

// Times ours and the baseline alternately, so that drift in the machine's
// speed weighs on both alike.
std::pair<Figures, Figures> measure(const bench::Calculator& calculator, int runs) {
    std::chrono::nanoseconds oursTime{0};
    std::chrono::nanoseconds baselineTime{0};
    for (int i = 0; i < runs; ++i) {
        for (auto [program, time] : {std::pair{&calculator.program, &oursTime},
                                     std::pair{&calculator.baseline, &baselineTime}}) {
            const auto start = std::chrono::steady_clock::now();
            (void)process::run(*program, kAnswer, bench::inEmptyEnvironment());
            *time += std::chrono::steady_clock::now() - start;
        }
    }
    const auto perRun = [runs](std::chrono::nanoseconds total) {
        return static_cast<double>(total.count()) / 1000.0 / runs;
    };
    const auto figuresOf = [&](const std::string& program, std::chrono::nanoseconds time) {
        return Figures{bench::countInstructions(program, kAnswer), perRun(time),
                       peakMemory(program, kAnswer)};
    };
    return {figuresOf(calculator.program, oursTime), figuresOf(calculator.baseline, baselineTime)};
}

double ratio(double ours, double baseline) {
    return baseline > 0 ? ours / baseline : 0.0;
}

// Both answer alike, or the figures compare different work.
bool sameAnswers(const bench::Calculator& calculator) {
    const auto ours = process::run(calculator.program, kAnswer, bench::inEmptyEnvironment());
    const auto theirs = process::run(calculator.baseline, kAnswer, bench::inEmptyEnvironment());
    if (process::sameRun(ours, theirs)) {
        return true;
    }
    std::printf("%s: \"%s\" (%d), plain C \"%s\" (%d): DIFFERENT OUTPUT\n", calculator.name.c_str(),
                ours.out.c_str(), ours.exitStatus, theirs.out.c_str(), theirs.exitStatus);
    return false;
}

bool runSmallBenchmark(int runs) {
    std::printf("%s programs, %d runs each; ratio = calculator / plain C baseline; goal: "
                "instructions <= %.2f\n",
                PROGRAM_LINKAGE, runs, kInstructionGoal);
    std::printf("an empty C program, the floor: %lld instructions, %ld KiB peak\n\n",
                bench::countInstructions(bench::kEmptyProgram, {}),
                peakMemory(bench::kEmptyProgram, {}));
    std::printf("%-15s %12s %12s %6s  %9s %9s %6s  %8s %8s %6s\n", "calculator", "instr", "C instr",
                "ratio", "us/run", "C us/run", "ratio", "peak KiB", "C KiB", "ratio");
    bool met = true;
    for (const bench::Calculator& calculator : bench::calculators()) {
        if (!sameAnswers(calculator)) {
            met = false;
            continue;
        }
        const auto [ours, baseline] = measure(calculator, runs);
        const double instructionRatio = ratio(static_cast<double>(ours.instructions),
                                              static_cast<double>(baseline.instructions));
        const double memoryRatio =
            ratio(static_cast<double>(ours.peakKiB), static_cast<double>(baseline.peakKiB));
        const bool within = instructionRatio <= kInstructionGoal;
        met = met && within;
        std::printf("%-15s %12lld %12lld %6.3f  %9.1f %9.1f %6.3f  %8ld %8ld %6.3f%s\n",
                    calculator.name.c_str(), ours.instructions, baseline.instructions,
                    instructionRatio, ours.microsecondsPerRun, baseline.microsecondsPerRun,
                    ratio(ours.microsecondsPerRun, baseline.microsecondsPerRun), ours.peakKiB,
                    baseline.peakKiB, memoryRatio, within ? "" : "  MISSED");
    }
    std::printf("\n%s\n", met ? "instructions within the goal" : "the goal is missed");
    return met;
}

} // namespace

int main(int argc, char** argv) {
    int runs = 1000;
    bool quick = false;
    bool longInput = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--quick") {
            runs = 20;
            quick = true;
        } else if (argument == "--long") {
            longInput = true;
        } else if (argument == "--runs" && i + 1 < argc) {
            runs =
                static_cast<int>(std::clamp(std::strtol(argv[++i], nullptr, 10), 1L, 1'000'000L));
        } else {
            (void)std::fprintf(stderr, "usage: %s [--quick] [--runs N] | --long [--quick]\n",
                               argv[0]);
            return 64;
        }
    }
    const bool met = longInput ? bench::runLongInputBenchmark({quick}) : runSmallBenchmark(runs);
    return met ? 0 : 1;
}
