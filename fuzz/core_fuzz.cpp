// The quiz engine under arbitrary input: any bytes as the speller's digit
// text, any language index, any answer, in any order, with the summary in
// between. Besides the sanitizers' own checks, every step checks that its
// output is a zero-terminated text inside its buffer, that spelling the same
// text again gives the same words, and that one check moves the score book
// by exactly one answer.
#include "engine/answer_check.h"
#include "engine/number_source.h"
#include "speller/speller.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using namespace tavro;

void Require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n", what);
        std::abort();
    }
}

// The text ends at its length with a zero byte inside the array, and holds
// no zero byte before it.
template <std::size_t N> void RequireTerminatedText(const BoundedText<N>& text, const char* what) {
    Require(text.Length() <= BoundedText<N>::kCapacity, what);
    Require(text.Bytes()[text.Length()] == '\0', what);
    Require(std::memchr(text.Bytes().data(), '\0', text.Length()) == nullptr, what);
}

// A text of up to `maxLength` bytes. Its length is taken first, so that one
// input holds many texts and so many steps.
std::string ConsumeText(FuzzedDataProvider& input, std::size_t maxLength) {
    return input.ConsumeBytesAsString(input.ConsumeIntegralInRange<std::size_t>(0, maxLength));
}

// A language index, mostly 0 to 7, sometimes far outside.
int ConsumeLanguage(FuzzedDataProvider& input) {
    if (input.ConsumeBool()) {
        return input.ConsumeIntegralInRange(-2, kLanguageCount + 1);
    }
    return input.ConsumeIntegral<int>();
}

void SpellAnything(FuzzedDataProvider& input) {
    SpellerInput.Assign(ConsumeText(input, 80));
    const int language = ConsumeLanguage(input);
    const std::string wordsBefore(WordsBuffer.View());
    SpellerOutput first;
    const bool spelled = SpellInLanguage(language, first);
    Require(spelled == (language >= 0 && language < kLanguageCount), "a speller for 0 to 7 only");
    RequireTerminatedText(first, "the caller's words");
    RequireTerminatedText(WordsBuffer, "the words buffer");
    if (!spelled) {
        Require(first.Empty() && WordsBuffer.View() == wordsBefore, "no speller, no change");
        return;
    }
    // Texts far outside the quiz's numbers can spell more words than the
    // caller's 300 bytes hold: the caller gets what fits.
    Require(first.View() == WordsBuffer.View().substr(0, SpellerOutput::kCapacity),
            "the caller gets the words buffer's text");
    SpellerOutput second;
    SpellInLanguage(language, second);
    Require(second.View() == first.View(), "the same text spells the same words");
}

void CheckAnything(FuzzedDataProvider& input) {
    if (input.ConsumeBool()) {
        NumberText.Assign(ConsumeText(input, 8));
    }
    const std::string answer = ConsumeText(input, 40);
    const int language = ConsumeLanguage(input);
    const ScoreBook before = Scores;
    const CheckOutcome outcome = CheckAnswer(answer, language);
    const bool asked = language >= 0 && language < kLanguageCount;
    const bool right = asked && answer == NumberText.View();
    Require((outcome == CheckOutcome::Right) == right, "right only when the answer is the number");
    const int step = asked ? 1 : 0;
    const int rightStep = right ? 1 : 0;
    Require(Scores.totalAttempts == before.totalAttempts + step, "total attempts grow by one");
    Require(Scores.totalRight == before.totalRight + rightStep, "total right grows by one");
    for (int index = 0; index < kLanguageCount; ++index) {
        const int here = index == language ? 1 : 0;
        Require(Scores.attempts[index] == before.attempts[index] + here * step, "attempts");
        Require(Scores.right[index] == before.right[index] + here * rightStep, "right");
        Require(Scores.wrong[index] == before.wrong[index] + here * (step - rightStep), "wrong");
    }
    RequireTerminatedText(Feedback.answeredWords, "the answered words");
    RequireTerminatedText(Feedback.correctAnswerLine, "the correct-answer line");
    RequireTerminatedText(Feedback.scoreLine, "the score line");
}

void SummariseAnything() {
    const SummaryBuffer summary = SummaryText();
    RequireTerminatedText(summary, "the summary");
    Require(summary.View().starts_with("Detailed summary of scores:\n\n"), "the summary heading");
    Require(SummaryText().View() == summary.View(), "the same scores, the same summary");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Each input starts from a fresh run of the program, so that a finding
    // replays from its input alone.
    Scores = {};
    Feedback = {};
    NumberText.Assign("47");
    SpellerInput.Assign("47");
    WordsBuffer.Wipe();
    FuzzedDataProvider input(data, size);
    while (input.remaining_bytes() > 0) {
        switch (input.ConsumeIntegralInRange(0, 2)) {
        case 0:
            SpellAnything(input);
            break;
        case 1:
            CheckAnything(input);
            break;
        default:
            SummariseAnything();
            break;
        }
    }
    return 0;
}
