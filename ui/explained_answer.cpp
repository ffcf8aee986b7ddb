#include "ui/explained_answer.h"

namespace tavro {
namespace {

std::string Typed(const Diagnosis& diagnosis) {
    std::string typed;
    for (const TypedPart& part : diagnosis.typed) {
        if (part.mark != PartMark::Missing) {
            typed += part.text;
        }
    }
    return typed;
}

// Each marked run said in order: "27 wrong", "1 missing before 72".
std::string SpokenMarks(const Diagnosis& diagnosis) {
    std::string spoken;
    const std::vector<TypedPart>& parts = diagnosis.typed;
    for (std::size_t index = 0; index < parts.size(); ++index) {
        const TypedPart& part = parts[index];
        if (part.mark == PartMark::Right) {
            continue;
        }
        spoken += spoken.empty() ? ": " : ", ";
        if (part.mark == PartMark::Wrong) {
            spoken += "\"" + part.text + "\" wrong";
        } else {
            spoken += std::to_string(part.text.size()) + " missing";
            spoken += index + 1 < parts.size() ? " before \"" + parts[index + 1].text + "\""
                                               : std::string(" at the end");
        }
    }
    return spoken;
}

} // namespace

ExplainedAnswer ExplainAnswer(const Diagnosis& diagnosis) {
    ExplainedAnswer explained;
    for (const TypedPart& part : diagnosis.typed) {
        const bool wrong = part.mark != PartMark::Right;
        explained.runs.push_back({wrong ? "[" + part.text + "]" : part.text, wrong});
    }
    explained.pattern = diagnosis.pattern;
    const std::string typed = Typed(diagnosis);
    explained.spoken =
        "You typed " + (typed.empty() ? "nothing" : typed + SpokenMarks(diagnosis)) + ".";
    return explained;
}

} // namespace tavro
