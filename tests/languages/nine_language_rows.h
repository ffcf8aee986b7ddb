// The program's eight languages and a ninth with a speller of the tests' own:
// the rows that the nine-language tests build the engine and the store over
// (TAVRO_LANGUAGE_ROWS names this header). The ninth row is what adding a
// language to the program would add.
#pragma once

#include "speller/language_rows.h"
#include "tests/languages/ninth_speller.h"

#include <algorithm>
#include <array>

namespace tavro {

inline constexpr LanguageFacts kNinthLanguage = {
    "Ninthish", "und", "", 2, test::SpellDigitByDigit, 137, 1008, 1030, 8};

inline constexpr std::array kLanguages = [] {
    std::array<LanguageFacts, kProgramLanguages.size() + 1> rows{};
    std::copy(kProgramLanguages.begin(), kProgramLanguages.end(), rows.begin());
    rows.back() = kNinthLanguage;
    return rows;
}();

} // namespace tavro
