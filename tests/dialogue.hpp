#pragma once

// One run of a calculator as a table row: what goes in on standard input,
// the exact bytes that must come out, and the exit status. Every table of
// runs, whatever it tests, is one of these rows.

#include "tests/chunk.hpp"
#include "tests/outcomes.hpp"
#include "tests/process.hpp"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <string_view>

// How a run must end: everything on standard output, prompts included, and
// the status, as one of the calculator's outcomes (tests/outcomes.hpp) says.
struct Expected {
    std::array<std::string_view, 2> prompts;
    std::string output;
    int status;
    const char* textFile; // where the outcome is written
    int textLine;
};

// The run ends with the outcome, with the numbers given in place of its %f
// and %d.
template <class... Numbers>
Expected ends(const outcomes::Outcome& outcome, const Numbers&... numbers) {
    return {outcome.prompts, outcomes::filledIn(outcome, numbers...), outcome.status, outcome.file,
            outcome.line};
}

struct DialogueCase {
    const char* name;
    std::string program;
    // Standard input, in the chunks it is sent in (through a pipe, each after
    // the prompt that asks for it).
    testing_support::Text input;
    Expected expected;
    // Where the row is written, for its failure to name.
    const char* file = __builtin_FILE();
    int line = __builtin_LINE();
};

// gtest shows a row by its name and place, not by its bytes.
// NOLINTNEXTLINE(readability-identifier-naming): the name gtest looks up
inline void PrintTo(const DialogueCase& row, std::ostream* out) {
    *out << row.name << " (" << row.file << ":" << row.line << ")";
}

class DialogueTest : public ::testing::TestWithParam<DialogueCase> {};

// The run wrote exactly the expected bytes and nothing on standard error,
// and exited with the expected status.
::testing::AssertionResult ranAsExpected(const process::Result& result, const std::string& output,
                                         int status);

// Fails at the row's own file and line where the run is not as the row says,
// naming where the text it expects is written.
inline void expectAsTheRowSays(const DialogueCase& row, const process::Result& result) {
    if (const auto ran = ranAsExpected(result, row.expected.output, row.expected.status); !ran) {
        ADD_FAILURE_AT(row.file, row.line)
            << row.name << ": " << ran.message() << " (the text as " << row.expected.textFile << ":"
            << row.expected.textLine << " gives it)";
    }
}
