// Clock times as each language tells them on the 12-hour clock, typed from
// the reference each table names (values are minutes of the day: 3 * 60 +
// 45 is 3:45), the traps first: German, Dutch and Swedish halves that name
// the coming hour, Dutch "tien over halfvier" (3:40), French "midi",
// "minuit" and "et quart", Spanish "la una", Italian "l'una" and
// "mezzogiorno", Portuguese "meio-dia". Included by
// tests/learn/kind_references.h, after its Phrase.
#pragma once

namespace tavro::kind_references {

constexpr int At(int hour, int minute) {
    return hour * 60 + minute;
}

// Merriam-Webster, "past", "to" and "quarter".
inline constexpr Phrase kEnglishClockTimes[] = {
    {At(3, 45), "Quarter to four"},
    {At(15, 45), "Quarter to four"},
    {At(3, 30), "Half past three"},
    {At(3, 15), "Quarter past three"},
    {At(3, 35), "Twenty-five to four"},
    {At(12, 0), "Twelve o'clock"},
    {At(0, 0), "Twelve o'clock"},
    {At(12, 55), "Five to one"},
    {At(0, 30), "Half past twelve"},
    {At(1, 0), "One o'clock"},
    {At(3, 5), "Five past three"},
    {At(3, 20), "Twenty past three"},
    {At(3, 40), "Twenty to four"},
    {At(23, 50), "Ten to twelve"},
    {At(11, 25), "Twenty-five past eleven"},
    {At(7, 10), "Ten past seven"},
};

// Deutsche Welle, Learn German, "Uhrzeit: informell (2)" (12:00 to 13:00
// by five minutes, "ein Uhr", "eins" without "Uhr").
inline constexpr Phrase kGermanClockTimes[] = {
    {At(3, 30), "Halb vier"},
    {At(15, 30), "Halb vier"},
    {At(3, 25), "Fünf vor halb vier"},
    {At(3, 35), "Fünf nach halb vier"},
    {At(3, 45), "Viertel vor vier"},
    {At(15, 45), "Viertel vor vier"},
    {At(1, 0), "Ein Uhr"},
    {At(1, 5), "Fünf nach eins"},
    {At(12, 30), "Halb eins"},
    {At(12, 45), "Viertel vor eins"},
    {At(3, 15), "Viertel nach drei"},
    {At(3, 20), "Zwanzig nach drei"},
    {At(3, 40), "Zwanzig vor vier"},
    {At(7, 50), "Zehn vor acht"},
    {At(12, 0), "Zwölf Uhr"},
    {At(23, 55), "Fünf vor zwölf"},
};

// Real Academia Española, Ortografía básica, 7.3.5.1: "las doce en punto,
// las tres y media, las cinco y cuarto, las ocho menos cuarto", "las dos y
// diez, las tres y veinte".
inline constexpr Phrase kSpanishClockTimes[] = {
    {At(1, 0), "La una en punto"},
    {At(13, 15), "La una y cuarto"},
    {At(12, 45), "La una menos cuarto"},
    {At(3, 45), "Las cuatro menos cuarto"},
    {At(3, 30), "Las tres y media"},
    {At(5, 15), "Las cinco y cuarto"},
    {At(7, 45), "Las ocho menos cuarto"},
    {At(2, 10), "Las dos y diez"},
    {At(3, 20), "Las tres y veinte"},
    {At(12, 0), "Las doce en punto"},
    {At(3, 35), "Las cuatro menos veinticinco"},
    {At(3, 25), "Las tres y veinticinco"},
    {At(9, 50), "Las diez menos diez"},
    {At(11, 55), "Las doce menos cinco"},
    {At(18, 5), "Las seis y cinco"},
};

// Académie française, Dictionnaire (9th ed.), "heure", "quart", "midi",
// "minuit", "demi" ("midi et demi", "minuit et demi").
inline constexpr Phrase kFrenchClockTimes[] = {
    {At(12, 0), "Midi"},
    {At(0, 0), "Minuit"},
    {At(12, 30), "Midi et demi"},
    {At(0, 30), "Minuit et demi"},
    {At(3, 15), "Trois heures et quart"},
    {At(3, 45), "Quatre heures moins le quart"},
    {At(11, 45), "Midi moins le quart"},
    {At(23, 45), "Minuit moins le quart"},
    {At(12, 15), "Midi et quart"},
    {At(1, 0), "Une heure"},
    {At(13, 30), "Une heure et demie"},
    {At(2, 30), "Deux heures et demie"},
    {At(3, 40), "Quatre heures moins vingt"},
    {At(12, 40), "Une heure moins vingt"},
    {At(9, 5), "Neuf heures cinq"},
    {At(21, 25), "Neuf heures vingt-cinq"},
};

// Treccani, Vocabolario, "ora", "quarto", "mezzogiorno", "mezzanotte".
inline constexpr Phrase kItalianClockTimes[] = {
    {At(1, 0), "L'una"},
    {At(13, 15), "L'una e un quarto"},
    {At(12, 0), "Mezzogiorno"},
    {At(0, 0), "Mezzanotte"},
    {At(12, 30), "Mezzogiorno e mezza"},
    {At(3, 45), "Le quattro meno un quarto"},
    {At(3, 30), "Le tre e mezza"},
    {At(12, 45), "L'una meno un quarto"},
    {At(3, 15), "Le tre e un quarto"},
    {At(11, 50), "Mezzogiorno meno dieci"},
    {At(23, 55), "Mezzanotte meno cinque"},
    {At(2, 0), "Le due"},
    {At(3, 20), "Le tre e venti"},
    {At(3, 40), "Le quattro meno venti"},
    {At(8, 5), "Le otto e cinque"},
};

// Språkrådet (Ola Karlsson), Språktidningen, "Halv tio i stället för halv
// över nio"; SAOL, "kvart", "halv".
inline constexpr Phrase kSwedishClockTimes[] = {
    {At(3, 30), "Halv fyra"},       {At(3, 35), "Fem över halv fyra"},
    {At(3, 25), "Fem i halv fyra"}, {At(3, 45), "Kvart i fyra"},
    {At(3, 15), "Kvart över tre"},  {At(12, 30), "Halv ett"},
    {At(1, 5), "Fem över ett"},     {At(3, 0), "Klockan tre"},
    {At(3, 20), "Tjugo över tre"},  {At(9, 40), "Tjugo i tio"},
    {At(9, 30), "Halv tio"},        {At(9, 35), "Fem över halv tio"},
    {At(12, 55), "Fem i ett"},      {At(7, 10), "Tio över sju"},
    {At(8, 50), "Tio i nio"},
};

// Nederlandse Taalunie, Taaladvies, "Acht uur zeventien / zeventien over
// acht / dertien voor halfnegen" ("tien voor halfnegen" 8.20, "tien over
// halfnegen" 8.40), and Woordenlijst, "halfnegen", "één".
inline constexpr Phrase kDutchClockTimes[] = {
    {At(3, 30), "Halfvier"},
    {At(3, 40), "Tien over halfvier"},
    {At(3, 20), "Tien voor halfvier"},
    {At(8, 20), "Tien voor halfnegen"},
    {At(8, 40), "Tien over halfnegen"},
    {At(3, 45), "Kwart voor vier"},
    {At(3, 15), "Kwart over drie"},
    {At(3, 25), "Vijf voor halfvier"},
    {At(3, 35), "Vijf over halfvier"},
    {At(12, 30), "Halfeen"},
    {At(1, 0), "Één uur"},
    {At(13, 15), "Kwart over één"},
    {At(3, 0), "Drie uur"},
    {At(7, 5), "Vijf over zeven"},
    {At(9, 50), "Tien voor tien"},
    {At(12, 45), "Kwart voor één"},
};

// Ciberdúvidas da Língua Portuguesa, on telling the time ("um quarto para
// as quatro", "meio-dia e meia").
inline constexpr Phrase kPortugueseClockTimes[] = {
    {At(12, 0), "Meio-dia"},
    {At(0, 0), "Meia-noite"},
    {At(12, 30), "Meio-dia e meia"},
    {At(3, 45), "Um quarto para as quatro"},
    {At(12, 45), "Um quarto para a uma"},
    {At(11, 45), "Um quarto para o meio-dia"},
    {At(23, 40), "Vinte para a meia-noite"},
    {At(3, 15), "Três e um quarto"},
    {At(3, 30), "Três e meia"},
    {At(1, 0), "Uma hora"},
    {At(13, 10), "Uma e dez"},
    {At(3, 0), "Três horas"},
    {At(3, 40), "Vinte para as quatro"},
    {At(3, 35), "Vinte e cinco para as quatro"},
    {At(8, 55), "Cinco para as nove"},
};

} // namespace tavro::kind_references
