#include "tests/speller/speller_test_support.h"

#include <gtest/gtest.h>

#include <cctype>

namespace tavro {
namespace {

using speller_test::Spell;

using Case = speller_test::SpellCase;

std::string SpellItalianNumber(int number) {
    return Spell(SpellItalian, std::to_string(number));
}

// The words as they stand inside a longer number, before the capital letter.
std::string Uncapitalised(std::string words) {
    if (!words.empty()) {
        words.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(words.front())));
    }
    return words;
}

// Every blank is part of the words; "\xE9" is the e with acute accent.
constexpr Case kItalianCases[] = {
    {"0", "Zero"},
    {"1", "Uno"},
    {"8", "Otto"},
    {"10", "Dieci  "},
    {"17", "Diciassette  "},
    {"20", "Venti  "},
    {"21", "Ventuno  "},
    {"23", "Ventitr\xE9  "},
    {"28", "Ventotto  "},
    {"30", "Trenta  "},
    {"31", "Trentuno   "},
    {"33", "Trentatre   "},
    {"38", "Trentaotto   "},
    {"41", "Quarantuno   "},
    {"91", "Novantuno   "},
    {"99", "Novantanove   "},
    {"100", "Cento "},
    {"101", "Cento uno"},
    {"110", "Cento dieci  "},
    {"121", "Cento ventuno  "},
    {"131", "Cento trentuno   "},
    {"200", "Duecento "},
    {"201", "Duecento uno"},
    {"500", "Cinquecento "},
    {"999", "Novecento novantanove   "},
    {"1000", "Mille  "},
    {"1001", "Mille  uno"},
    {"1100", "Mille  cento "},
    {"1234", "Mille  duecento trentaquattro   "},
    {"2000", "Duemila "},
    {"2001", "Duemila uno"},
    {"3031", "Tremila trentuno   "},
    {"9999", "Novemila novecento novantanove   "},
    {"10000", "Dieci mila "},
    {"12345", "Dodici mila trecento quarantacinque   "},
    {"21000", "Ventuno mila "},
    {"23000", "Ventitr\xE9 mila "},
    {"24454", "Ventiquattro mila quattrocento cinquantaquattro   "},
    {"29999", "Ventinove mila novecento novantanove   "},
    // Thirty-two thousand gives up the closing blank of a last tens word 3-9.
    {"32000", "Trentadue mila "},
    {"32021", "Trentadue mila ventuno  "},
    {"32030", "Trentadue mila trenta "},
    {"32031", "Trentadue mila trentuno  "},
    {"32767", "Trentadue mila settecento sessantasette  "},
};

TEST(ItalianSpeller, SpellsTellingNumbersExactly) {
    for (const Case& c : kItalianCases) {
        EXPECT_EQ(Spell(SpellItalian, c.digits), c.words) << "digits " << c.digits;
    }
}

// Every word the speller reads from its tables once, written out: units,
// teens, twenties, tens, "cento" at both hundreds places, "mille", "mila",
// and the millions' word, which past the quiz range is joined to its digit
// as "mila" is.
const speller_test::TableWordCase kEveryTableWord[] = {
    {"0", "Zero"},
    {"1", "Uno"},
    {"2", "Due"},
    {"3", "Tre"},
    {"4", "Quattro"},
    {"5", "Cinque"},
    {"6", "Sei"},
    {"7", "Sette"},
    {"8", "Otto"},
    {"9", "Nove"},
    {"10", "Dieci  "},
    {"11", "Undici  "},
    {"12", "Dodici  "},
    {"13", "Tredici  "},
    {"14", "Quattordici  "},
    {"15", "Quindici  "},
    {"16", "Sedici  "},
    {"17", "Diciassette  "},
    {"18", "Diciotto  "},
    {"19", "Diciannove  "},
    {"20", "Venti  "},
    {"21", "Ventuno  "},
    {"22", "Ventidue  "},
    {"23", "Ventitr\xE9  "},
    {"24", "Ventiquattro  "},
    {"25", "Venticinque  "},
    {"26", "Ventisei  "},
    {"27", "Ventisette  "},
    {"28", "Ventotto  "},
    {"29", "Ventinove  "},
    {"30", "Trenta  "},
    {"40", "Quaranta  "},
    {"50", "Cinquanta  "},
    {"60", "Sessanta  "},
    {"70", "Settanta  "},
    {"80", "Ottanta  "},
    {"90", "Novanta  "},
    {"100", "Cento "},
    {"1000", "Mille  "},
    {"2000", "Duemila "},
    {"100000", "Cento mila "},
    {"2000000", "Dueun milione "},
};

