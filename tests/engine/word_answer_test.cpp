// Answers written in words, compared with the spellings the languages'
// authorities give (typed from the works named with each table, not from
// the program's words): which spellings are right, right with a note on a
// letter written without its mark, or wrong, and which typed words differ.
// Text is Windows-1252 ("\xDF" is sharp s, "\xE9" e acute, "\x97" an em dash).
//
// The references of each language stand over its table; each row says what
// it checks.
#include "engine/word_answer.h"
#include "speller/languages.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace tavro {
namespace {

struct Spelling {
    std::string_view reference; // the number's words as the authority writes them
    std::string_view typed;
    WordsVerdict verdict;
    std::string_view why;
};

struct LanguageTable {
    Language language;
    std::string_view sources;
    std::vector<Spelling> rows;
};

// The table's language in the names of failed cases.
void PrintTo(const LanguageTable& table, std::ostream* out) {
    *out << kLanguages[table.language].name;
}

const char* VerdictName(WordsVerdict verdict) {
    switch (verdict) {
    case WordsVerdict::Right:
        return "right";
    case WordsVerdict::RightWithNote:
        return "right with a note";
    case WordsVerdict::Wrong:
        break;
    }
    return "wrong";
}

const std::vector<LanguageTable> kTables = {
    // English
    {kEnglish,
     "Cambridge Dictionary and Merriam-Webster (entries for each number: twenty-one, forty, "
     "nineteen); M. Swan, Practical English Usage, 'numbers' (British 'and' before the tens and "
     "units, 'a hundred' or 'one hundred')",
     {
         {"twenty-one", "twenty-one", WordsVerdict::Right, "Cambridge: twenty-one"},
         {"twenty-one", "Twenty-One", WordsVerdict::Right, "case is free"},
         {"twenty-one", "  twenty-one  ", WordsVerdict::Right, "blanks around are free"},
         {"one hundred twenty-one", "one hundred and twenty-one", WordsVerdict::Right,
          "Swan: British 'and'"},
         {"one hundred twenty-one", "a hundred and twenty-one", WordsVerdict::Right,
          "Swan: 'a hundred'"},
         {"one thousand five", "one thousand and five", WordsVerdict::Right,
          "Swan: 'one thousand and five'"},
         {"one hundred", "a hundred", WordsVerdict::Right, "Swan: 'a hundred' or 'one hundred'"},
         {"three thousand four hundred", "three thousand  four hundred", WordsVerdict::Right,
          "blanks between words are free"},
         {"one million", "a million", WordsVerdict::Right, "Swan: 'a million'"},
         {"ninety", "NINETY", WordsVerdict::Right, "case is free"},
         {"two thousand twenty-one", "two thousand and twenty-one", WordsVerdict::Right,
          "Swan: British 'and'"},
         {"twenty-one", "twentyone", WordsVerdict::Wrong, "Cambridge: written with a hyphen"},
         {"twenty-one", "twenty one", WordsVerdict::Wrong, "Cambridge: written with a hyphen"},
         {"forty", "fourty", WordsVerdict::Wrong, "Cambridge: forty, not fourty"},
         {"nineteen", "ninteen", WordsVerdict::Wrong, "Cambridge: nineteen"},
         {"one hundred twenty-one", "one hundred twenty-two", WordsVerdict::Wrong,
          "another number"},
         {"two hundred thousand", "two hundred and thousand", WordsVerdict::Wrong,
          "Swan: 'and' only before the tens and units"},
         {"twenty-one", "one-twenty", WordsVerdict::Wrong, "another number"},
         {"twelve", "twelf", WordsVerdict::Wrong, "Cambridge: twelve"},
         {"fifteen", "fiveteen", WordsVerdict::Wrong, "Cambridge: fifteen"},
         {"eight", "eigth", WordsVerdict::Wrong, "Cambridge: eight"},
         {"one hundred twenty-one", "and one hundred twenty-one", WordsVerdict::Wrong,
          "Swan: 'and' after hundred, not before it"},
     }},
    // German
    {kGerman,
     "Duden, Die deutsche Rechtschreibung: numbers below a million are one word "
     "(dreihundertvierundzwanzig), 'hundert, auch einhundert', 'hundert[und]eins'; Duden and DIN "
     "5007: ae, oe, ue and ss where \xE4, \xF6, \xFC and \xDF cannot be written",
     {
         {"dreihundertvierundzwanzig", "Dreihundertvierundzwanzig", WordsVerdict::Right,
          "Duden: one word; case is free"},
         {"dreihundertvierundzwanzig", "drei hundert vier und zwanzig", WordsVerdict::Right,
          "compounds apart"},
         {"dreihundertvierundzwanzig", "dreihundert-vierundzwanzig", WordsVerdict::Right,
          "compounds apart"},
         {"drei\xDFig", "drei\xDFig", WordsVerdict::Right, "Duden: drei\xDFig"},
         {"drei\xDFig", "dreissig", WordsVerdict::RightWithNote, "ss for \xDF"},
         {"f\xFCnf", "fuenf", WordsVerdict::RightWithNote, "ue for \xFC"},
         {"f\xFCnf", "funf", WordsVerdict::RightWithNote, "\xFC without its dots"},
         {"einhundert", "hundert", WordsVerdict::Right, "Duden: hundert, auch einhundert"},
         {"einhunderteins", "hundertundeins", WordsVerdict::Right, "Duden: hundert[und]eins"},
         {"eintausend", "tausend", WordsVerdict::Right, "Duden: tausend, auch eintausend"},
         {"sechshundertvierundachtzig", "Sechs hundert vier und achtzig", WordsVerdict::Right,
          "compounds apart"},
         {"dreizehn", "DREIZEHN", WordsVerdict::Right, "case is free"},
         {"eine Million zweihunderttausend", "eine million zweihundert tausend",
          WordsVerdict::Right, "Duden: Million a noun apart"},
         {"neunundneunzig", "neun und neunzig", WordsVerdict::Right, "compounds apart"},
         {"zw\xF6lf", "zwoelf", WordsVerdict::RightWithNote, "oe for \xF6"},
         {"sechshundertvierundachtzig", "Sechs hundert fier und achtzig", WordsVerdict::Wrong,
          "Duden: vier, not fier"},
         {"drei\xDFig", "dreizig", WordsVerdict::Wrong, "Duden: drei\xDFig, not dreizig"},
         {"drei\xDFig", "dreisig", WordsVerdict::Wrong, "\xDF is ss, not s"},
         {"vierundzwanzig", "zwanzigundvier", WordsVerdict::Wrong, "Duden: units before tens"},
         {"zweiundvierzig", "vierundzwanzig", WordsVerdict::Wrong, "another number"},
         {"vierzehn", "vierzig", WordsVerdict::Wrong, "another number"},
         {"sieben", "siben", WordsVerdict::Wrong, "Duden: sieben"},
         {"sechzehn", "sechszehn", WordsVerdict::Wrong, "Duden: sechzehn"},
         {"sechzig", "sechszig", WordsVerdict::Wrong, "Duden: sechzig"},
     }},
    // Spanish
    {kSpanish,
     "RAE, Ortograf\xED"
     "a de la lengua espa\xF1ola (2010), the numerals (veintid\xF3s, diecis\xE9is; 'treinta y uno' "
     "or 'treintaiuno' from 31 to 99; 'diez y seis' no longer in use) and Diccionario "
     "panhisp\xE1nico de dudas, 'mil' (not 'un mil')",
     {
         {"treinta y uno", "treinta y uno", WordsVerdict::Right, "RAE"},
         {"treinta y uno", "Treinta y Uno", WordsVerdict::Right, "case is free"},
         {"treinta y uno", "treintaiuno", WordsVerdict::Right, "RAE 2010: treintaiuno"},
         {"diecis\xE9is", "diecis\xE9is", WordsVerdict::Right, "RAE"},
         {"diecis\xE9is", "dieciseis", WordsVerdict::RightWithNote, "\xE9 without its accent"},
         {"veintid\xF3s", "veintidos", WordsVerdict::RightWithNote, "\xF3 without its accent"},
         {"veintitr\xE9s", "veintitres", WordsVerdict::RightWithNote, "\xE9 without its accent"},
         {"mil", "mil", WordsVerdict::Right, "DPD: mil"},
         {"quinientos", "QUINIENTOS", WordsVerdict::Right, "case is free"},
         {"ciento uno", "ciento  uno", WordsVerdict::Right, "blanks between words are free"},
         {"cuarenta y cinco", "cuarentaicinco", WordsVerdict::Right, "RAE 2010: cuarentaicinco"},
         {"dos mil", " dos mil ", WordsVerdict::Right, "blanks around are free"},
         {"quinientos", "cincocientos", WordsVerdict::Wrong, "RAE: quinientos"},
         {"setecientos", "sietecientos", WordsVerdict::Wrong, "RAE: setecientos"},
         {"novecientos", "nuevecientos", WordsVerdict::Wrong, "RAE: novecientos"},
         {"treinta y uno", "treintayuno", WordsVerdict::Wrong,
          "RAE 2010: joined only as treintaiuno"},
         {"treinta y uno", "treinta uno", WordsVerdict::Wrong, "RAE: treinta y uno"},
         {"diecis\xE9is", "diez y seis", WordsVerdict::Wrong, "RAE 2010: no longer in use"},
         {"cien", "ciento", WordsVerdict::Wrong, "RAE: cien alone"},
         {"quince", "diez y cinco", WordsVerdict::Wrong, "RAE: quince"},
         {"treinta y uno", "treinta-y-uno", WordsVerdict::Wrong, "RAE: no hyphens"},
         {"mil", "un mil", WordsVerdict::Wrong, "DPD: mil, not un mil"},
         {"veintiuno", "veinte y uno", WordsVerdict::Wrong, "RAE 2010: veintiuno"},
     }},
    // French
    {kFrench,
     "Acad\xE9mie fran\xE7"
     "aise, Dictionnaire, 9th ed. ('vingt et un', 'quatre-vingts', 'quatre-vingt-un', 'deux "
     "cents', 'mille' invariable); Rectifications de l'orthographe, Journal officiel, 6 December "
     "1990 (hyphens between all numerals: 'vingt-et-un', 'deux-cents'; million and milliard are "
     "nouns, apart)",
     {
         {"vingt et un", "vingt et un", WordsVerdict::Right, "Acad\xE9mie"},
         {"vingt et un", "vingt-et-un", WordsVerdict::Right, "1990 spelling"},
         {"dix-sept", "Dix-Sept", WordsVerdict::Right, "case is free"},
         {"quatre-vingts", "quatre-vingts", WordsVerdict::Right, "Acad\xE9mie"},
         {"deux cents", "deux-cents", WordsVerdict::Right, "1990 spelling"},
         {"deux cent trois", "deux-cent-trois", WordsVerdict::Right, "1990 spelling"},
         {"soixante et onze", "soixante-et-onze", WordsVerdict::Right, "1990 spelling"},
         {"quatre-vingt-dix-neuf", "quatre-vingt-dix-neuf", WordsVerdict::Right, "Acad\xE9mie"},
         {"mille un", "mille-un", WordsVerdict::Right, "1990 spelling"},
         {"z\xE9ro", "zero", WordsVerdict::RightWithNote, "\xE9 without its accent"},
         {"deux millions", "deux millions", WordsVerdict::Right, "1990: million a noun, apart"},
         {"deux-cent-trois", "deux cent trois", WordsVerdict::Right,
          "traditional spelling of a 1990 reference"},
         {"vingt et un", "vingt-un", WordsVerdict::Wrong, "Acad\xE9mie: vingt et un"},
         {"quatre-vingts", "quatre-vingt", WordsVerdict::Wrong, "Acad\xE9mie: quatre-vingts"},
         {"dix-sept", "dix sept", WordsVerdict::Wrong, "both spellings hyphenate dix-sept"},
         {"deux cents", "deux cent", WordsVerdict::Wrong, "Acad\xE9mie: deux cents"},
         {"deux cent trois", "deux cents trois", WordsVerdict::Wrong,
          "Acad\xE9mie: cent followed by a number stays singular"},
         {"soixante-dix", "soixante dix", WordsVerdict::Wrong,
          "both spellings hyphenate soixante-dix"},
         {"mille", "un mille", WordsVerdict::Wrong, "Acad\xE9mie: mille"},
         {"mille", "milles", WordsVerdict::Wrong, "Acad\xE9mie: mille is invariable"},
         {"soixante et onze", "soixante-onze", WordsVerdict::Wrong,
          "Acad\xE9mie: soixante et onze"},
         {"vingt et un", "vingt-et un", WordsVerdict::Wrong, "neither spelling"},
         {"quatre-vingt-un", "quatre-vingt-et-un", WordsVerdict::Wrong,
          "Acad\xE9mie: quatre-vingt-un"},
         {"quatre-vingt-onze", "quatre-vingts-onze", WordsVerdict::Wrong,
          "Acad\xE9mie: quatre-vingt-onze"},
     }},
    // Italian
    {kItalian,
     "Treccani, Vocabolario, the numerals (written as one word: ventuno, ventitr\xE9, duemila; "
     "'centuno o centouno', 'centotto o centootto'; tre without an accent)",
     {
         {"ventuno", "ventuno", WordsVerdict::Right, "Treccani"},
         {"ventuno", "Ventuno", WordsVerdict::Right, "case is free"},
         {"ventitr\xE9", "ventitr\xE9", WordsVerdict::Right, "Treccani"},
         {"ventitr\xE9", "ventitre", WordsVerdict::RightWithNote, "\xE9 without its accent"},
         {"centouno", "centuno", WordsVerdict::Right, "Treccani: centuno o centouno"},
         {"centotto", "centootto", WordsVerdict::Right, "Treccani: centotto o centootto"},
         {"mille", "mille", WordsVerdict::Right, "Treccani"},
         {"duemila", "DUEMILA", WordsVerdict::Right, "case is free"},
         {"un milione cinquecentomila", "un milione  cinquecentomila", WordsVerdict::Right,
          "blanks between words are free"},
         {"trentatr\xE9", "trentatre", WordsVerdict::RightWithNote, "\xE9 without its accent"},
         {"ottantotto", "ottantotto", WordsVerdict::Right, "Treccani"},
         {"milleuno", "milleuno", WordsVerdict::Right, "Treccani"},
         {"ventuno", "ventiuno", WordsVerdict::Wrong, "Treccani: ventuno"},
         {"ventotto", "ventiotto", WordsVerdict::Wrong, "Treccani: ventotto"},
         {"ventuno", "venti uno", WordsVerdict::Wrong, "Treccani: one word"},
         {"mille", "un mille", WordsVerdict::Wrong, "Treccani: mille"},
         {"duemila", "duemille", WordsVerdict::Wrong, "Treccani: duemila"},
         {"ventitr\xE9", "ventitr\xE8", WordsVerdict::Wrong,
          "Treccani: ventitr\xE9 with an acute accent"},
         {"diciassette", "diciasette", WordsVerdict::Wrong, "Treccani: diciassette"},
         {"diciannove", "dicianove", WordsVerdict::Wrong, "Treccani: diciannove"},
         {"cento", "centi", WordsVerdict::Wrong, "Treccani: cento"},
         {"duecento", "due cento", WordsVerdict::Wrong, "Treccani: one word"},
         {"tre", "tr\xE9", WordsVerdict::Wrong, "Treccani: tre takes no accent"},
     }},
    // Swedish
    {kSwedish,
     "Spr\xE5kr\xE5"
     "det, Svenska skrivregler (numbers below a million one word: tjugoett, niohundranittionio; "
     "hundra or etthundra, tusen or ettusen) and Svenska Akademiens ordlista (fyrtio, fjorton, "
     "tjugo, elva)",
     {
         {"tjugoett", "tjugoett", WordsVerdict::Right,
          "Spr\xE5kr\xE5"
          "det"},
         {"tjugoett", "Tjugoett", WordsVerdict::Right, "case is free"},
         {"etthundra", "hundra", WordsVerdict::Right,
          "Spr\xE5kr\xE5"
          "det: hundra or etthundra"},
         {"ettusen", "tusen", WordsVerdict::Right,
          "Spr\xE5kr\xE5"
          "det: tusen or ettusen"},
         {"tv\xE5", "tva", WordsVerdict::RightWithNote, "\xE5 without its ring"},
         {"fyrtio", "FYRTIO", WordsVerdict::Right, "case is free"},
         {"fjorton", "fjorton", WordsVerdict::Right, "SAOL"},
         {"ettusentv\xE5hundra", "tusentvahundra", WordsVerdict::RightWithNote,
          "tusen for ettusen, \xE5 without its ring"},
         {"niohundranittionio", "niohundranittionio", WordsVerdict::Right,
          "Spr\xE5kr\xE5"
          "det"},
         {"sju", "sju", WordsVerdict::Right, "SAOL"},
         {"femtusen", "femtusen", WordsVerdict::Right,
          "Spr\xE5kr\xE5"
          "det"},
         {"tretton", "tretton", WordsVerdict::Right, "SAOL"},
         {"ettusenniohundranittionio", "ettusen niohundranittionio", WordsVerdict::Right,
          "a blank after tusen read the same"},
         {"tjugoett", "tjugo ett", WordsVerdict::Wrong,
          "Spr\xE5kr\xE5"
          "det: one word"},
         {"fyrtio", "f\xF6rtio", WordsVerdict::Wrong, "SAOL: fyrtio"},
         {"fjorton", "fyrton", WordsVerdict::Wrong, "SAOL: fjorton"},
         {"tjugo", "tjugu", WordsVerdict::Wrong, "SAOL: tjugo"},
         {"sjuttio", "sjutio", WordsVerdict::Wrong, "SAOL: sjuttio"},
         {"nio", "nie", WordsVerdict::Wrong, "SAOL: nio"},
         {"trettio", "tretti", WordsVerdict::Wrong, "SAOL: trettio"},
         {"tolv", "t\xE5lv", WordsVerdict::Wrong, "SAOL: tolv"},
         {"elva", "elfva", WordsVerdict::Wrong, "SAOL: elva"},
         {"tv\xE5", "tvo", WordsVerdict::Wrong, "SAOL: tv\xE5"},
     }},
    // Dutch
    {kDutch,
     "Taalunie, Taaladvies 'Getallen in letters' (one word up to duizend, then a blank: "
     "tweeduizend vijfhonderd; twee\xEBntwintig with a diaeresis) and Woordenlijst Nederlandse "
     "Taal (honderd or eenhonderd, veertig, veertien)",
     {
         {"eenentwintig", "eenentwintig", WordsVerdict::Right, "Taalunie"},
         {"twee\xEBntwintig", "twee\xEBntwintig", WordsVerdict::Right, "Taalunie"},
         {"twee\xEBntwintig", "tweeentwintig", WordsVerdict::RightWithNote,
          "\xEB without its diaeresis"},
         {"drie\xEBntwintig", "drieentwintig", WordsVerdict::RightWithNote,
          "\xEB without its diaeresis"},
         {"honderd", "eenhonderd", WordsVerdict::Right, "Woordenlijst: eenhonderd"},
         {"tweeduizend vijfhonderd", "tweeduizendvijfhonderd", WordsVerdict::Right,
          "blank after duizend free"},
         {"tweeduizendvijfhonderd", "tweeduizend vijfhonderd", WordsVerdict::Right,
          "Taalunie: a blank after duizend"},
         {"duizend", "eenduizend", WordsVerdict::Right, "Woordenlijst: eenduizend"},
         {"dertien", "Dertien", WordsVerdict::Right, "case is free"},
         {"tachtig", "tachtig", WordsVerdict::Right, "Woordenlijst"},
         {"negenhonderdnegenennegentig", "negenhonderdnegenennegentig", WordsVerdict::Right,
          "Taalunie"},
         {"veertig", "veertig", WordsVerdict::Right, "Woordenlijst"},
         {"eenentwintig", "een en twintig", WordsVerdict::Wrong, "Taalunie: one word"},
         {"veertig", "viertig", WordsVerdict::Wrong, "Woordenlijst: veertig"},
         {"veertien", "viertien", WordsVerdict::Wrong, "Woordenlijst: veertien"},
         {"tachtig", "achtig", WordsVerdict::Wrong, "Woordenlijst: tachtig"},
         {"twee\xEBntwintig", "twee-en-twintig", WordsVerdict::Wrong, "Taalunie: one word"},
         {"twaalf", "twalf", WordsVerdict::Wrong, "Woordenlijst: twaalf"},
         {"twee\xEBnveertig", "vierentwintig", WordsVerdict::Wrong, "another number"},
         {"elf", "elven", WordsVerdict::Wrong, "Woordenlijst: elf"},
         {"tweeduizend vijfhonderd", "tweeduizend vijf honderd", WordsVerdict::Wrong,
          "Taalunie: vijfhonderd one word"},
         {"honderd", "hondert", WordsVerdict::Wrong, "Woordenlijst: honderd"},
     }},
    // Portuguese
    {kPortuguese,
     "Academia Brasileira de Letras, VOLP, and the Acordo Ortogr\xE1"
     "fico de 1990 (dezesseis, dezessete, dezenove in Brazil, dezasseis, dezassete, dezanove in "
     "Portugal; catorze or quatorze; 'vinte e um', 'cem', 'mil' without 'um')",
     {
         {"vinte e um", "vinte e um", WordsVerdict::Right, "VOLP"},
         {"dezesseis", "dezasseis", WordsVerdict::Right, "VOLP: dezasseis (Portugal)"},
         {"dezessete", "dezassete", WordsVerdict::Right, "VOLP: dezassete (Portugal)"},
         {"dezenove", "dezanove", WordsVerdict::Right, "VOLP: dezanove (Portugal)"},
         {"catorze", "quatorze", WordsVerdict::Right, "VOLP: catorze or quatorze"},
         {"tr\xEAs", "tres", WordsVerdict::RightWithNote, "\xEA without its accent"},
         {"mil", "mil", WordsVerdict::Right, "VOLP"},
         {"cento e um", "Cento e Um", WordsVerdict::Right, "case is free"},
         {"cem", "cem", WordsVerdict::Right, "VOLP"},
         {"dois mil", "dois mil", WordsVerdict::Right, "VOLP"},
         {"trinta e tr\xEAs", "trinta e tres", WordsVerdict::RightWithNote,
          "\xEA without its accent"},
         {"mil e cem", "mil e cem", WordsVerdict::Right, "VOLP"},
         {"vinte e um", "vinte um", WordsVerdict::Wrong, "VOLP: vinte e um"},
         {"vinte e um", "vinteeum", WordsVerdict::Wrong, "VOLP: words apart"},
         {"cem", "cento", WordsVerdict::Wrong, "cem alone"},
         {"duzentos", "doiscentos", WordsVerdict::Wrong, "VOLP: duzentos"},
         {"trezentos", "tr\xEAscentos", WordsVerdict::Wrong, "VOLP: trezentos"},
         {"quinhentos", "cincocentos", WordsVerdict::Wrong, "VOLP: quinhentos"},
         {"dezesseis", "dezeseis", WordsVerdict::Wrong, "VOLP: dezesseis"},
         {"dois", "dos", WordsVerdict::Wrong, "VOLP: dois"},
         {"cinquenta", "cincoenta", WordsVerdict::Wrong, "VOLP: cinquenta"},
         {"mil", "um mil", WordsVerdict::Wrong, "mil without um"},
         {"dez", "d\xE9z", WordsVerdict::Wrong, "VOLP: dez takes no accent"},
     }},
};

class WordSpellings : public testing::TestWithParam<LanguageTable> {};

TEST_P(WordSpellings, ScoreAsTheAuthoritiesSpell) {
    const LanguageTable& table = GetParam();
    for (const Spelling& row : table.rows) {
        const WordsCheck check = CheckWords(table.language, row.typed, row.reference);
        EXPECT_EQ(check.verdict, row.verdict)
            << "\"" << row.typed << "\" for \"" << row.reference << "\" is "
            << VerdictName(row.verdict) << " (" << row.why << "), scored "
            << VerdictName(check.verdict);
    }
}

// A table of twenty or more rows for every language, with rows of each
// verdict: a language without a right or a wrong spelling checks nothing.
TEST_P(WordSpellings, CoverEveryVerdict) {
    const LanguageTable& table = GetParam();
    EXPECT_GE(table.rows.size(), 20U);
    int right = 0;
    int wrong = 0;
    for (const Spelling& row : table.rows) {
        (row.verdict == WordsVerdict::Wrong ? wrong : right) += 1;
    }
    EXPECT_GT(right, 0);
    EXPECT_GT(wrong, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, WordSpellings, testing::ValuesIn(kTables),
                         [](const testing::TestParamInfo<LanguageTable>& info) {
                             return std::string(kLanguages[info.param.language].name);
                         });

TEST(WordSpellings, OneTablePerLanguage) {
    std::vector<bool> seen(kLanguages.size(), false);
    for (const LanguageTable& table : kTables) {
        seen[static_cast<std::size_t>(table.language)] = true;
    }
    for (std::size_t language = 0; language < seen.size(); ++language) {
        EXPECT_TRUE(seen[language]) << kLanguages[language].name << " has no table";
    }
}

TEST(WordVariants, EachNamesItsAuthority) {
    for (std::size_t language = 0; language < kLanguages.size(); ++language) {
        for (const WordsVariant& variant : SpellingOf(static_cast<Language>(language)).variants) {
            EXPECT_FALSE(variant.source.empty())
                << kLanguages[language].name << " \"" << variant.written << "\"";
        }
    }
}

// The note names the letter and the reference's word that has it.
struct Noted {
    Language language;
    std::string_view reference;
    std::string_view typed;
    std::string_view note;
};

TEST(WordNotes, NameTheLetterAndItsWord) {
    const std::vector<Noted> notes = {
        {kGerman, "Drei\xDFig", "dreissig", "right \x97 written with \xDF: drei\xDFig"},
        {kGerman, "Dreihundertdrei\xDFig", "drei hundert dreissig",
         "right \x97 written with \xDF: dreihundertdrei\xDFig"},
        {kGerman, "F\xFCnfundf\xFCnfzig", "fuenfundfuenfzig",
         "right \x97 written with \xFC: f\xFCnfundf\xFCnfzig"},
        {kSpanish, "Veintid\xF3s", "veintidos", "right \x97 written with \xF3: veintid\xF3s"},
        {kFrench, "Z\xE9ro", "zero", "right \x97 written with \xE9: z\xE9ro"},
        {kPortuguese, "Trinta e tr\xEAs", "trinta e tres", "right \x97 written with \xEA: tr\xEAs"},
        {kDutch, "Twee\xEBntwintig", "tweeentwintig",
         "right \x97 written with \xEB: twee\xEBntwintig"},
        {kSwedish, "Tv\xE5hundra", "tvahundra", "right \x97 written with \xE5: tv\xE5hundra"},
    };
    for (const Noted& noted : notes) {
        const WordsCheck check = CheckWords(noted.language, noted.typed, noted.reference);
        EXPECT_EQ(NoteOf(check), noted.note) << noted.typed;
    }
}

TEST(WordNotes, NoneForARightOrAWrongAnswer) {
    EXPECT_EQ(NoteOf(CheckWords(kGerman, "drei\xDFig", "Drei\xDFig")), "");
    EXPECT_EQ(NoteOf(CheckWords(kGerman, "dreizig", "Drei\xDFig")), "");
}

// A wrong answer's words that differ from the reference's, as typed.
struct Differing {
    Language language;
    std::string_view reference;
    std::string_view typed;
    std::vector<std::string_view> words;
};

std::vector<std::string_view> DifferingText(const Differing& row) {
    std::vector<std::string_view> words;
    for (const TypedWord& word : CheckWords(row.language, row.typed, row.reference).differing) {
        words.push_back(row.typed.substr(word.offset, word.length));
    }
    return words;
}

TEST(WrongWords, AreTheTypedWordsThatDiffer) {
    const std::vector<Differing> rows = {
        {kGerman, "Vierhundertzweiundsiebzig", "vier hundert drei und siebzig", {"drei"}},
        {kGerman, "Sechshundertvierundachtzig", "Sechs hundert fier und achtzig", {"fier"}},
        {kEnglish, "One hundred twenty-one", "one hundred twenty-two", {"two"}},
        // A letter left out marks the word it is missing from.
        {kEnglish, "One hundred forty", "one hundred frty", {"frty"}},
        {kEnglish, "One hundred forty", "one hundred fort", {"fort"}},
        {kGerman, "Dreihundertsiebzig", "drei hundert sibzig", {"sibzig"}},
        {kFrench, "Quatre-vingt-dix-sept", "soixante-dix-sept", {"soixante"}},
        {kPortuguese, "Vinte e um", "vinte e dois", {"dois"}},
        {kItalian, "Ventitr\xE9", "ventitr\xE8", {"ventitr\xE8"}},
        {kSwedish, "Fyrtiotv\xE5", "fyrtiotre", {"fyrtiotre"}},
        // Every letter in place, the words wrongly together or apart.
        {kSpanish, "Treinta y uno", "treintayuno", {"treintayuno"}},
        {kDutch, "Vierentwintig", "vier en twintig", {"vier", "en", "twintig"}},
    };
    for (const Differing& row : rows) {
        EXPECT_EQ(DifferingText(row), row.words) << row.typed;
    }
}

TEST(WrongWords, NoneForNothingTyped) {
    const WordsCheck check = CheckWords(kGerman, "   ", "Drei\xDFig");
    EXPECT_EQ(check.verdict, WordsVerdict::Wrong);
    EXPECT_TRUE(check.differing.empty());
}

// Nothing to compare with is no right answer, whatever is typed.
TEST(WordSpellings, WithoutReferenceWordsNothingIsRight) {
    EXPECT_EQ(CheckWords(kGerman, "", "").verdict, WordsVerdict::Wrong);
    EXPECT_EQ(CheckWords(kGerman, "drei", "").verdict, WordsVerdict::Wrong);
}

} // namespace
} // namespace tavro
