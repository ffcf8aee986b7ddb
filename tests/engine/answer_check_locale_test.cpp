// The score texts under a locale that writes decimals with a comma, as the
// learners' own German, French or Swedish desktops do.
#include "engine/answer_check.h"

#include <gtest/gtest.h>

#include <array>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace tavro {
namespace {

constexpr const char* kCommaLocale = "de_DE.UTF-8";

// The locale is compiled for the test into a folder of its own, since a
// machine need not have it; glibc looks in LOCPATH at every setlocale.
class CommaDecimalLocale : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        folder_ =
            std::filesystem::temp_directory_path() / ("tavro-locale-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        const std::string command = "localedef -c -i de_DE -f UTF-8 '" +
                                    (folder_ / kCommaLocale).string() + "' >/dev/null 2>&1";
        [[maybe_unused]] const int status = std::system(command.c_str());
        ::setenv("LOCPATH", folder_.c_str(), 1);
    }

    static void TearDownTestSuite() {
        ::unsetenv("LOCPATH");
        std::filesystem::remove_all(folder_);
    }

    void SetUp() override {
        Scores = ScoreBook{};
        Feedback = FeedbackState{};
        ASSERT_NE(std::setlocale(LC_ALL, kCommaLocale), nullptr)
            << "could not make the locale " << kCommaLocale << " with localedef";
        // The locale really prints decimals with a comma.
        std::array<char, 16> printed{};
        std::snprintf(printed.data(), printed.size(), "%.2f", 0.5);
        ASSERT_STREQ(printed.data(), "0,50");
    }

    void TearDown() override { std::setlocale(LC_ALL, "C"); }

    static void Answer(int language, bool right) {
        NumberText.Assign("47");
        SpellerInput.Assign("47");
        SpellerOutput ignored;
        SpellInLanguage(language, ignored);
        CheckAnswer(right ? "47" : "48", language);
    }

    static inline std::filesystem::path folder_;
};

TEST_F(CommaDecimalLocale, ScoreLineKeepsItsDecimalPoint) {
    Answer(kGerman, true);
    EXPECT_EQ(Feedback.scoreLine.View(), "[1 : 1]  (Overall: 100.00%)");
    Answer(kGerman, false);
    Answer(kFrench, true);
    EXPECT_EQ(Feedback.scoreLine.View(), "[2 : 3]  (Overall: 66.67%)");
    Answer(kFrench, false);
    Answer(kFrench, false);
    Answer(kFrench, false);
    EXPECT_EQ(Feedback.scoreLine.View(), "[2 : 6]  (Overall: 33.33%)");
}

TEST_F(CommaDecimalLocale, SummaryKeepsItsDecimalPoints) {
    Answer(kEnglish, true);
    Answer(kEnglish, true);
    Answer(kEnglish, false);
    Answer(kGerman, false);
    EXPECT_EQ(SummaryText().View(), "Detailed summary of scores:\n\n"
                                    "   2 :   1  English 66.67%\n"
                                    "   0 :   1  German 0.00%\n\n"
                                    "[2 : 4]  (Overall: 50.00%)\n");
}

// Every ratio of a long run prints as the C library prints it in its own
// locale, halfway cases (1 in 32 is 3.125) included.
TEST_F(CommaDecimalLocale, PercentagesPrintAsInTheCLocale) {
    for (int attempts = 1; attempts <= 64; ++attempts) {
        for (int right = 0; right <= attempts; ++right) {
            Scores = ScoreBook{};
            Scores.totalRight = right;
            Scores.totalAttempts = attempts - 1;
            NumberText.Assign("1");
            CheckAnswer("2", kEnglish);
            std::setlocale(LC_ALL, "C");
            std::array<char, 64> expected{};
            std::snprintf(expected.data(), expected.size(), "[%d : %d]  (Overall: %3.2f%%)", right,
                          attempts, static_cast<double>(right) / attempts * 100.0);
            std::setlocale(LC_ALL, kCommaLocale);
            ASSERT_EQ(Feedback.scoreLine.View(), expected.data()) << right << " of " << attempts;
        }
    }
}

} // namespace
} // namespace tavro
