// The words of the kinds of number as grammars, dictionaries and language
// authorities give them, one table for each kind and language, typed from
// the reference each table names, never from the program's output. The
// first letter is in capitals, as the window begins a question; the text is
// UTF-8. The words tests and the --spell tests both read these tables.
#pragma once

#include "engine/kinds.h"
#include "speller/languages.h"

#include <array>
#include <span>
#include <string_view>

namespace tavro::kind_references {

struct Phrase {
    int value;
    std::string_view words;
};

struct ReferenceTable {
    Kind kind;
    Language language;
    std::string_view source;
    std::span<const Phrase> phrases;
};

} // namespace tavro::kind_references

// The tables of the kinds said as phrases, each kind in its own header.
#include "tests/learn/clock_time_references.h"
#include "tests/learn/temperature_references.h"
#include "tests/learn/time24_references.h"

namespace tavro::kind_references {

// ---------------------------------------------------------------- Ordinals

// Merriam-Webster, "ordinal number"; The Chicago Manual of Style (17th ed.),
// 9.6: American style, no "and" after the hundreds.
inline constexpr Phrase kEnglishOrdinals[] = {
    {1, "First"},
    {2, "Second"},
    {3, "Third"},
    {11, "Eleventh"},
    {12, "Twelfth"},
    {13, "Thirteenth"},
    {20, "Twentieth"},
    {21, "Twenty-first"},
    {40, "Fortieth"},
    {71, "Seventy-first"},
    {99, "Ninety-ninth"},
    {100, "One hundredth"},
    {101, "One hundred first"},
    {112, "One hundred twelfth"},
    {1000, "One thousandth"},
};

// Duden, Die Grammatik (9th ed.), "Ordinalzahlen", and Duden, Die deutsche
// Rechtschreibung, "hundertste", "[ein]hundert", "[ein]tausend": one word,
// -te to 19, -ste from 20.
inline constexpr Phrase kGermanOrdinals[] = {
    {1, "Erste"},
    {2, "Zweite"},
    {3, "Dritte"},
    {7, "Siebte"},
    {8, "Achte"},
    {11, "Elfte"},
    {12, "Zwölfte"},
    {13, "Dreizehnte"},
    {19, "Neunzehnte"},
    {20, "Zwanzigste"},
    {21, "Einundzwanzigste"},
    {30, "Dreißigste"},
    {71, "Einundsiebzigste"},
    {100, "Einhundertste"},
    {101, "Einhunderterste"},
    {1000, "Eintausendste"},
};

// Real Academia Española, Diccionario panhispánico de dudas, "ordinales",
// and Ortografía de la lengua española (2010), § 4.2.4: "primero" standing
// alone ("primer" only before a masculine noun), "decimoprimero" beside
// "undécimo", "vigésimo primero" in two words.
inline constexpr Phrase kSpanishOrdinals[] = {
    {1, "Primero"},
    {2, "Segundo"},
    {3, "Tercero"},
    {10, "Décimo"},
    {11, "Decimoprimero"},
    {12, "Decimosegundo"},
    {13, "Decimotercero"},
    {20, "Vigésimo"},
    {21, "Vigésimo primero"},
    {30, "Trigésimo"},
    {71, "Septuagésimo primero"},
    {99, "Nonagésimo noveno"},
    {100, "Centésimo"},
    {101, "Centésimo primero"},
    {1000, "Milésimo"},
};

// Grevisse, Le Bon usage (16th ed.), §§ 596-600, and the Académie
// française's Dictionnaire, "et", "premier", "unième": the traditional
// spelling, "premier" but "vingt et unième", no "et" in 81, 91 and 101.
inline constexpr Phrase kFrenchOrdinals[] = {
    {1, "Premier"},
    {2, "Deuxième"},
    {3, "Troisième"},
    {11, "Onzième"},
    {12, "Douzième"},
    {17, "Dix-septième"},
    {21, "Vingt et unième"},
    {31, "Trente et unième"},
    {71, "Soixante et onzième"},
    {80, "Quatre-vingtième"},
    {81, "Quatre-vingt-unième"},
    {91, "Quatre-vingt-onzième"},
    {100, "Centième"},
    {101, "Cent unième"},
    {200, "Deux centième"},
    {1000, "Millième"},
};

// Treccani, Vocabolario, "ordinale" and "cento"; Accademia della Crusca,
// "ventitreesimo o ventitreeesimo?": -esimo from 11, the cardinal's last
// vowel dropped except a stressed "tre", "cento" elided before "ottanta".
inline constexpr Phrase kItalianOrdinals[] = {
    {1, "Primo"},
    {2, "Secondo"},
    {3, "Terzo"},
    {10, "Decimo"},
    {11, "Undicesimo"},
    {12, "Dodicesimo"},
    {13, "Tredicesimo"},
    {20, "Ventesimo"},
    {21, "Ventunesimo"},
    {23, "Ventitreesimo"},
    {28, "Ventottesimo"},
    {100, "Centesimo"},
    {180, "Centottantesimo"},
    {181, "Centottantunesimo"},
    {1000, "Millesimo"},
};

// Svenska Akademiens ordlista (SAOL, 14th ed.), "första", "hundrade",
// "tusende"; Språkrådet, Svenska skrivregler, "Räkneord": "första", not the
// masculine "förste", one word below a million.
inline constexpr Phrase kSwedishOrdinals[] = {
    {1, "Första"},
    {2, "Andra"},
    {3, "Tredje"},
    {4, "Fjärde"},
    {11, "Elfte"},
    {12, "Tolfte"},
    {13, "Trettonde"},
    {20, "Tjugonde"},
    {21, "Tjugoförsta"},
    {22, "Tjugoandra"},
    {100, "Hundrade"},
    {101, "Hundraförsta"},
    {121, "Hundratjugoförsta"},
    {200, "Tvåhundrade"},
    {1000, "Tusende"},
};

// Taalunie, Woordenlijst Nederlandse Taal and its advice "Rangtelwoorden":
// -de or -ste, one word, the diaeresis of "tweeëntwintig".
inline constexpr Phrase kDutchOrdinals[] = {
    {1, "Eerste"},
    {2, "Tweede"},
    {3, "Derde"},
    {8, "Achtste"},
    {11, "Elfde"},
    {12, "Twaalfde"},
    {13, "Dertiende"},
    {20, "Twintigste"},
    {21, "Eenentwintigste"},
    {22, "Tweeëntwintigste"},
    {80, "Tachtigste"},
    {100, "Honderdste"},
    {101, "Honderdeerste"},
    {1000, "Duizendste"},
};

// Dicionário Priberam da Língua Portuguesa, "ordinal"; Ciberdúvidas da Língua
// Portuguesa, "Os ordinais": "décimo primeiro", "vigésimo primeiro".
inline constexpr Phrase kPortugueseOrdinals[] = {
    {1, "Primeiro"},           {2, "Segundo"},
    {3, "Terceiro"},           {10, "Décimo"},
    {11, "Décimo primeiro"},   {12, "Décimo segundo"},
    {13, "Décimo terceiro"},   {20, "Vigésimo"},
    {21, "Vigésimo primeiro"}, {50, "Quinquagésimo"},
    {70, "Septuagésimo"},      {99, "Nonagésimo nono"},
    {100, "Centésimo"},        {101, "Centésimo primeiro"},
    {1000, "Milésimo"},
};

// ------------------------------------------------------------------ Years

// Merriam-Webster, "oh" (zero, in years: "nineteen oh five"); The Chicago
// Manual of Style (17th ed.), 9.34: years in pairs of digits, "two thousand"
// for 2000 to 2009.
inline constexpr Phrase kEnglishYears[] = {
    {1100, "Eleven hundred"},       {1492, "Fourteen ninety-two"},
    {1600, "Sixteen hundred"},      {1776, "Seventeen seventy-six"},
    {1805, "Eighteen oh-five"},     {1900, "Nineteen hundred"},
    {1905, "Nineteen oh-five"},     {1911, "Nineteen eleven"},
    {1999, "Nineteen ninety-nine"}, {2000, "Two thousand"},
    {2001, "Two thousand one"},     {2009, "Two thousand nine"},
    {2010, "Twenty ten"},           {2024, "Twenty twenty-four"},
    {2099, "Twenty ninety-nine"},
};

// Duden, Die Grammatik, "Jahreszahlen": years before 2000 in hundreds
// ("neunzehnhundertneunundneunzig"), from 2000 in thousands.
inline constexpr Phrase kGermanYears[] = {
    {1100, "Elfhundert"},
    {1492, "Vierzehnhundertzweiundneunzig"},
    {1517, "Fünfzehnhundertsiebzehn"},
    {1800, "Achtzehnhundert"},
    {1871, "Achtzehnhunderteinundsiebzig"},
    {1905, "Neunzehnhundertfünf"},
    {1945, "Neunzehnhundertfünfundvierzig"},
    {1989, "Neunzehnhundertneunundachtzig"},
    {1999, "Neunzehnhundertneunundneunzig"},
    {2000, "Zweitausend"},
    {2001, "Zweitausendeins"},
    {2010, "Zweitausendzehn"},
    {2099, "Zweitausendneunundneunzig"},
};

// Real Academia Española, Diccionario panhispánico de dudas, "fecha" and
// "uno": years are read as cardinals, "mil novecientos noventa y nueve",
// "dos mil uno".
inline constexpr Phrase kSpanishYears[] = {
    {1100, "Mil cien"},
    {1492, "Mil cuatrocientos noventa y dos"},
    {1500, "Mil quinientos"},
    {1616, "Mil seiscientos dieciséis"},
    {1700, "Mil setecientos"},
    {1808, "Mil ochocientos ocho"},
    {1898, "Mil ochocientos noventa y ocho"},
    {1901, "Mil novecientos uno"},
    {1936, "Mil novecientos treinta y seis"},
    {1999, "Mil novecientos noventa y nueve"},
    {2000, "Dos mil"},
    {2001, "Dos mil uno"},
    {2021, "Dos mil veintiuno"},
    {2099, "Dos mil noventa y nueve"},
};

// Grevisse, Le Bon usage, §§ 596-598, and the Académie française's
// Dictionnaire, "cent", "vingt", "mille": a year is the cardinal, "cent" and
// "vingt" invariable in it as in every number used as an ordinal ("l'an
// mille huit cent"), "vingt et un" in the traditional spelling.
inline constexpr Phrase kFrenchYears[] = {
    {1100, "Mille cent"},
    {1515, "Mille cinq cent quinze"},
    {1789, "Mille sept cent quatre-vingt-neuf"},
    {1800, "Mille huit cent"},
    {1871, "Mille huit cent soixante et onze"},
    {1880, "Mille huit cent quatre-vingt"},
    {1881, "Mille huit cent quatre-vingt-un"},
    {1900, "Mille neuf cent"},
    {1921, "Mille neuf cent vingt et un"},
    {1991, "Mille neuf cent quatre-vingt-onze"},
    {1999, "Mille neuf cent quatre-vingt-dix-neuf"},
    {2000, "Deux mille"},
    {2001, "Deux mille un"},
    {2071, "Deux mille soixante et onze"},
};

// Treccani, Vocabolario, "mille" and "cento": years as cardinals in one
// word, "cento" elided before "ottanta" and "otto".
inline constexpr Phrase kItalianYears[] = {
    {1100, "Millecento"},
    {1111, "Millecentoundici"},
    {1492, "Millequattrocentonovantadue"},
    {1500, "Millecinquecento"},
    {1861, "Milleottocentosessantuno"},
    {1900, "Millenovecento"},
    {1980, "Millenovecentottanta"},
    {1988, "Millenovecentottantotto"},
    {1999, "Millenovecentonovantanove"},
    {2000, "Duemila"},
    {2001, "Duemilauno"},
    {2021, "Duemilaventuno"},
    {2099, "Duemilanovantanove"},
};

// Svenska språknämnden, Veckans språkråd 2005, v. 9, "2005 - tvåtusenfem
// eller tjugohundrafem?": both are said; the program says "tvåtusen" as for
// 2000 itself. Years before 2000 in hundreds, one word ("nittonhundranio").
inline constexpr Phrase kSwedishYears[] = {
    {1100, "Elvahundra"},          {1523, "Femtonhundratjugotre"},  {1700, "Sjuttonhundra"},
    {1809, "Artonhundranio"},      {1900, "Nittonhundra"},          {1905, "Nittonhundrafem"},
    {1914, "Nittonhundrafjorton"}, {1999, "Nittonhundranittionio"}, {2000, "Tvåtusen"},
    {2001, "Tvåtusenett"},         {2010, "Tvåtusentio"},           {2024, "Tvåtusentjugofyra"},
    {2099, "Tvåtusennittionio"},
};

// Taalunie, advice "Getallen in letters" and the Leidraad's rule 6.N:
// years before 2000 in hundreds, one word ("negentienhonderdvijfendertig");
// after "duizend" a blank ("tweeduizend vijftien").
inline constexpr Phrase kDutchYears[] = {
    {1100, "Elfhonderd"},
    {1200, "Twaalfhonderd"},
    {1492, "Veertienhonderdtweeënnegentig"},
    {1568, "Vijftienhonderdachtenzestig"},
    {1648, "Zestienhonderdachtenveertig"},
    {1805, "Achttienhonderdvijf"},
    {1815, "Achttienhonderdvijftien"},
    {1900, "Negentienhonderd"},
    {1905, "Negentienhonderdvijf"},
    {1935, "Negentienhonderdvijfendertig"},
    {1999, "Negentienhonderdnegenennegentig"},
    {2000, "Tweeduizend"},
    {2005, "Tweeduizend vijf"},
    {2015, "Tweeduizend vijftien"},
};

// Ciberdúvidas da Língua Portuguesa, "O uso da conjunção e nos numerais":
// "e" between the thousand and round hundreds ("mil e novecentos"), not
// before hundreds that go on ("mil novecentos e setenta e quatro").
inline constexpr Phrase kPortugueseYears[] = {
    {1100, "Mil e cem"},
    {1143, "Mil cento e quarenta e três"},
    {1500, "Mil e quinhentos"},
    {1640, "Mil seiscentos e quarenta"},
    {1755, "Mil setecentos e cinquenta e cinco"},
    {1808, "Mil oitocentos e oito"},
    {1900, "Mil e novecentos"},
    {1910, "Mil novecentos e dez"},
    {1974, "Mil novecentos e setenta e quatro"},
    {1999, "Mil novecentos e noventa e nove"},
    {2000, "Dois mil"},
    {2001, "Dois mil e um"},
    {2020, "Dois mil e vinte"},
    {2099, "Dois mil e noventa e nove"},
};

// ------------------------------------------------------------ Big numbers

// The Chicago Manual of Style (17th ed.), 9.4-9.8; Merriam-Webster,
// "million": American style, no "and", hyphens only from 21 to 99.
inline constexpr Phrase kEnglishBig[] = {
    {1000, "One thousand"},
    {1001, "One thousand one"},
    {1100, "One thousand one hundred"},
    {2000, "Two thousand"},
    {21000, "Twenty-one thousand"},
    {100000, "One hundred thousand"},
    {101000, "One hundred one thousand"},
    {1000000, "One million"},
    {1000001, "One million one"},
    {1234567, "One million two hundred thirty-four thousand five hundred sixty-seven"},
    {21000000, "Twenty-one million"},
    {200000000, "Two hundred million"},
    {999999999,
     "Nine hundred ninety-nine million nine hundred ninety-nine thousand nine hundred ninety-nine"},
};

// Duden, Die deutsche Rechtschreibung, rule D 78 and "Million": numbers
// below a million in one word, "Million" a noun written apart and in the
// plural from two ("eine Million", "zwei Millionen").
inline constexpr Phrase kGermanBig[] = {
    {1000, "Eintausend"},
    {1001, "Eintausendeins"},
    {2000, "Zweitausend"},
    {21000, "Einundzwanzigtausend"},
    {100000, "Einhunderttausend"},
    {999999, "Neunhundertneunundneunzigtausendneunhundertneunundneunzig"},
    {1000000, "Eine Million"},
    {1000001, "Eine Million eins"},
    {2000000, "Zwei Millionen"},
    {1234567, "Eine Million zweihundertvierunddreißigtausendfünfhundertsiebenundsechzig"},
    {21000000, "Einundzwanzig Millionen"},
    {999999999, "Neunhundertneunundneunzig Millionen "
                "neunhundertneunundneunzigtausendneunhundertneunundneunzig"},
};

// Real Academia Española, Diccionario panhispánico de dudas, "millón",
// "uno", "veintiuno": "uno" standing alone ("mil uno"), "un" and "veintiún"
// before "mil" and "millones" ("veintiún millones").
inline constexpr Phrase kSpanishBig[] = {
    {1000, "Mil"},
    {1001, "Mil uno"},
    {1100, "Mil cien"},
    {2000, "Dos mil"},
    {21000, "Veintiún mil"},
    {100000, "Cien mil"},
    {101000, "Ciento un mil"},
    {1000000, "Un millón"},
    {1000001, "Un millón uno"},
    {2000000, "Dos millones"},
    {21000000, "Veintiún millones"},
    {1234567, "Un millón doscientos treinta y cuatro mil quinientos sesenta y siete"},
    {999999999, "Novecientos noventa y nueve millones novecientos noventa y nueve mil "
                "novecientos noventa y nueve"},
};

// Grevisse, Le Bon usage, §§ 596-598; Académie française, Dictionnaire,
// "cent", "vingt", "million": traditional spelling, "mille" invariable,
// "cent" and "vingt" multiplied take an s at the end of the number and
// before "millions" (a noun), not before "mille".
inline constexpr Phrase kFrenchBig[] = {
    {1000, "Mille"},
    {1001, "Mille un"},
    {1021, "Mille vingt et un"},
    {1200, "Mille deux cents"},
    {21000, "Vingt et un mille"},
    {80000, "Quatre-vingt mille"},
    {81000, "Quatre-vingt-un mille"},
    {200000, "Deux cent mille"},
    {1000000, "Un million"},
    {2000000, "Deux millions"},
    {21000000, "Vingt et un millions"},
    {80000000, "Quatre-vingts millions"},
    {200000000, "Deux cents millions"},
    {1234567, "Un million deux cent trente-quatre mille cinq cent soixante-sept"},
    {999999999, "Neuf cent quatre-vingt-dix-neuf millions neuf cent quatre-vingt-dix-neuf mille "
                "neuf cent quatre-vingt-dix-neuf"},
};

// Treccani, Vocabolario, "milione", "uno", "cento": one word below a
// million, "milione" apart ("un milione", "due milioni"), "uno" at the end,
// "ventun milioni".
inline constexpr Phrase kItalianBig[] = {
    {1000, "Mille"},
    {1001, "Milleuno"},
    {2000, "Duemila"},
    {21000, "Ventunmila"},
    {100000, "Centomila"},
    {180000, "Centottantamila"},
    {1000000, "Un milione"},
    {1000001, "Un milione uno"},
    {2000000, "Due milioni"},
    {21000000, "Ventun milioni"},
    {1234567, "Un milione duecentotrentaquattromilacinquecentosessantasette"},
    {999999999, "Novecentonovantanove milioni novecentonovantanovemilanovecentonovantanove"},
};

// Språkrådet, Svenska skrivregler, "Räkneord": one word below a million,
// "miljon" a noun apart ("en miljon", "två miljoner"); SAOL, "ettusen".
inline constexpr Phrase kSwedishBig[] = {
    {1000, "Ettusen"},
    {1001, "Ettusenett"},
    {2000, "Tvåtusen"},
    {21000, "Tjugoettusen"},
    {100000, "Etthundratusen"},
    {250300, "Tvåhundrafemtiotusentrehundra"},
    {1000000, "En miljon"},
    {1000001, "En miljon ett"},
    {2000000, "Två miljoner"},
    {21000000, "Tjugoen miljoner"},
    {1234567, "En miljon tvåhundratrettiofyratusenfemhundrasextiosju"},
    {999999999, "Niohundranittionio miljoner niohundranittioniotusenniohundranittionio"},
};

// Taalunie, Leidraad of the Woordenlijst, rule 6.N, and its advice
// "Getallen in letters": one word up to "duizend", a blank after it,
// "miljoen" apart ("twee miljoen tweehonderdtwintigduizend
// tweehonderdtweeëntwintig").
inline constexpr Phrase kDutchBig[] = {
    {1000, "Duizend"},
    {1001, "Duizend een"},
    {1700, "Duizend zevenhonderd"},
    {2000, "Tweeduizend"},
    {4002, "Vierduizend twee"},
    {21000, "Eenentwintigduizend"},
    {100000, "Honderdduizend"},
    {271850, "Tweehonderdeenenzeventigduizend achthonderdvijftig"},
    {1000000, "Een miljoen"},
    {2000000, "Twee miljoen"},
    {2220222, "Twee miljoen tweehonderdtwintigduizend tweehonderdtweeëntwintig"},
    {1234567, "Een miljoen tweehonderdvierendertigduizend vijfhonderdzevenenzestig"},
    {999999999, "Negenhonderdnegenennegentig miljoen negenhonderdnegenennegentigduizend "
                "negenhonderdnegenennegentig"},
};

// Ciberdúvidas da Língua Portuguesa, "O uso da conjunção e nos numerais";
// Priberam, "milhão": "e" before the last group when it is below a hundred
// or a round hundred, "um milhão", "dois milhões".
inline constexpr Phrase kPortugueseBig[] = {
    {1000, "Mil"},
    {1001, "Mil e um"},
    {1100, "Mil e cem"},
    {2000, "Dois mil"},
    {21000, "Vinte e um mil"},
    {100000, "Cem mil"},
    {101000, "Cento e um mil"},
    {1000000, "Um milhão"},
    {1000001, "Um milhão e um"},
    {2000000, "Dois milhões"},
    {21000000, "Vinte e um milhões"},
    {1234567, "Um milhão duzentos e trinta e quatro mil quinhentos e sessenta e sete"},
    {999999999, "Novecentos e noventa e nove milhões novecentos e noventa e nove mil "
                "novecentos e noventa e nove"},
};

inline constexpr std::array kTables = std::to_array<ReferenceTable>({
    {Kind::Ordinal, kEnglish, "Merriam-Webster; Chicago Manual of Style", kEnglishOrdinals},
    {Kind::Ordinal, kGerman, "Duden", kGermanOrdinals},
    {Kind::Ordinal, kSpanish, "RAE, Diccionario panhispánico de dudas", kSpanishOrdinals},
    {Kind::Ordinal, kFrench, "Grevisse; Académie française", kFrenchOrdinals},
    {Kind::Ordinal, kItalian, "Treccani; Accademia della Crusca", kItalianOrdinals},
    {Kind::Ordinal, kSwedish, "SAOL; Språkrådet", kSwedishOrdinals},
    {Kind::Ordinal, kDutch, "Taalunie, Woordenlijst", kDutchOrdinals},
    {Kind::Ordinal, kPortuguese, "Priberam; Ciberdúvidas", kPortugueseOrdinals},
    {Kind::Year, kEnglish, "Merriam-Webster; Chicago Manual of Style", kEnglishYears},
    {Kind::Year, kGerman, "Duden", kGermanYears},
    {Kind::Year, kSpanish, "RAE, Diccionario panhispánico de dudas", kSpanishYears},
    {Kind::Year, kFrench, "Grevisse; Académie française", kFrenchYears},
    {Kind::Year, kItalian, "Treccani", kItalianYears},
    {Kind::Year, kSwedish, "Svenska språknämnden", kSwedishYears},
    {Kind::Year, kDutch, "Taalunie", kDutchYears},
    {Kind::Year, kPortuguese, "Ciberdúvidas", kPortugueseYears},
    {Kind::Big, kEnglish, "Chicago Manual of Style; Merriam-Webster", kEnglishBig},
    {Kind::Big, kGerman, "Duden", kGermanBig},
    {Kind::Big, kSpanish, "RAE, Diccionario panhispánico de dudas", kSpanishBig},
    {Kind::Big, kFrench, "Grevisse; Académie française", kFrenchBig},
    {Kind::Big, kItalian, "Treccani", kItalianBig},
    {Kind::Big, kSwedish, "Språkrådet; SAOL", kSwedishBig},
    {Kind::Big, kDutch, "Taalunie", kDutchBig},
    {Kind::Big, kPortuguese, "Ciberdúvidas; Priberam", kPortugueseBig},
    {Kind::ClockTime, kEnglish, "Merriam-Webster", kEnglishClockTimes},
    {Kind::ClockTime, kGerman, "Deutsche Welle", kGermanClockTimes},
    {Kind::ClockTime, kSpanish, "RAE, Ortografía básica", kSpanishClockTimes},
    {Kind::ClockTime, kFrench, "Académie française", kFrenchClockTimes},
    {Kind::ClockTime, kItalian, "Treccani", kItalianClockTimes},
    {Kind::ClockTime, kSwedish, "Språkrådet; SAOL", kSwedishClockTimes},
    {Kind::ClockTime, kDutch, "Taalunie, Taaladvies", kDutchClockTimes},
    {Kind::ClockTime, kPortuguese, "Ciberdúvidas", kPortugueseClockTimes},
    {Kind::Time24, kEnglish, "Merriam-Webster", kEnglishTimes24},
    {Kind::Time24, kGerman, "Deutsche Welle", kGermanTimes24},
    {Kind::Time24, kSpanish, "RAE, Ortografía (2010)", kSpanishTimes24},
    {Kind::Time24, kFrench, "Grevisse; Académie française", kFrenchTimes24},
    {Kind::Time24, kItalian, "Treccani", kItalianTimes24},
    {Kind::Time24, kSwedish, "Språkrådet; SAOL", kSwedishTimes24},
    {Kind::Time24, kDutch, "Taalunie, Taaladvies", kDutchTimes24},
    {Kind::Time24, kPortuguese, "Ciberdúvidas; Priberam", kPortugueseTimes24},
    {Kind::Temperature, kEnglish, "Merriam-Webster; Chicago Manual of Style", kEnglishTemperatures},
    {Kind::Temperature, kGerman, "Duden", kGermanTemperatures},
    {Kind::Temperature, kSpanish, "RAE, Diccionario panhispánico de dudas", kSpanishTemperatures},
    {Kind::Temperature, kFrench, "Académie française", kFrenchTemperatures},
    {Kind::Temperature, kItalian, "Treccani", kItalianTemperatures},
    {Kind::Temperature, kSwedish, "SAOL; Språkrådet", kSwedishTemperatures},
    {Kind::Temperature, kDutch, "Taalunie, Woordenlijst", kDutchTemperatures},
    {Kind::Temperature, kPortuguese, "Priberam", kPortugueseTemperatures},
});

// The table of `kind` in `language`, or nullptr where there is none.
constexpr const ReferenceTable* TableOf(Kind kind, Language language) {
    for (const ReferenceTable& table : kTables) {
        if (table.kind == kind && table.language == language) {
            return &table;
        }
    }
    return nullptr;
}

} // namespace tavro::kind_references
