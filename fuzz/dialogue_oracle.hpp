#pragma once

// The oracle of every calculator's dialogue fuzz target, compiled once: a
// dialogue over arbitrary bytes on standard input must always write its
// prompt or prompts followed by exactly one of its own texts, and exit with
// that text's status, as tests/outcomes.hpp gives them under its name.

#include "console/input.hpp"
#include "console/output.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace fuzz {

using Dialogue = int (*)(console::Input& in, console::Output& out);

// Runs the calculator's dialogue over the bytes, in one block and a byte to
// each read; reports a finding and aborts where it ends otherwise than with
// one of its outcomes, or otherwise in the one than in the other.
void checkDialogue(std::string_view calculator, Dialogue dialogue, const std::uint8_t* data,
                   std::size_t size);

} // namespace fuzz
