// Temperatures as each language says them, typed from the reference each
// table names, the traps first: below zero, the singular of one (and of
// zero in French), the masculine "veintiún" and "ventun". English is asked
// in Fahrenheit: its values are the whole degrees Fahrenheit nearest to
// whole degrees Celsius (-2 °F for -19 °C). Included by
// tests/learn/kind_references.h, after its Phrase.
#pragma once

namespace tavro::kind_references {

// Merriam-Webster, "minus" ("a temperature of minus ten degrees") and
// "degree"; The Chicago Manual of Style: American numbers, no "and" after
// the hundreds.
inline constexpr Phrase kEnglishTemperatures[] = {
    {-2, "Minus two degrees"},
    {-22, "Minus twenty-two degrees"},
    {0, "Zero degrees"},
    {1, "One degree"},
    {-4, "Minus four degrees"},
    {32, "Thirty-two degrees"},
    {3, "Three degrees"},
    {50, "Fifty degrees"},
    {68, "Sixty-eight degrees"},
    {70, "Seventy degrees"},
    {72, "Seventy-two degrees"},
    {77, "Seventy-seven degrees"},
    {86, "Eighty-six degrees"},
    {99, "Ninety-nine degrees"},
    {104, "One hundred four degrees"},
    {113, "One hundred thirteen degrees"},
};

// Duden, "Grad" ("minus drei Grad", "ein Grad").
inline constexpr Phrase kGermanTemperatures[] = {
    {-3, "Minus drei Grad"},
    {-1, "Minus ein Grad"},
    {1, "Ein Grad"},
    {0, "Null Grad"},
    {-21, "Minus einundzwanzig Grad"},
    {-30, "Minus dreißig Grad"},
    {21, "Einundzwanzig Grad"},
    {2, "Zwei Grad"},
    {-7, "Minus sieben Grad"},
    {15, "Fünfzehn Grad"},
    {30, "Dreißig Grad"},
    {37, "Siebenunddreißig Grad"},
    {45, "Fünfundvierzig Grad"},
    {-12, "Minus zwölf Grad"},
    {18, "Achtzehn Grad"},
};

// Real Academia Española, Diccionario panhispánico de dudas, "uno" and
// "veintiuno" ("veintiún grados" before the masculine noun).
inline constexpr Phrase kSpanishTemperatures[] = {
    {-3, "Menos tres grados"},       {-1, "Menos un grado"},         {1, "Un grado"},
    {21, "Veintiún grados"},         {-21, "Menos veintiún grados"}, {0, "Cero grados"},
    {31, "Treinta y un grados"},     {41, "Cuarenta y un grados"},   {2, "Dos grados"},
    {-30, "Menos treinta grados"},   {16, "Dieciséis grados"},       {22, "Veintidós grados"},
    {45, "Cuarenta y cinco grados"}, {-10, "Menos diez grados"},     {25, "Veinticinco grados"},
};

// Académie française, Dictionnaire, "degré", "zéro" (the plural from two:
// "zéro degré"), "vingt et un" in the traditional spelling.
inline constexpr Phrase kFrenchTemperatures[] = {
    {-3, "Moins trois degrés"},
    {0, "Zéro degré"},
    {1, "Un degré"},
    {-1, "Moins un degré"},
    {21, "Vingt et un degrés"},
    {-21, "Moins vingt et un degrés"},
    {31, "Trente et un degrés"},
    {2, "Deux degrés"},
    {-30, "Moins trente degrés"},
    {17, "Dix-sept degrés"},
    {22, "Vingt-deux degrés"},
    {41, "Quarante et un degrés"},
    {45, "Quarante-cinq degrés"},
    {-15, "Moins quinze degrés"},
    {38, "Trente-huit degrés"},
};

// Treccani, Vocabolario, "grado", "meno", "uno" ("ventun gradi").
inline constexpr Phrase kItalianTemperatures[] = {
    {-3, "Meno tre gradi"},
    {-1, "Meno un grado"},
    {1, "Un grado"},
    {0, "Zero gradi"},
    {21, "Ventun gradi"},
    {-21, "Meno ventun gradi"},
    {23, "Ventitré gradi"},
    {28, "Ventotto gradi"},
    {2, "Due gradi"},
    {-30, "Meno trenta gradi"},
    {31, "Trentun gradi"},
    {38, "Trentotto gradi"},
    {45, "Quarantacinque gradi"},
    {-8, "Meno otto gradi"},
    {17, "Diciassette gradi"},
};

// SAOL, "grad" (en grad, grader), "minus"; Språkrådet, Svenska skrivregler,
// numbers in one word.
inline constexpr Phrase kSwedishTemperatures[] = {
    {-3, "Minus tre grader"}, {-1, "Minus en grad"},         {1, "En grad"},
    {0, "Noll grader"},       {21, "Tjugoen grader"},        {-21, "Minus tjugoen grader"},
    {2, "Två grader"},        {-30, "Minus trettio grader"}, {18, "Arton grader"},
    {31, "Trettioen grader"}, {-7, "Minus sju grader"},      {25, "Tjugofem grader"},
    {45, "Fyrtiofem grader"}, {12, "Tolv grader"},           {37, "Trettiosju grader"},
};

// Woordenlijst Nederlandse Taal, "graad", "min", "één", the diaeresis of
// "tweeëntwintig".
inline constexpr Phrase kDutchTemperatures[] = {
    {-3, "Min drie graden"},
    {-1, "Min één graad"},
    {1, "Één graad"},
    {0, "Nul graden"},
    {21, "Eenentwintig graden"},
    {-21, "Min eenentwintig graden"},
    {22, "Tweeëntwintig graden"},
    {2, "Twee graden"},
    {-30, "Min dertig graden"},
    {33, "Drieëndertig graden"},
    {18, "Achttien graden"},
    {45, "Vijfenveertig graden"},
    {-12, "Min twaalf graden"},
    {14, "Veertien graden"},
    {37, "Zevenendertig graden"},
};

// Dicionário Priberam, "grau", "menos", "dezasseis" (European spelling).
inline constexpr Phrase kPortugueseTemperatures[] = {
    {-3, "Menos três graus"},
    {-1, "Menos um grau"},
    {1, "Um grau"},
    {0, "Zero graus"},
    {21, "Vinte e um graus"},
    {-21, "Menos vinte e um graus"},
    {2, "Dois graus"},
    {-2, "Menos dois graus"},
    {16, "Dezasseis graus"},
    {17, "Dezassete graus"},
    {19, "Dezanove graus"},
    {-30, "Menos trinta graus"},
    {45, "Quarenta e cinco graus"},
    {22, "Vinte e dois graus"},
    {32, "Trinta e dois graus"},
};

} // namespace tavro::kind_references
