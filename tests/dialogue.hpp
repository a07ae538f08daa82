#pragma once

// One run of a calculator as a table row: what goes in on standard input,
// the exact bytes that must come out, and the exit status.

#include "tests/process.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

struct DialogueCase {
    const char* name;
    std::string program;
    std::string input;
    std::string output; // everything on standard output, prompts included
    int status;
    // Where the row is written, for its failure to name.
    const char* file = __builtin_FILE();
    int line = __builtin_LINE();
};

// gtest shows a row by its name and place, not by its bytes: each table's
// PrintTo, which gtest finds beside the row's type, calls this.
template <class Row> void printRow(const Row& row, std::ostream* out) {
    *out << row.name << " (" << row.file << ":" << row.line << ")";
}

// NOLINTNEXTLINE(readability-identifier-naming): the name gtest looks up
inline void PrintTo(const DialogueCase& row, std::ostream* out) {
    printRow(row, out);
}

class DialogueTest : public ::testing::TestWithParam<DialogueCase> {};

// The run wrote exactly the expected bytes and nothing on standard error,
// and exited with the expected status.
::testing::AssertionResult ranAsExpected(const process::Result& result, const std::string& output,
                                         int status);

// Fails at the row's own file and line where the run is not as the row says:
// for tables of rows with a name, an output, a status, a file and a line.
template <class Row> void expectAsTheRowSays(const Row& row, const process::Result& result) {
    if (const auto ran = ranAsExpected(result, row.output, row.status); !ran) {
        ADD_FAILURE_AT(row.file, row.line) << row.name << ": " << ran.message();
    }
}
