// The feedback that names a mistake, with the real standard spelling: for
// every language and every known mistake of its table, a wrong answer that
// makes it, the parts marked and the line that names it. The words the
// lines quote are typed from the dictionaries and grammars each language's
// block names, never from the program's output; text here is UTF-8.
#include "engine/answer_check.h"
#include "engine/mistakes.h"
#include "learn/kind_speller.h"
#include "toolkit/cp1252.h"

#include <gtest/gtest.h>

#include <QString>

#include <set>
#include <string>
#include <utility>

namespace tavro {
namespace {

using enum MistakePattern;

std::string Cp1252(std::string_view utf8) {
    return tk::EncodeCp1252(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

std::string Utf8(const std::string& windows1252) {
    return tk::DecodeCp1252(windows1252).toStdString();
}

// The typed answer as the tests write it: a wrong run in brackets, a
// missing one as [_].
std::string Marked(const Diagnosis& diagnosis) {
    std::string shown;
    for (const TypedPart& part : diagnosis.typed) {
        shown += part.mark == PartMark::Right ? part.text : "[" + part.text + "]";
    }
    return Utf8(shown);
}

const learn::KindSpeller& Speller() {
    static const learn::KindSpeller speller;
    return speller;
}

struct DigitsCase {
    Language language;
    MistakePattern pattern;
    Kind kind;
    int asked;
    std::string_view typed;
    std::string_view marked;
    std::string_view line;
};

// English: Merriam-Webster, "fourteen", "forty", "eighteen", "eighty",
// "hundred", "thousand"; The Chicago Manual of Style (17th ed.), 9.6.
// German: Duden, Die deutsche Rechtschreibung, "vierzehn", "vierzig",
// "vierhundert", "dreitausend". Spanish: RAE, Diccionario de la lengua
// española, "sesenta", "setenta", "cuatrocientos", "mil"; Ortografía
// (2010), 4.2.1.1. French: Académie française, Dictionnaire (9th ed.),
// "soixante-dix", "quatre-vingts", "seize", "soixante", "cent", "mille";
// Grevisse, Le Bon Usage: "quatre cents", "trois mille". Italian: Treccani,
// "sessanta", "settanta", "quattrocento", "tremila". Swedish: Svenska
// Akademiens ordlista (14th ed.), "fjorton", "fyrtio", "fyrahundra",
// "tretusen". Dutch: Woordenlijst Nederlandse Taal, "veertien", "veertig",
// "vierhonderd", "drieduizend". Portuguese: Priberam, "sessenta",
// "setenta", "quatrocentos", "três mil".
const DigitsCase kDigitsCases[] = {
    {kEnglish, SoundAlike, Kind::Numbers, 14, "40", "[40]",
     "14 and 40 sound alike: fourteen / forty"},
    {kEnglish, SoundAlike, Kind::Numbers, 180, "118", "1[18]",
     "18 and 80 sound alike: eighteen / eighty"},
    {kEnglish, HundredsDropped, Kind::Numbers, 472, "72", "[_]72",
     "a hundred dropped: four hundred is 400"},
    {kEnglish, HundredsDropped, Kind::Numbers, 1472, "172", "1[_]72",
     "a hundred dropped: four hundred is 400"},
    {kEnglish, ThousandsDropped, Kind::Numbers, 23472, "472", "[__]472",
     "a thousand dropped: twenty-three thousand is 23000"},
    {kEnglish, WrittenAsSaid, Kind::Numbers, 472, "40072", "4[00]72",
     "each part written out: 400 72 together make 472"},
    {kEnglish, SoundAlike, Kind::Ordinal, 13, "30th", "[30]th",
     "13 and 30 sound alike: thirteen / thirty"},

    {kGerman, TensUnitsSwapped, Kind::Numbers, 42, "24", "[24]",
     "tens and units swapped: in German the units come first"},
    {kGerman, TensUnitsSwapped, Kind::Numbers, 472, "427", "4[27]",
     "tens and units swapped: in German the units come first"},
    {kGerman, TensUnitsSwapped, Kind::Year, 1984, "1948", "19[48]",
     "tens and units swapped: in German the units come first"},
    {kGerman, TensUnitsSwapped, Kind::Ordinal, 21, "12.", "[12].",
     "tens and units swapped: in German the units come first"},
    {kGerman, TensUnitsSwapped, Kind::Big, 1234567, "1.234.576", "1.234.5[76]",
     "tens and units swapped: in German the units come first"},
    {kGerman, SoundAlike, Kind::Numbers, 14, "40", "[40]",
     "14 and 40 sound alike: vierzehn / vierzig"},
    {kGerman, HundredsDropped, Kind::Numbers, 472, "72", "[_]72",
     "a hundred dropped: vierhundert is 400"},
    {kGerman, ThousandsDropped, Kind::Big, 3472, "472", "[_]472",
     "a thousand dropped: dreitausend is 3000"},
    {kGerman, WrittenAsSaid, Kind::Year, 1984, "190084", "19[00]84",
     "each part written out: 1900 84 together make 1984"},

    {kSpanish, SoundAlike, Kind::Numbers, 60, "70", "[7]0",
     "60 and 70 sound alike: sesenta / setenta"},
    {kSpanish, SoundAlike, Kind::Numbers, 177, "167", "1[6]7",
     "67 and 77 sound alike: sesenta y siete / setenta y siete"},
    {kSpanish, HundredsDropped, Kind::Numbers, 472, "72", "[_]72",
     "a hundred dropped: cuatrocientos is 400"},
    {kSpanish, ThousandsDropped, Kind::Numbers, 3472, "472", "[_]472",
     "a thousand dropped: tres mil is 3000"},
    {kSpanish, WrittenAsSaid, Kind::Numbers, 2005, "20005", "200[0]5",
     "each part written out: 2000 5 together make 2005"},

    {kFrench, SixtyAndTen, Kind::Numbers, 70, "6010", "[601]0",
     "soixante-dix is 70: sixty and ten"},
    {kFrench, SixtyAndTen, Kind::Numbers, 75, "615", "[61]5",
     "soixante-quinze is 75: sixty and fifteen"},
    {kFrench, SixtyAndTen, Kind::Year, 1975, "196015", "19[601]5",
     "soixante-quinze is 75: sixty and fifteen"},
    {kFrench, FourTwenties, Kind::Numbers, 80, "420", "[42]0",
     "quatre-vingts is 80: four twenties"},
    {kFrench, FourTwenties, Kind::Numbers, 97, "42017", "[4201]7",
     "quatre-vingt-dix-sept is 97: four twenties and seventeen"},
    {kFrench, FourTwenties, Kind::Numbers, 90, "8010", "[801]0",
     "quatre-vingt-dix is 90: four twenties and ten"},
    {kFrench, SoundAlike, Kind::Numbers, 16, "60", "[60]",
     "16 and 60 begin alike: seize / soixante"},
    {kFrench, HundredsDropped, Kind::Numbers, 472, "72", "[_]72",
     "a hundred dropped: quatre cents is 400"},
    {kFrench, ThousandsDropped, Kind::Numbers, 3472, "472", "[_]472",
     "a thousand dropped: trois mille is 3000"},
    {kFrench, WrittenAsSaid, Kind::Numbers, 1005, "10005", "100[0]5",
     "each part written out: 1000 5 together make 1005"},

    {kItalian, SoundAlike, Kind::Numbers, 70, "60", "[6]0",
     "60 and 70 sound alike: sessanta / settanta"},
    {kItalian, HundredsDropped, Kind::Numbers, 472, "72", "[_]72",
     "a hundred dropped: quattrocento is 400"},
    {kItalian, ThousandsDropped, Kind::Big, 3472, "472", "[_]472",
     "a thousand dropped: tremila is 3000"},
    // "cento due" written as 1002 (Power and Dal Martello 1990).
    {kItalian, WrittenAsSaid, Kind::Numbers, 102, "1002", "10[0]2",
     "each part written out: 100 2 together make 102"},

    {kSwedish, SoundAlike, Kind::Numbers, 14, "40", "[40]",
     "14 and 40 sound alike: fjorton / fyrtio"},
    {kSwedish, HundredsDropped, Kind::Numbers, 472, "72", "[_]72",
     "a hundred dropped: fyrahundra is 400"},
    {kSwedish, ThousandsDropped, Kind::Big, 3472, "472", "[_]472",
     "a thousand dropped: tretusen is 3000"},
    {kSwedish, WrittenAsSaid, Kind::Numbers, 472, "40072", "4[00]72",
     "each part written out: 400 72 together make 472"},

    {kDutch, TensUnitsSwapped, Kind::Numbers, 42, "24", "[24]",
     "tens and units swapped: in Dutch the units come first"},
    {kDutch, SoundAlike, Kind::Numbers, 40, "14", "[14]",
     "14 and 40 sound alike: veertien / veertig"},
    {kDutch, HundredsDropped, Kind::Numbers, 472, "72", "[_]72",
     "a hundred dropped: vierhonderd is 400"},
    {kDutch, ThousandsDropped, Kind::Big, 3472, "472", "[_]472",
     "a thousand dropped: drieduizend is 3000"},
    {kDutch, WrittenAsSaid, Kind::Numbers, 472, "40072", "4[00]72",
     "each part written out: 400 72 together make 472"},

    {kPortuguese, SoundAlike, Kind::Numbers, 70, "60", "[6]0",
     "60 and 70 sound alike: sessenta / setenta"},
    {kPortuguese, HundredsDropped, Kind::Numbers, 472, "72", "[_]72",
     "a hundred dropped: quatrocentos is 400"},
    {kPortuguese, ThousandsDropped, Kind::Numbers, 3472, "472", "[_]472",
     "a thousand dropped: três mil is 3000"},
    {kPortuguese, WrittenAsSaid, Kind::Numbers, 2005, "20005", "200[0]5",
     "each part written out: 2000 5 together make 2005"},
};

TEST(MistakesTest, EachKnownMistakeIsMarkedAndNamed) {
    for (const DigitsCase& test : kDigitsCases) {
        const Diagnosis diagnosis =
            Diagnose(test.language, test.kind, test.asked, Cp1252(test.typed), Speller());
        SCOPED_TRACE(std::string(LanguageName(static_cast<int>(test.language))) + " " +
                     std::to_string(test.asked) + " typed " + std::string(test.typed));
        EXPECT_EQ(Marked(diagnosis), test.marked);
        EXPECT_EQ(Utf8(diagnosis.pattern), test.line);
    }
}

// Every row of every language's table is met by a case above, so that a
// row added without one is caught here.
TEST(MistakesTest, EveryLanguagesEveryKnownMistakeHasACase) {
    std::set<std::pair<Language, MistakePattern>> met;
    for (const DigitsCase& test : kDigitsCases) {
        met.emplace(test.language, test.pattern);
    }
    for (int index = 0; index < kLanguageCount; ++index) {
        const auto language = static_cast<Language>(index);
        for (const KnownMistake& row : KnownMistakesOf(language)) {
            EXPECT_TRUE(met.contains({language, row.pattern}))
                << LanguageName(index) << " has no case of pattern "
                << static_cast<int>(row.pattern);
            EXPECT_FALSE(row.reference.empty()) << LanguageName(index);
        }
    }
}

struct UnnamedCase {
    Language language;
    Kind kind;
    int asked;
    std::string_view typed;
    std::string_view marked;
};

// Wrong answers no table names: only the marks, and where the digits are
// right the marks that made the answer wrong.
const UnnamedCase kUnnamedCases[] = {
    {kEnglish, Kind::Numbers, 472, "479", "47[9]"},
    {kEnglish, Kind::Numbers, 522, "522 ", "522[ ]"},
    {kEnglish, Kind::Numbers, 72, "0720", "[0]72[0]"},
    // Swapped in a language that says the tens first.
    {kEnglish, Kind::Numbers, 42, "24", "[24]"},
    {kSpanish, Kind::Numbers, 42, "24", "[24]"},
    {kEnglish, Kind::Numbers, 17, "71", "[71]"},
    // 14 and 40 at the end, but after other hundreds.
    {kEnglish, Kind::Numbers, 114, "240", "[240]"},
    // "21ème" is not how French writes 21st (Imprimerie nationale).
    {kFrench, Kind::Ordinal, 21, "21ème", "21[ème]"},
    {kGerman, Kind::Big, 1234567, "1.234.568", "1.234.56[8]"},
    {kGerman, Kind::Numbers, 42, "", "[__]"},
    // 11 and 12 are words of their own, not units and tens.
    {kGerman, Kind::Numbers, 12, "21", "[21]"},
};

TEST(MistakesTest, OtherWrongAnswersAreMarkedWithoutAName) {
    for (const UnnamedCase& test : kUnnamedCases) {
        const Diagnosis diagnosis =
            Diagnose(test.language, test.kind, test.asked, Cp1252(test.typed), Speller());
        SCOPED_TRACE(std::to_string(test.asked) + " typed '" + std::string(test.typed) + "'");
        EXPECT_EQ(Marked(diagnosis), test.marked);
        EXPECT_EQ(diagnosis.pattern, "");
    }
}

struct WordsCase {
    Language language;
    std::string_view reference;
    std::string_view typed;
    std::string_view marked;
    std::string_view line;
};

// Sources as above; Dutch "tweeënveertig", "vierentwintig": E-ANS 6.2.
const WordsCase kWordsCases[] = {
    {kGerman, "vierzehn", "vierzig", "[vierzig]", "14 and 40 sound alike: vierzehn / vierzig"},
    {kGerman, "vierhundertvierzehn", "vierhundertvierzig", "[vierhundertvierzig]",
     "14 and 40 sound alike: vierzehn / vierzig"},
    {kGerman, "zweiundvierzig", "Vierundzwanzig", "[Vierundzwanzig]",
     "tens and units swapped: in German the units come first"},
    {kGerman, "vierhundertzwei", "vier hundert drei", "vier hundert [drei]", ""},
    {kEnglish, "four hundred fourteen", "four hundred forty", "four hundred [forty]",
     "14 and 40 sound alike: fourteen / forty"},
    {kEnglish, "four hundred seventy-two", "four seventy-two", "four [_] seventy-two", ""},
    {kEnglish, "seventy-two", "seventy-two three", "seventy-two [three]", ""},
    {kDutch, "tweeënveertig", "vierentwintig", "[vierentwintig]",
     "tens and units swapped: in Dutch the units come first"},
    {kSwedish, "fjorton", "fyrtio", "[fyrtio]", "14 and 40 sound alike: fjorton / fyrtio"},
    {kSpanish, "sesenta y siete", "setenta y siete", "[setenta] y siete",
     "67 and 77 sound alike: sesenta y siete / setenta y siete"},
    {kFrench, "seize", "soixante", "[soixante]", "16 and 60 begin alike: seize / soixante"},
    {kItalian, "settanta", "sessanta", "[sessanta]", "60 and 70 sound alike: sessanta / settanta"},
    {kPortuguese, "sessenta e um", "setenta e um", "[setenta] e um",
     "61 and 71 sound alike: sessenta e um / setenta e um"},
};

TEST(MistakesTest, WrongWordsAreMarkedAndKnownMistakesNamed) {
    for (const WordsCase& test : kWordsCases) {
        const Diagnosis diagnosis =
            DiagnoseWords(test.language, Cp1252(test.reference), Cp1252(test.typed), Speller());
        SCOPED_TRACE(std::string(test.reference) + " typed " + std::string(test.typed));
        EXPECT_EQ(Marked(diagnosis), test.marked);
        EXPECT_EQ(Utf8(diagnosis.pattern), test.line);
    }
}

} // namespace
} // namespace tavro
