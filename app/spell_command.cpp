#include "app/spell_command.h"

#include "engine/drill.h"
#include "learn/kind_speller.h"
#include "learn/language_tags.h"
#include "speller/languages.h"
#include "toolkit/cp1252.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

namespace tavro {
namespace {

// More digits than any kind's largest value has.
constexpr std::size_t kMostDigits = 9;

// The codes as a choice of them reads: "en, de, es, fr, it, sv, nl or pt".
std::string LanguageCodes() {
    std::string codes;
    for (int language = 0; language < kLanguageCount; ++language) {
        if (language > 0) {
            codes += language + 1 == kLanguageCount ? " or " : ", ";
        }
        codes += learn::LanguageCode(language);
    }
    return codes;
}

// The smallest and largest value `kind` is asked with in `language`.
struct Range {
    int first;
    int last;
};

Range RangeOf(Kind kind, Language language) {
    if (kind == Kind::Numbers) {
        return {0, LargestNumberIn(language)};
    }
    const KindFacts& facts = FactsOf(kind);
    return {facts.first, std::max(facts.last, facts.lastUpTo)};
}

// The value of digits alone, at most kMostDigits of them after any leading
// zeros; nothing for any other text.
std::optional<int> DigitsValue(const std::string& text) {
    const bool digitsOnly = !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return c >= '0' && c <= '9';
    });
    if (!digitsOnly) {
        return std::nullopt;
    }
    const std::size_t first = std::min(text.find_first_not_of('0'), text.size() - 1);
    if (text.size() - first > kMostDigits) {
        return std::nullopt;
    }
    int value = 0;
    std::from_chars(text.data() + first, text.data() + text.size(), value);
    return value;
}

// The words as the window shows them: the word table's closing blanks,
// which the window shows as nothing, left out.
std::string TableWords(Language language, int value) {
    Drill drill;
    std::string words(drill.AskNumber(language, value).words);
    words.erase(words.find_last_not_of(' ') + 1);
    return words;
}

CommandLineOutcome PrintedWords(const std::string& words) {
    CommandLineOutcome outcome;
    outcome.action = CommandLineOutcome::Action::Exit;
    outcome.standardOutput = tk::DecodeCp1252(words).toStdString() + "\n";
    return outcome;
}

std::string WordsOf(Kind kind, Language language, int value) {
    if (kind == Kind::Numbers) {
        return TableWords(language, value);
    }
    const learn::KindSpeller speller;
    return speller.Words(kind, language, value);
}

// The words of a phrase kind's value, written free of any language.
CommandLineOutcome SpelledPhrase(Kind kind, const SpellRequest& request, Language language) {
    const PhraseKind& phrase = *FactsOf(kind).phrase;
    const std::string kindName(FactsOf(kind).option);
    const std::optional<int> value = phrase.ValueOfText(language, request.value);
    if (!value) {
        return RefuseInOneLine("--spell " + request.language + " --kind " + kindName +
                               " takes a value such as " +
                               phrase.NeutralText(phrase.ValueAt(FactsOf(kind).first)) + ", not '" +
                               ShownArgument(request.value) + "'.");
    }
    const learn::KindSpeller speller;
    const std::string words = speller.Words(kind, language, *value);
    if (words.empty()) {
        return RefuseInOneLine("--spell: there are no words for " + phrase.NeutralText(*value) +
                               " as " + kindName + " in " + request.language + ".");
    }
    return PrintedWords(words);
}

} // namespace

CommandLineOutcome Spelled(const SpellRequest& request, Kind kind) {
    const std::optional<Language> language = learn::LanguageOfCode(request.language);
    if (!language) {
        return RefuseInOneLine("--spell takes the language " + LanguageCodes() + ", not '" +
                               ShownArgument(request.language) + "'.");
    }
    if (FactsOf(kind).phrase != nullptr) {
        return SpelledPhrase(kind, request, *language);
    }
    const std::string kindName(FactsOf(kind).option);
    const Range range = RangeOf(kind, *language);
    const std::string wanted = "digits from " + std::to_string(range.first) + " to " +
                               std::to_string(range.last) + " as --kind " + kindName;
    if (request.value.empty()) {
        return RefuseInOneLine("--spell " + request.language + " takes " + wanted + ".");
    }
    const std::optional<int> value = DigitsValue(request.value);
    if (!value || *value < range.first || *value > range.last) {
        return RefuseInOneLine("--spell " + request.language + " takes " + wanted + ", not '" +
                               ShownArgument(request.value) + "'.");
    }
    const std::string words = WordsOf(kind, *language, *value);
    if (words.empty()) {
        return RefuseInOneLine("--spell: there are no words for " + std::to_string(*value) +
                               " as " + kindName + " in " + request.language + ".");
    }
    return PrintedWords(words);
}

} // namespace tavro
