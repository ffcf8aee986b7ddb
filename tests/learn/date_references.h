// Dates as grammars, style guides and language authorities say them, one
// table for each language, typed from the reference each table names,
// never from the program's output; the traps come first: the first of a
// month, the days whose words differ, a date with its year. A value is
// yyyymmdd, the day and month alone mmdd. The first letter is in capitals,
// as the window begins a question; the text is UTF-8.
#pragma once

#include "tests/learn/kind_references.h"

namespace tavro::kind_references {

// The Chicago Manual of Style (17th ed.), 9.32 and 6.38: the month first,
// the year set off by a comma; Garner's Modern English Usage, "dates": the
// day read as an ordinal; years as Chicago 9.34 reads them.
inline constexpr Phrase kEnglishDates[] = {
    {301, "March first"},
    {1101, "November first"},
    {20240301, "March first, twenty twenty-four"},
    {102, "January second"},
    {503, "May third"},
    {611, "June eleventh"},
    {812, "August twelfth"},
    {913, "September thirteenth"},
    {1222, "December twenty-second"},
    {723, "July twenty-third"},
    {1031, "October thirty-first"},
    {229, "February twenty-ninth"},
    {321, "March twenty-first"},
    {20240321, "March twenty-first, twenty twenty-four"},
    {19690720, "July twentieth, nineteen sixty-nine"},
    {20000101, "January first, two thousand"},
    {19050405, "April fifth, nineteen oh-five"},
    {20991231, "December thirty-first, twenty ninety-nine"},
};

// Duden, Die Grammatik (9th ed.), "Datumsangaben", and Richtiges und gutes
// Deutsch, "Datum": "der einundzwanzigste März", the ordinal's weak ending
// after the article; years as Duden's "Jahreszahlen".
inline constexpr Phrase kGermanDates[] = {
    {301, "Der erste März"},
    {20240101, "Der erste Januar zweitausendvierundzwanzig"},
    {303, "Der dritte März"},
    {707, "Der siebte Juli"},
    {808, "Der achte August"},
    {1111, "Der elfte November"},
    {1220, "Der zwanzigste Dezember"},
    {321, "Der einundzwanzigste März"},
    {531, "Der einunddreißigste Mai"},
    {229, "Der neunundzwanzigste Februar"},
    {1003, "Der dritte Oktober"},
    {20240321, "Der einundzwanzigste März zweitausendvierundzwanzig"},
    {19891109, "Der neunte November neunzehnhundertneunundachtzig"},
    {19000616, "Der sechzehnte Juni neunzehnhundert"},
    {20000402, "Der zweite April zweitausend"},
    {20991231, "Der einunddreißigste Dezember zweitausendneunundneunzig"},
};

// Real Academia Española, Diccionario panhispánico de dudas, "fecha": the
// day as a cardinal, "de" before the month and the year; for the first of
// the month "uno" as in Spain ("el uno de enero", beside "el primero");
// "veintiuno", not "veintiún", before "de"; years as cardinals.
inline constexpr Phrase kSpanishDates[] = {
    {301, "El uno de marzo"},
    {20240101, "El uno de enero de dos mil veinticuatro"},
    {321, "El veintiuno de marzo"},
    {1231, "El treinta y uno de diciembre"},
    {716, "El dieciséis de julio"},
    {1022, "El veintidós de octubre"},
    {226, "El veintiséis de febrero"},
    {1112, "El doce de noviembre"},
    {808, "El ocho de agosto"},
    {415, "El quince de abril"},
    {20240321, "El veintiuno de marzo de dos mil veinticuatro"},
    {19361118, "El dieciocho de noviembre de mil novecientos treinta y seis"},
    {20000229, "El veintinueve de febrero de dos mil"},
    {19010910, "El diez de septiembre de mil novecientos uno"},
    {20210601, "El uno de junio de dos mil veintiuno"},
    {20990530, "El treinta de mayo de dos mil noventa y nueve"},
};

// Grevisse, Le Bon Usage (14th ed.), 597: "le premier", then cardinals;
// 50: no elision before "huit" and "onze" ("le onze novembre"); Académie
// française, Dire, ne pas dire, "Le premier du mois"; "vingt et un" in the
// traditional spelling; years as Grevisse 596-598.
inline constexpr Phrase kFrenchDates[] = {
    {301, "Le premier mars"},
    {20240101, "Le premier janvier deux mille vingt-quatre"},
    {1111, "Le onze novembre"},
    {808, "Le huit août"},
    {321, "Le vingt et un mars"},
    {1031, "Le trente et un octobre"},
    {522, "Le vingt-deux mai"},
    {714, "Le quatorze juillet"},
    {1217, "Le dix-sept décembre"},
    {229, "Le vingt-neuf février"},
    {602, "Le deux juin"},
    {20240321, "Le vingt et un mars deux mille vingt-quatre"},
    {19890714, "Le quatorze juillet mille neuf cent quatre-vingt-neuf"},
    {19000909, "Le neuf septembre mille neuf cent"},
    {20710401, "Le premier avril deux mille soixante et onze"},
    {20000131, "Le trente et un janvier deux mille"},
};

// Accademia della Crusca, "Il primo o l'uno del mese?": "il primo", then
// cardinals; Treccani, Enciclopedia dell'italiano, "date" and "articolo":
// "l'" before a vowel, "l'otto", "l'undici"; years as Treccani's "mille".
inline constexpr Phrase kItalianDates[] = {
    {301, "Il primo marzo"},
    {20240101, "Il primo gennaio duemilaventiquattro"},
    {808, "L'otto agosto"},
    {1111, "L'undici novembre"},
    {20240308, "L'otto marzo duemilaventiquattro"},
    {321, "Il ventuno marzo"},
    {428, "Il ventotto aprile"},
    {531, "Il trentuno maggio"},
    {602, "Il due giugno"},
    {1225, "Il venticinque dicembre"},
    {229, "Il ventinove febbraio"},
    {1018, "Il diciotto ottobre"},
    {20240321, "Il ventuno marzo duemilaventiquattro"},
    {19800802, "Il due agosto millenovecentottanta"},
    {19000913, "Il tredici settembre millenovecento"},
    {20010717, "Il diciassette luglio duemilauno"},
};

// Språkrådet, Svenska skrivregler (4th ed.), 12.6: "den 21 mars", read with
// the ordinal, "den tjugoförsta mars"; Svenska Akademiens ordlista,
// "första", "andra", "tredje"; years as Svenska språknämnden reads them.
inline constexpr Phrase kSwedishDates[] = {
    {301, "Den första mars"},
    {20240101, "Den första januari tvåtusentjugofyra"},
    {302, "Den andra mars"},
    {1103, "Den tredje november"},
    {1111, "Den elfte november"},
    {612, "Den tolfte juni"},
    {321, "Den tjugoförsta mars"},
    {1222, "Den tjugoandra december"},
    {531, "Den trettioförsta maj"},
    {808, "Den åttonde augusti"},
    {229, "Den tjugonionde februari"},
    {1024, "Den tjugofjärde oktober"},
    {20240321, "Den tjugoförsta mars tvåtusentjugofyra"},
    {19050607, "Den sjunde juni nittonhundrafem"},
    {20000915, "Den femtonde september tvåtusen"},
    {19991231, "Den trettioförsta december nittonhundranittionio"},
};

// Taalunie, Taaladvies, "Data": the day as a cardinal before the month, no
// article, "eenentwintig maart"; "een / één": the number with its accents;
// "Eén aan het begin van een zin": no accent on the capital; years as the
// Taalunie's "Getallen in letters".
inline constexpr Phrase kDutchDates[] = {
    {301, "Eén maart"},
    {20240101, "Eén januari tweeduizend vierentwintig"},
    {321, "Eenentwintig maart"},
    {1122, "Tweeëntwintig november"},
    {1231, "Eenendertig december"},
    {808, "Acht augustus"},
    {1111, "Elf november"},
    {229, "Negenentwintig februari"},
    {523, "Drieëntwintig mei"},
    {612, "Twaalf juni"},
    {1013, "Dertien oktober"},
    {20240321, "Eenentwintig maart tweeduizend vierentwintig"},
    {19400510, "Tien mei negentienhonderdveertig"},
    {19050405, "Vijf april negentienhonderdvijf"},
    {20000701, "Eén juli tweeduizend"},
    {20150917, "Zeventien september tweeduizend vijftien"},
};

// Ciberdúvidas da Língua Portuguesa, "O primeiro dia do mês": "primeiro"
// for the first, cardinals for the others, "de" before the month and the
// year; Acordo Ortográfico de 1990, base XIX: months in small letters;
// years as Ciberdúvidas' "O uso da conjunção e nos numerais".
inline constexpr Phrase kPortugueseDates[] = {
    {301, "Primeiro de março"},
    {20240101, "Primeiro de janeiro de dois mil e vinte e quatro"},
    {321, "Vinte e um de março"},
    {1231, "Trinta e um de dezembro"},
    {425, "Vinte e cinco de abril"},
    {1202, "Dois de dezembro"},
    {1010, "Dez de outubro"},
    {605, "Cinco de junho"},
    {229, "Vinte e nove de fevereiro"},
    {813, "Treze de agosto"},
    {916, "Dezasseis de setembro"},
    {20240321, "Vinte e um de março de dois mil e vinte e quatro"},
    {19740425, "Vinte e cinco de abril de mil novecentos e setenta e quatro"},
    {19000722, "Vinte e dois de julho de mil e novecentos"},
    {20010111, "Onze de janeiro de dois mil e um"},
    {20990502, "Dois de maio de dois mil e noventa e nove"},
};

inline constexpr std::array kDateTables = std::to_array<ReferenceTable>({
    {Kind::Date, kEnglish, "Chicago Manual of Style; Garner's Modern English Usage", kEnglishDates},
    {Kind::Date, kGerman, "Duden, Die Grammatik", kGermanDates},
    {Kind::Date, kSpanish, "RAE, Diccionario panhispánico de dudas", kSpanishDates},
    {Kind::Date, kFrench, "Grevisse; Académie française", kFrenchDates},
    {Kind::Date, kItalian, "Accademia della Crusca; Treccani", kItalianDates},
    {Kind::Date, kSwedish, "Språkrådet, Svenska skrivregler; SAOL", kSwedishDates},
    {Kind::Date, kDutch, "Taalunie, Taaladvies", kDutchDates},
    {Kind::Date, kPortuguese, "Ciberdúvidas; Acordo Ortográfico", kPortugueseDates},
});

} // namespace tavro::kind_references
