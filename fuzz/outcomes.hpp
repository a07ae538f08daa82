#pragma once

// Every output that each calculator may write, prompts included, with the
// status that goes with it, each calculator's in the namespace of its
// directory. In a pattern, %f stands for a number as "%lf"
// prints it (or inf) and %d for a whole number.

#include <algorithm>
#include <array>
#include <cctype>
#include <span>
#include <string>
#include <string_view>

namespace fuzz {

struct Outcome {
    std::string_view pattern;
    int status;
};

// Matches an optional minus and digits, then, for %f, a point and exactly six
// digits, or the word inf; returns how much of text it took, or 0.
inline std::size_t matchNumber(std::string_view text, bool fixedPoint) {
    std::size_t at = !text.empty() && text[0] == '-' ? 1 : 0;
    if (fixedPoint && text.substr(at).starts_with("inf")) {
        return at + 3;
    }
    const std::size_t digitsFrom = at;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) != 0) {
        ++at;
    }
    if (at == digitsFrom) {
        return 0;
    }
    if (!fixedPoint) {
        return at;
    }
    if (at + 7 > text.size() || text[at] != '.') {
        return 0;
    }
    for (std::size_t i = at + 1; i < at + 7; ++i) {
        if (std::isdigit(static_cast<unsigned char>(text[i])) == 0) {
            return 0;
        }
    }
    return at + 7;
}

inline bool matches(std::string_view text, std::string_view pattern) {
    while (!pattern.empty()) {
        if (pattern.starts_with("%f") || pattern.starts_with("%d")) {
            const std::size_t taken = matchNumber(text, pattern[1] == 'f');
            if (taken == 0) {
                return false;
            }
            text.remove_prefix(taken);
            pattern.remove_prefix(2);
        } else if (!text.empty() && text[0] == pattern[0]) {
            text.remove_prefix(1);
            pattern.remove_prefix(1);
        } else {
            return false;
        }
    }
    return text.empty();
}

inline bool isOneOf(std::string_view output, int status, std::span<const Outcome> outcomes) {
    return std::any_of(outcomes.begin(), outcomes.end(), [&](const Outcome& outcome) {
        return outcome.status == status && matches(output, outcome.pattern);
    });
}

// The outcomes as text, for a finding to show what was expected.
inline std::string described(std::span<const Outcome> outcomes) {
    std::string text = "one of";
    for (const Outcome& outcome : outcomes) {
        text += " [status " + std::to_string(outcome.status) + ", \"";
        text += outcome.pattern;
        text += "\"]";
    }
    return text;
}

namespace hexagon_area {
inline constexpr std::array<Outcome, 3> kOutcomes{{
    {"perimeter: area is %f", 0},
    {"perimeter: Fatal error: Invalid input.", 1},
    {"perimeter: Fatal error: perimeter should be positive and non-zero.", 2},
}};
} // namespace hexagon_area

namespace hypotenuse {
inline constexpr std::array<Outcome, 3> kOutcomes{{
    {"leg leg: hypotenuse is %f", 0},
    {"leg leg: One of the sides are negative, make sure that both sides are positive.", 1},
    {"leg leg: Fatal error: invalid input.", 2},
}};
} // namespace hypotenuse

namespace sphere_volume {
inline constexpr std::array<Outcome, 3> kOutcomes{{
    {"radius: volume is %f", 0},
    {"radius: Fatal error: invalid input", 1},
    {"radius: Fatal error: radius should be positive", 2},
}};
} // namespace sphere_volume

namespace page_count {
inline constexpr std::array<Outcome, 4> kOutcomes{{
    {"Lines per page: Lines to print: %d pages", 0},
    {"Lines per page: Fatal error: invalid input.", 1},
    {"Lines per page: Lines to print: Fatal error: invalid input.", 2},
    {"Lines per page: Lines to print: Fatal error: inputs should be positive and non-zero.", 3},
}};
} // namespace page_count

namespace egg_cartons {
inline constexpr std::array<Outcome, 3> kOutcomes{{
    {"total eggs: We fill %d cartons and throw %d eggs.", 0},
    {"total eggs: Fatal error: input error.", 1},
    {"total eggs: Fatal error: too many eggs.", 2},
}};
} // namespace egg_cartons

namespace chickens_goats {
inline constexpr std::array<Outcome, 4> kOutcomes{{
    {"heads legs: That's %d chickens and %d goats.", 0},
    {"heads legs: Fatal Error: invalid input.", 1},
    {"heads legs: Fatal Error: anatomically impossible.", 2},
    {"heads legs: Fatal Error: anatomically impossible.", 3},
}};
} // namespace chickens_goats

} // namespace fuzz
