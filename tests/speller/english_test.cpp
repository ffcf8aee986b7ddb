/*
 * Checks the English speller's text, blanks included, by two routes. Two tables hold digit strings
 * beside their exact words, one with telling numbers and one walking through the vocabulary. A
 * sweep from 0 to 32767 then works out each number's blanks from its digits alone and compares the
 * totals with fixed counts. The tests share no changing state, so they can run in any order.
 */
#include "tests/speller/speller_test_support.h"

#include <gtest/gtest.h>

namespace tavro {
namespace {

using speller_test::Spell;

using Case = speller_test::SpellCase;

// Every blank is part of the words.
constexpr Case kEnglishCases[] = {
    {"0", "Zero"},
    {"5", "Five"},
    {"10", "Ten  "},
    {"15", "Fifteen  "},
    {"20", "Twenty "},
    {"42", "Forty two"},
    {"100", "One hundred "},
    {"105", "One hundred five"},
    {"110", "One hundred ten  "},
    {"119", "One hundred nineteen  "},
    {"120", "One hundred twenty "},
    {"999", "Nine hundred ninety nine"},
    {"1000", "One thousand "},
    {"1005", "One thousand five"},
    {"1010", "One thousand ten  "},
    {"1200", "One thousand two hundred "},
    {"2020", "Two thousand twenty "},
    {"10000", "Ten thousand "},
    {"10500", "Ten thousand five hundred "},
    {"13013", "Thirteen thousand thirteen  "},
    {"20000", "Twenty  thousand "},
    {"20001", "Twenty  thousand one"},
    {"21000", "Twenty one thousand "},
    {"30010", "Thirty  thousand ten  "},
    {"32767", "Thirty two thousand seven hundred sixty seven"},
    {"23373", "Twenty three thousand three hundred seventy three"},
    // Longer texts follow the same rules, group word after every present group.
    {"1000000", "One million "},
    {"1000001", "One million one"},
    {"101000", "One hundred one thousand "},
    {"100000", "One hundred  thousand "},
};

TEST(EnglishSpeller, SpellsTellingNumbersExactly) {
    for (const Case& c : kEnglishCases) {
        // A mismatch is recorded and the loop goes on, so one run reports each failing entry; the
        // digits are printed because wrong words may not reveal the input.
        EXPECT_EQ(Spell(SpellEnglish, c.digits), c.words) << "digits " << c.digits;
    }
}

using speller_test::OneAndZeros;

// Every word of the tables once, written out: units, teens, tens, "hundred"
// and each group word, the highest ones past the quiz range.
const speller_test::TableWordCase kEveryTableWord[] = {
    {"0", "Zero"},
    {"1", "One"},
    {"2", "Two"},
    {"3", "Three"},
    {"4", "Four"},
    {"5", "Five"},
    {"6", "Six"},
    {"7", "Seven"},
    {"8", "Eight"},
    {"9", "Nine"},
    {"10", "Ten  "},
    {"11", "Eleven  "},
    {"12", "Twelve  "},
    {"13", "Thirteen  "},
    {"14", "Fourteen  "},
    {"15", "Fifteen  "},
    {"16", "Sixteen  "},
    {"17", "Seventeen  "},
    {"18", "Eighteen  "},
    {"19", "Nineteen  "},
    {"20", "Twenty "},
    {"30", "Thirty "},
    {"40", "Forty "},
    {"50", "Fifty "},
    {"60", "Sixty "},
    {"70", "Seventy "},
    {"80", "Eighty "},
    {"90", "Ninety "},
    {"100", "One hundred "},
    {OneAndZeros(3), "One thousand "},
    {OneAndZeros(6), "One million "},
    {OneAndZeros(9), "One billion "},
    {OneAndZeros(12), "One trillion "},
    {OneAndZeros(15), "One quadrillion "},
    {OneAndZeros(18), "One quintillion "},
    {OneAndZeros(21), "One sextillion "},
    {OneAndZeros(24), "One septillion "},
    {OneAndZeros(27), "One octillion "},
    {OneAndZeros(30), "One nonillion "},
    {OneAndZeros(33), "One decillion "},
    {OneAndZeros(36), "One undecillion "},
    {OneAndZeros(39), "One duodecillion "},
    {OneAndZeros(42), "One tredecillion "},
    {OneAndZeros(45), "One quattuordecillion "},
    {OneAndZeros(48), "One quindecillion "},
    {OneAndZeros(51), "One sexdecillion "},
    {OneAndZeros(54), "One septendecillion "},
    {OneAndZeros(57), "One octodecillion "},
    {OneAndZeros(60), "One novemdecillion "},
};

// Input as text lets the table reach a one with sixty zeros, far past any built-in integer type.
TEST(EnglishSpeller, SpellsEveryWordOfItsTables) {
    for (const auto& c : kEveryTableWord) {
        EXPECT_EQ(Spell(SpellEnglish, c.digits), c.words) << "digits " << c.digits;
    }
}

TEST(EnglishSpeller, WholeDomainHasTheStatedShape) {
    const auto tally =
        speller_test::TallyDomain(SpellEnglish, 0, 32767, [](int number, const std::string& words) {
            // The closing pair of a teen does not count as inside: "Ten  " must give false here.
            const bool doubleInside = speller_test::HasDoubleBlankInside(words);
            // A round ten keeps its own blank and the group word adds another, as in "Twenty
            // thousand one" for 20001. From 21000 on the unit stands between them, giving "Twenty
            // one thousand".
            const bool twentyOrThirtyThousand =
                (number >= 20000 && number <= 20999) || (number >= 30000 && number <= 30999);
            EXPECT_EQ(doubleInside, twentyOrThirtyThousand) << number << " '" << words << "'";
            if (doubleInside) {
                EXPECT_TRUE(words.starts_with("Twenty  ") || words.starts_with("Thirty  "))
                    << words;
            }
            // front() on an empty string is undefined, so this must stop the callback first. It
            // leaves only the lambda, not the test.
            ASSERT_FALSE(words.empty());
            EXPECT_TRUE(words.front() >= 'A' && words.front() <= 'Z') << words;
            // The order of the cases matters. 0 is also a multiple of ten but ends without a
            // blank, and 110 matches both later cases yet needs the teen's two. 120 gives one and
            // 105 none.
            const int expectedTrailing = number < 10               ? 0
                                         : (number / 10) % 10 == 1 ? 2
                                         : number % 10 == 0        ? 1
                                                                   : 0;
            EXPECT_EQ(speller_test::TrailingBlanks(words), expectedTrailing) << number;
        });
    // The counts add up to 32768, one for each number. Two blanks: 328 hundreds with ten teens
    // each, 3280. One blank: 3276 nonzero multiples of ten less the 328 ending in 10, 2948.
    EXPECT_EQ(tally.endingInBlanks[0], 26540);
    EXPECT_EQ(tally.endingInBlanks[1], 2948);
    EXPECT_EQ(tally.endingInBlanks[2], 3280);
    EXPECT_EQ(tally.endingInBlanks[3], 0);
    EXPECT_EQ(tally.leadingBlank, 0);
    EXPECT_EQ(tally.longest, 49u);
    // Several numbers tie at 49 characters, 23377 among them, so this also pins which one the
    // tally reports: 23373, the lowest.
    EXPECT_EQ(Spell(SpellEnglish, std::to_string(tally.longestNumber)),
              "Twenty three thousand three hundred seventy three");
}

} // namespace
} // namespace tavro
