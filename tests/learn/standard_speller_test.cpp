// Today's standard spellings: ICU's spell-out, capitalised, without soft
// hyphens, in the program's Windows-1252.
#include "engine/drill.h"
#include "learn/standard_speller.h"
#include "speller/languages.h"

#include <QString>

#include <gtest/gtest.h>

#include <string>

namespace tavro::learn {
namespace {

// Written in UTF-8 here; every letter used is in Latin-1, which agrees with
// Windows-1252 on them.
std::string Windows1252(const char* utf8) {
    return QString::fromUtf8(utf8).toLatin1().toStdString();
}

struct SpellingRow {
    int language;
    const char* digits;
    const char* words; // UTF-8
};

void PrintTo(const SpellingRow& row, std::ostream* out) {
    *out << row.language << ":" << row.digits;
}

class StandardSpelling : public testing::TestWithParam<SpellingRow> {
  protected:
    StandardSpeller speller;
};

// The table words that the quiz keeps as they were ("fier", "dreizig",
// "veintid¢s", "Trentaotto") against today's forms.
TEST_P(StandardSpelling, IsIcusSpellOutCapitalisedWithoutSoftHyphens) {
    const SpellingRow& row = GetParam();
    EXPECT_EQ(speller.Spell(row.language, row.digits), Windows1252(row.words));
}

INSTANTIATE_TEST_SUITE_P(
    EightLanguages, StandardSpelling,
    testing::Values(SpellingRow{0, "0", "Zero"}, SpellingRow{0, "22", "Twenty-two"},
                    SpellingRow{0, "32767", "Thirty-two thousand seven hundred sixty-seven"},
                    SpellingRow{1, "4", "Vier"}, SpellingRow{1, "38", "Achtunddreißig"},
                    SpellingRow{1, "999", "Neunhundertneunundneunzig"},
                    SpellingRow{2, "22", "Veintidós"}, SpellingRow{2, "600", "Seiscientos"},
                    SpellingRow{2, "9999", "Nueve mil novecientos noventa y nueve"},
                    SpellingRow{3, "0", "Zéro"}, SpellingRow{3, "71", "Soixante-et-onze"},
                    SpellingRow{3, "97", "Quatre-vingt-dix-sept"}, SpellingRow{4, "3", "Tre"},
                    SpellingRow{4, "38", "Trentotto"},
                    SpellingRow{4, "999", "Novecentonovantanove"}, SpellingRow{5, "22", "Tjugotvå"},
                    SpellingRow{5, "38", "Trettioåtta"}, SpellingRow{5, "600", "Sexhundra"},
                    SpellingRow{6, "22", "Tweeëntwintig"}, SpellingRow{6, "38", "Achtendertig"},
                    SpellingRow{6, "999", "Negenhonderdnegenennegentig"},
                    SpellingRow{7, "17", "Dezassete"}, SpellingRow{7, "22", "Vinte e dois"},
                    SpellingRow{7, "24454",
                                "Vinte e quatro mil quatrocentos e cinquenta e quatro"}));

// Every number the quiz asks: some words, a capital first, no soft hyphen
// and nothing the code page could not hold.
TEST(StandardSpeller, EveryNumberOfEachLanguagesRangeIsClean) {
    const StandardSpeller speller;
    for (int language = 0; language < kLanguageCount; ++language) {
        const int highest = LargestNumberIn(static_cast<Language>(language));
        for (int number = 0; number <= highest; ++number) {
            const std::string words = speller.Spell(language, std::to_string(number));
            ASSERT_FALSE(words.empty()) << language << ":" << number;
            const auto first = static_cast<unsigned char>(words.front());
            ASSERT_TRUE((first >= 'A' && first <= 'Z') || (first >= 0xC0 && first <= 0xDE))
                << language << ":" << number << " " << words;
            ASSERT_EQ(words.find('\xAD'), std::string::npos) << language << ":" << number;
            ASSERT_EQ(words.find('?'), std::string::npos) << language << ":" << number;
        }
    }
}

TEST(StandardSpeller, GivesNothingForAnUnknownLanguageOrANonNumber) {
    const StandardSpeller speller;
    EXPECT_EQ(speller.Spell(-1, "12"), "");
    EXPECT_EQ(speller.Spell(kLanguageCount, "12"), "");
    EXPECT_EQ(speller.Spell(0, ""), "");
    EXPECT_EQ(speller.Spell(0, "12a"), "");
    EXPECT_EQ(speller.Spell(0, "-"), "");
}

} // namespace
} // namespace tavro::learn
