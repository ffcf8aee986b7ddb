// Properties every speller shares, whatever its language.
#include "tests/speller/speller_test_support.h"

#include <gtest/gtest.h>

#include "speller/frame.h"
#include "speller/languages.h"

#include <random>

namespace tavro {
namespace {

using speller_test::Spell;

// The parameter is a language index, so each TEST_P below runs once per language and reaches its
// speller through the same lookup the dispatch test checks.
class EverySpeller : public ::testing::TestWithParam<int> {
  protected:
    SpellerFunction speller() const { return SpellerFor(GetParam()); }
};

TEST_P(EverySpeller, EmptyInputGivesEmptyWords) {
    EXPECT_EQ(Spell(speller(), ""), "");
    // Spell hands over a new output each time, so the shared buffer is checked as well: it must
    // not keep words from an earlier call.
    EXPECT_TRUE(WordsBuffer.Empty());
}

TEST_P(EverySpeller, ClearsTheLongerWordsOfTheCallBefore) {
    Spell(speller(), "32767");
    const std::string shortWords = Spell(speller(), "7");
    EXPECT_EQ(WordsBuffer.View(), shortWords);
    // View stops at the length and would hide leftovers, so the raw bytes are read from the
    // terminator to the end of the buffer.
    for (std::size_t i = WordsBuffer.Length(); i < WordsBuffer.Bytes().size(); ++i) {
        ASSERT_EQ(WordsBuffer.Bytes()[i], '\0') << "byte " << i << " left from the call before";
    }
}

TEST_P(EverySpeller, CallerBufferMatchesWordsBuffer) {
    SpellerInput.Assign("1234");
    SpellerOutput out;
    out.Assign("older text that must go");
    SpellerOutput& returned = speller()(out);
    // Spell reads its result through the returned reference, so it must be the caller's own
    // buffer.
    EXPECT_EQ(&returned, &out);
    EXPECT_EQ(out.View(), WordsBuffer.View());
}

TEST_P(EverySpeller, SameTextGivesSameWords) {
    const std::string first = Spell(speller(), "4321");
    // A different number in between changes the shared buffers, so the repeat cannot pass just
    // because they still hold the first words.
    Spell(speller(), "98");
    EXPECT_EQ(Spell(speller(), "4321"), first);
}

// Any bytes of any length up to the input's capacity: the words stay inside
// their buffers, terminated, and the caller's buffer holds what fits of them.
TEST_P(EverySpeller, NoInputWritesOutOfBounds) {
    // The fixed seed makes a failure repeatable, and adding the index gives each language its own
    // sequence.
    std::mt19937 random(12345u + GetParam());
    std::uniform_int_distribution<int> anyByte(1, 255);
    std::uniform_int_distribution<int> anyDigit('0', '9');
    for (int round = 0; round < 3000; ++round) {
        // Lengths can reach kCapacity + 7, so Assign also meets texts too long for the input.
        const std::size_t length = round % (SpellerInputText::kCapacity + 8);
        std::string text(length, '\0');
        for (char& c : text) {
            c = static_cast<char>(round % 2 == 0 ? anyDigit(random) : anyByte(random));
        }
        SpellerInput.Assign(text);
        SpellerOutput out;
        speller()(out);
        // Must come before the next line, which uses the length as an index.
        ASSERT_LE(WordsBuffer.Length(), WordsText::kCapacity);
        ASSERT_EQ(WordsBuffer.Bytes()[WordsBuffer.Length()], '\0');
        ASSERT_EQ(out.View(), WordsBuffer.View().substr(0, SpellerOutput::kCapacity));
    }
    // The longest texts of nines fill the words buffer to the brim.
    SpellerInput.Assign(std::string(SpellerInputText::kCapacity, '9'));
    SpellerOutput out;
    speller()(out);
    EXPECT_LE(out.Length(), SpellerOutput::kCapacity);
}

// Range leaves out its end, so the last index run is kLanguageCount - 1.
INSTANTIATE_TEST_SUITE_P(AllLanguages, EverySpeller, ::testing::Range(0, kLanguageCount));

TEST(SpellerDispatch, IndexSelectsTheLanguageAndOutsideCallsNone) {
    EXPECT_EQ(SpellerFor(kEnglish), &SpellEnglish);
    EXPECT_EQ(SpellerFor(kGerman), &SpellGerman);
    EXPECT_EQ(SpellerFor(kPortuguese), &SpellPortuguese);

    // Leaves known words in WordsBuffer and "42" in SpellerInput: the first reveal a speller that
    // ran for an outside index, the second feeds the valid call at the end.
    Spell(SpellEnglish, "42");
    SpellerOutput out;
    out.Assign("untouched");
    for (int outside : {-1, 8, 1000}) {
        EXPECT_EQ(SpellerFor(outside), nullptr);
        EXPECT_FALSE(SpellInLanguage(outside, out));
        EXPECT_EQ(WordsBuffer.View(), "Forty two");
        EXPECT_EQ(out.View(), "untouched");
    }
    EXPECT_TRUE(SpellInLanguage(kEnglish, out));
    EXPECT_EQ(out.View(), "Forty two");
}

// Six bytes hold five characters and the terminator, so only "de" of the second piece fits.
// DropLast on an empty text must leave it empty.
TEST(BoundedTextTest, AppendsKeepWhatFitsAndStayTerminated) {
    BoundedText<6> text;
    text.Append("abc");
    text.Append("defgh");
    EXPECT_EQ(text.View(), "abcde");
    EXPECT_EQ(text.Bytes()[5], '\0');
    text.DropLast();
    EXPECT_EQ(text.View(), "abcd");
    text.Clear();
    text.DropLast();
    EXPECT_EQ(text.View(), "");
}

// Slot and fixed-size appends copy more than the word where there is room;
// near the end they must fall back to copying only what fits.
TEST(BoundedTextTest, SlotAndFixedAppendsStopAtTheCapacity) {
    constexpr std::array kWords = {std::string_view("seventeen")};
    constexpr frame::WordTable kTable(kWords);
    // The starts cross every limit: at 27 both pieces just fit in 39 characters, at 28 "abc" loses
    // its last letter, at 31 "seventeen" is cut, and at 40 the filler itself is.
    for (std::size_t start = 0; start <= 40; ++start) {
        BoundedText<40> text;
        text.Assign(std::string(start, 'x'));
        text.AppendSlot<frame::kWordSlot>(kTable[0].Slot(), kTable[0].Size());
        text.AppendFixed<3>("abc");
        const std::string expected =
            (std::string(start, 'x') + "seventeen" + "abc").substr(0, decltype(text)::kCapacity);
        ASSERT_EQ(text.View(), expected) << "start " << start;
        ASSERT_EQ(text.Bytes()[text.Length()], '\0');
    }
    // The table has one entry, so the indexes on either side of it must read as empty words.
    EXPECT_EQ(kTable[-1].Size(), 0u);
    EXPECT_EQ(kTable[1].Size(), 0u);
}

} // namespace
} // namespace tavro