TEST(ItalianSpeller, SpellsEveryWordOfItsTables) {
    for (const auto& c : kEveryTableWord) {
        EXPECT_EQ(Spell(SpellItalian, c.digits), c.words) << "digits " << c.digits;
    }
}

// The thirty and thirty-one thousands follow thirty-two: the group word comes
// after the tens word, and the last tens word loses its closing blank.
TEST(ItalianSpeller, ThirtyAndThirtyOneThousandTakeTheGroupWord) {
    constexpr Case kCases[] = {
        {"30000", "Trenta mila "},
        {"30001", "Trenta mila uno"},
        {"31000", "Trentuno mila "},
        {"31031", "Trentuno mila trentuno  "},
        {"30999", "Trenta mila novecento novantanove  "},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(Spell(SpellItalian, c.digits), c.words) << "digits " << c.digits;
    }
}

TEST(ItalianSpeller, FirstThousandHasTheStatedShape) {
    const auto tally =
        speller_test::TallyDomain(SpellItalian, 0, 999, [](int number, const std::string& words) {
            const int lastTwo = number % 100;
            const int tens = lastTwo / 10;
            const int expectedTrailing = number < 10                      ? 0
                                         : lastTwo == 0                   ? 1
                                         : lastTwo < 10                   ? 0
                                         : tens <= 2 || lastTwo % 10 == 0 ? 2
                                                                          : 3;
            EXPECT_EQ(speller_test::TrailingBlanks(words), expectedTrailing) << number;
        });
    EXPECT_EQ(tally.endingInBlanks[0], 91);
    EXPECT_EQ(tally.endingInBlanks[1], 9);
    EXPECT_EQ(tally.endingInBlanks[2], 270);
    EXPECT_EQ(tally.endingInBlanks[3], 630);
    EXPECT_EQ(tally.withDoubleBlankInside, 0);
    EXPECT_EQ(tally.leadingBlank, 0);
    EXPECT_EQ(tally.longest, 32u);
    EXPECT_EQ(tally.longestNumber, 454);
}

// A hundreds value is followed by the words of the last two digits as they
// stand alone: "duecento " then "trentuno   ".
TEST(ItalianSpeller, HundredsPrefixTheWordsOfTheLastTwoDigits) {
    for (int hundreds = 1; hundreds <= 9; ++hundreds) {
        const std::string prefix = SpellItalianNumber(hundreds * 100);
        for (int rest = 1; rest <= 99; ++rest) {
            EXPECT_EQ(SpellItalianNumber(hundreds * 100 + rest),
                      prefix + Uncapitalised(SpellItalianNumber(rest)))
                << hundreds * 100 + rest;
        }
    }
}

// Below thirty thousand the thousands ("Mille  ", "Duemila ", "Dieci mila ")
// are followed by the words of the last three digits as they stand alone;
// from thirty-two thousand a last tens word 3-9 ends in one blank fewer.
TEST(ItalianSpeller, ThousandsPrefixTheWordsOfTheLastThreeDigits) {
    for (int thousands : {1, 2, 5, 9, 10, 13, 19, 20, 21, 23, 29, 32}) {
        const std::string prefix = SpellItalianNumber(thousands * 1000);
        const int lastRest = thousands == 32 ? 767 : 999;
        for (int rest = 1; rest <= lastRest; ++rest) {
            std::string expected = prefix + Uncapitalised(SpellItalianNumber(rest));
            if (thousands == 32 && (rest % 100) / 10 >= 3) {
                expected.pop_back();
            }
            EXPECT_EQ(SpellItalianNumber(thousands * 1000 + rest), expected)
                << thousands * 1000 + rest;
        }
    }
}

TEST(ItalianSpeller, WholeRangeHasTheStatedShape) {
    const auto check = [](int number, const std::string& words) {
        ASSERT_FALSE(words.empty()) << number;
        EXPECT_TRUE(words.front() >= 'A' && words.front() <= 'Z') << words;
        EXPECT_EQ(speller_test::HasDoubleBlankInside(words), number >= 1001 && number <= 1999)
            << number << " '" << words << "'";
        EXPECT_LE(speller_test::TrailingBlanks(words), 3) << number;
    };
    const auto below = speller_test::TallyDomain(SpellItalian, 0, 29999, check);
    const auto top = speller_test::TallyDomain(SpellItalian, 32000, 32767, check);
    EXPECT_EQ(below.leadingBlank + top.leadingBlank, 0);
    EXPECT_EQ(below.longest, 50u);
    EXPECT_EQ(below.longestNumber, 24454);
    EXPECT_LT(top.longest, below.longest);
    // From thirty-two thousand on no result ends in three blanks.
    EXPECT_EQ(top.endingInBlanks[3], 0);
}

} // namespace
} // namespace tavro
