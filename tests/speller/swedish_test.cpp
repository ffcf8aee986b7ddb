#include "tests/speller/speller_test_support.h"

#include <gtest/gtest.h>

namespace tavro {
namespace {

using speller_test::Spell;

using Case = speller_test::SpellCase;

// Every blank is part of the words; "\xE5" is the Windows-1252 byte of the a with ring.
constexpr Case kSwedishCases[] = {
    {"0", "noll"},
    {"1", "ett"},
    {"2", "tv\xE5"},
    {"8", "\xE5"
          "tta"},
    {"10", "tio "},
    {"18", "arton "},
    {"20", "tjugo"},
    {"21", "tjugoett"},
    {"80", "\xE5"
           "ttio"},
    {"99", "nittionio"},
    {"100", "hundra"},
    {"101", "hundraett"},
    {"110", "hundratio "},
    {"200", "tv\xE5"
            "hundra"},
    {"800", "\xE5"
            "ttahundra"},
    {"999", "niohundranittionio"},
    {"1000", "ett tusen "},
    {"1001", "ett tusen ett"},
    {"1010", "ett tusen tio "},
    {"1100", "ett tusen hundra"},
    {"8000", "\xE5"
             "tta tusen "},
    {"10000", "tiotusen "},
    {"12345", "tolvtusen trehundrafyrtiofem"},
    {"19019", "nittontusen nitton "},
    {"20000", "tjugo tusen "},
    {"20001", "tjugo tusen ett"},
    {"21000", "tjugoett tusen "},
    {"31434", "trettioett tusen fyrahundratrettiofyra"},
    {"32767", "trettiotv\xE5 tusen sjuhundrasextiosju"},
    // Longer texts follow the same rules, up to the millions.
    {"100000", "hundra tusen "},
    {"101000", "hundraett tusen "},
    {"1000000", "ett miljon "},
    {"1020000", "ett miljon tjugo tusen "}, // thousands group present by its tens digit alone
    {"2000000", "tv\xE5 miljon "},
    {"12000000", "tolvmiljon "},
};

TEST(SwedishSpeller, SpellsTellingNumbersExactly) {
    for (const Case& c : kSwedishCases) {
        EXPECT_EQ(Spell(SpellSwedish, c.digits), c.words) << "digits " << c.digits;
    }
}

// Every word of the tables once, written out: units, teens, tens, "hundra"
// at both hundreds places and each group word, the higher ones past the quiz
// range.
const speller_test::TableWordCase kEveryTableWord[] = {
    {"0", "noll"},
    {"1", "ett"},
    {"2", "tv\xE5"},
    {"3", "tre"},
    {"4", "fyra"},
    {"5", "fem"},
    {"6", "sex"},
    {"7", "sju"},
    {"8", "\xE5"
          "tta"},
    {"9", "nio"},
    {"10", "tio "},
    {"11", "elva "},
    {"12", "tolv "},
    {"13", "tretton "},
    {"14", "fjorton "},
    {"15", "femton "},
    {"16", "sexton "},
    {"17", "sjutton "},
    {"18", "arton "},
    {"19", "nitton "},
    {"20", "tjugo"},
    {"30", "trettio"},
    {"40", "fyrtio"},
    {"50", "femtio"},
    {"60", "sextio"},
    {"70", "sjuttio"},
    {"80", "\xE5"
           "ttio"},
    {"90", "nittio"},
    {"100", "hundra"},
    {"1000", "ett tusen "},
    {"100000", "hundra tusen "},
    {"1000000", "ett miljon "},
};

TEST(SwedishSpeller, SpellsEveryWordOfItsTables) {
    for (const auto& c : kEveryTableWord) {
        EXPECT_EQ(Spell(SpellSwedish, c.digits), c.words) << "digits " << c.digits;
    }
}

bool IsLowerCaseLetter(char c) {
    return (c >= 'a' && c <= 'z') || c == '\xE5';
}

TEST(SwedishSpeller, WholeDomainHasTheStatedShape) {
    const auto tally =
        speller_test::TallyDomain(SpellSwedish, 0, 32767, [](int number, const std::string& words) {
            ASSERT_FALSE(words.empty());
            EXPECT_TRUE(IsLowerCaseLetter(words.front())) << number << " '" << words << "'";
            for (const char c : words) {
                EXPECT_TRUE(c == ' ' || IsLowerCaseLetter(c)) << number << " '" << words << "'";
            }
            const bool teenAtTheEnd = number >= 10 && (number / 10) % 10 == 1;
            const bool wholeThousands = number >= 1000 && number % 1000 == 0;
            EXPECT_EQ(speller_test::TrailingBlanks(words), teenAtTheEnd || wholeThousands ? 1 : 0)
                << number << " '" << words << "'";
            // Below a thousand the only blank is the one closing a teen.
            if (number < 1000) {
                EXPECT_EQ(words.find(' '), teenAtTheEnd ? words.size() - 1 : std::string::npos)
                    << number << " '" << words << "'";
            }
        });
    EXPECT_EQ(tally.endingInBlanks[0], 32768 - 3312);
    EXPECT_EQ(tally.endingInBlanks[1], 3312);
    EXPECT_EQ(tally.endingInBlanks[2], 0);
    EXPECT_EQ(tally.endingInBlanks[3], 0);
    EXPECT_EQ(tally.leadingBlank, 0);
    EXPECT_EQ(tally.withDoubleBlankInside, 0);
    EXPECT_EQ(tally.longest, 38u);
    EXPECT_EQ(tally.longestNumber, 31434);
}

// The thousands are spoken as a number below a hundred with "tusen" after it,
// then the last three digits as they are spoken alone.
std::string ThousandsPart(int thousands) {
    std::string words = Spell(SpellSwedish, std::to_string(thousands));
    if (thousands >= 10 && thousands <= 19) {
        words.pop_back(); // a teen takes "tusen" joined, in place of its blank
        return words + "tusen ";
    }
    return words + " tusen ";
}

TEST(SwedishSpeller, ThousandsJoinTheWordsOfTheirTwoParts) {
    for (int number = 1000; number <= 32767; ++number) {
        const int rest = number % 1000;
        const std::string expected = ThousandsPart(number / 1000) +
                                     (rest == 0 ? "" : Spell(SpellSwedish, std::to_string(rest)));
        ASSERT_EQ(Spell(SpellSwedish, std::to_string(number)), expected) << number;
    }
}

} // namespace
} // namespace tavro
