// Phone numbers as each country writes and reads them, one table for each
// language, typed from the reference each table names, never from the
// program's output; the traps come first: a pair of zeros, a zero before a
// digit, the words a number takes in a pair. A value is the number's eight
// drawn digits, the country's fixed leading digits left out (the comment
// beside each row writes the whole number). The groups are set apart by
// commas, where a reader pauses. The first letter is in capitals; UTF-8.
#pragma once

#include "tests/learn/kind_references.h"

namespace tavro::kind_references {

// NANPA, "About the North American Numbering Plan": area code, exchange,
// line; Merriam-Webster, "oh": zero as said in telephone numbers; read digit
// by digit in the three groups.
inline constexpr Phrase kEnglishPhones[] = {
    {2000000, "Two one oh, two oh oh, oh oh oh oh"},                   // (210) 200-0000
    {25550100, "Two one two, five five five, oh one oh oh"},           // (212) 555-0100
    {25550123, "Two one two, five five five, oh one two three"},       // (212) 555-0123
    {38675309, "Two one three, eight six seven, five three oh nine"},  // (213) 867-5309
    {23456789, "Two one two, three four five, six seven eight nine"},  // (212) 345-6789
    {95551212, "Two one nine, five five five, one two one two"},       // (219) 555-1212
    {42000001, "Two one four, two oh oh, oh oh oh one"},               // (214) 200-0001
    {59876543, "Two one five, nine eight seven, six five four three"}, // (215) 987-6543
    {63331111, "Two one six, three three three, one one one one"},     // (216) 333-1111
    {74440404, "Two one seven, four four four, oh four oh four"},      // (217) 444-0404
    {82101010, "Two one eight, two one oh, one oh one oh"},            // (218) 210-1010
    {99999999, "Two one nine, nine nine nine, nine nine nine nine"},   // (219) 999-9999
    {7770707, "Two one oh, seven seven seven, oh seven oh seven"},     // (210) 777-0707
    {36001234, "Two one three, six oh oh, one two three four"},        // (213) 600-1234
    {48765432, "Two one four, eight seven six, five four three two"},  // (214) 876-5432
};

// Bundesnetzagentur, Nummernplan Mobile Dienste (0151 and eight digits);
// DIN 5008: "0151 12345678"; Duden, "zwo": said for "zwei" on the telephone;
// read digit by digit.
inline constexpr Phrase kGermanPhones[] = {
    {0, "Null eins fünf eins, null null null null null null null null"}, // 0151 00000000
    {22222222, "Null eins fünf eins, zwo zwo zwo zwo zwo zwo zwo zwo"},  // 0151 22222222
    {12345678, "Null eins fünf eins, eins zwo drei vier fünf sechs sieben acht"},
    {23456789, "Null eins fünf eins, zwo drei vier fünf sechs sieben acht neun"},
    {20202020, "Null eins fünf eins, zwo null zwo null zwo null zwo null"},
    {98765432, "Null eins fünf eins, neun acht sieben sechs fünf vier drei zwo"},
    {10000001, "Null eins fünf eins, eins null null null null null null eins"},
    {55555555, "Null eins fünf eins, fünf fünf fünf fünf fünf fünf fünf fünf"},
    {31415926, "Null eins fünf eins, drei eins vier eins fünf neun zwo sechs"},
    {27182818, "Null eins fünf eins, zwo sieben eins acht zwo acht eins acht"},
    {66778899, "Null eins fünf eins, sechs sechs sieben sieben acht acht neun neun"},
    {40302010, "Null eins fünf eins, vier null drei null zwo null eins null"},
    {11111111, "Null eins fünf eins, eins eins eins eins eins eins eins eins"},
    {33333333, "Null eins fünf eins, drei drei drei drei drei drei drei drei"},
    {70000007, "Null eins fünf eins, sieben null null null null null null sieben"},
};

// CNMC, Plan nacional de numeración (mobile numbers of nine digits from
// 6); RAE, Ortografía de la lengua española (2010), 4.2.4.5.4: groups of two
// or three, 612 34 56 78; Fundéu, "números de teléfono": read as in Spain,
// the first three as one number, then pairs, "cero" before a digit.
inline constexpr Phrase kSpanishPhones[] = {
    {12005678, "Seiscientos doce, cero cero, cincuenta y seis, setenta y ocho"}, // 612 00 56 78
    {0, "Seiscientos, cero cero, cero cero, cero cero"},                         // 600 00 00 00
    {1050709, "Seiscientos uno, cero cinco, cero siete, cero nueve"},            // 601 05 07 09
    {21212121, "Seiscientos veintiuno, veintiuno, veintiuno, veintiuno"},        // 621 21 21 21
    {12345678, "Seiscientos doce, treinta y cuatro, cincuenta y seis, setenta y ocho"},
    {99161722, "Seiscientos noventa y nueve, dieciséis, diecisiete, veintidós"}, // 699 16 17 22
    {10101010, "Seiscientos diez, diez, diez, diez"},                            // 610 10 10 10
    {55443322, "Seiscientos cincuenta y cinco, cuarenta y cuatro, treinta y tres, veintidós"},
    {30111213, "Seiscientos treinta, once, doce, trece"}, // 630 11 12 13
    {47151419, "Seiscientos cuarenta y siete, quince, catorce, diecinueve"},
    {88998877, "Seiscientos ochenta y ocho, noventa y nueve, ochenta y ocho, setenta y siete"},
    {66202530, "Seiscientos sesenta y seis, veinte, veinticinco, treinta"},
    {2030405, "Seiscientos dos, cero tres, cero cuatro, cero cinco"}, // 602 03 04 05
    {70608090, "Seiscientos setenta, sesenta, ochenta, noventa"},
    {19182326, "Seiscientos diecinueve, dieciocho, veintitrés, veintiséis"},
};

// ARCEP, plan de numérotation (06 and eight digits); Lexique des règles
// typographiques en usage à l'Imprimerie nationale, "Téléphone": in pairs,
// 06 12 34 56 78, each pair read as a number, "zéro" before a digit; the
// numbers in the traditional spelling (Grevisse, 596).
inline constexpr Phrase kFrenchPhones[] = {
    {123456, "Zéro six, zéro zéro, douze, trente-quatre, cinquante-six"}, // 06 00 12 34 56
    {12345678, "Zéro six, douze, trente-quatre, cinquante-six, soixante-dix-huit"},
    {1020304, "Zéro six, zéro un, zéro deux, zéro trois, zéro quatre"}, // 06 01 02 03 04
    {21718180, "Zéro six, vingt et un, soixante et onze, quatre-vingt-un, quatre-vingts"},
    {10111213, "Zéro six, dix, onze, douze, treize"},
    {70809099, "Zéro six, soixante-dix, quatre-vingts, quatre-vingt-dix, quatre-vingt-dix-neuf"},
    {99000000, "Zéro six, quatre-vingt-dix-neuf, zéro zéro, zéro zéro, zéro zéro"},
    {31415161, "Zéro six, trente et un, quarante et un, cinquante et un, soixante et un"},
    {72737475, "Zéro six, soixante-douze, soixante-treize, soixante-quatorze, soixante-quinze"},
    {16171819, "Zéro six, seize, dix-sept, dix-huit, dix-neuf"},
    {22334455, "Zéro six, vingt-deux, trente-trois, quarante-quatre, cinquante-cinq"},
    {91929394, "Zéro six, quatre-vingt-onze, quatre-vingt-douze, quatre-vingt-treize, "
               "quatre-vingt-quatorze"},
    {60504030, "Zéro six, soixante, cinquante, quarante, trente"},
    {5060708, "Zéro six, zéro cinq, zéro six, zéro sept, zéro huit"}, // 06 05 06 07 08
    {20818287, "Zéro six, vingt, quatre-vingt-un, quatre-vingt-deux, quatre-vingt-sept"},
};

// AGCOM, Piano di numerazione nazionale (mobile numbers of ten digits from
// 3); written 347 123 4567 and read digit by digit in the groups (Treccani,
// Enciclopedia dell'italiano, "numeri").
inline constexpr Phrase kItalianPhones[] = {
    {70000000, "Tre quattro sette, zero zero zero, zero zero zero zero"}, // 347 000 0000
    {71234567, "Tre quattro sette, uno due tre, quattro cinque sei sette"},
    {80102030, "Tre quattro otto, zero uno zero, due zero tre zero"}, // 348 010 2030
    {5555555, "Tre quattro zero, cinque cinque cinque, cinque cinque cinque cinque"},
    {99876543, "Tre quattro nove, nove otto sette, sei cinque quattro tre"},
    {12222222, "Tre quattro uno, due due due, due due due due"},
    {63333333, "Tre quattro sei, tre tre tre, tre tre tre tre"},
    {24444444, "Tre quattro due, quattro quattro quattro, quattro quattro quattro quattro"},
    {36666666, "Tre quattro tre, sei sei sei, sei sei sei sei"},
    {47777777, "Tre quattro quattro, sette sette sette, sette sette sette sette"},
    {58888888, "Tre quattro cinque, otto otto otto, otto otto otto otto"},
    {69999999, "Tre quattro sei, nove nove nove, nove nove nove nove"},
    {71111111, "Tre quattro sette, uno uno uno, uno uno uno uno"},
    {80000001, "Tre quattro otto, zero zero zero, zero zero zero uno"},
    {91357924, "Tre quattro nove, uno tre cinque, sette nove due quattro"},
};

// PTS, den svenska nummerplanen (Stockholm, 08 and eight digits); Språkrådet,
// Svenska skrivregler (4th ed.), 12.5: 08-123 456 78; the area code and the
// groups of three digit by digit, a pair as a number, "noll" before a
// digit.
inline constexpr Phrase kSwedishPhones[] = {
    {12345600, "Noll åtta, ett två tre, fyra fem sex, noll noll"}, // 08-123 456 00
    {12345605, "Noll åtta, ett två tre, fyra fem sex, noll fem"},  // 08-123 456 05
    {12345678, "Noll åtta, ett två tre, fyra fem sex, sjuttioåtta"},
    {20030401, "Noll åtta, två noll noll, tre noll fyra, noll ett"},
    {55566611, "Noll åtta, fem fem fem, sex sex sex, elva"},
    {98765421, "Noll åtta, nio åtta sju, sex fem fyra, tjugoett"},
    {11122210, "Noll åtta, ett ett ett, två två två, tio"},
    {33344412, "Noll åtta, tre tre tre, fyra fyra fyra, tolv"},
    {77788813, "Noll åtta, sju sju sju, åtta åtta åtta, tretton"},
    {99900014, "Noll åtta, nio nio nio, noll noll noll, fjorton"},
    {50607099, "Noll åtta, fem noll sex, noll sju noll, nittionio"},
    {40404040, "Noll åtta, fyra noll fyra, noll fyra noll, fyrtio"},
    {26262617, "Noll åtta, två sex två, sex två sex, sjutton"},
    {88877766, "Noll åtta, åtta åtta åtta, sju sju sju, sextiosex"},
    {31313180, "Noll åtta, tre ett tre, ett tre ett, åttio"},
};

// ACM, Nummerplan (06 and eight digits); Taalunie, Taaladvies,
// "Telefoonnummers": 06-12345678; read in pairs, each as a number, "nul"
// before a digit, "één" with its accents (Taaladvies, "een / één").
inline constexpr Phrase kDutchPhones[] = {
    {123456, "Nul zes, nul nul, twaalf, vierendertig, zesenvijftig"}, // 06-00123456
    {12345678, "Nul zes, twaalf, vierendertig, zesenvijftig, achtenzeventig"},
    {1020304, "Nul zes, nul één, nul twee, nul drie, nul vier"}, // 06-01020304
    {21222324, "Nul zes, eenentwintig, tweeëntwintig, drieëntwintig, vierentwintig"},
    {10111213, "Nul zes, tien, elf, twaalf, dertien"},
    {99000000, "Nul zes, negenennegentig, nul nul, nul nul, nul nul"},
    {14151617, "Nul zes, veertien, vijftien, zestien, zeventien"},
    {18192030, "Nul zes, achttien, negentien, twintig, dertig"},
    {40506070, "Nul zes, veertig, vijftig, zestig, zeventig"},
    {80908182, "Nul zes, tachtig, negentig, eenentachtig, tweeëntachtig"},
    {33445566, "Nul zes, drieëndertig, vierenveertig, vijfenvijftig, zesenzestig"},
    {77889911, "Nul zes, zevenenzeventig, achtentachtig, negenennegentig, elf"},
    {5060708, "Nul zes, nul vijf, nul zes, nul zeven, nul acht"}, // 06-05060708
    {25262728, "Nul zes, vijfentwintig, zesentwintig, zevenentwintig, achtentwintig"},
    {31415161, "Nul zes, eenendertig, eenenveertig, eenenvijftig, eenenzestig"},
};

// ANACOM, Plano Nacional de Numeração (fixed numbers of nine digits from
// 2); written in threes, 212 345 678, and read digit by digit in them
// (Ciberdúvidas, "A leitura dos números de telefone").
inline constexpr Phrase kPortuguesePhones[] = {
    {10000000, "Dois um zero, zero zero zero, zero zero zero"}, // 210 000 000
    {12345678, "Dois um dois, três quatro cinco, seis sete oito"},
    {20304050, "Dois dois zero, três zero quatro, zero cinco zero"},
    {33333333, "Dois três três, três três três, três três três"},
    {29876543, "Dois dois nove, oito sete seis, cinco quatro três"},
    {51111111, "Dois cinco um, um um um, um um um"},
    {62222222, "Dois seis dois, dois dois dois, dois dois dois"},
    {34444444, "Dois três quatro, quatro quatro quatro, quatro quatro quatro"},
    {45555555, "Dois quatro cinco, cinco cinco cinco, cinco cinco cinco"},
    {56666666, "Dois cinco seis, seis seis seis, seis seis seis"},
    {67777777, "Dois seis sete, sete sete sete, sete sete sete"},
    {78888888, "Dois sete oito, oito oito oito, oito oito oito"},
    {89999999, "Dois oito nove, nove nove nove, nove nove nove"},
    {90000009, "Dois nove zero, zero zero zero, zero zero nove"},
    {13579246, "Dois um três, cinco sete nove, dois quatro seis"},
};

inline constexpr std::array kPhoneTables = std::to_array<ReferenceTable>({
    {Kind::Phone, kEnglish, "NANPA; Merriam-Webster", kEnglishPhones},
    {Kind::Phone, kGerman, "Bundesnetzagentur; DIN 5008; Duden", kGermanPhones},
    {Kind::Phone, kSpanish, "CNMC; RAE, Ortografía; Fundéu", kSpanishPhones},
    {Kind::Phone, kFrench, "ARCEP; Imprimerie nationale", kFrenchPhones},
    {Kind::Phone, kItalian, "AGCOM; Treccani", kItalianPhones},
    {Kind::Phone, kSwedish, "PTS; Språkrådet, Svenska skrivregler", kSwedishPhones},
    {Kind::Phone, kDutch, "ACM; Taalunie, Taaladvies", kDutchPhones},
    {Kind::Phone, kPortuguese, "ANACOM; Ciberdúvidas", kPortuguesePhones},
});

} // namespace tavro::kind_references
