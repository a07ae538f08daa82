// Runs a fuzz target's oracle over every file of the corpora given, as
// libFuzzer would run each input, without libFuzzer: each file once, in the
// order of their names. A finding ends the run at once (the oracle aborts),
// after the target printed the input, what was expected and what came.
//   <target>_replay <corpus folder>...

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

// NOLINTNEXTLINE(readability-identifier-naming): the entry point libFuzzer calls
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

std::string contentsOf(const std::filesystem::path& path) {
    std::string bytes;
    if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
        char block[4096];
        for (std::size_t got = 0; (got = std::fread(block, 1, sizeof block, file)) > 0;) {
            bytes.append(block, got);
        }
        (void)std::fclose(file);
    }
    return bytes;
}

std::vector<std::filesystem::path> inputsOf(const char* corpus) {
    std::vector<std::filesystem::path> inputs;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        if (entry.is_regular_file()) {
            inputs.push_back(entry.path());
        }
    }
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

} // namespace

int main(int argc, char** argv) {
    std::size_t replayed = 0;
    for (int corpus = 1; corpus < argc; ++corpus) {
        for (const auto& path : inputsOf(argv[corpus])) {
            const std::string bytes = contentsOf(path);
            (void)LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                         bytes.size());
            ++replayed;
        }
    }
    (void)std::printf("%zu inputs replayed, no finding\n", replayed);
    // A corpus without inputs tests nothing.
    return replayed > 0 ? 0 : 1;
}
