// The kinds' answers and questions under arbitrary input: any typed bytes
// against any value of any kind in any language, and any words handed to the
// drill. Besides the sanitizers' own checks: the kind's own written answer
// is always right, and so are its bare digits but for a kind said as a
// phrase, and an answer scored moves the score book by exactly one.
#include "engine/drill.h"
#include "engine/kind_answer.h"
#include "engine/up_to_draw.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using namespace tavro;

void Require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n", what);
        std::abort();
    }
}

std::string ExpectedDigits(int value) {
    std::array<char, 16> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    return {digits.data(), written.ptr};
}

void ScoreAnything(FuzzedDataProvider& input, Drill& drill) {
    const auto kind = static_cast<Kind>(input.ConsumeIntegralInRange(1, kKindCount - 1));
    const auto language =
        static_cast<Language>(input.ConsumeIntegralInRange(0, kLanguageCount - 1));
    // A kind said as a phrase has values of its own (minutes, yyyymmdd,
    // cents): one of them, by its index; any other kind any value.
    const KindFacts& facts = FactsOf(kind);
    const bool phrase = facts.phrase != nullptr;
    const int value =
        phrase ? KindValueAt(kind, language, input.ConsumeIntegralInRange(facts.first, facts.last))
               : input.ConsumeIntegralInRange(0, 1'000'000'000);
    const std::string typed = input.ConsumeBytesAsString(input.ConsumeIntegralInRange(0, 64));
    const std::string words = input.ConsumeBytesAsString(input.ConsumeIntegralInRange(0, 600));

    Require(AcceptsAnswer(kind, language, value, WrittenAnswer(kind, language, value)),
            "the written answer is right");
    Require(phrase || AcceptsAnswer(kind, language, value, ExpectedDigits(value)),
            "the digits are right");
    (void)HintOf(kind, language);

    const Question question = drill.AskKind(language, kind, value, words);
    Require(question.number.kind == kind && question.number.value == value, "the kind asked");
    Require(question.number.digits == ExpectedDigits(value), "the digits asked");
    const int attempts = drill.Book().totalAttempts;
    const CheckOutcome outcome = drill.Score(typed);
    Require(drill.Book().totalAttempts == attempts + 1, "one answer counted");
    Require((outcome == CheckOutcome::Right) == AcceptsAnswer(kind, language, value, typed),
            "the drill scores as the answer check");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    Drill drill([] {
        DrawSource source = ClockSeededDrawSource();
        source.clock = [] { return std::time_t{0}; };
        return source;
    }());
    while (input.remaining_bytes() > 0) {
        ScoreAnything(input, drill);
    }
    return 0;
}
