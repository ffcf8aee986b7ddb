#include "engine/drill.h"
#include "tests/support/per_language.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace tavro {
namespace {

// Draws that repeat the same scripted values, under a clock that stands still.
DrawSource ScriptedDraws() {
    return {
        .clock = [] { return std::time_t{1'700'000'000}; },
        .seed = [](std::uint32_t) {},
        .draw = [next = 0]() mutable { return (next++ * 7919 + 13) % 32768; },
    };
}

std::string SpelledIn(Language language, std::string_view digits) {
    SpellerInput.Assign(digits);
    SpellerOutput words;
    SpellInLanguage(language, words);
    return std::string(words.View());
}

// Numbers and words of the questions asked in turn in each language.
std::vector<std::string> AskRound(Drill& drill) {
    std::vector<std::string> asked;
    for (int language = 0; language < kLanguageCount; ++language) {
        const Question question = drill.Ask(static_cast<Language>(language));
        asked.push_back(std::string(question.number.digits) + " " + std::string(question.words));
    }
    return asked;
}

TEST(Drill, AsksANumberOfTheLanguageAndItsTableWords) {
    Drill drill(ScriptedDraws());
    EXPECT_FALSE(drill.Current().has_value());
    for (int round = 0; round < 5; ++round) {
        for (int index = 0; index < kLanguageCount; ++index) {
            const auto language = static_cast<Language>(index);
            const Question question = drill.Ask(language);
            const std::string digits(question.number.digits);
            EXPECT_EQ(question.number.language, language);
            EXPECT_LE(std::stoi(digits), LargestNumberIn(language)) << digits;
            const std::string words(question.words);
            EXPECT_EQ(words, SpelledIn(language, digits)) << digits;
            ASSERT_TRUE(drill.Current().has_value());
            EXPECT_EQ(drill.Current()->number.digits, digits);
            EXPECT_EQ(drill.Current()->words, words);
        }
    }
}

TEST(Drill, LargestNumbersFollowTheLanguagesCaps) {
    constexpr auto kExpected = test::OnePerLanguage({32767, 999, 9999, 9999, 999, 999, 999, 32767});
    for (int language = 0; language < kLanguageCount; ++language) {
        EXPECT_EQ(LargestNumberIn(static_cast<Language>(language)),
                  kExpected[static_cast<std::size_t>(language)]);
    }
}

TEST(Drill, ScoresTheQuestionOnTheScreen) {
    Drill drill(ScriptedDraws());
    const Question first = drill.Ask(kGerman);
    const std::string firstDigits(first.number.digits);
    const std::string firstWords(first.words);
    EXPECT_EQ(drill.Score(firstDigits + "0"), CheckOutcome::Wrong);
    EXPECT_EQ(drill.LastFeedback().result, FeedbackResult::Wrong);
    EXPECT_EQ(drill.LastFeedback().answeredWords.View(), firstWords);
    EXPECT_EQ(drill.LastFeedback().correctAnswerLine.View(),
              "The correct answer was " + std::to_string(std::stoi(firstDigits)));
    ASSERT_TRUE(drill.AnsweredWrongly().has_value());
    EXPECT_EQ(drill.AnsweredWrongly()->language, kGerman);
    EXPECT_EQ(drill.AnsweredWrongly()->digits, firstDigits);

    const std::string second(drill.Ask(kDutch).number.digits);
    EXPECT_EQ(drill.Score(second), CheckOutcome::Right);
    EXPECT_EQ(drill.LastFeedback().result, FeedbackResult::Right);
    EXPECT_EQ(drill.LastFeedback().scoreLine.View(), "[1 : 2]  (Overall: 50.00%)");
    // The feedback's words and the wrong number stay those of the first.
    EXPECT_EQ(drill.LastFeedback().answeredWords.View(), firstWords);
    EXPECT_EQ(drill.AnsweredWrongly()->language, kGerman);
    EXPECT_EQ(drill.Book().attempts[kGerman], 1);
    EXPECT_EQ(drill.Book().right[kDutch], 1);
    EXPECT_EQ(drill.Summary().View(), "Detailed summary of scores:\n\n"
                                      "   0 :   1  German 0.00%\n"
                                      "   1 :   0  Dutch 100.00%\n\n"
                                      "[1 : 2]  (Overall: 50.00%)\n");
}

// Drawn numbers, chosen ones between them: each question's value is the
// number its digits write, in the question, the current one and the wrong
// answer's number.
TEST(Drill, TheAskedValueIsTheNumberOfItsDigits) {
    Drill drill(ScriptedDraws());
    for (int round = 0; round < 40; ++round) {
        const auto language = static_cast<Language>(round % kLanguageCount);
        const Question question =
            round % 3 == 0 ? drill.AskNumber(language, round * 97) : drill.Ask(language);
        const std::string digits(question.number.digits);
        EXPECT_EQ(question.number.value, std::stoi(digits)) << digits;
        EXPECT_EQ(drill.Current()->number.value, question.number.value) << digits;
        drill.Score("x");
        ASSERT_TRUE(drill.AnsweredWrongly().has_value());
        EXPECT_EQ(drill.AnsweredWrongly()->value, question.number.value) << digits;
    }
}

struct ChosenRow {
    Language language;
    int asked;
    const char* digits;
    int value;
};

void PrintTo(const ChosenRow& row, std::ostream* out) {
    *out << "language " << row.language << ", " << row.asked;
}

class ChosenNumbers : public testing::TestWithParam<ChosenRow> {};

// A chosen number outside the language's range is asked at the nearest end;
// its value is what is asked, not what was chosen.
TEST_P(ChosenNumbers, CarryTheValueOfTheDigitsAsked) {
    Drill drill(ScriptedDraws());
    drill.Ask(kEnglish);
    const Question question = drill.AskNumber(GetParam().language, GetParam().asked);
    EXPECT_EQ(question.number.digits, GetParam().digits);
    EXPECT_EQ(question.number.value, GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Numbers, ChosenNumbers,
                         testing::Values(ChosenRow{kGerman, 47, "47", 47},
                                         ChosenRow{kEnglish, 0, "0", 0},
                                         ChosenRow{kEnglish, 32767, "32767", 32767},
                                         ChosenRow{kSpanish, 10000, "9999", 9999},
                                         ChosenRow{kItalian, 5000, "999", 999},
                                         ChosenRow{kDutch, -3, "0", 0}));

TEST(Drill, BeforeTheFirstQuestionNothingIsScored) {
    Drill drill(ScriptedDraws());
    EXPECT_EQ(drill.Score("0"), CheckOutcome::Wrong);
    EXPECT_EQ(drill.Book().totalAttempts, 0);
    EXPECT_EQ(drill.LastFeedback().result, FeedbackResult::None);
    EXPECT_FALSE(drill.AnsweredWrongly().has_value());
}

// Reset brings back every piece of the quiz's state, the number source's
// counters included: the same questions come again, in the same order.
TEST(Drill, ResetIsAFreshStart) {
    std::vector<std::string> fresh;
    {
        Drill drill(ScriptedDraws());
        fresh = AskRound(drill);
        const std::vector<std::string> more = AskRound(drill);
        EXPECT_NE(more, fresh);
    }
    Drill drill(ScriptedDraws());
    AskRound(drill);
    drill.Ask(kSwedish);
    drill.Score("no");
    drill.Ask(kSwedish);
    drill.Score(std::string(drill.Current()->number.digits));

    drill.Reset();
    EXPECT_FALSE(drill.Current().has_value());
    EXPECT_FALSE(drill.AnsweredWrongly().has_value());
    EXPECT_EQ(drill.Book().totalAttempts, 0);
    EXPECT_EQ(drill.Book().totalRight, 0);
    EXPECT_EQ(drill.Book().attempts[kSwedish], 0);
    EXPECT_EQ(drill.LastFeedback().result, FeedbackResult::None);
    EXPECT_EQ(drill.LastFeedback().answeredWords.View(), "");
    EXPECT_EQ(drill.LastFeedback().scoreLine.View(), "");
    EXPECT_EQ(drill.Summary().View(), "Detailed summary of scores:\n\n");
    // The buffers underneath are as at start-up.
    EXPECT_EQ(LanguageMode, -1);
    EXPECT_EQ(NumberText.View(), "");
    EXPECT_EQ(SpellerInput.View(), "");
    EXPECT_EQ(WordsBuffer.View(), "");
    EXPECT_EQ(AskRound(drill), fresh);
}

} // namespace
} // namespace tavro
