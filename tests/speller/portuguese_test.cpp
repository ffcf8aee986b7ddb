/*
 * Checks the Portuguese speller in two ways: fixed tables pin exact words for chosen digits, then
 * a sweep spells every number from 0 to 32767 and checks its blanks and bytes against rules. The
 * rule helpers work from the number alone, so what they expect does not depend on the speller's
 * output. Each call to Spell assigns the shared input text first and returns its own string, so
 * the cases may run in any order. The closing tallies pin totals for the whole sweep, which a
 * change to the range or the blank rules must update too.
 */
#include "tests/speller/speller_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

namespace tavro {
namespace {

using speller_test::Spell;

using Case = speller_test::SpellCase;

// Every blank is part of the words. "\xE9" and "\xA2" are single bytes.
constexpr Case kPortugueseCases[] = {
    {"0", "zero"},
    {"1", "um"},
    {"3", "tr\xE9s"},
    {"10", "dez  "},
    {"18", "dez\xA2ito  "},
    {"20", "vinte "},
    {"21", "vinte e um"},
    {"99", "noventa e nove"},
    {"100", "cem "},
    {"101", "cento e  um"},
    {"110", "cento e  dez  "},
    {"120", "cento e  vinte "},
    {"200", "duzentos "},
    {"201", "duzentos e um"},
    {"210", "duzentos e dez  "},
    {"756", "setecentos e cinquenta e seis"},
    {"999", "novecentos e noventa e nove"},
    {"1000", "um mil "},
    {"1001", "um mil um"},
    {"1100", "um mil cem "},
    {"1101", "um mil cento e  um"},
    {"2021", "dois mil vinte e um"},
    {"3568", "tr\xE9s mil quinhentos e sessenta e oito"},
    {"6684", "seis mil seiscentos e oitenta e quatro"},
    {"9875", "nove mil oitocentos e setenta e cinco"},
    {"10000", "dez mil "},
    {"10010", "dez mil dez  "},
    {"11111", "onze mil cento e  onze  "},
    {"12345", "doze mil trezentos e quarenta e cinco"},
    {"14313", "catorze mil trezentos e treze  "},
    {"15016", "quinze mil dezasseis  "},
    {"17419", "dezassete mil quatrocentos e dezanove  "},
    {"18000", "dez\xA2ito mil "},
    {"20000", "vinte  mil "},
    {"20001", "vinte  mil um"},
    {"21000", "vinte e um mil "},
    {"30000", "trinta  mil "},
    {"30110", "trinta  mil cento e  dez  "},
    {"32767", "trinta e dois mil setecentos e sessenta e sete"},
    {"24454", "vinte e quatro mil quatrocentos e cinquenta e quatro"},
    // Five-digit texts above the quiz range follow the same rules.
    {"99999", "noventa e nove mil novecentos e noventa e nove"},
};

// EXPECT_EQ lets the loop go on after a mismatch, so one run lists every wrong row, and the digits
// in the message tell which row it was.
TEST(PortugueseSpeller, SpellsTellingNumbersExactly) {
    for (const Case& c : kPortugueseCases) {
        EXPECT_EQ(Spell(SpellPortuguese, c.digits), c.words) << "digits " << c.digits;
    }
}

// Every word of the tables once, written out: units, teens, tens, each
// hundreds word ("cem" alone, "cento e" before more), "mil" and, past the
// quiz range, the millions' word.
const speller_test::TableWordCase kEveryTableWord[] = {
    {"0", "zero"},
    {"1", "um"},
    {"2", "dois"},
    {"3", "tr\xE9s"},
    {"4", "quatro"},
    {"5", "cinco"},
    {"6", "seis"},
    {"7", "sete"},
    {"8", "oito"},
    {"9", "nove"},
    {"10", "dez  "},
    {"11", "onze  "},
    {"12", "doze  "},
    {"13", "treze  "},
    {"14", "catorze  "},
    {"15", "quinze  "},
    {"16", "dezasseis  "},
    {"17", "dezassete  "},
    {"18", "dez\xA2ito  "},
    {"19", "dezanove  "},
    {"20", "vinte "},
    {"30", "trinta "},
    {"40", "quarenta "},
    {"50", "cinquenta "},
    {"60", "sessenta "},
    {"70", "setenta "},
    {"80", "oitenta "},
    {"90", "noventa "},
    {"100", "cem "},
    {"101", "cento e  um"},
    {"200", "duzentos "},
    {"300", "trezentos "},
    {"400", "quatrocentos "},
    {"500", "quinhentos "},
    {"600", "seiscentos "},
    {"700", "setecentos "},
    {"800", "oitocentos "},
    {"900", "novecentos "},
    {"1000", "um mil "},
    {"1000000", "um milhao "},
};

// The last row, 1000000, lies far outside the sweep below, so the millions' word is checked here
// and not there.
TEST(PortugueseSpeller, SpellsEveryWordOfItsTables) {
    for (const auto& c : kEveryTableWord) {
        EXPECT_EQ(Spell(SpellPortuguese, c.digits), c.words) << "digits " << c.digits;
    }
}

// Counts overlapping matches, because the search resumes one byte after each hit: three blanks in
// a row count as two double blanks.
int CountOf(std::string_view words, std::string_view piece) {
    int count = 0;
    for (auto at = words.find(piece); at != std::string_view::npos;
         at = words.find(piece, at + 1)) {
        ++count;
    }
    return count;
}

// Two blanks in a row come from three sources only: after "cento e" before
// the rest of the hundred, between a tens word and "mil" when the thousands
// digit is 0, and after a teen that ends the number.
int ExpectedDoubleBlanks(int number) {
    const int lastTwo = number % 100;
    // 1100 is excluded because its last two digits are 0: it ends in "cem ", with a single blank.
    const bool centoBeforeMore = (number / 100) % 10 == 1 && lastTwo != 0;
    // The lower bound keeps out 10000, whose thousands digit is also 0 but which reads "dez mil "
    // with one blank.
    const bool tensBeforeBareMil = number >= 20000 && (number / 1000) % 10 == 0;
    const bool teenAtTheEnd = lastTwo >= 10 && lastTwo <= 19;
    // Each true condition adds one. 30110 meets all three and gives 3: "trinta  mil", "cento e
    // dez" and the closing "dez  ".
    return centoBeforeMore + tensBeforeBareMil + teenAtTheEnd;
}

// The count alone would accept a double blank in the wrong place, so the "cento e" and "mil" cases
// are also checked for where theirs stands.
void ExpectDoubleBlanksWhereDue(int number, std::string_view words) {
    EXPECT_EQ(CountOf(words, "  "), ExpectedDoubleBlanks(number)) << number << " '" << words << "'";
    // A run of three blanks would pass the count as two doubles, so it is ruled out separately.
    EXPECT_EQ(words.find("   "), std::string_view::npos) << number;
    const bool centoBeforeMore = (number / 100) % 10 == 1 && number % 100 != 0;
    EXPECT_EQ(words.find("cento e  ") != std::string_view::npos, centoBeforeMore) << number;
    if (number >= 20000 && (number / 1000) % 10 == 0) {
        // Twenty and thirty thousand are the only round tens of thousands up to 32767; a wider
        // sweep would need more words here.
        EXPECT_TRUE(words.starts_with("vinte  mil ") || words.starts_with("trinta  mil ")) << words;
    }
}

int ExpectedTrailingBlanks(int number) {
    // Zero is divisible by ten but its word has no closing blank, so it must leave before the last
    // rule.
    if (number == 0) {
        return 0;
    }
    const int lastTwo = number % 100;
    // Tested before the rule for round numbers, since 10 is both: "dez  " closes with two blanks,
    // "vinte " with one.
    if (lastTwo >= 10 && lastTwo <= 19) {
        return 2;
    }
    return number % 10 == 0 ? 1 : 0;
}

// Both sides of each comparison are char, so the two high bytes match whether char is signed or
// not.
bool IsPortugueseByte(char c) {
    return (c >= 'a' && c <= 'z') || c == ' ' || c == '\xE9' || c == '\xA2';
}

TEST(PortugueseSpeller, WholeDomainHasTheStatedShape) {
    const auto tally = speller_test::TallyDomain(
        SpellPortuguese, 0, 32767, [](int number, const std::string& words) {
            // A failed ASSERT leaves only this lambda; the sweep then goes on with the next
            // number.
            ASSERT_FALSE(words.empty()) << number;
            EXPECT_EQ(speller_test::TrailingBlanks(words), ExpectedTrailingBlanks(number))
                << number;
            ExpectDoubleBlanksWhereDue(number, words);
            // Lower case throughout: nothing capitalises the first letter.
            EXPECT_TRUE(std::all_of(words.begin(), words.end(), IsPortugueseByte))
                << number << " '" << words << "'";
        });
    // What remains of the 32768 numbers after the two groups below: 32768 - 2948 - 3280 = 26540.
    EXPECT_EQ(tally.endingInBlanks[0], 26540);
    // There are 3277 multiples of ten from 0 to 32760; taking away zero and the 328 that end in 10
    // leaves 2948.
    EXPECT_EQ(tally.endingInBlanks[1], 2948);
    // Ten numbers ending in 10 to 19 in each of 328 hundreds, the last being 32710 to 32719.
    EXPECT_EQ(tally.endingInBlanks[2], 3280);
    EXPECT_EQ(tally.endingInBlanks[3], 0);
    EXPECT_EQ(tally.leadingBlank, 0);
    EXPECT_EQ(tally.longest, 52u);
    // The tally replaces its record only for a strictly longer text, so this is the lowest number
    // that reaches 52 bytes.
    EXPECT_EQ(tally.longestNumber, 24454);
}

} // namespace
} // namespace tavro
