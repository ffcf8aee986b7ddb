/*
 * Tries two ways of getting a number: drawn evenly from zero up to a limit, and named by the
 * caller. The even draw is repeated many times and its counts are held against a chi-square limit,
 * after a check that the language's own largest number caps the limit asked for. The named number
 * is tried on drills fed from a fixed script of raw draws, so that two drills can be compared
 * question by question.
 */
#include "drill.h"
#include "up_to_draw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace tavro {
namespace {

// The chi-square value above which a fair draw falls only once in a
// thousand runs (Wilson and Hilferty's approximation, z = 3.09).
double ChiSquareLimit(int degreesOfFreedom) {
    // With 10 degrees of freedom the spread is about 0.0222, the cube is that of about 1.438, and
    // the limit comes to about 29.8. Zero degrees would divide by zero, so a case needs a limit of
    // at least 1.
    const double k = degreesOfFreedom;
    const double spread = 2.0 / (9.0 * k);
    return k * std::pow(1.0 - spread + 3.09 * std::sqrt(spread), 3.0);
}

struct UpToCase {
    Language language;
    int upTo;
    // What UpToLimit must make of upTo: Italian asked for 10000 stays at 999.
    int expectedLimit;
};

class UpToDrawCounts : public testing::TestWithParam<UpToCase> {};

// 100,000 draws: every number from 0 to the limit comes about equally often,
// and none beyond it.
TEST_P(UpToDrawCounts, AreEvenFromZeroToTheLimit) {
    const UpToCase& upTo = GetParam();
    ASSERT_EQ(UpToLimit(upTo.language, upTo.upTo), upTo.expectedLimit);
    constexpr int kDraws = 100'000;
    std::vector<int> counts(static_cast<std::size_t>(upTo.expectedLimit) + 1, 0);
    UpToDraw draw(20261216);
    for (int index = 0; index < kDraws; ++index) {
        const int number = draw.Next(upTo.language, upTo.upTo);
        // Both bounds are checked before counting, since a number outside them would index beyond
        // the vector.
        ASSERT_GE(number, 0);
        ASSERT_LE(number, upTo.expectedLimit);
        ++counts[static_cast<std::size_t>(number)];
    }
    const double expected = static_cast<double>(kDraws) / static_cast<double>(counts.size());
    double chiSquare = 0;
    for (const int count : counts) {
        chiSquare += (count - expected) * (count - expected) / expected;
    }
    const int freedom = static_cast<int>(counts.size()) - 1;
    std::printf("up to %d in language %d: chi-square %.1f, %d degrees of freedom, limit %.1f\n",
                upTo.upTo, static_cast<int>(upTo.language), chiSquare, freedom,
                ChiSquareLimit(freedom));
    EXPECT_LT(chiSquare, ChiSquareLimit(freedom));
    // The sum alone could miss an end that never comes up: with limit 10000 about ten draws fall
    // on each number, so an empty count adds only about 10 to a sum allowed to reach some 10,440.
    EXPECT_GT(counts.front(), 0);
    EXPECT_GT(counts.back(), 0);
}

INSTANTIATE_TEST_SUITE_P(Limits, UpToDrawCounts,
                         testing::Values(UpToCase{kEnglish, 10, 10}, UpToCase{kGerman, 100, 100},
                                         UpToCase{kFrench, 1000, 1000},
                                         UpToCase{kItalian, 10000, 999},
                                         UpToCase{kPortuguese, 10000, 10000},
                                         UpToCase{kDutch, 1, 1}));

TEST(UpToDraw, NeverPassesTheLanguagesOwnLargestNumber) {
    for (int index = 0; index < kLanguageCount; ++index) {
        const auto language = static_cast<Language>(index);
        EXPECT_EQ(UpToLimit(language, 1'000'000), LargestNumberIn(language));
        EXPECT_EQ(UpToLimit(language, 1), 1);
    }
}

// Each call starts a new counter at 0, so two drills see the same raw draws: 13, 7932, 15851 and
// so on, kept below 32768.
DrawSource ScriptedDraws() {
    return {
        .clock = [] { return std::time_t{1'700'000'000}; },
        .seed = [](std::uint32_t) {},
        .draw = [next = 0]() mutable { return (next++ * 7919 + 13) % 32768; },
    };
}

// A number asked by choice spells like a drawn one and leaves the number
// source where it was: the drawn questions around it are those of a drill
// that asked none.
TEST(Drill, AskedNumbersLeaveTheNumberSourceUntouched) {
    std::vector<std::string> plain;
    {
        Drill drill(ScriptedDraws());
        for (int index = 0; index < 30; ++index) {
            plain.emplace_back(drill.Ask(static_cast<Language>(index % kLanguageCount)).words);
        }
    }
    Drill drill(ScriptedDraws());
    for (int index = 0; index < 30; ++index) {
        const Question chosen = drill.AskNumber(kGerman, 47);
        EXPECT_EQ(chosen.number.digits, "47");
        EXPECT_EQ(chosen.number.language, kGerman);
        const std::string words(chosen.words);
        SpellerOutput drawn;
        // SpellInLanguage is given no number: it spells the digits AskNumber left in place, so it
        // must run before the next Ask.
        SpellInLanguage(kGerman, drawn);
        EXPECT_EQ(words, drawn.View());
        EXPECT_NE(words.find("fierzig"), std::string::npos) << words;
        EXPECT_EQ(drill.Ask(static_cast<Language>(index % kLanguageCount)).words,
                  plain[static_cast<std::size_t>(index)]);
    }
}

TEST(Drill, AskedNumberIsScoredLikeADrawnOne) {
    Drill drill(ScriptedDraws());
    drill.AskNumber(kEnglish, 0);
    EXPECT_EQ(drill.Score("0"), CheckOutcome::Right);
    drill.AskNumber(kSpanish, 9999);
    EXPECT_EQ(drill.Current()->number.digits, "9999");
    EXPECT_EQ(drill.Score("999"), CheckOutcome::Wrong);
    EXPECT_EQ(drill.LastFeedback().correctAnswerLine, "The correct answer was 9999");
}

} // namespace
} // namespace tavro
