#pragma once

// One run of a calculator as a table row: what goes in on standard input,
// the exact bytes that must come out, and the exit status.

#include "tests/process.hpp"

#include <gtest/gtest.h>

#include <string>

struct DialogueCase {
    const char* name;
    std::string program;
    std::string input;
    std::string output; // everything on standard output, prompts included
    int status;
};

class DialogueTest : public ::testing::TestWithParam<DialogueCase> {};

// The run wrote exactly the expected bytes and nothing on standard error,
// and exited with the expected status.
::testing::AssertionResult ranAsExpected(const process::Result& result, const std::string& output,
                                         int status);
