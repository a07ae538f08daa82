#pragma once

// The oracle of every calculator's dialogue fuzz target, compiled once: a
// dialogue over arbitrary bytes on standard input must always write its
// prompt or prompts followed by exactly one of its own texts, and exit with
// that text's status.

#include "console/output.hpp"
#include "tests/outcomes.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>

namespace fuzz {

using Dialogue = int (*)(std::FILE* in, console::Output& out);

// Runs the dialogue over the bytes; reports a finding and aborts where it
// ends otherwise than with one of the outcomes.
void checkDialogue(Dialogue dialogue, std::span<const outcomes::Outcome> all,
                   const std::uint8_t* data, std::size_t size);

} // namespace fuzz
