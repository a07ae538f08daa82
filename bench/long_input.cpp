// Each calculator on input far longer than any person types, against the same
// dialogue in plain C: the CPU time of the run (the median of runs taken in
// turn with the plain-C program's, so that drift in the machine's speed and
// load weighs on both alike) and its peak memory, for input read from a file
// and through a pipe, at sizes that show how both grow; then the instructions
// of both, which unlike the time do not move with the machine's load. The
// goal is on both ratios: at most kGoal of plain C's, the time at the largest
// size, where the input and not the start of the process is the cost.

#include "bench/long_input.hpp"

#include "bench/calculators.hpp"
#include "bench/sampling.hpp"

#include "tests/process.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace bench {
namespace {

struct LongCase {
    Calculator calculator;
    const char* description;
    const char* head;   // written once, before the long run
    const char* repeat; // the byte repeated to the size measured
    const char* tail;   // written once, after it
};

const LongCase kCases[] = {
    {calculator("hexagon_area"), "blanks, then 12", "", " ", "12\n"},
    {calculator("chickens_goats"), "empty lines, then 10 30", "", "\n", "10 30\n"},
    {calculator("hexagon_area"), "a run of digits", "", "9", "\n"},
    {calculator("sphere_volume"), "a long fraction 0.000...1", "0.", "0", "1\n"},
    {calculator("page_count"), "leading zeros, then 12 25", "", "0", "12 25\n"},
};

constexpr std::size_t kMiB = std::size_t{1024} * 1024;

// Each ratio, calculator / plain C, at most this. A bare loop of read(2)
// over the input takes some 0.4 of plain C's time.
constexpr double kGoal = 0.6;
constexpr std::size_t kLargest = 64 * kMiB;

std::vector<process::Chunk> inputOf(const LongCase& longCase, std::size_t size) {
    return {process::Chunk{longCase.head}, process::Chunk{longCase.repeat, size},
            process::Chunk{longCase.tail}};
}

// The input as a file, written once for every run that reads it.
class InputFile {
public:
    explicit InputFile(const std::vector<process::Chunk>& input) {
        std::FILE* file = std::fopen(path_.c_str(), "wb");
        bool written = file != nullptr;
        for (const process::Chunk& chunk : input) {
            written = written && writeRepeated(file, chunk);
        }
        if (file == nullptr || std::fclose(file) != 0 || !written) {
            (void)std::fprintf(stderr, "cannot write %s\n", path_.c_str());
            std::exit(1);
        }
    }
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;
    ~InputFile() { (void)std::remove(path_.c_str()); }

    // Options that give a program this file as its standard input.
    [[nodiscard]] process::Options asInput(process::Options options = {}) const {
        options.input = process::InputFrom::file;
        options.inputFile = path_;
        return options;
    }

private:
    // A mebibyte at a time, whatever the chunk.
    static bool writeRepeated(std::FILE* file, const process::Chunk& chunk) {
        if (chunk.bytes.empty()) {
            return true;
        }
        const std::size_t perBlock = std::max<std::size_t>(1, kMiB / chunk.bytes.size());
        std::string block;
        for (std::size_t i = 0; i < std::min(perBlock, chunk.times); ++i) {
            block += chunk.bytes;
        }
        for (std::size_t left = chunk.times; left > 0;) {
            const std::size_t copies = std::min(perBlock, left);
            const std::size_t size = copies * chunk.bytes.size();
            if (std::fwrite(block.data(), 1, size, file) != size) {
                return false;
            }
            left -= copies;
        }
        return true;
    }

    // In TMPDIR, where the user keeps temporary files.
    std::string path_ = (std::filesystem::temp_directory_path() /
                         ("calculators-long-input-" + std::to_string(getpid())))
                            .string();
};

struct Sample {
    std::vector<double> seconds;
    std::vector<long> peaksKiB;
    std::string output;
    int status = -1;

