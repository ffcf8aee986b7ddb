// The words a learner types, scored against the words the program makes
// for the number (ICU's standard spelling for the original's numbers, the
// kind's words for the others): each row is written as a language's
// authority writes the number, typed from it. English: Cambridge Dictionary
// and Swan, Practical English Usage, "numbers" (British "and", "a
// hundred"). German: Duden, Die deutsche Rechtschreibung (one word, apart
// read the same; "hundert, auch einhundert"; years in hundreds). Spanish:
// RAE, Ortografia de la lengua espanola (2010) ("treintaiuno"). French:
// Academie francaise, Dictionnaire, 9th ed., and the Rectifications de
// l'orthographe of 1990 (hyphens throughout). Italian: Treccani ("centuno
// o centouno"). Swedish: Sprakradet, Svenska skrivregler ("hundra or
// etthundra"). Dutch: Taalunie, Taaladvies "Getallen in letters" (a blank
// after "duizend"). Portuguese: VOLP and the Acordo Ortografico de 1990
// ("dezesseis", "dezasseis").
#include "engine/word_answer.h"
#include "learn/kind_speller.h"
#include "learn/standard_speller.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace tavro {
namespace {

struct Typed {
    Language language;
    Kind kind;
    int value;
    std::string_view words; // Windows-1252
};

const std::vector<Typed> kTyped = {
    {kEnglish, Kind::Numbers, 21, "twenty-one"},
    {kEnglish, Kind::Numbers, 324, "three hundred and twenty-four"},
    {kEnglish, Kind::Numbers, 1005, "one thousand and five"},
    {kEnglish, Kind::Numbers, 100, "a hundred"},
    {kEnglish, Kind::Ordinal, 21, "twenty-first"},
    {kEnglish, Kind::Year, 1999, "nineteen ninety-nine"},
    {kGerman, Kind::Numbers, 21, "einundzwanzig"},
    {kGerman, Kind::Numbers, 324, "drei hundert vier und zwanzig"},
    {kGerman, Kind::Numbers, 30, "drei\xDFig"},
    {kGerman, Kind::Numbers, 100, "hundert"},
    {kGerman, Kind::Numbers, 1999, "tausendneunhundertneunundneunzig"},
    {kGerman, Kind::Ordinal, 21, "einundzwanzigste"},
    {kGerman, Kind::Year, 1999, "neunzehnhundertneunundneunzig"},
    {kSpanish, Kind::Numbers, 21, "veintiuno"},
    {kSpanish, Kind::Numbers, 31, "treinta y uno"},
    {kSpanish, Kind::Numbers, 31, "treintaiuno"},
    {kSpanish, Kind::Numbers, 16, "diecis\xE9is"},
    {kSpanish, Kind::Numbers, 500, "quinientos"},
    {kSpanish, Kind::Numbers, 1999, "mil novecientos noventa y nueve"},
    {kFrench, Kind::Numbers, 21, "vingt et un"},
    {kFrench, Kind::Numbers, 21, "vingt-et-un"},
    {kFrench, Kind::Numbers, 80, "quatre-vingts"},
    {kFrench, Kind::Numbers, 71, "soixante et onze"},
    {kFrench, Kind::Numbers, 200, "deux cents"},
    {kFrench, Kind::Numbers, 1999, "mille neuf cent quatre-vingt-dix-neuf"},
    {kFrench, Kind::Numbers, 1999, "mille-neuf-cent-quatre-vingt-dix-neuf"},
    {kFrench, Kind::Big, 2000000, "deux millions"},
    {kItalian, Kind::Numbers, 21, "ventuno"},
    {kItalian, Kind::Numbers, 23, "ventitr\xE9"},
    {kItalian, Kind::Numbers, 101, "centouno"},
    {kItalian, Kind::Numbers, 101, "centuno"},
    {kItalian, Kind::Numbers, 1999, "millenovecentonovantanove"},
    {kSwedish, Kind::Numbers, 21, "tjugoett"},
    {kSwedish, Kind::Numbers, 100, "hundra"},
    {kSwedish, Kind::Numbers, 100, "etthundra"},
    {kSwedish, Kind::Numbers, 1999, "ettusenniohundranittionio"},
    {kSwedish, Kind::Numbers, 1999, "tusenniohundranittionio"},
    {kDutch, Kind::Numbers, 21, "eenentwintig"},
    {kDutch, Kind::Numbers, 22, "twee\xEBntwintig"},
    {kDutch, Kind::Numbers, 100, "honderd"},
    {kDutch, Kind::Numbers, 2500, "tweeduizend vijfhonderd"},
    {kDutch, Kind::Numbers, 2500, "tweeduizendvijfhonderd"},
    {kPortuguese, Kind::Numbers, 21, "vinte e um"},
    {kPortuguese, Kind::Numbers, 16, "dezesseis"},
    {kPortuguese, Kind::Numbers, 16, "dezasseis"},
    {kPortuguese, Kind::Numbers, 101, "cento e um"},
    {kPortuguese, Kind::Numbers, 1999, "mil novecentos e noventa e nove"},
};

std::string ProgramWords(const Typed& row) {
    if (row.kind == Kind::Numbers) {
        static const learn::StandardSpeller speller;
        return speller.Spell(row.language, std::to_string(row.value));
    }
    static const learn::KindSpeller speller;
    return speller.Words(row.kind, row.language, row.value);
}

TEST(TypedWords, AsTheAuthoritiesWriteThemAreRightAgainstTheProgramsWords) {
    for (const Typed& row : kTyped) {
        const std::string words = ProgramWords(row);
        ASSERT_FALSE(words.empty()) << row.words;
        EXPECT_EQ(CheckWords(row.language, row.words, words).verdict, WordsVerdict::Right)
            << "\"" << row.words << "\" for " << row.value << ", the program's words \"" << words
            << "\"";
    }
}

// Another value's words are never right: the comparison is not so loose
// that the neighbours of a number pass.
TEST(TypedWords, OfTheNextNumberAreWrong) {
    for (const Typed& row : kTyped) {
        Typed next = row;
        next.value = row.value + 1;
        EXPECT_EQ(CheckWords(row.language, row.words, ProgramWords(next)).verdict,
                  WordsVerdict::Wrong)
            << "\"" << row.words << "\" for " << next.value;
    }
}

} // namespace
} // namespace tavro
