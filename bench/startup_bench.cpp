// Measures a whole run of each calculator as a process against the same
// dialogue written in plain C: instructions counted by callgrind (repeatable
// on a busy machine), wall time over many starts, and peak memory; and the
// instructions of a C program that does nothing, the floor of any run.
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
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Each calculator with the answer that one run gets.
struct SmallRun {
    bench::Calculator calculator;
    const char* input;
};

// One row for every calculator (tools/check-agreement names a missing one).
const SmallRun kSmallRuns[] = {
    {bench::calculator("hexagon_area"), "12\n"},   {bench::calculator("hypotenuse"), "3 4\n"},
    {bench::calculator("sphere_volume"), "196\n"}, {bench::calculator("page_count"), "10\n25\n"},
    {bench::calculator("egg_cartons"), "25\n"},    {bench::calculator("chickens_goats"), "10 30\n"},
};

struct Figures {
    long long instructions = 0;
    double microsecondsPerRun = 0.0;
    long peakKiB = 0;
};

process::Result runChecked(const std::string& program, const char* input,
                           const process::Options& options = {}) {
    auto result = process::run(program, {process::Chunk{input}}, options);
    if (result.exitStatus != 0) {
        (void)std::fprintf(stderr, "%s failed: %s\n", program.c_str(), result.out.c_str());
        std::exit(1);
    }
    return result;
}

// The program's own peak resident memory: the median of several runs, as it
// varies by a few pages with where the libraries are mapped.
long peakMemory(const std::string& program, const char* input) {
    bench::loadIntoPageCache(program);
    constexpr std::size_t kRuns = 21;
    std::vector<long> peaks;
    peaks.reserve(kRuns);
    for (std::size_t i = 0; i < kRuns; ++i) {
        peaks.push_back(
            runChecked(program, input, process::Options::measuringPeakMemory()).peakMemoryKiB);
    }
    return bench::median(peaks);
}

// Times ours and the baseline alternately, so that drift in the machine's
// speed weighs on both alike.
std::pair<Figures, Figures> measure(const SmallRun& run, int runs) {
    const bench::Calculator& calculator = run.calculator;
    std::chrono::nanoseconds oursTime{0};
    std::chrono::nanoseconds baselineTime{0};
    for (int i = 0; i < runs; ++i) {
        for (auto [program, time] : {std::pair{&calculator.program, &oursTime},
                                     std::pair{&calculator.baseline, &baselineTime}}) {
            const auto start = std::chrono::steady_clock::now();
            runChecked(*program, run.input);
            *time += std::chrono::steady_clock::now() - start;
        }
    }
    const auto perRun = [runs](std::chrono::nanoseconds total) {
        return static_cast<double>(total.count()) / 1000.0 / runs;
    };
    const auto figuresOf = [&](const std::string& program, std::chrono::nanoseconds time) {
        return Figures{bench::countInstructions(program, {process::Chunk{run.input}}), perRun(time),
                       peakMemory(program, run.input)};
    };
    return {figuresOf(calculator.program, oursTime), figuresOf(calculator.baseline, baselineTime)};
}

double ratio(double ours, double baseline) {
    return baseline > 0 ? ours / baseline : 0.0;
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
    if (longInput) {
        return bench::runLongInputBenchmark({quick}) ? 0 : 1;
    }
    constexpr double kGoal = 1.03;
    std::printf("%s programs, %d runs each; ratio = calculator / plain C baseline, goal <= %.2f\n",
                PROGRAM_LINKAGE, runs, kGoal);
    std::printf("an empty C program, the floor: %lld instructions, %ld KiB peak\n\n",
                bench::countInstructions(bench::kEmptyProgram, {}),
                peakMemory(bench::kEmptyProgram, ""));
    std::printf("%-15s %12s %12s %6s  %9s %9s %6s  %8s %8s %6s\n", "calculator", "instr", "C instr",
                "ratio", "us/run", "C us/run", "ratio", "peak KiB", "C KiB", "ratio");
    bool allWithinGoal = true;
    for (const SmallRun& run : kSmallRuns) {
        const auto [ours, baseline] = measure(run, runs);
        const double instructionRatio = ratio(static_cast<double>(ours.instructions),
                                              static_cast<double>(baseline.instructions));
        const double timeRatio = ratio(ours.microsecondsPerRun, baseline.microsecondsPerRun);
        const double memoryRatio =
            ratio(static_cast<double>(ours.peakKiB), static_cast<double>(baseline.peakKiB));
        allWithinGoal =
            allWithinGoal && instructionRatio <= kGoal && ours.peakKiB <= baseline.peakKiB;
        std::printf("%-15s %12lld %12lld %6.3f  %9.1f %9.1f %6.3f  %8ld %8ld %6.3f\n",
                    run.calculator.name.c_str(), ours.instructions, baseline.instructions,
                    instructionRatio, ours.microsecondsPerRun, baseline.microsecondsPerRun,
                    timeRatio, ours.peakKiB, baseline.peakKiB, memoryRatio);
    }
    std::printf("\n%s\n", allWithinGoal ? "instructions and peak memory within the goal"
                                        : "some figure is above the goal");
    return 0;
}
