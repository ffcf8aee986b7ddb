// Spelling every number of a language's domain: our speller, ICU's rule-based
// spell-out for the same locale on the same numbers, and the floor of this
// design (wipe the 500-byte buffer, copy precomputed words in and out).
#include "speller/languages.h"
#include "speller/speller.h"

#include <benchmark/benchmark.h>
#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace tavro;

// A language's name and ICU locale are its row's (speller/languages.h).
struct LanguageDomain {
    Language language;
    int last; // numbers 0 to last
};

constexpr LanguageDomain kDomains[] = {
    {kEnglish, 32767}, {kGerman, 32767},  {kSpanish, 29999}, {kFrench, 9999},
    {kItalian, 29999}, {kSwedish, 32767}, {kDutch, 30999},   {kPortuguese, 32767},
};

std::vector<std::string> DigitTexts(int last) {
    std::vector<std::string> texts;
    for (int n = 0; n <= last; ++n) {
        texts.push_back(std::to_string(n));
    }
    return texts;
}

void ReportPerNumber(benchmark::State& state, std::size_t numbers) {
    state.counters["per_number"] = benchmark::Counter(
        static_cast<double>(numbers),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void Ours(benchmark::State& state, const LanguageDomain& domain) {
    const auto texts = DigitTexts(domain.last);
    const SpellerFunction speller = SpellerFor(domain.language);
    SpellerOutput out;
    for (auto _ : state) {
        for (const std::string& text : texts) {
            SpellerInput.Assign(text);
            speller(out);
            benchmark::DoNotOptimize(out);
        }
    }
    ReportPerNumber(state, texts.size());
}

void Floor(benchmark::State& state, const LanguageDomain& domain) {
    const auto texts = DigitTexts(domain.last);
    std::vector<std::string> words;
    SpellerOutput out;
    for (const std::string& text : texts) {
        SpellerInput.Assign(text);
        words.emplace_back(SpellerFor(domain.language)(out).View());
    }
    for (auto _ : state) {
        for (const std::string& word : words) {
            WordsBuffer.Wipe();
            WordsBuffer.Append(word);
            out.Assign(WordsBuffer.View());
            benchmark::DoNotOptimize(out);
        }
    }
    ReportPerNumber(state, words.size());
}

void Icu(benchmark::State& state, const LanguageDomain& domain) {
    UErrorCode status = U_ZERO_ERROR;
    const auto format = std::make_unique<icu::RuleBasedNumberFormat>(
        icu::URBNF_SPELLOUT,
        icu::Locale(std::string(FactsOf(domain.language)->spellOutLocale).c_str()), status);
    if (U_FAILURE(status)) {
        state.SkipWithError("ICU has no spell-out rules for this locale");
        return;
    }
    icu::UnicodeString words;
    for (auto _ : state) {
        for (int n = 0; n <= domain.last; ++n) {
            words.remove();
            format->format(static_cast<int32_t>(n), words);
            benchmark::DoNotOptimize(words);
        }
    }
    ReportPerNumber(state, static_cast<std::size_t>(domain.last) + 1);
}

const bool kRegistered = [] {
    for (const LanguageDomain& domain : kDomains) {
        const std::string name(FactsOf(domain.language)->name);
        benchmark::RegisterBenchmark(("Spell/" + name + "/ours").c_str(), Ours, domain);
        benchmark::RegisterBenchmark(("Spell/" + name + "/floor").c_str(), Floor, domain);
        benchmark::RegisterBenchmark(("Spell/" + name + "/icu").c_str(), Icu, domain);
    }
    return true;
}();

} // namespace
