#pragma once

// Each calculator's own texts, written once for all the tests and the fuzz
// targets: its prompts, and every outcome of a run, the prompts written
// before its text, the text and the status it ends with, and an input that
// ends so. Each calculator's are in the namespace of its directory. In a
// text, %f stands for a number as "%lf" prints it (or inf) and %d for a
// whole number.

#include <algorithm>
#include <array>
#include <cctype>
#include <span>
#include <string>
#include <string_view>

namespace outcomes {

struct Outcome {
    std::array<std::string_view, 2> prompts; // the second is empty but in page_count
    std::string_view text;
    int status;
    std::string_view example; // an input that ends so
    // Where the outcome is written, for a failure to name.
    const char* file = __builtin_FILE();
    int line = __builtin_LINE();

    // The whole output of a run that ends so, its numbers still to fill in.
    [[nodiscard]] std::string pattern() const {
        return std::string(prompts[0]).append(prompts[1]).append(text);
    }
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
        return outcome.status == status && matches(output, outcome.pattern());
    });
}

inline std::string placeOf(const Outcome& outcome) {
    return std::string(outcome.file) + ":" + std::to_string(outcome.line);
}

// The outcomes as text, for a finding to show what was expected and where.
inline std::string described(std::span<const Outcome> outcomes) {
    std::string text = "one of";
    for (const Outcome& outcome : outcomes) {
        text += " [status " + std::to_string(outcome.status) + ", \"" + outcome.pattern() + "\" (" +
                placeOf(outcome) + ")]";
    }
    return text;
}

// The output of a run that ends with the outcome, with the numbers given in
// place of its %f and %d, in order.
template <class... Numbers>
std::string filledIn(const Outcome& outcome, const Numbers&... numbers) {
    std::string output = outcome.pattern();
    std::size_t from = 0;
    [[maybe_unused]] const auto fill = [&](std::string_view number) {
        from = output.find('%', from);
        if (from != std::string::npos) {
            output.replace(from, 2, number);
            from += number.size();
        }
    };
    (fill(numbers), ...);
    return output;
}

namespace hexagon_area {
inline constexpr std::array<std::string_view, 2> kPrompts{"perimeter: ", ""};
inline constexpr Outcome kArea{kPrompts, "area is %f", 0, "12\n"};
inline constexpr Outcome kUnreadable{kPrompts, "Fatal error: Invalid input.", 1, "abc\n"};
inline constexpr Outcome kNotPositive{
    kPrompts, "Fatal error: perimeter should be positive and non-zero.", 2, "-6\n"};
inline constexpr std::array kAll{kArea, kUnreadable, kNotPositive};
} // namespace hexagon_area

namespace hypotenuse {
inline constexpr std::array<std::string_view, 2> kPrompts{"leg leg: ", ""};
inline constexpr Outcome kLength{kPrompts, "hypotenuse is %f", 0, "3 4\n"};
inline constexpr Outcome kNegative{
    kPrompts, "One of the sides are negative, make sure that both sides are positive.", 1,
    "3 -4\n"};
inline constexpr Outcome kUnreadable{kPrompts, "Fatal error: invalid input.", 2, "3 abc\n"};
inline constexpr std::array kAll{kLength, kNegative, kUnreadable};
} // namespace hypotenuse

namespace sphere_volume {
inline constexpr std::array<std::string_view, 2> kPrompts{"radius: ", ""};
inline constexpr Outcome kVolume{kPrompts, "volume is %f", 0, "2\n"};
inline constexpr Outcome kUnreadable{kPrompts, "Fatal error: invalid input", 1, "abc\n"};
inline constexpr Outcome kNegative{kPrompts, "Fatal error: radius should be positive", 2, "-1\n"};
inline constexpr std::array kAll{kVolume, kUnreadable, kNegative};
} // namespace sphere_volume

namespace page_count {
inline constexpr std::array<std::string_view, 2> kFirstPrompt{"Lines per page: ", ""};
inline constexpr std::array<std::string_view, 2> kBothPrompts{kFirstPrompt[0], "Lines to print: "};
inline constexpr Outcome kPages{kBothPrompts, "%d pages", 0, "10 25\n"};
inline constexpr Outcome kFirstUnreadable{kFirstPrompt, "Fatal error: invalid input.", 1, "abc\n"};
inline constexpr Outcome kSecondUnreadable{kBothPrompts, kFirstUnreadable.text, 2, "10 abc\n"};
inline constexpr Outcome kNotPositive{
    kBothPrompts, "Fatal error: inputs should be positive and non-zero.", 3, "10 0\n"};
inline constexpr std::array kAll{kPages, kFirstUnreadable, kSecondUnreadable, kNotPositive};
} // namespace page_count

namespace egg_cartons {
inline constexpr std::array<std::string_view, 2> kPrompts{"total eggs: ", ""};
inline constexpr Outcome kCartons{kPrompts, "We fill %d cartons and throw %d eggs.", 0, "25\n"};
inline constexpr Outcome kUnreadable{kPrompts, "Fatal error: input error.", 1, "abc\n"};
inline constexpr Outcome kTooMany{kPrompts, "Fatal error: too many eggs.", 2, "-1\n"};
inline constexpr std::array kAll{kCartons, kUnreadable, kTooMany};
} // namespace egg_cartons

namespace chickens_goats {
inline constexpr std::array<std::string_view, 2> kPrompts{"heads legs: ", ""};
inline constexpr Outcome kYard{kPrompts, "That's %d chickens and %d goats.", 0, "10 30\n"};
inline constexpr Outcome kUnreadable{kPrompts, "Fatal Error: invalid input.", 1, "10\n"};
inline constexpr Outcome kOutOfRange{kPrompts, "Fatal Error: anatomically impossible.", 2, "3 5\n"};
inline constexpr Outcome kOdd{kPrompts, kOutOfRange.text, 3, "3 7\n"};
inline constexpr std::array kAll{kYard, kUnreadable, kOutOfRange, kOdd};
} // namespace chickens_goats

struct Calculator {
    std::string_view name;
    std::span<const Outcome> outcomes;
};

// Every calculator's outcomes by its name; a test holds the list to
// calculators.txt.
inline constexpr auto kCalculators = std::to_array<Calculator>({
    {"hexagon_area", hexagon_area::kAll},
    {"hypotenuse", hypotenuse::kAll},
    {"sphere_volume", sphere_volume::kAll},
    {"page_count", page_count::kAll},
    {"egg_cartons", egg_cartons::kAll},
    {"chickens_goats", chickens_goats::kAll},
});

// The outcomes of the calculator of that name; none where it has none here.
inline std::span<const Outcome> of(std::string_view calculator) {
    const auto* found =
        std::find_if(kCalculators.begin(), kCalculators.end(),
                     [&](const Calculator& listed) { return listed.name == calculator; });
    return found != kCalculators.end() ? found->outcomes : std::span<const Outcome>{};
}

} // namespace outcomes
