#include "tests/speller/speller_test_support.h"

#include <gtest/gtest.h>

namespace tavro {
namespace {

using speller_test::Spell;

using Case = speller_test::SpellCase;

// Every blank is part of the words. The accented letters are Windows-1252
// bytes: 0xE9 is e-acute, 0xEB is e-diaeresis.
constexpr Case kDutchCases[] = {
    {"0", "nul"},
    {"1", "\xE9\xE9n"},
    {"9", "negen"},
    {"10", "tien  "},
    {"19", "negentien  "},
    {"20", "twintig  "},
    {"21", "\xE9\xE9nentwintig  "},
    {"22", "twee\xEB"
           "ntwintig  "},
    {"23", "drie\xEB"
           "ntwintig  "},
    {"30", "dertig "},
    {"31", "\xE9\xE9nendertig "},
    // A unit before "dertig" and up is joined with a plain "en".
    {"32", "tweeendertig "},
    {"33", "drieendertig "},
    {"80", "tachtig "},
    {"99", "negenennegentig "},
    {"100", "honderd "},
    {"101", "honderd \xE9\xE9n"},
    {"110", "honderd tien  "},
    {"120", "honderd twintig  "},
    {"131", "honderd \xE9\xE9nendertig "},
    {"200", "tweehonderd "},
    {"221", "tweehonderd \xE9\xE9nentwintig  "},
    {"999", "negenhonderd negenennegentig "},
    {"1000", "\xE9\xE9n duizend "},
    {"1001", "\xE9\xE9n duizend \xE9\xE9n"},
    {"1100", "\xE9\xE9n duizend honderd "},
    {"1234", "\xE9\xE9n duizend tweehonderd vierendertig "},
    {"10000", "tien duizend "},
    {"12345", "twaalf duizend driehonderd vijfenveertig "},
    {"21000", "\xE9\xE9nentwintig duizend "},
    {"25021", "vijfentwintig duizend \xE9\xE9nentwintig  "},
    // The zero unit of thirty thousand is left to the group rule, which puts
    // a blank before "duizend".
    {"30000", "dertig  duizend "},
    {"30001", "dertig  duizend \xE9\xE9n"},
    {"27727", "zevenentwintig duizend zevenhonderd zevenentwintig  "},
    // Longer texts follow the same rules; the millions group has its word.
    {"1000000", "\xE9\xE9n miljoen "},
    {"1030000", "\xE9\xE9n miljoen dertig  duizend "},
};

TEST(DutchSpeller, SpellsTellingNumbersExactly) {
    for (const Case& c : kDutchCases) {
        EXPECT_EQ(Spell(SpellDutch, c.digits), c.words) << "digits " << c.digits;
    }
}

// Every word of the tables once, written out: units, teens, twenties, tens,
// "honderd" at both hundreds places and each group word, the higher ones
// past the quiz range.
const speller_test::TableWordCase kEveryTableWord[] = {
    {"0", "nul"},
    {"1", "\xE9\xE9n"},
    {"2", "twee"},
    {"3", "drie"},
    {"4", "vier"},
    {"5", "vijf"},
    {"6", "zes"},
    {"7", "zeven"},
    {"8", "acht"},
    {"9", "negen"},
    {"10", "tien  "},
    {"11", "elf  "},
    {"12", "twaalf  "},
    {"13", "dertien  "},
    {"14", "veertien  "},
    {"15", "vijftien  "},
    {"16", "zestien  "},
    {"17", "zeventien  "},
    {"18", "achttien  "},
    {"19", "negentien  "},
    {"20", "twintig  "},
    {"21", "\xE9\xE9nentwintig  "},
    {"22", "twee\xEB"
           "ntwintig  "},
    {"23", "drie\xEB"
           "ntwintig  "},
    {"24", "vierentwintig  "},
    {"25", "vijfentwintig  "},
    {"26", "zesentwintig  "},
    {"27", "zevenentwintig  "},
    {"28", "achtentwintig  "},
    {"29", "negenentwintig  "},
    {"30", "dertig "},
    {"40", "veertig "},
    {"50", "vijftig "},
    {"60", "zestig "},
    {"70", "zeventig "},
    {"80", "tachtig "},
    {"90", "negentig "},
    {"100", "honderd "},
    {"1000", "\xE9\xE9n duizend "},
    {"100000", "honderd  duizend "},
    {"1000000", "\xE9\xE9n miljoen "},
};

TEST(DutchSpeller, SpellsEveryWordOfItsTables) {
    for (const auto& c : kEveryTableWord) {
        EXPECT_EQ(Spell(SpellDutch, c.digits), c.words) << "digits " << c.digits;
    }
}

int ExpectedTrailingBlanks(int number) {
    const int lastTwo = number % 100;
    if (number < 10 || (lastTwo >= 1 && lastTwo <= 9)) {
        return 0;
    }
    return (lastTwo >= 10 && lastTwo <= 29) ? 2 : 1;
}

TEST(DutchSpeller, WholeDomainHasTheStatedShape) {
    const auto tally =
        speller_test::TallyDomain(SpellDutch, 0, 30999, [](int number, const std::string& words) {
            ASSERT_FALSE(words.empty()) << number;
            const bool doubleInside = speller_test::HasDoubleBlankInside(words);
            EXPECT_EQ(doubleInside, number >= 30000) << number << " '" << words << "'";
            if (doubleInside) {
                EXPECT_TRUE(words.starts_with("dertig  duizend ")) << words;
            }
            // Lower case throughout: never a capital first letter.
            const char first = words.front();
            EXPECT_TRUE((first >= 'a' && first <= 'z') || first == '\xE9') << words;
            EXPECT_EQ(speller_test::TrailingBlanks(words), ExpectedTrailingBlanks(number))
                << number;
        });
    EXPECT_EQ(tally.endingInBlanks[0], 2791);
    EXPECT_EQ(tally.endingInBlanks[1], 22009);
    EXPECT_EQ(tally.endingInBlanks[2], 6200);
    EXPECT_EQ(tally.endingInBlanks[3], 0);
    EXPECT_EQ(tally.leadingBlank, 0);
    EXPECT_EQ(tally.longest, 52u);
    EXPECT_EQ(tally.longestNumber, 27727);
}

} // namespace
} // namespace tavro
