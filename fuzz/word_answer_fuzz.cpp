// Answers in words under arbitrary input: any typed bytes against any
// reference words in any language, directly and through the drill. Besides
// the sanitizers' own checks: the reference is always right as it stands,
// a right answer names no differing words, the differing words lie inside
// what was typed, in order, and an answer scored moves the score book by
// exactly one.
#include "engine/drill.h"
#include "engine/word_answer.h"

#include <fuzzer/FuzzedDataProvider.h>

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

bool HasLetters(const std::string& words) {
    for (const char c : words) {
        if (c != ' ' && c != '-' && c != '\t' && c != '\xA0') {
            return true;
        }
    }
    return false;
}

void CompareAnything(Language language, const std::string& typed, const std::string& reference) {
    const WordsCheck check = CheckWords(language, typed, reference);
    if (check.verdict != WordsVerdict::Wrong) {
        Require(check.differing.empty(), "a right answer names differing words");
    }
    std::size_t end = 0;
    for (const TypedWord& word : check.differing) {
        Require(word.offset >= end && word.length > 0 && word.offset + word.length <= typed.size(),
                "a differing word outside the typed text or out of order");
        end = word.offset + word.length;
    }
    if (HasLetters(reference)) {
        Require(CheckWords(language, reference, reference).verdict == WordsVerdict::Right,
                "the reference words are not right as they stand");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const auto language =
        static_cast<Language>(input.ConsumeIntegralInRange(0, kLanguageCount - 1));
    const std::string typed = input.ConsumeBytesAsString(input.ConsumeIntegralInRange(0, 300));
    const std::string reference = input.ConsumeRemainingBytesAsString();
    CompareAnything(language, typed, reference);
    static Drill drill;
    const int before = drill.Book().totalAttempts;
    drill.AskInWords(language, Kind::Numbers, 7, "7", reference);
    drill.Score(typed);
    Require(drill.Book().totalAttempts == before + 1, "an answer in words not counted once");
    return 0;
}
