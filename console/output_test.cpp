// The output over a function that takes the bytes, as the tests and fuzz
// targets keep a dialogue's texts.

#include "console/output.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace {

// Once a text is lost, none after it is sent, so what arrives stays the
// beginning of the dialogue.
TEST(OutputAfterALoss, SendsNothingMore) {
    std::string taken;
    bool accept = true;
    struct Sink {
        std::string* taken;
        bool* accept;
    } sink{&taken, &accept};
    console::Output out(
        [](void* to, const char* bytes, std::size_t size) {
            auto& into = *static_cast<Sink*>(to);
            if (*into.accept) {
                into.taken->append(bytes, size);
            }
            return *into.accept;
        },
        &sink);
    out.write("prompt: ", 8);
    EXPECT_FALSE(out.lost());
    accept = false;
    out.write("x is 4.188790", 13);
    accept = true;
    out.write("more", 4);
    EXPECT_TRUE(out.lost());
    EXPECT_EQ(taken, "prompt: ");
}

} // namespace
