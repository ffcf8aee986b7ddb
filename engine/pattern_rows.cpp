// Each language's table of patterns, typed from its grammar. A row says
// which groups of three digits call on the pattern; the ids are stored in
// the progress file and never change (a new pattern is a new row).
#include "engine/patterns.h"

#include <array>

namespace tavro {
namespace {

constexpr bool Between(int value, int low, int high) {
    return value >= low && value <= high;
}

// A unit word (or ten) of its own; eleven to nineteen are words of their own.
constexpr bool PlainUnit(const DigitGroup& g) {
    return (g.Unit() != 0 && !Between(g.Tail(), 11, 19)) || g.Tail() == 10;
}
// "mil", "mille", "duizend", "tusen": a thousand said without its one.
constexpr bool BareThousand(const DigitGroup& g) {
    return g.index == 1 && g.three == 1;
}
constexpr bool PlainUnitNotOfThousand(const DigitGroup& g) {
    return PlainUnit(g) && !BareThousand(g);
}
constexpr bool TensAndUnit(const DigitGroup& g) {
    return g.Tail() >= 21 && g.Unit() != 0;
}
constexpr bool AnyHundred(const DigitGroup& g) {
    return g.Hundreds() > 0;
}
constexpr bool Thousands(const DigitGroup& g) {
    return g.index == 1 && g.three > 0;
}
constexpr bool Millions(const DigitGroup& g) {
    return g.index == 2 && g.three > 0;
}

// English: The Cambridge Grammar of the English Language (Huddleston and
// Pullum 2002), ch. 5 §7 (cardinal numerals); the spelling "forty" from the
// Oxford English Dictionary.
constexpr std::array kEnglishRows = {
    PatternRow{"en.units", "units: one to nine, and ten", PlainUnit},
    PatternRow{"en.eleven-twelve", "eleven and twelve",
               [](const DigitGroup& g) { return g.Tail() == 11 || g.Tail() == 12; }},
    PatternRow{"en.teens", "thirteen to nineteen: -teen",
               [](const DigitGroup& g) { return Between(g.Tail(), 13, 19); }},
    PatternRow{"en.tens", "twenty to ninety: -ty",
               [](const DigitGroup& g) { return g.Tail() >= 20; }},
    PatternRow{"en.forty", "forty, without u",
               [](const DigitGroup& g) { return g.Tail() / 10 == 4; }},
    PatternRow{"en.tens-then-units", "tens then units: thirty-two", TensAndUnit},
    PatternRow{"en.hundreds", "hundreds", AnyHundred},
    PatternRow{"en.thousands", "thousands", Thousands},
    PatternRow{"en.millions", "millions", Millions},
};

// German: Duden, Die Grammatik (9th ed. 2016), §§ 511-513 (Kardinalzahlen:
// Einer vor Zehnern mit "und", "ein" vor "und", elf/zwölf, sechzehn/siebzig,
// dreißig).
constexpr std::array kGermanRows = {
    PatternRow{"de.units", "units: eins to neun, and zehn", PlainUnit},
    PatternRow{"de.elf-zwoelf",
               "elf and zw\xF6"
               "lf",
               [](const DigitGroup& g) { return g.Tail() == 11 || g.Tail() == 12; }},
    PatternRow{"de.teens", "dreizehn to neunzehn: -zehn",
               [](const DigitGroup& g) { return Between(g.Tail(), 13, 19); }},
    PatternRow{"de.sech-sieb", "sechzehn, siebzehn, sechzig, siebzig",
               [](const DigitGroup& g) {
                   return g.Tail() == 16 || g.Tail() == 17 || Between(g.Tail(), 60, 79);
               }},
    PatternRow{"de.tens", "decades: -zig", [](const DigitGroup& g) { return g.Tail() >= 20; }},
    PatternRow{"de.dreissig",
               "drei\xDF"
               "ig with \xDF",
               [](const DigitGroup& g) { return g.Tail() / 10 == 3; }},
    PatternRow{"de.units-before-tens", "units before tens: einundzwanzig", TensAndUnit},
    PatternRow{"de.ein-und", "ein before und: einundzwanzig",
               [](const DigitGroup& g) { return g.Tail() >= 21 && g.Unit() == 1; }},
    PatternRow{"de.hundreds", "hundreds: hundert", AnyHundred},
    PatternRow{"de.thousands", "thousands: tausend", Thousands},
    PatternRow{"de.millions", "millions: Million", Millions},
};

// French: Grevisse and Goosse, Le Bon Usage (16th ed. 2016), §§ 596-599
// (soixante-dix, quatre-vingts, "et un", vingt and cent with s, mille
// invariable).
constexpr int FrenchTens(const DigitGroup& g) {
    return g.Tail() / 10;
}
// What follows the tens word: 70-79 and 90-99 say 10 to 19 after soixante
// and quatre-vingt.
constexpr int FrenchRest(const DigitGroup& g) {
    const int tens = FrenchTens(g);
    return (tens == 7 || tens == 9) ? g.Tail() - (tens - 1) * 10
                                    : g.Tail() % (tens >= 2 ? 10 : 100);
}
constexpr std::array kFrenchRows = {
    PatternRow{
        "fr.units", "units: un to neuf, and dix",
        [](const DigitGroup& g) { return Between(FrenchRest(g), 1, 10) && !BareThousand(g); }},
    PatternRow{"fr.onze-seize", "onze to seize",
               [](const DigitGroup& g) { return Between(FrenchRest(g), 11, 16); }},
    PatternRow{"fr.dix-sept", "dix-sept to dix-neuf",
               [](const DigitGroup& g) { return Between(FrenchRest(g), 17, 19); }},
    PatternRow{"fr.tens", "vingt to soixante",
               [](const DigitGroup& g) { return Between(FrenchTens(g), 2, 6); }},
    PatternRow{"fr.et-un", "et un: vingt et un to soixante et onze",
               [](const DigitGroup& g) { return g.Tail() % 10 == 1 && Between(g.Tail(), 21, 71); }},
    PatternRow{"fr.soixante-dix", "70 to 79: soixante-dix",
               [](const DigitGroup& g) { return FrenchTens(g) == 7; }},
    PatternRow{"fr.quatre-vingts", "80: quatre-vingts",
               [](const DigitGroup& g) { return g.Tail() == 80; }},
    PatternRow{"fr.quatre-vingt", "81 to 89: quatre-vingt-un",
               [](const DigitGroup& g) { return Between(g.Tail(), 81, 89); }},
    PatternRow{"fr.quatre-vingt-dix", "90 to 99: quatre-vingt-dix",
               [](const DigitGroup& g) { return FrenchTens(g) == 9; }},
    PatternRow{"fr.hundreds", "hundreds: cent", AnyHundred},
    PatternRow{
        "fr.cents", "deux cents: s when nothing follows",
        [](const DigitGroup& g) { return g.Hundreds() >= 2 && g.Tail() == 0 && g.index != 1; }},
    PatternRow{"fr.thousands", "thousands: mille", Thousands},
    PatternRow{"fr.millions", "millions", Millions},
};

// Spanish: Real Academia Española, Ortografía de la lengua española (2010),
// § 4.2.4.1 (dieciséis to veintinueve in one word) and Nueva gramática
// (2009), § 21.2 (cien/ciento, quinientos, setecientos, novecientos).
constexpr std::array kSpanishRows = {
    PatternRow{"es.units", "units: uno to nueve, and diez",
               [](const DigitGroup& g) {
                   return (g.Unit() != 0 && !Between(g.Tail(), 11, 29) && !BareThousand(g)) ||
                          g.Tail() == 10;
               }},
    PatternRow{"es.once-quince", "once to quince",
               [](const DigitGroup& g) { return Between(g.Tail(), 11, 15); }},
    PatternRow{
        "es.one-word",
        "16 to 29 in one word: diecis\xE9"
        "is, veintiuno",
        [](const DigitGroup& g) { return Between(g.Tail(), 16, 19) || Between(g.Tail(), 21, 29); }},
    PatternRow{"es.tens", "tens: veinte to noventa",
               [](const DigitGroup& g) { return g.Tail() >= 20; }},
    PatternRow{"es.y", "tens y units: treinta y uno",
               [](const DigitGroup& g) { return g.Tail() >= 31 && g.Unit() != 0; }},
    PatternRow{"es.cien", "cien: one hundred alone",
               [](const DigitGroup& g) { return g.three == 100; }},
    PatternRow{"es.ciento", "ciento before tens and units",
               [](const DigitGroup& g) { return g.Hundreds() == 1 && g.Tail() > 0; }},
    PatternRow{"es.quinientos", "quinientos, setecientos, novecientos",
               [](const DigitGroup& g) {
                   return g.Hundreds() == 5 || g.Hundreds() == 7 || g.Hundreds() == 9;
               }},
    PatternRow{"es.cientos", "doscientos, trescientos, cuatrocientos, seiscientos, ochocientos",
               [](const DigitGroup& g) {
                   const int h = g.Hundreds();
                   return h == 2 || h == 3 || h == 4 || h == 6 || h == 8;
               }},
    PatternRow{"es.thousands", "thousands: mil", Thousands},
    PatternRow{"es.millions",
               "millions: mill\xF3"
               "n",
               Millions},
};

// Italian: Luca Serianni, Grammatica italiana (UTET 1989), VI §§ 1-8
// (ventuno and ventotto drop the vowel, ventitré takes the accent, mille
// and -mila).
constexpr std::array kItalianRows = {
    PatternRow{"it.units", "units: uno to nove, and dieci", PlainUnitNotOfThousand},
    PatternRow{"it.teens", "undici to diciannove",
               [](const DigitGroup& g) { return Between(g.Tail(), 11, 19); }},
    PatternRow{"it.tens", "tens: venti to novanta",
               [](const DigitGroup& g) { return g.Tail() >= 20; }},
    PatternRow{
        "it.elision", "ventuno, ventotto: the vowel dropped",
        [](const DigitGroup& g) { return g.Tail() >= 21 && (g.Unit() == 1 || g.Unit() == 8); }},
    PatternRow{"it.tre",
               "ventitr\xE9"
               ": the accent",
               [](const DigitGroup& g) { return g.Tail() >= 23 && g.Unit() == 3; }},
    PatternRow{"it.hundreds", "hundreds: cento", AnyHundred},
    PatternRow{"it.thousands", "thousands: mille, -mila", Thousands},
    PatternRow{"it.millions", "millions: milione", Millions},
};

// Swedish: Svenska Akademiens språklära (2003), § 5.5 (grundtal), and
// Svenska skrivregler (Språkrådet 2017), § 12.2 (written as one word);
// "fyrtio" from Svenska Akademiens ordlista.
constexpr std::array kSwedishRows = {
    PatternRow{"sv.units", "units: ett to nio, and tio", PlainUnitNotOfThousand},
    PatternRow{"sv.elva-tolv", "elva and tolv",
               [](const DigitGroup& g) { return g.Tail() == 11 || g.Tail() == 12; }},
    PatternRow{"sv.teens", "tretton to nitton",
               [](const DigitGroup& g) { return Between(g.Tail(), 13, 19); }},
    PatternRow{"sv.tens", "tens: tjugo to nittio",
               [](const DigitGroup& g) { return g.Tail() >= 20; }},
    PatternRow{"sv.fyrtio", "fyrtio", [](const DigitGroup& g) { return g.Tail() / 10 == 4; }},
    PatternRow{"sv.tens-then-units", "tens then units in one word: tjugoett", TensAndUnit},
    PatternRow{"sv.hundreds", "hundreds: hundra", AnyHundred},
    PatternRow{"sv.thousands", "thousands: tusen", Thousands},
    PatternRow{"sv.millions", "millions: miljon", Millions},
};

// Dutch: Algemene Nederlandse Spraakkunst (2nd ed. 1997), § 6.2
// (hoofdtelwoorden: eenentwintig), and the Taalunie's Woordenlijst on the
// trema (tweeëntwintig, drieëntwintig).
constexpr std::array kDutchRows = {
    PatternRow{"nl.units", "units: een to negen, and tien", PlainUnitNotOfThousand},
    PatternRow{"nl.elf-twaalf", "elf and twaalf",
               [](const DigitGroup& g) { return g.Tail() == 11 || g.Tail() == 12; }},
    PatternRow{"nl.teens", "dertien to negentien",
               [](const DigitGroup& g) { return Between(g.Tail(), 13, 19); }},
    PatternRow{"nl.tens", "tens: twintig to negentig",
               [](const DigitGroup& g) { return g.Tail() >= 20; }},
    PatternRow{"nl.units-before-tens", "units before tens: eenentwintig", TensAndUnit},
    PatternRow{
        "nl.trema",
        "twee\xEB"
        "ntwintig, drie\xEB"
        "ntwintig: the trema",
        [](const DigitGroup& g) { return g.Tail() >= 21 && (g.Unit() == 2 || g.Unit() == 3); }},
    PatternRow{"nl.hundreds", "hundreds: honderd", AnyHundred},
    PatternRow{"nl.thousands", "thousands: duizend", Thousands},
    PatternRow{"nl.millions", "millions: miljoen", Millions},
};

// Portuguese: Celso Cunha and Lindley Cintra, Nova Gramática do Português
// Contemporâneo (1984), ch. 12 (numerais: "e" between the orders, cem and
// cento, duzentos, trezentos, quinhentos).
constexpr std::array kPortugueseRows = {
    PatternRow{"pt.units", "units: um to nove, and dez", PlainUnitNotOfThousand},
    PatternRow{"pt.teens", "onze to dezanove",
               [](const DigitGroup& g) { return Between(g.Tail(), 11, 19); }},
    PatternRow{"pt.tens", "tens: vinte to noventa",
               [](const DigitGroup& g) { return g.Tail() >= 20; }},
    PatternRow{"pt.e", "tens e units: vinte e um", TensAndUnit},
    PatternRow{"pt.cem", "cem: one hundred alone",
               [](const DigitGroup& g) { return g.three == 100; }},
    PatternRow{"pt.cento", "cento e: cento e um",
               [](const DigitGroup& g) { return g.Hundreds() == 1 && g.Tail() > 0; }},
    PatternRow{"pt.duzentos", "duzentos, trezentos, quinhentos",
               [](const DigitGroup& g) {
                   return g.Hundreds() == 2 || g.Hundreds() == 3 || g.Hundreds() == 5;
               }},
    PatternRow{"pt.centos", "quatrocentos, seiscentos, setecentos, oitocentos, novecentos",
               [](const DigitGroup& g) {
                   const int h = g.Hundreds();
                   return h == 4 || h >= 6;
               }},
    PatternRow{"pt.thousands", "thousands: mil", Thousands},
    PatternRow{"pt.millions",
               "millions: milh\xE3"
               "o",
               Millions},
};

// In the language table's order. The ordinals' endings from the same
// grammars; the years in hundreds as each language's rule set for years
// says them (English "nineteen eighty-four" and "twenty twenty-one", German
// "neunzehnhundertvierundachtzig", Swedish "nittonhundraåttiofyra", Dutch
// "negentienhonderdvierentachtig"); the others say years as numbers.
const std::array<LanguagePatterns, kLanguageCount> kLanguagePatterns = {{
    {kEnglishRows,
     "en.tens-then-units",
     {"en.ordinals", "ordinals: first, second, third, -th", "en.year-hundreds",
      "years in hundreds: nineteen eighty-four", 2000, 2010}},
    {kGermanRows,
     "de.units-before-tens",
     {"de.ordinals", "ordinals: -te and -ste", "de.year-hundreds",
      "years in hundreds: neunzehnhundert", 2000, 0}},
    {kSpanishRows,
     "es.y",
     {"es.ordinals",
      "ordinals: vig\xE9"
      "simo, cent\xE9"
      "simo",
      {},
      {},
      0,
      0}},
    {kFrenchRows,
     "fr.tens",
     {"fr.ordinals",
      "ordinals: premier, -i\xE8"
      "me",
      {},
      {},
      0,
      0}},
    {kItalianRows, "it.tens", {"it.ordinals", "ordinals: -esimo", {}, {}, 0, 0}},
    {kSwedishRows,
     "sv.tens-then-units",
     {"sv.ordinals",
      "ordinals: f\xF6"
      "rsta, andra, -de",
      "sv.year-hundreds", "years in hundreds: nittonhundra", 2000, 0}},
    {kDutchRows,
     "nl.units-before-tens",
     {"nl.ordinals", "ordinals: -de and -ste", "nl.year-hundreds",
      "years in hundreds: negentienhonderd", 2000, 0}},
    {kPortugueseRows,
     "pt.e",
     {"pt.ordinals",
      "ordinals: vig\xE9"
      "simo primeiro",
      {},
      {},
      0,
      0}},
}};

} // namespace

const LanguagePatterns& PatternsOfLanguage(Language language) {
    return kLanguagePatterns[static_cast<std::size_t>(language)];
}

} // namespace tavro
