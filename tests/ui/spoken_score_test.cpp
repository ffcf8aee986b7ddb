// The scores as a screen reader is given them: in words, with the figures
// of the painted lines and nothing read out sign by sign.
#include "engine/answer_check.h"
#include "speller/speller.h"
#include "ui/spoken_score.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace tavro::test {
namespace {

struct ScoreRow {
    int right;
    int attempts;
    const char* spoken;
};

void PrintTo(const ScoreRow& row, std::ostream* out) {
    *out << row.right << " of " << row.attempts;
}

class SpokenScoreLine : public testing::TestWithParam<ScoreRow> {};

TEST_P(SpokenScoreLine, SaysTheScoreInWords) {
    ScoreBook book;
    book.totalRight = GetParam().right;
    book.totalAttempts = GetParam().attempts;
    EXPECT_EQ(SpokenScore(book).toStdString(), GetParam().spoken);
}

INSTANTIATE_TEST_SUITE_P(
    Scores, SpokenScoreLine,
    testing::Values(ScoreRow{0, 1, "0 right out of 1, overall 0 percent"},
                    ScoreRow{1, 2, "1 right out of 2, overall 50 percent"},
                    ScoreRow{3, 3, "3 right out of 3, overall 100 percent"},
                    ScoreRow{2, 3, "2 right out of 3, overall 66 point 67 percent"},
                    ScoreRow{1, 8, "1 right out of 8, overall 12 point 5 percent"},
                    ScoreRow{1, 10, "1 right out of 10, overall 10 percent"},
                    ScoreRow{1, 200, "1 right out of 200, overall 0 point 5 percent"},
                    // Painted as 0.00%: said as the nought it shows.
                    ScoreRow{1, 30000, "1 right out of 30000, overall 0 percent"}));

// The painted percentage of the summary's overall line, "66.67" of
// "(Overall: 66.67%)".
std::string PaintedOverallPercent(int right, int attempts) {
    Scores = ScoreBook{};
    Scores.totalRight = right;
    Scores.totalAttempts = attempts;
    const SummaryBuffer summary = SummaryText();
    const std::string_view text = summary.View();
    const std::size_t start = text.rfind("(Overall: ") + std::string_view("(Overall: ").size();
    return std::string(text.substr(start, text.rfind('%') - start));
}

std::string WithoutTrailingZeros(std::string figure) {
    while (figure.back() == '0') {
        figure.pop_back();
    }
    if (figure.back() == '.') {
        figure.pop_back();
    }
    if (const std::size_t point = figure.find('.'); point != std::string::npos) {
        figure.replace(point, 1, " point ");
    }
    return figure;
}

// Every score up to 300 answers: the figure said is the painted one, its
// rounding included, without the zeros at its end, and with its point in
// words: no figure is left that a speech service could split at a dot.
TEST(SpokenPercent, IsThePaintedFigure) {
    for (int attempts = 1; attempts <= 300; ++attempts) {
        for (int right = 0; right <= attempts; ++right) {
            const std::string said = SpokenPercent(right, attempts).toStdString();
            ASSERT_EQ(said, WithoutTrailingZeros(PaintedOverallPercent(right, attempts)))
                << right << " of " << attempts;
            ASSERT_EQ(said.find('.'), std::string::npos) << said;
        }
    }
    Scores = ScoreBook{};
}

struct LanguageScore {
    Language language;
    int right;
    int wrong;
};

struct SummaryRow {
    const char* name;
    std::vector<LanguageScore> scores;
    const char* spoken;
};

void PrintTo(const SummaryRow& row, std::ostream* out) {
    *out << row.name;
}

class SpokenSummaryText : public testing::TestWithParam<SummaryRow> {};

TEST_P(SpokenSummaryText, SaysEachLanguageAskedAndTheTotal) {
    ScoreBook book;
    for (const LanguageScore& score : GetParam().scores) {
        book.right[score.language] = score.right;
        book.wrong[score.language] = score.wrong;
        book.attempts[score.language] = score.right + score.wrong;
        book.totalRight += score.right;
        book.totalAttempts += score.right + score.wrong;
    }
    EXPECT_EQ(SpokenSummary(book).toStdString(), GetParam().spoken);
}

INSTANTIATE_TEST_SUITE_P(
    Summaries, SpokenSummaryText,
    testing::Values(SummaryRow{"OneLanguage",
                               {{kGerman, 3, 2}},
                               "Detailed summary of scores: German: 3 right, 2 wrong, 60 percent. "
                               "Overall: 3 right out of 5, 60 percent."},
                    // In the table's order, whatever the order of playing; a language
                    // never asked is left out.
                    SummaryRow{
                        "SeveralInTableOrder",
                        {{kPortuguese, 0, 1}, {kEnglish, 2, 0}, {kFrench, 1, 2}},
                        "Detailed summary of scores: English: 2 right, 0 wrong, 100 percent. "
                        "French: 1 right, 2 wrong, 33 point 33 percent. "
                        "Portuguese: 0 right, 1 wrong, 0 percent. "
                        "Overall: 3 right out of 6, 50 percent."},
                    SummaryRow{"NothingAnswered", {}, "Detailed summary of scores:"}),
    [](const testing::TestParamInfo<SummaryRow>& info) { return std::string(info.param.name); });

} // namespace
} // namespace tavro::test