    void add(const process::Result& run) {
        seconds.push_back(run.cpuSeconds);
        peaksKiB.push_back(run.peakResidentKiB);
        output = run.out;
        status = run.exitStatus;
    }
};

process::Result runOnce(const std::string& program, const LongCase& longCase, std::size_t size,
                        const InputFile* file) {
    if (file != nullptr) {
        return runMeasuringPeak(program, {}, file->asInput());
    }
    return runMeasuringPeak(program, inputOf(longCase, size));
}

struct Row {
    bool same = false; // both programs wrote the same bytes and ended alike
    double ratio = 0.0;
};

Row measure(const LongCase& longCase, std::size_t size, const InputFile* file, int runs) {
    Sample ours;
    Sample theirs;
    bench::loadIntoPageCache(longCase.calculator.program);
    bench::loadIntoPageCache(longCase.calculator.baseline);
    for (int i = 0; i < runs; ++i) {
        ours.add(runOnce(longCase.calculator.program, longCase, size, file));
        theirs.add(runOnce(longCase.calculator.baseline, longCase, size, file));
    }
    const double oursSeconds = median(ours.seconds);
    const double theirSeconds = median(theirs.seconds);
    const bool same = ours.output == theirs.output && ours.status == theirs.status;
    const double ratio = theirSeconds > 0 ? oursSeconds / theirSeconds : 0.0;
    std::printf("%-15s %-26s %-5s %3zu MiB  %9.1f %9.1f %6.2f  %8ld %8ld  %s\n",
                longCase.calculator.name.c_str(), longCase.description,
                file != nullptr ? "file" : "pipe", size / kMiB, oursSeconds * 1000,
                theirSeconds * 1000, ratio, median(ours.peaksKiB), median(theirs.peaksKiB),
                same ? "same bytes" : "DIFFERENT OUTPUT");
    if (!same) {
        std::printf("  calculator: \"%s\", status %d\n  plain C:    \"%s\", status %d\n",
                    ours.output.c_str(), ours.status, theirs.output.c_str(), theirs.status);
    }
    return {same, ratio};
}

// The instructions of both programs on the input from a file, which unlike
// their time do not vary with the machine's load.
double instructionRatio(const LongCase& longCase, const InputFile& file) {
    const long long ours = countInstructions(longCase.calculator.program, {}, file.asInput());
    const long long theirs = countInstructions(longCase.calculator.baseline, {}, file.asInput());
    const double ratio = static_cast<double>(ours) / static_cast<double>(theirs);
    std::printf("%-15s %-26s %14lld %14lld %6.2f\n", longCase.calculator.name.c_str(),
                longCase.description, ours, theirs, ratio);
    return ratio;
}

int runsFor(std::size_t size, bool quick) {
    if (quick) {
        return 3;
    }
    return size >= 64 * kMiB ? 15 : 31;
}

} // namespace

bool runLongInputBenchmark(const LongInputPlan& plan) {
    const std::vector<std::size_t> sizes = plan.quick
                                               ? std::vector<std::size_t>{kMiB}
                                               : std::vector<std::size_t>{kMiB, 8 * kMiB, kLargest};
    std::printf("long input: median CPU time of the run (ms) and peak memory (KiB); "
                "ratio = calculator / plain C\n");
    std::printf("%-15s %-26s %-5s %7s  %9s %9s %6s  %8s %8s\n", "calculator", "input", "from",
                "size", "ms", "C ms", "ratio", "peak KiB", "C KiB");
    bool allSame = true;
    double worstRatio = 0.0;
    for (const LongCase& longCase : kCases) {
        for (const std::size_t size : sizes) {
            const InputFile file(inputOf(longCase, size));
            const int runs = runsFor(size, plan.quick);
            for (const InputFile* source : {&file, static_cast<const InputFile*>(nullptr)}) {
                const Row row = measure(longCase, size, source, runs);
                allSame = allSame && row.same;
                if (size == kLargest) {
                    worstRatio = std::max(worstRatio, row.ratio);
                }
            }
        }
    }
    const bool fast = plan.quick || worstRatio <= kGoal;
    if (plan.quick) {
        std::printf("\ntime: no goal at 1 MiB, where the start of each process is most of it\n");
    } else {
        std::printf("\nworst time ratio at %zu MiB %.2f; goal <= %.2f: %s\n", kLargest / kMiB,
                    worstRatio, kGoal, fast ? "within the goal" : "the goal is missed");
    }

    const std::size_t counted = plan.quick ? kMiB : 8 * kMiB;
    std::printf("\ninstructions of the run (callgrind), %zu MiB from a file; goal <= %.2f\n",
                counted / kMiB, kGoal);
    std::printf("%-15s %-26s %14s %14s %6s\n", "calculator", "input", "instr", "C instr", "ratio");
    double worstInstructionRatio = 0.0;
    for (const LongCase& longCase : kCases) {
        const InputFile file(inputOf(longCase, counted));
        worstInstructionRatio = std::max(worstInstructionRatio, instructionRatio(longCase, file));
    }
    const bool fewer = worstInstructionRatio <= kGoal;
    std::printf("\nworst instruction ratio %.2f: %s\n", worstInstructionRatio,
                fewer ? "within the goal" : "the goal is missed");
    return allSame && fast && fewer;
}

} // namespace bench
