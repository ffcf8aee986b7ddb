#include "tests/speller/speller_test_support.h"

#include <gtest/gtest.h>

namespace tavro {
namespace {

using speller_test::Spell;

using Case = speller_test::SpellCase;

// Every blank is part of the words; "\xFC" is u-umlaut and "\xF6" o-umlaut.
constexpr Case kGermanCases[] = {
    {"0", "Null"},
    {"1", "Eins"},
    {"4", "Fier"},
    {"5", "F\xFC"
          "nf"},
    {"10", "Zehn  "},
    {"12", "Zw\xF6"
           "lf  "},
    {"16", "Sechszehn  "},
    {"20", "Zwanzig "},
    {"21", "Ein und zwanzig   "},
    {"37", "Sieben und dreizig   "},
    {"55", "F\xFC"
           "nf und f\xFC"
           "nfzig   "},
    {"66", "Sechs und sechszig   "},
    {"100", "Ein hundert "},
    {"101", "Ein hundert eins"},
    {"110", "Ein hundert zehn  "},
    {"120", "Ein hundert zwanzig "},
    {"121", "Ein hundert ein und zwanzig   "},
    {"999", "Neun hundert neun und neunzig   "},
    {"1000", "Ein tausend "},
    {"1001", "Ein tausend eins"},
    {"1100", "Ein tausend ein hundert "},
    {"2000", "Zwei tausend "},
    {"10000", "Zehn tausend "},
    // A teen in the thousands keeps the closing blank of the final pair.
    {"10021", "Zehn tausend ein und zwanzig   "},
    {"11111", "Elf tausend ein hundert elf  "},
    {"12345", "Zw\xF6"
              "lf tausend drei hundert f\xFC"
              "nf und fierzig   "},
    {"20000", "Zwanzig tausend "},
    {"20001", "Zwanzig tausend eins"},
    // Tens of thousands with a zero unit clear the closing blank too.
    {"20021", "Zwanzig tausend ein und zwanzig  "},
    {"21000", "Ein und zwanzig tausend "},
    {"21234", "Ein und zwanzig tausend zwei hundert fier und dreizig  "},
    {"27767", "Sieben und zwanzig tausend sieben hundert sieben und sechszig  "},
    {"32767", "Zwei und dreizig tausend sieben hundert sieben und sechszig  "},
    // Longer texts follow the same rules; above the top digit the digits
    // read as zero, so a leading one-million group stays singular.
    {"100000", "Ein hundert  tausend "},
    {"101000", "Ein hundert eins tausend "},
    {"1000000", "Ein millione "},
    {"2000000", "Zwei millionen "},
    {"10000000", "Zehn millionen "},
    {"12345678", "Zw\xF6"
                 "lf millionen drei hundert f\xFC"
                 "nf und fierzig tausend sechs hundert acht und siebzig  "},
};

TEST(GermanSpeller, SpellsTellingNumbersExactly) {
    for (const Case& c : kGermanCases) {
        EXPECT_EQ(Spell(SpellGerman, c.digits), c.words) << "digits " << c.digits;
    }
}

using speller_test::OneAndZeros;

// Every word of the tables once, written out: units, teens, tens, and each
// place word ("hundert" stands at five places), the higher ones past the quiz
// range. A hundred alone in a group takes the group word in the plural.
const speller_test::TableWordCase kEveryTableWord[] = {
    {"0", "Null"},
    {"1", "Eins"},
    {"2", "Zwei"},
    {"3", "Drei"},
    {"4", "Fier"},
    {"5", "F\xFC"
          "nf"},
    {"6", "Sechs"},
    {"7", "Sieben"},
    {"8", "Acht"},
    {"9", "Neun"},
    {"10", "Zehn  "},
    {"11", "Elf  "},
    {"12", "Zw\xF6"
           "lf  "},
    {"13", "Dreizehn  "},
    {"14", "Fierzehn  "},
    {"15", "F\xFC"
           "nfzehn  "},
    {"16", "Sechszehn  "},
    {"17", "Siebzehn  "},
    {"18", "Achtzehn  "},
    {"19", "Neunzehn  "},
    {"20", "Zwanzig "},
    {"30", "Dreizig "},
    {"40", "Fierzig "},
    {"50", "F\xFC"
           "nfzig "},
    {"60", "Sechszig "},
    {"70", "Siebzig "},
    {"80", "Achtzig "},
    {"90", "Neunzig "},
    {"100", "Ein hundert "},
    {OneAndZeros(3), "Ein tausend "},
    {OneAndZeros(5), "Ein hundert  tausend "},
    {OneAndZeros(6), "Ein millione "},
    {OneAndZeros(8), "Ein hundert  millionen "},
    {OneAndZeros(9), "Ein millierde "},
    {OneAndZeros(11), "Ein hundert  millierden "},
    {OneAndZeros(12), "Ein billione "},
    {OneAndZeros(14), "Ein hundert  billionen "},
    {OneAndZeros(15), "Ein billierde "},
};

TEST(GermanSpeller, SpellsEveryWordOfItsTables) {
    for (const auto& c : kEveryTableWord) {
        EXPECT_EQ(Spell(SpellGerman, c.digits), c.words) << "digits " << c.digits;
    }
}

// Trailing blanks by the last two digits: a unit alone closes without one, a
// round ten or hundred with one, a teen with two, and tens with a unit with
// three, or two where the tens of thousands were spoken with their unit.
int ExpectedTrailingBlanks(int number) {
    const int lastTwo = number % 100;
    if (number < 10 || (lastTwo >= 1 && lastTwo <= 9)) {
        return 0;
    }
    if (lastTwo % 10 == 0 && lastTwo != 10) {
        return 1;
    }
    if (lastTwo < 20) {
        return 2;
    }
    return number >= 20000 ? 2 : 3;
}

bool IsLowerCaseLetterOrBlank(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (c >= 'a' && c <= 'z') || c == ' ' || byte == 0xFC || byte == 0xF6;
}

TEST(GermanSpeller, WholeDomainHasTheStatedShape) {
    const auto tally =
        speller_test::TallyDomain(SpellGerman, 0, 32767, [](int number, const std::string& words) {
            ASSERT_FALSE(words.empty()) << number;
            EXPECT_TRUE(words.front() >= 'A' && words.front() <= 'Z') << words;
            for (char c : words.substr(1)) {
                ASSERT_TRUE(IsLowerCaseLetterOrBlank(c)) << number << " '" << words << "'";
            }
            EXPECT_EQ(speller_test::TrailingBlanks(words), ExpectedTrailingBlanks(number))
                << number << " '" << words << "'";
        });
    EXPECT_EQ(tally.endingInBlanks[0], 2953);
    EXPECT_EQ(tally.endingInBlanks[1], 2948);
    EXPECT_EQ(tally.endingInBlanks[2], 12467);
    EXPECT_EQ(tally.endingInBlanks[3], 14400);
    EXPECT_EQ(tally.leadingBlank, 0);
    EXPECT_EQ(tally.withDoubleBlankInside, 0);
    EXPECT_EQ(tally.longest, 63u);
    EXPECT_EQ(tally.longestNumber, 27767);
}

// The quiz asks German numbers up to 999 only; none of them carries a group
// word, and a one before a word is always "ein", never "eins".
TEST(GermanSpeller, AskedRangeUsesEinBeforeWordsAndEinsOnlyAtTheEnd) {
    for (int number = 0; number <= 999; ++number) {
        const std::string words = Spell(SpellGerman, std::to_string(number));
        EXPECT_EQ(words.find("tausend"), std::string::npos) << words;
        const auto eins = words.find("ins");
        if (eins != std::string::npos) {
            EXPECT_EQ(eins + 3, words.size()) << number << " '" << words << "'";
            EXPECT_EQ(number % 100, 1) << number;
        }
    }
}

} // namespace
} // namespace tavro
