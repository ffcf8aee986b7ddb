#include "engine/answer_check.h"

#include <gtest/gtest.h>

namespace tavro {
namespace {

// Each test starts from a fresh score book and feedback, as at start-up.
class AnswerCheck : public ::testing::Test {
  protected:
    void SetUp() override {
        Scores = ScoreBook{};
        Feedback = FeedbackState{};
    }

    // Asks `digits` as the current question, as the painter leaves it.
    static void Ask(std::string_view digits, int language = kEnglish) {
        NumberText.Assign(digits);
        SpellerInput.Assign(digits);
        SpellerOutput ignored;
        SpellInLanguage(language, ignored);
    }
};

TEST_F(AnswerCheck, OnlyTheExactDigitsAreRight) {
    struct Row {
        const char* answer;
        CheckOutcome outcome;
    };
    const Row rows[] = {
        {"120", CheckOutcome::Right},      {"0120", CheckOutcome::Wrong},
        {"+120", CheckOutcome::Wrong},     {" 120", CheckOutcome::Wrong},
        {"120 ", CheckOutcome::Wrong},     {"", CheckOutcome::Wrong},
        {"12O", CheckOutcome::Wrong},      {"1,20", CheckOutcome::Wrong},
        {"\xff\x01", CheckOutcome::Wrong},
    };
    for (const Row& row : rows) {
        Feedback = FeedbackState{};
        Ask("120");
        EXPECT_EQ(CheckAnswer(row.answer, kEnglish), row.outcome) << "'" << row.answer << "'";
        if (row.outcome == CheckOutcome::Wrong) {
            EXPECT_EQ(Feedback.result, FeedbackResult::Wrong);
            EXPECT_EQ(Feedback.correctAnswerLine.View(), "The correct answer was 120");
            EXPECT_EQ(Feedback.answeredWords.View(), "One hundred twenty ");
        } else {
            EXPECT_EQ(Feedback.result, FeedbackResult::Right);
            EXPECT_EQ(Feedback.correctAnswerLine.View(), "");
        }
    }
    EXPECT_EQ(Scores.totalAttempts, 9);
    EXPECT_EQ(Scores.totalRight, 1);
    EXPECT_EQ(Scores.wrong[kEnglish], 8);
}

// In every language the number's own digits are right and anything else is
// wrong, with the number and its words in that language as the feedback.
TEST_F(AnswerCheck, EveryLanguageScoresRightAndWrong) {
    struct Row {
        Language language;
        const char* digits;
        const char* wrongAnswer;
        const char* correctAnswerLine;
        const char* words;
    };
    const Row rows[] = {
        {kEnglish, "32767", "32766", "The correct answer was 32767",
         "Thirty two thousand seven hundred sixty seven"},
        {kGerman, "999", "99", "The correct answer was 999", "Neun hundert neun und neunzig   "},
        {kSpanish, "9999", "999", "The correct answer was 9999",
         "Nueve mil novecientos noventa y nueve  "},
        {kFrench, "71", "17", "The correct answer was 71", "Soixante et onze "},
        {kItalian, "131", "113", "The correct answer was 131", "Cento trentuno   "},
        {kSwedish, "47", "74", "The correct answer was 47", "fyrtiosju"},
        {kDutch, "22", "2", "The correct answer was 22",
         "twee\xEB"
         "ntwintig  "},
        {kPortuguese, "101", "11", "The correct answer was 101", "cento e  um"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(LanguageName(row.language));
        Scores = ScoreBook{};
        Feedback = FeedbackState{};

        Ask(row.digits, row.language);
        EXPECT_EQ(CheckAnswer(row.digits, row.language), CheckOutcome::Right);
        EXPECT_EQ(Feedback.result, FeedbackResult::Right);
        EXPECT_EQ(Feedback.correctAnswerLine.View(), "");
        EXPECT_EQ(Feedback.scoreLine.View(), "[1 : 1]  (Overall: 100.00%)");

        Ask(row.digits, row.language);
        EXPECT_EQ(CheckAnswer(row.wrongAnswer, row.language), CheckOutcome::Wrong);
        EXPECT_EQ(Feedback.result, FeedbackResult::Wrong);
        EXPECT_EQ(Feedback.correctAnswerLine.View(), row.correctAnswerLine);
        EXPECT_EQ(Feedback.answeredWords.View(), row.words);
        EXPECT_EQ(Feedback.scoreLine.View(), "[1 : 2]  (Overall: 50.00%)");

        // Counted for the language asked, and for no other.
        for (int language = 0; language < kLanguageCount; ++language) {
            const bool asked = language == row.language;
            EXPECT_EQ(Scores.right[language], asked ? 1 : 0) << LanguageName(language);
            EXPECT_EQ(Scores.wrong[language], asked ? 1 : 0) << LanguageName(language);
            EXPECT_EQ(Scores.attempts[language], asked ? 2 : 0) << LanguageName(language);
        }
    }
}

TEST_F(AnswerCheck, ScoreLineFollowsTheTotals) {
    Ask("7");
    CheckAnswer("7", kEnglish);
    EXPECT_EQ(Feedback.scoreLine.View(), "[1 : 1]  (Overall: 100.00%)");
    CheckAnswer("8", kEnglish);
    CheckAnswer("9", kEnglish);
    EXPECT_EQ(Feedback.scoreLine.View(), "[1 : 3]  (Overall: 33.33%)");

    Scores = ScoreBook{};
    CheckAnswer("8", kEnglish);
    EXPECT_EQ(Feedback.scoreLine.View(), "[0 : 1]  (Overall: 0.00%)");
    CheckAnswer("7", kEnglish);
    CheckAnswer("7", kEnglish);
    EXPECT_EQ(Feedback.scoreLine.View(), "[2 : 3]  (Overall: 66.67%)");
}

TEST_F(AnswerCheck, RightAfterWrongEmptiesOnlyTheCorrectAnswerLine) {
    Ask("42");
    CheckAnswer("24", kEnglish);
    EXPECT_EQ(Feedback.answeredWords.View(), "Forty two");
    Ask("5");
    CheckAnswer("5", kEnglish);
    EXPECT_EQ(Feedback.result, FeedbackResult::Right);
    EXPECT_EQ(Feedback.correctAnswerLine.View(), "");
    EXPECT_EQ(Feedback.answeredWords.View(), "Forty two");
}

TEST_F(AnswerCheck, CountsKeepTheirInvariantsPerLanguage) {
    const struct {
        int language;
        const char* asked;
        const char* answer;
    } answers[] = {
        {kEnglish, "1", "1"}, {kGerman, "2", "3"},  {kDutch, "30", "30"},
        {kDutch, "31", "13"}, {kEnglish, "9", "9"},
    };
    for (const auto& a : answers) {
        Ask(a.asked, a.language);
        CheckAnswer(a.answer, a.language);
    }
    int attempts = 0;
    int right = 0;
    for (int language = 0; language < kLanguageCount; ++language) {
        EXPECT_EQ(Scores.attempts[language], Scores.right[language] + Scores.wrong[language]);
        attempts += Scores.attempts[language];
        right += Scores.right[language];
    }
    EXPECT_EQ(Scores.totalAttempts, attempts);
    EXPECT_EQ(Scores.totalRight, right);
    EXPECT_EQ(Scores.right[kEnglish], 2);
    EXPECT_EQ(Scores.wrong[kDutch], 1);
    EXPECT_EQ(Scores.wrong[kGerman], 1);
}

TEST_F(AnswerCheck, LanguageOutsideTheTableCountsNothing) {
    Ask("12");
    for (int language : {-1, kLanguageCount}) {
        EXPECT_EQ(CheckAnswer("12", language), CheckOutcome::Wrong);
    }
    EXPECT_EQ(Scores.totalAttempts, 0);
    EXPECT_EQ(Feedback.result, FeedbackResult::None);
}

TEST_F(AnswerCheck, SummaryListsAnsweredLanguagesInOrder) {
    EXPECT_EQ(SummaryText().View(), "Detailed summary of scores:\n\n");
    Ask("3");
    CheckAnswer("3", kEnglish);
    CheckAnswer("4", kEnglish);
    CheckAnswer("3", kEnglish);
    Ask("3", kGerman);
    CheckAnswer("2", kGerman);
    EXPECT_EQ(SummaryText().View(), "Detailed summary of scores:\n\n"
                                    "   2 :   1  English 66.67%\n"
                                    "   0 :   1  German 0.00%\n"
                                    "\n[2 : 4]  (Overall: 50.00%)\n");
}

TEST_F(AnswerCheck, SummaryPrintsLargeCountsInFull) {
    Scores.right[kPortuguese] = 123456;
    Scores.wrong[kPortuguese] = 1;
    Scores.attempts[kPortuguese] = 123457;
    Scores.totalRight = 123456;
    Scores.totalAttempts = 123457;
    EXPECT_EQ(SummaryText().View(), "Detailed summary of scores:\n\n"
                                    "123456 :   1  Portuguese 100.00%\n"
                                    "\n[123456 : 123457]  (Overall: 100.00%)\n");
}

} // namespace
} // namespace tavro
