// Each language of the quiz, described once: what the summary calls it, how
// ICU and eSpeak NG know it, how many digits its numbers keep, its speller,
// its flag picture and controls in the quiz dialog, and the code under which
// kept progress stores it. Every layer that depends on the languages reads
// this table; a language's position in it is its Language value.
#pragma once

#include "speller/speller.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace tavro {

struct LanguageFacts {
    std::string_view name;           // in the summary and the exported progress: "English"
    std::string_view spellOutLocale; // the ICU locale of today's standard words: "en"
    std::string_view voice;          // the eSpeak NG voice that speaks it: "en-us"
    int digitCap;                    // digits a drawn number keeps; 0 keeps them all
    SpellerFunction speller;
    int flagPicture;    // the resource number of its flag
    int languageButton; // the control id of its radio button in the quiz dialog
    int arrowButton;    // the control id of the arrow under its flag
    int storedCode;     // how the progress file stores it; never changes once used
};

} // namespace tavro

// The rows. A test builds the engine and the store over a table of its own by
// naming another header that defines kLanguages.
#ifdef TAVRO_LANGUAGE_ROWS
#include TAVRO_LANGUAGE_ROWS
#else
#include "speller/language_rows.h"
namespace tavro {
inline constexpr std::array kLanguages = kProgramLanguages;
} // namespace tavro
#endif

namespace tavro {

inline constexpr int kLanguageCount = static_cast<int>(kLanguages.size());

// The facts of a language index, or nullptr outside the table.
constexpr const LanguageFacts* FactsOf(int language) {
    if (language < 0 || language >= kLanguageCount) {
        return nullptr;
    }
    return &kLanguages[static_cast<std::size_t>(language)];
}

constexpr int StoredCodeOf(Language language) {
    return kLanguages[static_cast<std::size_t>(language)].storedCode;
}

// The language stored under `code`, or nothing for a code no row has.
constexpr std::optional<Language> LanguageOfStoredCode(int code) {
    for (int language = 0; language < kLanguageCount; ++language) {
        if (kLanguages[static_cast<std::size_t>(language)].storedCode == code) {
            return static_cast<Language>(language);
        }
    }
    return std::nullopt;
}

namespace detail {

constexpr bool StoredCodesDiffer() {
    for (std::size_t one = 0; one < kLanguages.size(); ++one) {
        for (std::size_t other = one + 1; other < kLanguages.size(); ++other) {
            if (kLanguages[one].storedCode == kLanguages[other].storedCode) {
                return false;
            }
        }
    }
    return true;
}

} // namespace detail

// A code shared by two languages would mix their answers in the progress file.
static_assert(detail::StoredCodesDiffer(), "two languages share a stored code");

// The rows stand in the order of the Language enum's names.
static_assert(kLanguages[kEnglish].speller == SpellEnglish &&
                  kLanguages[kGerman].speller == SpellGerman &&
                  kLanguages[kSpanish].speller == SpellSpanish &&
                  kLanguages[kFrench].speller == SpellFrench &&
                  kLanguages[kItalian].speller == SpellItalian &&
                  kLanguages[kSwedish].speller == SpellSwedish &&
                  kLanguages[kDutch].speller == SpellDutch &&
                  kLanguages[kPortuguese].speller == SpellPortuguese,
              "the language table is out of the Language enum's order");

} // namespace tavro
