#include "learn/language_tags.h"

#include <array>

namespace tavro::learn {
namespace {

struct Tags {
    std::string_view locale;
    std::string_view voice;
};

// In the quiz's order: English, German, Spanish, French, Italian, Swedish,
// Dutch, Portuguese. The voices are those of the varieties the word tables
// spell: American English (no "and" inside numbers), the French of France
// (soixante-dix, not septante), European Portuguese ("pt", like pt_PT).
constexpr std::array<Tags, kLanguageCount> kTags = {{
    {"en", "en-us"},
    {"de", "de"},
    {"es", "es"},
    {"fr", "fr"},
    {"it", "it"},
    {"sv", "sv"},
    {"nl", "nl"},
    {"pt_PT", "pt"},
}};

bool Known(int language) {
    return language >= 0 && language < kLanguageCount;
}

} // namespace

std::string_view SpellOutLocale(int language) {
    return Known(language) ? kTags[language].locale : std::string_view();
}

std::string_view VoiceName(int language) {
    return Known(language) ? kTags[language].voice : std::string_view();
}

} // namespace tavro::learn
