#include "tests/speller/speller_test_support.h"

#include <gtest/gtest.h>

#include <array>

namespace tavro {
namespace {

using speller_test::Spell;

using Case = speller_test::SpellCase;

// Every blank is part of the words; 0xE9 is the accented e, 0xA2 stands in
// "veintid\xA2s".
constexpr Case kSpanishCases[] = {
    {"0", "Cero"},
    {"1", "Uno"},
    {"9", "Nueve"},
    {"10", "Diez  "},
    {"16", "Diecis\xE9"
           "is  "},
    {"20", "Veinte  "},
    {"21", "Veintiuno  "},
    {"22", "Veintid\xA2"
           "s  "},
    {"23", "Veintitr\xE9"
           "s  "},
    {"26", "Veintis\xE9"
           "is  "},
    {"30", "Treinta "},
    {"31", "Treinta y uno  "},
    {"99", "Noventa y nueve  "},
    {"100", "Ciento "},
    {"101", "Ciento uno"},
    {"110", "Ciento diez  "},
    {"130", "Ciento treinta "},
    {"135", "Ciento treinta y cinco  "},
    {"555", "Quinientos cincuenta y cinco  "},
    {"666", "Seicientos sesenta y seis  "},
    {"1000", "Mil "},
    {"1001", "Mil uno"},
    {"1016", "Mil diecis\xE9"
             "is  "},
    {"1100", "Mil ciento "},
    {"1234", "Mil doscientos treinta y cuatro  "},
    {"2000", "Dos mil "},
    {"2022", "Dos mil veintid\xA2"
             "s  "},
    {"6600", "Seis mil seicientos "},
    {"9999", "Nueve mil novecientos noventa y nueve  "},
    {"4454", "Cuatro mil cuatrocientos cincuenta y cuatro  "},
    // Five digits: the teen or twenty of the thousands takes "mil" with it.
    {"10000", "Diez mil "},
    {"10001", "Diez mil uno"},
    {"12345", "Doce mil trescientos cuarenta y cinco  "},
    {"21000", "Veintiuno mil "},
    {"22222", "Veintid\xA2"
              "s mil doscientos veintid\xA2"
              "s  "},
    {"29999", "Veintinueve mil novecientos noventa y nueve  "},
    {"24454", "Veinticuatro mil cuatrocientos cincuenta y cuatro  "},
};

TEST(SpanishSpeller, SpellsTellingNumbersExactly) {
    for (const Case& c : kSpanishCases) {
        EXPECT_EQ(Spell(SpellSpanish, c.digits), c.words) << "digits " << c.digits;
    }
}

// Every word of the tables once, written out: units, teens, twenties, tens,
// each hundreds word (stem and ending) and "mil".
const speller_test::TableWordCase kEveryTableWord[] = {
    {"0", "Cero"},
    {"1", "Uno"},
    {"2", "Dos"},
    {"3", "Tres"},
    {"4", "Cuatro"},
    {"5", "Cinco"},
    {"6", "Seis"},
    {"7", "Siete"},
    {"8", "Ocho"},
    {"9", "Nueve"},
    {"10", "Diez  "},
    {"11", "Once  "},
    {"12", "Doce  "},
    {"13", "Trece  "},
    {"14", "Catorce  "},
    {"15", "Quince  "},
    {"16", "Diecis\xE9"
           "is  "},
    {"17", "Diecisiete  "},
    {"18", "Dieciocho  "},
    {"19", "Diecinueve  "},
    {"20", "Veinte  "},
    {"21", "Veintiuno  "},
    {"22", "Veintid\xA2"
           "s  "},
    {"23", "Veintitr\xE9"
           "s  "},
    {"24", "Veinticuatro  "},
    {"25", "Veinticinco  "},
    {"26", "Veintis\xE9"
           "is  "},
    {"27", "Veintisiete  "},
    {"28", "Veintiocho  "},
    {"29", "Veintinueve  "},
    {"30", "Treinta "},
    {"40", "Cuarenta "},
    {"50", "Cincuenta "},
    {"60", "Sesenta "},
    {"70", "Setenta "},
    {"80", "Ochenta "},
    {"90", "Noventa "},
    {"100", "Ciento "},
    {"200", "Doscientos "},
    {"300", "Trescientos "},
    {"400", "Cuatrocientos "},
    {"500", "Quinientos "},
    {"600", "Seicientos "},
    {"700", "Setecientos "},
    {"800", "Ochocientos "},
    {"900", "Novecientos "},
    {"1000", "Mil "},
};

TEST(SpanishSpeller, SpellsEveryWordOfItsTables) {
    for (const auto& c : kEveryTableWord) {
        EXPECT_EQ(Spell(SpellSpanish, c.digits), c.words) << "digits " << c.digits;
    }
}

using speller_test::LowerFirst;

std::string WithoutTrailingBlanks(std::string words) {
    words.erase(words.find_last_not_of(' ') + 1);
    return words;
}

// Each hundreds value is one word, followed by the words of the last two digits.
TEST(SpanishSpeller, HundredsWordLeadsTheWordsOfTheLastTwoDigits) {
    constexpr std::array<const char*, 10> kHundredsWords = {
        "",           "ciento",     "doscientos",  "trescientos", "cuatrocientos",
        "quinientos", "seicientos", "setecientos", "ochocientos", "novecientos",
    };
    for (int hundreds = 1; hundreds <= 9; ++hundreds) {
        const std::string word = kHundredsWords[hundreds];
        EXPECT_EQ(LowerFirst(Spell(SpellSpanish, std::to_string(hundreds * 100))), word + " ");
        for (int rest = 1; rest <= 99; ++rest) {
            const std::string expected =
                word + " " + LowerFirst(Spell(SpellSpanish, std::to_string(rest)));
            EXPECT_EQ(LowerFirst(Spell(SpellSpanish, std::to_string(hundreds * 100 + rest))),
                      expected)
                << hundreds * 100 + rest;
        }
    }
}

// "mil" alone for one thousand, otherwise after the words of the thousands
// (with their closing blanks dropped), then the words of the last three digits.
TEST(SpanishSpeller, ThousandsLeadTheWordsOfTheLastThreeDigits) {
    for (int number = 1000; number <= 29999; ++number) {
        const int thousands = number / 1000;
        const int rest = number % 1000;
        const std::string lead =
            thousands == 1 ? "mil "
                           : WithoutTrailingBlanks(
                                 LowerFirst(Spell(SpellSpanish, std::to_string(thousands)))) +
                                 " mil ";
        const std::string tail =
            rest == 0 ? "" : LowerFirst(Spell(SpellSpanish, std::to_string(rest)));
        ASSERT_EQ(LowerFirst(Spell(SpellSpanish, std::to_string(number))), lead + tail) << number;
    }
}

// Blanks close the words by how the last two digits are spoken: none after a
// lone digit or a units word behind a hundreds or thousands word, one after a
// round tens word or hundreds, two after 10 to 29 and after "y" with a unit.
int ExpectedTrailingBlanks(int number) {
    const int lastTwo = number % 100;
    if (number < 10 || (lastTwo >= 1 && lastTwo <= 9)) {
        return 0;
    }
    if (lastTwo == 0 || (lastTwo >= 30 && lastTwo % 10 == 0)) {
        return 1;
    }
    return 2;
}

void CheckShape(int number, const std::string& words) {
    ASSERT_FALSE(words.empty());
    EXPECT_TRUE(words.front() >= 'A' && words.front() <= 'Z') << number << " '" << words << "'";
    EXPECT_EQ(speller_test::TrailingBlanks(words), ExpectedTrailingBlanks(number)) << number;
    for (std::size_t i = 1; i < words.size(); ++i) {
        const char c = words[i];
        EXPECT_TRUE(c == ' ' || (c >= 'a' && c <= 'z') || c == '\xE9' || c == '\xA2')
            << number << " '" << words << "' byte " << i;
    }
}

TEST(SpanishSpeller, QuizRangeHasTheStatedShape) {
    const auto tally = speller_test::TallyDomain(SpellSpanish, 0, 9999, CheckShape);
    EXPECT_EQ(tally.endingInBlanks[0], 901);
    EXPECT_EQ(tally.endingInBlanks[1], 799);
    EXPECT_EQ(tally.endingInBlanks[2], 8300);
    EXPECT_EQ(tally.endingInBlanks[3], 0);
    EXPECT_EQ(tally.leadingBlank, 0);
    EXPECT_EQ(tally.withDoubleBlankInside, 0);
    EXPECT_EQ(tally.longest, 45u);
    EXPECT_EQ(tally.longestNumber, 4454);
}

TEST(SpanishSpeller, FiveDigitTextsUpTo29999KeepTheShape) {
    const auto tally = speller_test::TallyDomain(SpellSpanish, 10000, 29999, CheckShape);
    EXPECT_EQ(tally.endingInBlanks[3], 0);
    EXPECT_EQ(tally.leadingBlank, 0);
    EXPECT_EQ(tally.withDoubleBlankInside, 0);
    EXPECT_EQ(tally.longest, 51u);
    EXPECT_EQ(tally.longestNumber, 24454);
}

} // namespace
} // namespace tavro
