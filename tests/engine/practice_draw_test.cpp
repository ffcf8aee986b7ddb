// The practice options' draws: numbers up to a limit, a number asked by
// choice beside the program's own draws, and missed numbers asked again.
#include "engine/drill.h"
#include "engine/review_queue.h"
#include "engine/up_to_draw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace tavro {
namespace {

// The chi-square value above which a fair draw falls only once in a
// thousand runs (Wilson and Hilferty's approximation, z = 3.09).
double ChiSquareLimit(int degreesOfFreedom) {
    const double k = degreesOfFreedom;
    const double spread = 2.0 / (9.0 * k);
    return k * std::pow(1.0 - spread + 3.09 * std::sqrt(spread), 3.0);
}

struct UpToCase {
    Language language;
    int upTo;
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

// One question of a scripted session: the number the session would draw,
// and whether the learner answers right. A due review number is asked
// instead of the drawn one, as the program does.
struct Turn {
    int drawn;
    bool right;
};

struct Asked {
    int number;
    bool review;
};

std::vector<Asked> Play(ReviewQueue& queue, Language language, const std::vector<Turn>& turns) {
    std::vector<Asked> asked;
    for (const Turn& turn : turns) {
        const std::optional<int> due = queue.Due(language);
        const int number = due.value_or(turn.drawn);
        queue.Asked(language, number);
        queue.Scored(language, number, turn.right);
        asked.push_back({number, due.has_value()});
    }
    return asked;
}

std::vector<int> PositionsOf(const std::vector<Asked>& asked, int number) {
    std::vector<int> positions;
    for (std::size_t index = 0; index < asked.size(); ++index) {
        if (asked[index].number == number) {
            positions.push_back(static_cast<int>(index));
        }
    }
    return positions;
}

// Numbers 100, 101, ... are drawn; the learner misses 100 at the start.
std::vector<Turn> FreshTurns(int count) {
    std::vector<Turn> turns;
    for (int index = 0; index < count; ++index) {
        turns.push_back({100 + index, true});
    }
    return turns;
}

TEST(ReviewQueue, AMissComesBackAfterThreeThenAfterTenThenLeaves) {
    ReviewQueue queue;
    std::vector<Turn> turns = FreshTurns(30);
    turns[0] = {7, false};
    const std::vector<Asked> asked = Play(queue, kEnglish, turns);
    // Asked at 0, missed; again after three others (4), right; again after
    // ten others (15), right: twice in a row, so it leaves.
    EXPECT_EQ(PositionsOf(asked, 7), (std::vector<int>{0, 4, 15}));
    EXPECT_TRUE(asked[4].review);
    EXPECT_TRUE(queue.Items().empty());
}

TEST(ReviewQueue, AMissAtTheReviewStartsTheCountAfresh) {
    ReviewQueue queue;
    std::vector<Turn> turns = FreshTurns(40);
    turns[0] = {7, false};
    turns[4].right = false;  // the first review is missed again
    turns[8].right = true;   // then right
    turns[19].right = false; // the review after ten is missed
    const std::vector<Asked> asked = Play(queue, kEnglish, turns);
    EXPECT_EQ(PositionsOf(asked, 7), (std::vector<int>{0, 4, 8, 19, 23, 34}));
    EXPECT_TRUE(queue.Items().empty());
}

TEST(ReviewQueue, TwoMissesWaitTheirOwnTurnsAndDoNotCollide) {
    ReviewQueue queue;
    std::vector<Turn> turns = FreshTurns(40);
    turns[0] = {7, false};
    turns[1] = {8, false};
    const std::vector<Asked> asked = Play(queue, kEnglish, turns);
    EXPECT_EQ(PositionsOf(asked, 7), (std::vector<int>{0, 4, 15}));
    EXPECT_EQ(PositionsOf(asked, 8), (std::vector<int>{1, 5, 16}));
}

TEST(ReviewQueue, EachLanguageCountsItsOwnQuestions) {
    ReviewQueue queue;
    queue.Asked(kGerman, 5);
    queue.Scored(kGerman, 5, false);
    // Questions in other languages bring it no nearer.
    Play(queue, kFrench, FreshTurns(10));
    EXPECT_FALSE(queue.Due(kGerman).has_value());
    const std::vector<Asked> german = Play(queue, kGerman, FreshTurns(4));
    EXPECT_EQ(PositionsOf(german, 5), (std::vector<int>{3}));
    EXPECT_FALSE(queue.Due(kFrench).has_value());
}

TEST(ReviewQueue, ARightAnswerToANumberNeverMissedQueuesNothing) {
    ReviewQueue queue;
    Play(queue, kDutch, FreshTurns(20));
    EXPECT_TRUE(queue.Items().empty());
}

TEST(ReviewQueue, ARestoredQueueGoesOnWhereItStopped) {
    ReviewQueue queue;
    queue.Restore({{.language = kSwedish, .number = 12, .questionsToWait = 1, .rightInARow = 1}});
    EXPECT_FALSE(queue.Due(kSwedish).has_value());
    const std::vector<Asked> asked = Play(queue, kSwedish, FreshTurns(3));
    EXPECT_EQ(PositionsOf(asked, 12), (std::vector<int>{1}));
    EXPECT_TRUE(queue.Items().empty());
}

} // namespace
} // namespace tavro
