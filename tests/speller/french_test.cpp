#include "tests/speller/speller_test_support.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

namespace tavro {
namespace {

using speller_test::Spell;

using Case = speller_test::SpellCase;

// Every blank is part of the words.
constexpr Case kFrenchCases[] = {
    {"0", "Z\xE9"
          "ro"},
    {"1", "Un"},
    {"10", "Dix  "},
    {"16", "Seize  "},
    {"17", "Dix-sept  "},
    {"20", "Vingt   "},
    {"21", "Vingt et un  "},
    {"22", "Vingt-deux   "},
    {"61", "Soixante et un  "},
    {"69", "Soixante-neuf   "},
    {"70", "Soixante-dix"},
    {"71", "Soixante et onze "},
    {"72", "Soixante-douze"},
    {"77", "Soixante-dix-sept"},
    {"80", "Quatre-vingts "},
    {"81", "Quatre-vingt-un"},
    {"90", "Quatre-vingt-dix"},
    {"91", "Quatre-vingt-onze"},
    {"99", "Quatre-vingt-dix-neuf"},
    {"100", "Cent "},
    {"101", "Cent un"},
    {"110", "Cent dix  "},
    {"120", "Cent vingt   "},
    {"121", "Cent vingt et un  "},
    {"171", "Cent soixante et onze "},
    {"180", "Cent quatre-vingts "},
    {"200", "Deux cents "},
    {"201", "Deux cent un"},
    {"280", "Deux cent quatre-vingts "},
    {"999", "Neuf cent quatre-vingt-dix-neuf"},
    {"1000", "Mille "},
    {"1001", "Mille un"},
    {"1021", "Mille vingt et un  "},
    {"1100", "Mille cent "},
    {"1200", "Mille deux cents "},
    {"2000", "Deux mille "},
    {"2021", "Deux mille vingt et un  "},
    {"7171", "Sept mille cent soixante et onze "},
    {"4494", "Quatre mille quatre cent quatre-vingt-quatorze"},
    {"9999", "Neuf mille neuf cent quatre-vingt-dix-neuf"},
    // Five digits: a group word spoken by the tens rule leaves the last pair
    // one blank fewer.
    {"10000", "Dix mille "},
    {"17000", "Dix-sept mille "},
    {"20000", "Vingt mille "},
    {"20020", "Vingt mille vingt  "},
    {"20021", "Vingt mille vingt et un "},
    {"22222", "Vingt-deux mille deux cent vingt-deux  "},
    {"24494", "Vingt-quatre mille quatre cent quatre-vingt-quatorze"},
    {"30000", "Trente mille "},
    {"32767", "Trente-deux mille sept cent soixante-sept  "},
};

TEST(FrenchSpeller, SpellsTellingNumbersExactly) {
    for (const Case& c : kFrenchCases) {
        EXPECT_EQ(Spell(SpellFrench, c.digits), c.words) << "digits " << c.digits;
    }
}

// Every word the speller reads from its tables once, written out: units,
// teens, the tens to sixty, seventy to ninety from their pieces, "cent" at
// the hundreds places and each group word, the higher ones past the quiz
// range.
const speller_test::TableWordCase kEveryTableWord[] = {
    {"0", "Z\xE9"
          "ro"},
    {"1", "Un"},
    {"2", "Deux"},
    {"3", "Trois"},
    {"4", "Quatre"},
    {"5", "Cinq"},
    {"6", "Six"},
    {"7", "Sept"},
    {"8", "Huit"},
    {"9", "Neuf"},
    {"10", "Dix  "},
    {"11", "Onze  "},
    {"12", "Douze  "},
    {"13", "Treize  "},
    {"14", "Quatorze  "},
    {"15", "Quinze  "},
    {"16", "Seize  "},
    {"17", "Dix-sept  "},
    {"18", "Dix-huit  "},
    {"19", "Dix-neuf  "},
    {"20", "Vingt   "},
    {"30", "Trente   "},
    {"40", "Quarante   "},
    {"50", "Cinquante   "},
    {"60", "Soixante   "},
    {"70", "Soixante-dix"},
    {"80", "Quatre-vingts "},
    {"90", "Quatre-vingt-dix"},
    {"100", "Cent "},
    {"1000", "Mille "},
    {"100000", "Cent mille "},
    {"2000000", "Deux million "},
    {"100000000", "Cent million "},
    {"2000000000", "Deux milliard "},
};

TEST(FrenchSpeller, SpellsEveryWordOfItsTables) {
    for (const auto& c : kEveryTableWord) {
        EXPECT_EQ(Spell(SpellFrench, c.digits), c.words) << "digits " << c.digits;
    }
}

// Above the quiz range the thousands of twenty-one, thirty-one and seventy to
// ninety-nine still take their group word, like every other thousands.
constexpr Case kUpperThousandsCases[] = {
    {"21000", "Vingt et un mille "},
    {"21021", "Vingt et un mille vingt et un "},
    {"31500", "Trente et un mille cinq cents "},
    {"70000", "Soixante-dix mille "},
    {"71000", "Soixante et onze mille "},
    {"75123", "Soixante-quinze mille cent vingt-trois  "},
    {"80000", "Quatre-vingts mille "},
    {"80080", "Quatre-vingts mille quatre-vingts "},
    {"91001", "Quatre-vingt-onze mille un"},
    {"99999", "Quatre-vingt-dix-neuf mille neuf cent quatre-vingt-dix-neuf"},
    {"100000", "Cent mille "},
};

TEST(FrenchSpeller, UpperThousandsAlwaysTakeTheirGroupWord) {
    for (const Case& c : kUpperThousandsCases) {
        EXPECT_EQ(Spell(SpellFrench, c.digits), c.words) << "digits " << c.digits;
    }
}

using speller_test::LowerFirst;

std::string SpellNumber(int number) {
    return Spell(SpellFrench, std::to_string(number));
}

// Every piece between blanks and hyphens is a French number word: catches
// words run together or cut short.
bool MadeOfNumberWords(const std::string& words) {
    static const std::set<std::string, std::less<>> kVocabulary = {
        "z\xE9"
        "ro",
        "un",
        "deux",
        "trois",
        "quatre",
        "cinq",
        "six",
        "sept",
        "huit",
        "neuf",
        "dix",
        "onze",
        "douze",
        "treize",
        "quatorze",
        "quinze",
        "seize",
        "vingt",
        "vingts",
        "trente",
        "quarante",
        "cinquante",
        "soixante",
        "et",
        "cent",
        "cents",
        "mille",
    };
    const std::string lower = LowerFirst(words);
    std::size_t start = 0;
    while (start <= lower.size()) {
        const std::size_t end = std::min(lower.find_first_of(" -", start), lower.size());
        const std::string_view piece(lower.data() + start, end - start);
        if (!piece.empty() && !kVocabulary.contains(piece)) {
            return false;
        }
        start = end + 1;
    }
    return true;
}

// Trailing blanks by the last two digits, with the closing blank in place.
int ExpectedTrailingBlanks(int number) {
    const int tens = (number / 10) % 10;
    const int unit = number % 10;
    if (number < 10) {
        return 0;
    }
    if (tens == 0) {
        return unit == 0 ? 1 : 0; // "cent(s) " or "mille " ends the words
    }
    if (tens == 1) {
        return 2;
    }
    if (tens <= 6) {
        return unit == 1 ? 2 : 3;
    }
    return (tens == 7 && unit == 1) || (tens == 8 && unit == 0) ? 1 : 0;
}

TEST(FrenchSpeller, WholeQuizRangeHasTheStatedShape) {
    const auto tally =
        speller_test::TallyDomain(SpellFrench, 0, 9999, [](int number, const std::string& words) {
            ASSERT_FALSE(words.empty()) << number;
            EXPECT_TRUE(words.front() >= 'A' && words.front() <= 'Z') << words;
            EXPECT_EQ(words.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ", 1), std::string::npos)
                << words;
            EXPECT_TRUE(MadeOfNumberWords(words)) << number << " '" << words << "'";
            EXPECT_EQ(speller_test::TrailingBlanks(words), ExpectedTrailingBlanks(number))
                << number << " '" << words << "'";
        });
    EXPECT_EQ(tally.endingInBlanks[0], 3701);
    EXPECT_EQ(tally.endingInBlanks[1], 299);
    EXPECT_EQ(tally.endingInBlanks[2], 1500);
    EXPECT_EQ(tally.endingInBlanks[3], 4500);
    EXPECT_EQ(tally.leadingBlank, 0);
    EXPECT_EQ(tally.withDoubleBlankInside, 0);
    EXPECT_EQ(tally.longest, 46u);
    EXPECT_EQ(tally.longestNumber, 4494);
}

// The words of a number are its hundreds followed by the words of its last two
// digits as they are spelled alone; the plural "cents" only ends a group.
TEST(FrenchSpeller, HundredsAndThousandsPutTogetherFromTheirParts) {
    for (int number = 101; number <= 9999; ++number) {
        const int rest = number % 100;
        if (rest == 0) {
            continue;
        }
        std::string head = SpellNumber(number - rest);
        if (head.ends_with("cents ")) {
            head.erase(head.size() - 2, 1);
        }
        ASSERT_EQ(SpellNumber(number), head + LowerFirst(SpellNumber(rest))) << number;
    }
    for (int number = 1001; number <= 9999; ++number) {
        const int rest = number % 1000;
        if (rest != 0) {
            ASSERT_EQ(SpellNumber(number),
                      SpellNumber(number - rest) + LowerFirst(SpellNumber(rest)))
                << number;
        }
    }
}

// From ten thousand on, the thousands come first; a thousands word spoken with
// the tens of twenty to sixty-nine leaves the last pair one blank fewer.
TEST(FrenchSpeller, FiveDigitThousandsShortenTheClosingBlanks) {
    std::size_t longest = 0;
    int longestNumber = -1;
    for (int number = 10001; number <= 99999; ++number) {
        const int rest = number % 1000;
        if (rest == 0) {
            continue;
        }
        const std::string words = SpellNumber(number);
        const int thousandsTens = number / 10000;
        const int pairTens = (number / 10) % 10;
        std::string expected = SpellNumber(number - rest) + LowerFirst(SpellNumber(rest));
        if (thousandsTens >= 2 && pairTens >= 2 && pairTens <= 6) {
            expected.pop_back();
        }
        ASSERT_EQ(words, expected) << number;
        ASSERT_FALSE(speller_test::HasDoubleBlankInside(words)) << words;
        ASSERT_TRUE(MadeOfNumberWords(words)) << words;
        if (number <= 32767 && words.size() > longest) {
            longest = words.size();
            longestNumber = number;
        }
    }
    EXPECT_EQ(longest, 52u);
    EXPECT_EQ(longestNumber, 24494);
}

TEST(FrenchSpeller, WholeThousandsNameTheirGroup) {
    for (int thousands = 10; thousands <= 99; ++thousands) {
        const std::string words = SpellNumber(thousands * 1000);
        ASSERT_TRUE(words.ends_with(" mille ")) << words;
        ASSERT_FALSE(speller_test::HasDoubleBlankInside(words)) << words;
    }
}

} // namespace
} // namespace tavro
