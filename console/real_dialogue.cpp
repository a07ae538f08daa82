#include "console/real_dialogue.hpp"

#include "console/read.hpp"
#include "console/write.hpp"

namespace console {
namespace {

// Whether the prompt was written: where it was not, no one can answer it.
bool prompted(Output& out, std::string_view prompt) {
    out.write(prompt.data(), prompt.size());
    return !out.lost();
}

int refuse(Output& out, const Refusal& refusal) {
    out.write(refusal.text.data(), refusal.text.size());
    return refusal.status;
}

int succeed(Output& out, const RealDialogue& texts, double computed) {
    result(out, "%s%lf", texts.resultBeforeNumber, computed);
    return 0;
}

} // namespace

int runRealDialogue(Input& in, Output& out, const RealDialogue& texts, bool (*inRange)(double),
                    double (*compute)(double)) {
    if (!prompted(out, texts.prompt)) {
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
    if (!prompted(out, texts.prompt)) {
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
