// Prices as dictionaries, style guides and language authorities say them,
// one table for each language, typed from the reference each table names,
// never from the program's output; the traps come first: one unit, fifty
// and one of the smaller coin alone, the numbers whose form changes before
// a noun. A value is in cents. The first letter is in capitals, as the
// window begins a question; the text is UTF-8.
#pragma once

#include "tests/learn/kind_references.h"

namespace tavro::kind_references {

// Merriam-Webster, "dollar", "cent"; The Chicago Manual of Style (17th ed.),
// 9.21: dollars and cents said with "and", each named, "one dollar".
inline constexpr Phrase kEnglishPrices[] = {
    {100, "One dollar"},
    {50, "Fifty cents"},
    {1, "One cent"},
    {101, "One dollar and one cent"},
    {150, "One dollar and fifty cents"},
    {350, "Three dollars and fifty cents"},
    {205, "Two dollars and five cents"},
    {2121, "Twenty-one dollars and twenty-one cents"},
    {999, "Nine dollars and ninety-nine cents"},
    {1000, "Ten dollars"},
    {1999, "Nineteen dollars and ninety-nine cents"},
    {4010, "Forty dollars and ten cents"},
    {7511, "Seventy-five dollars and eleven cents"},
    {99, "Ninety-nine cents"},
    {10000, "One hundred dollars"},
};

// Duden, "Euro" and "Cent": no plural ending after a number ("drei Euro",
// "fünf Cent"), the masculine "ein Euro", "ein Cent"; the cents after the
// euros without their name, "drei Euro fünfzig", the counting "eins" at the
// end ("ein Euro eins").
inline constexpr Phrase kGermanPrices[] = {
    {100, "Ein Euro"},
    {50, "Fünfzig Cent"},
    {1, "Ein Cent"},
    {101, "Ein Euro eins"},
    {150, "Ein Euro fünfzig"},
    {350, "Drei Euro fünfzig"},
    {2100, "Einundzwanzig Euro"},
    {2121, "Einundzwanzig Euro einundzwanzig"},
    {999, "Neun Euro neunundneunzig"},
    {1705, "Siebzehn Euro fünf"},
    {3030, "Dreißig Euro dreißig"},
    {4999, "Neunundvierzig Euro neunundneunzig"},
    {8812, "Achtundachtzig Euro zwölf"},
    {2, "Zwei Cent"},
    {10000, "Einhundert Euro"},
};

// Real Academia Española, Diccionario panhispánico de dudas, "euro"
// (plural "euros") and "veintiuno" (shortened before a masculine noun:
// "veintiún euros", "un euro"); Fundéu, "euros y céntimos": the cents after
// "con", "tres euros con cincuenta"; "cien" for a hundred before a noun.
inline constexpr Phrase kSpanishPrices[] = {
    {100, "Un euro"},
    {50, "Cincuenta céntimos"},
    {1, "Un céntimo"},
    {2100, "Veintiún euros"},
    {21, "Veintiún céntimos"},
    {150, "Un euro con cincuenta"},
    {350, "Tres euros con cincuenta"},
    {2121, "Veintiún euros con veintiuno"},
    {3101, "Treinta y un euros con uno"},
    {999, "Nueve euros con noventa y nueve"},
    {1505, "Quince euros con cinco"},
    {4016, "Cuarenta euros con dieciséis"},
    {7000, "Setenta euros"},
    {9995, "Noventa y nueve euros con noventa y cinco"},
    {10000, "Cien euros"},
};

// Académie française, Dictionnaire, "euro" (the plural takes an s) and
// "centime"; the cents after the euros without their name, "trois euros
// cinquante"; "vingt et un", "quatre-vingts" in the traditional spelling
// (Grevisse, Le Bon Usage, 596).
inline constexpr Phrase kFrenchPrices[] = {
    {100, "Un euro"},
    {50, "Cinquante centimes"},
    {1, "Un centime"},
    {150, "Un euro cinquante"},
    {350, "Trois euros cinquante"},
    {2100, "Vingt et un euros"},
    {2121, "Vingt et un euros vingt et un"},
    {8000, "Quatre-vingts euros"},
    {8180, "Quatre-vingt-un euros quatre-vingts"},
    {7171, "Soixante et onze euros soixante et onze"},
    {999, "Neuf euros quatre-vingt-dix-neuf"},
    {1505, "Quinze euros cinq"},
    {3099, "Trente euros quatre-vingt-dix-neuf"},
    {80, "Quatre-vingts centimes"},
    {10000, "Cent euros"},
};

// Accademia della Crusca, "Il plurale di euro": invariable, "tre euro";
// "un euro", "ventun euro" (the shortened numeral before a noun, Treccani,
// "uno"); "cinquanta centesimi"; the cents after "e", "tre euro e
// cinquanta".
inline constexpr Phrase kItalianPrices[] = {
    {100, "Un euro"},
    {50, "Cinquanta centesimi"},
    {1, "Un centesimo"},
    {150, "Un euro e cinquanta"},
    {350, "Tre euro e cinquanta"},
    {2100, "Ventun euro"},
    {2121, "Ventun euro e ventuno"},
    {2801, "Ventotto euro e uno"},
    {999, "Nove euro e novantanove"},
    {1505, "Quindici euro e cinque"},
    {3080, "Trenta euro e ottanta"},
    {6666, "Sessantasei euro e sessantasei"},
    {8300, "Ottantatré euro"},
    {2, "Due centesimi"},
    {10000, "Cento euro"},
};

// Svenska Akademiens ordlista, "krona" (common gender, "en krona", plural
// "kronor") and "öre" (neuter, "ett öre", plural unchanged); Språkrådet,
// Svenska skrivregler, 12.4: "tre kronor och femtio öre".
inline constexpr Phrase kSwedishPrices[] = {
    {100, "En krona"},
    {50, "Femtio öre"},
    {1, "Ett öre"},
    {101, "En krona och ett öre"},
    {150, "En krona och femtio öre"},
    {350, "Tre kronor och femtio öre"},
    {2100, "Tjugoen kronor"},
    {2121, "Tjugoen kronor och tjugoett öre"},
    {21, "Tjugoett öre"},
    {999, "Nio kronor och nittionio öre"},
    {2990, "Tjugonio kronor och nittio öre"},
    {1505, "Femton kronor och fem öre"},
    {4700, "Fyrtiosju kronor"},
    {8888, "Åttioåtta kronor och åttioåtta öre"},
    {10000, "Etthundra kronor"},
};

// Taalunie, Taaladvies, "euro / euro's": "drie euro", unchanged after a
// number, the cents after the euros without their name, "drie euro
// vijftig"; "een / één": the number with its accents, "Eén" at the start.
inline constexpr Phrase kDutchPrices[] = {
    {100, "Eén euro"},
    {50, "Vijftig cent"},
    {1, "Eén cent"},
    {150, "Eén euro vijftig"},
    {350, "Drie euro vijftig"},
    {2101, "Eenentwintig euro één"},
    {2121, "Eenentwintig euro eenentwintig"},
    {999, "Negen euro negenennegentig"},
    {1505, "Vijftien euro vijf"},
    {2222, "Tweeëntwintig euro tweeëntwintig"},
    {4000, "Veertig euro"},
    {6380, "Drieënzestig euro tachtig"},
    {1212, "Twaalf euro twaalf"},
    {20, "Twintig cent"},
    {10000, "Honderd euro"},
};

// Ciberdúvidas da Língua Portuguesa, "euro/euros" and "cêntimo" (European
// Portuguese), the masculine "um euro", "dois euros"; the cents after "e",
// "três euros e cinquenta"; "cem" for a hundred.
inline constexpr Phrase kPortuguesePrices[] = {
    {100, "Um euro"},
    {50, "Cinquenta cêntimos"},
    {1, "Um cêntimo"},
    {150, "Um euro e cinquenta"},
    {350, "Três euros e cinquenta"},
    {200, "Dois euros"},
    {2, "Dois cêntimos"},
    {2121, "Vinte e um euros e vinte e um"},
    {999, "Nove euros e noventa e nove"},
    {1505, "Quinze euros e cinco"},
    {1616, "Dezasseis euros e dezasseis"},
    {3212, "Trinta e dois euros e doze"},
    {7000, "Setenta euros"},
    {9990, "Noventa e nove euros e noventa"},
    {10000, "Cem euros"},
};

inline constexpr std::array kPriceTables = std::to_array<ReferenceTable>({
    {Kind::Price, kEnglish, "Merriam-Webster; Chicago Manual of Style", kEnglishPrices},
    {Kind::Price, kGerman, "Duden", kGermanPrices},
    {Kind::Price, kSpanish, "RAE, Diccionario panhispánico de dudas; Fundéu", kSpanishPrices},
    {Kind::Price, kFrench, "Académie française; Grevisse", kFrenchPrices},
    {Kind::Price, kItalian, "Accademia della Crusca; Treccani", kItalianPrices},
    {Kind::Price, kSwedish, "SAOL; Språkrådet, Svenska skrivregler", kSwedishPrices},
    {Kind::Price, kDutch, "Taalunie, Taaladvies", kDutchPrices},
    {Kind::Price, kPortuguese, "Ciberdúvidas", kPortuguesePrices},
});

} // namespace tavro::kind_references
