// Times on the 24-hour clock as a timetable or the radio reads them, typed
// from the reference each table names (values are minutes of the day), the
// traps first: the hour one ("ein Uhr", "la una", "une heure", "l'una",
// "één uur", "uma hora"), the hour zero, and the feminine hours and minutes
// ("vingt et une heures", "las veintiuna"). Included by
// tests/learn/kind_references.h, after clock_time_references.h.
#pragma once

namespace tavro::kind_references {

// Merriam-Webster, "military time": the hours and minutes in pairs of
// digits, "zero" for a leading 0, "hundred" on the hour.
inline constexpr Phrase kEnglishTimes24[] = {
    {At(15, 45), "Fifteen forty-five"},
    {At(6, 30), "Zero six thirty"},
    {At(15, 0), "Fifteen hundred"},
    {At(9, 5), "Zero nine zero five"},
    {At(0, 0), "Zero hundred"},
    {At(14, 0), "Fourteen hundred"},
    {At(23, 59), "Twenty-three fifty-nine"},
    {At(12, 0), "Twelve hundred"},
    {At(21, 21), "Twenty-one twenty-one"},
    {At(10, 10), "Ten ten"},
    {At(7, 0), "Zero seven hundred"},
    {At(13, 1), "Thirteen zero one"},
    {At(18, 45), "Eighteen forty-five"},
    {At(20, 15), "Twenty fifteen"},
    {At(11, 11), "Eleven eleven"},
};

// Deutsche Welle, Learn German, "Uhrzeiten" (formell: "sieben Uhr
// dreißig", "zwanzig Uhr fünfundfünfzig", "null Uhr"); "ein Uhr fünf".
inline constexpr Phrase kGermanTimes24[] = {
    {At(15, 45), "Fünfzehn Uhr fünfundvierzig"},
    {At(1, 5), "Ein Uhr fünf"},
    {At(0, 25), "Null Uhr fünfundzwanzig"},
    {At(0, 0), "Null Uhr"},
    {At(1, 1), "Ein Uhr eins"},
    {At(21, 1), "Einundzwanzig Uhr eins"},
    {At(7, 30), "Sieben Uhr dreißig"},
    {At(20, 55), "Zwanzig Uhr fünfundfünfzig"},
    {At(17, 0), "Siebzehn Uhr"},
    {At(23, 8), "Dreiundzwanzig Uhr acht"},
    {At(18, 57), "Achtzehn Uhr siebenundfünfzig"},
    {At(10, 30), "Zehn Uhr dreißig"},
    {At(6, 15), "Sechs Uhr fünfzehn"},
    {At(13, 0), "Dreizehn Uhr"},
    {At(16, 30), "Sechzehn Uhr dreißig"},
};

// Real Academia Española, Ortografía de la lengua española (2010), VIII
// 5.1.1.2: "cero, una, dos…", "las dieciocho treinta y cinco".
inline constexpr Phrase kSpanishTimes24[] = {
    {At(18, 35), "Las dieciocho treinta y cinco"},
    {At(1, 0), "La una"},
    {At(21, 0), "Las veintiuna horas"},
    {At(0, 0), "Las cero horas"},
    {At(15, 45), "Las quince cuarenta y cinco"},
    {At(17, 0), "Las diecisiete horas"},
    {At(1, 30), "La una treinta"},
    {At(21, 21), "Las veintiuna veintiuno"},
    {At(15, 5), "Las quince cero cinco"},
    {At(22, 10), "Las veintidós diez"},
    {At(16, 16), "Las dieciséis dieciséis"},
    {At(23, 59), "Las veintitrés cincuenta y nueve"},
    {At(12, 0), "Las doce horas"},
    {At(9, 15), "Las nueve quince"},
    {At(20, 30), "Las veinte treinta"},
};

// Grevisse, Le Bon usage, "heure" and "zéro" ("zéro heure"); Académie
// française, Dictionnaire, "heure", "un" ("vingt et une heures").
inline constexpr Phrase kFrenchTimes24[] = {
    {At(15, 45), "Quinze heures quarante-cinq"},
    {At(0, 0), "Zéro heure"},
    {At(1, 0), "Une heure"},
    {At(21, 0), "Vingt et une heures"},
    {At(21, 21), "Vingt et une heures vingt et une"},
    {At(2, 1), "Deux heures une"},
    {At(0, 30), "Zéro heure trente"},
    {At(1, 31), "Une heure trente et une"},
    {At(17, 15), "Dix-sept heures quinze"},
    {At(12, 0), "Douze heures"},
    {At(20, 41), "Vingt heures quarante et une"},
    {At(22, 5), "Vingt-deux heures cinq"},
    {At(18, 30), "Dix-huit heures trente"},
    {At(9, 50), "Neuf heures cinquante"},
    {At(23, 59), "Vingt-trois heures cinquante-neuf"},
};

// Treccani, Vocabolario, "ora" ("le quindici e trenta", "l'una").
inline constexpr Phrase kItalianTimes24[] = {
    {At(15, 45), "Le quindici e quarantacinque"},
    {At(1, 5), "L'una e cinque"},
    {At(21, 0), "Le ventuno"},
    {At(21, 21), "Le ventuno e ventuno"},
    {At(0, 10), "Le zero e dieci"},
    {At(13, 1), "Le tredici e uno"},
    {At(23, 3), "Le ventitré e tre"},
    {At(17, 30), "Le diciassette e trenta"},
    {At(12, 0), "Le dodici"},
    {At(20, 15), "Le venti e quindici"},
    {At(8, 28), "Le otto e ventotto"},
    {At(18, 38), "Le diciotto e trentotto"},
    {At(9, 45), "Le nove e quarantacinque"},
    {At(14, 50), "Le quattordici e cinquanta"},
    {At(16, 0), "Le sedici"},
};

// Språkrådet (Ola Karlsson), Språktidningen, "Halv tio i stället för halv
// över nio": "arton och tjugofem (18.25)"; SAOL, "klockan".
inline constexpr Phrase kSwedishTimes24[] = {
    {At(18, 25), "Arton och tjugofem"},  {At(15, 45), "Femton och fyrtiofem"},
    {At(1, 0), "Klockan ett"},           {At(16, 0), "Klockan sexton"},
    {At(21, 1), "Tjugoett och ett"},     {At(0, 5), "Noll och fem"},
    {At(13, 30), "Tretton och trettio"}, {At(7, 15), "Sju och femton"},
    {At(20, 50), "Tjugo och femtio"},    {At(22, 22), "Tjugotvå och tjugotvå"},
    {At(10, 40), "Tio och fyrtio"},      {At(8, 8), "Åtta och åtta"},
    {At(12, 0), "Klockan tolv"},         {At(19, 59), "Nitton och femtionio"},
    {At(14, 10), "Fjorton och tio"},
};

// Nederlandse Taalunie, Taaladvies, "Acht uur zeventien / zeventien over
// acht / dertien voor halfnegen" ("acht uur zeventien, acht uur
// zevenendertig en acht uur zevenenvijftig"); Woordenlijst, "één".
inline constexpr Phrase kDutchTimes24[] = {
    {At(8, 17), "Acht uur zeventien"},
    {At(8, 37), "Acht uur zevenendertig"},
    {At(8, 57), "Acht uur zevenenvijftig"},
    {At(1, 0), "Één uur"},
    {At(0, 0), "Nul uur"},
    {At(15, 45), "Vijftien uur vijfenveertig"},
    {At(21, 21), "Eenentwintig uur eenentwintig"},
    {At(13, 1), "Dertien uur één"},
    {At(22, 22), "Tweeëntwintig uur tweeëntwintig"},
    {At(12, 0), "Twaalf uur"},
    {At(7, 5), "Zeven uur vijf"},
    {At(19, 30), "Negentien uur dertig"},
    {At(23, 48), "Drieëntwintig uur achtenveertig"},
    {At(16, 15), "Zestien uur vijftien"},
    {At(10, 10), "Tien uur tien"},
};

// Ciberdúvidas da Língua Portuguesa, on the 24-hour clock ("zero horas",
// "vinte e uma horas"); Priberam, "dezasseis", "dezanove" (European
// spelling).
inline constexpr Phrase kPortugueseTimes24[] = {
    {At(15, 45), "Quinze horas e quarenta e cinco"},
    {At(1, 0), "Uma hora"},
    {At(0, 0), "Zero horas"},
    {At(21, 0), "Vinte e uma horas"},
    {At(21, 21), "Vinte e uma horas e vinte e um"},
    {At(16, 16), "Dezasseis horas e dezasseis"},
    {At(1, 1), "Uma hora e um"},
    {At(22, 2), "Vinte e duas horas e dois"},
    {At(17, 17), "Dezassete horas e dezassete"},
    {At(19, 19), "Dezanove horas e dezanove"},
    {At(12, 0), "Doze horas"},
    {At(13, 30), "Treze horas e trinta"},
    {At(0, 5), "Zero horas e cinco"},
    {At(14, 14), "Catorze horas e catorze"},
    {At(8, 50), "Oito horas e cinquenta"},
};

} // namespace tavro::kind_references
