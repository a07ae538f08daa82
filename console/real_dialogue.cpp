/*
 * Carries a calculator's run from prompt to exit status. Both overloads take the same steps and
 * leave at the first that fails, so inRange sees only converted numbers and compute only those
 * that inRange accepted.
 */
#include "console/real_dialogue.hpp"

#include "console/read.hpp"
#include "console/write.hpp"

namespace console {
namespace {

int refuse(Output& out, const Refusal& refusal) {
    return fail(out, refusal.text, refusal.status);
}

int succeed(Output& out, const RealDialogue& texts, double computed) {
    // The text is passed as an argument, not as the format, so a percent sign in it prints as it
    // stands.
    result(out, "%s%lf", texts.resultBeforeNumber, computed);
    // Returned even if the write failed; out.lost() is what tells the caller of that.
    return 0;
}

} // namespace

int runRealDialogue(Input& in, Output& out, const RealDialogue& texts, bool (*inRange)(double),
                    double (*compute)(double)) {
    if (!prompt(out, texts.prompt)) {
        return kOutputLost;
    }
    const auto number = readDouble(in);
    if (!number.converted) {
        return refuse(out, texts.unreadable);
    }
    if (!inRange(number.value)) {
        return refuse(out, texts.outOfRange);
    }
    return succeed(out, texts, compute(number.value));
}

int runRealDialogue(Input& in, Output& out, const RealDialogue& texts,
                    bool (*inRange)(double, double), double (*compute)(double, double)) {
    if (!prompt(out, texts.prompt)) {
        return kOutputLost;
    }
    const auto [first, second] = readTwoDoubles(in);
    if (!first.converted || !second.converted) {
        return refuse(out, texts.unreadable);
    }
    if (!inRange(first.value, second.value)) {
        return refuse(out, texts.outOfRange);
    }
    return succeed(out, texts, compute(first.value, second.value));
}

} // namespace console
