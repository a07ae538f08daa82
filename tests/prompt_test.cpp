// A script that talks to a calculator through pipes waits for each prompt
// before it answers, and keeps its end of standard input open: the prompt must
// show before the program waits, and the program must not wait for more input
// once it has what it needs.

#include "tests/dialogue.hpp"
#include "tests/programs.hpp"
#include "tests/test_support.hpp"

#include <chrono>
#include <ostream>
#include <string>

namespace {

// Each calculator's outcomes, by the name of its namespace.
using namespace outcomes;

class PromptThroughPipeTest : public ::testing::TestWithParam<DialogueCase> {};

constexpr std::chrono::seconds kPatience{10};

// Each chunk of the input is sent once the prompt that asks for it shows:
// the first prompt's answer, then the second's (page_count's); a chunk that
// no prompt asks for is sent at once.
TEST_P(PromptThroughPipeTest, ShowsBeforeWaitingAndEndsWithInputStillOpen) {
    const DialogueCase& row = GetParam();
    std::string unprompted;
    const auto result = process::againWhereLost([&] {
        unprompted.clear();
        process::Session session(row.program);
        for (std::size_t i = 0; i < row.input.chunks().size() && unprompted.empty(); ++i) {
            std::string_view prompt;
            if (i < row.expected.prompts.size()) {
                prompt = row.expected.prompts[i];
            }
            if (!prompt.empty() && !session.waitForOutputEnding(prompt, kPatience)) {
                unprompted = "no prompt \"" + std::string(prompt) +
                             "\" before the program waited; output so far: \"" +
                             session.outputSoFar() + "\"";
            }
            session.send(row.input.chunks()[i]);
        }
        return session.finish(kPatience);
    });
    ASSERT_TRUE(unprompted.empty())
        << row.file << ":" << row.line << ": " << row.name << ": " << unprompted;
    expectAsTheRowSays(row, result);
}

const DialogueCase kGeometryRows[] = {
    DialogueCase{"HexagonArea", programs::path("hexagon_area"), "12\n",
                 ends(hexagon_area::kArea, "10.392305")},
    DialogueCase{"Hypotenuse", programs::path("hypotenuse"), "3 4\n",
                 ends(hypotenuse::kLength, "5.000000")},
    DialogueCase{"HypotenuseLegsOnTwoLines", programs::path("hypotenuse"),
                 testing_support::Text("3\n") + "4\n", ends(hypotenuse::kLength, "5.000000")},
    DialogueCase{"SphereVolume", programs::path("sphere_volume"), "1\n",
                 ends(sphere_volume::kVolume, "4.188790")},
    DialogueCase{"DanglingExponent", programs::path("sphere_volume"), "1e+x",
                 ends(sphere_volume::kVolume, "4.188790")}};
INSTANTIATE_TEST_SUITE_P(Geometry, PromptThroughPipeTest, ::testing::ValuesIn(kGeometryRows),
                         testing_support::RowName());

const DialogueCase kCountingRows[] = {
    DialogueCase{"PageCount", programs::path("page_count"), testing_support::Text("10\n") + "25\n",
                 ends(page_count::kPages, "3")},
    // The second read meets the ".5" left over and fails without waiting.
    DialogueCase{"PageCountFractionFirst", programs::path("page_count"), "1.5\n",
                 ends(page_count::kSecondUnreadable)},
    // The second read takes the number already typed without waiting.
    DialogueCase{"PageCountBothOnOneLine", programs::path("page_count"), "10 25\n",
                 ends(page_count::kPages, "3")},
    DialogueCase{"EggCartons", programs::path("egg_cartons"), "24 eggs\n",
                 ends(egg_cartons::kCartons, "2", "0")},
    DialogueCase{"ChickensGoats", programs::path("chickens_goats"), "10 28.5\n",
                 ends(chickens_goats::kYard, "6", "4")},
    DialogueCase{"ChickensGoatsOnTwoLines", programs::path("chickens_goats"),
                 testing_support::Text("10\n") + "30\n", ends(chickens_goats::kYard, "5", "5")}};
INSTANTIATE_TEST_SUITE_P(Counting, PromptThroughPipeTest, ::testing::ValuesIn(kCountingRows),
                         testing_support::RowName());

} // namespace
