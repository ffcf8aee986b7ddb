// FSRS-6 against the reference implementations' own test vectors, typed from
// their test files:
//  [opt] open-spaced-repetition/fsrs-optimizer, tests/model_test.py, commit
//        03959bb6bf89d824fbce5786cb29182608f85392 (the 21 weights of FSRS-6:
//        its Adam step moves every default weight by 0.04, 0.212 -> 0.252).
//  [py]  open-spaced-repetition/py-fsrs, tests/test_basic.py as of FSRS-6
//        with the weights of fsrs/scheduler.py, commit
//        06dda32a82004ba32b3f659b32e6f14e3ac2972c (the version whose
//        test_memo_state asserts pytest.approx(53.62691, abs=1e-4) and whose
//        test_review_card asserts [0, 2, 11, 46, 163, 498, 0, 0, 2, 4, 7, 12,
//        21]). Its earlier commit 120420b704e8e03364f2322e6da82e6b672f60d3
//        still aimed the mean reversion at a clamped first difficulty (53.3825,
//        497, 20); the optimizer and the later scheduler do not.
// Both check to 1e-4.
#include "engine/fsrs.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using tavro::fsrs::Memory;
using tavro::fsrs::Model;
using tavro::fsrs::Rating;

constexpr double kTolerance = 1e-4;
constexpr std::array kRatings = {Rating::Again, Rating::Hard, Rating::Good, Rating::Easy};

// [opt] test_next_stability: stability 5, difficulty 1 to 4, recall 0.9 to
// 0.6, ratings Again to Easy, one column each.
TEST(FsrsModel, StabilityAfterARecallALapseAndTheSameDay) {
    const Model model;
    constexpr std::array kDifficulty = {1.0, 2.0, 3.0, 4.0};
    constexpr std::array kRecall = {0.9, 0.8, 0.7, 0.6};
    constexpr std::array kAfterRecall = {25.602541, 28.226582, 58.656002, 127.226685};
    constexpr std::array kAfterLapse = {1.0525396, 1.1894329, 1.3680838, 1.584989};
    constexpr std::array kSameDay = {1.596818, 2.7470093, 5.0, 8.12961};
    for (std::size_t i = 0; i < kRatings.size(); ++i) {
        SCOPED_TRACE(i);
        const Memory memory{5.0, kDifficulty[i]};
        EXPECT_NEAR(model.RecallStability(memory, kRecall[i], kRatings[i]), kAfterRecall[i],
                    kTolerance);
        EXPECT_NEAR(model.LapseStability(memory, kRecall[i]), kAfterLapse[i], kTolerance);
        EXPECT_NEAR(model.SameDayStability(5.0, kRatings[i]), kSameDay[i], kTolerance);
    }
}

// [opt] test_next_difficulty: difficulty 5, ratings Again to Easy.
TEST(FsrsModel, DifficultyAfterEachRating) {
    const Model model;
    constexpr std::array kAfter = {8.341763, 6.6659956, 4.990228, 3.3144615};
    for (std::size_t i = 0; i < kRatings.size(); ++i)
        EXPECT_NEAR(model.NextDifficulty(5.0, kRatings[i]), kAfter[i], kTolerance) << i;
}

// [opt] test_power_forgetting_curve, with FSRS-6's default decay.
TEST(FsrsModel, ForgettingCurve) {
    const Model model;
    struct Case {
        double days;
        double stability;
        double recall;
    };
    constexpr std::array<Case, 6> kCases = {{{0, 1, 1.0},
                                             {1, 2, 0.9403443},
                                             {2, 3, 0.9253786},
                                             {3, 4, 0.9185229},
                                             {4, 4, 0.9},
                                             {5, 2, 0.8261359}}};
    for (const Case& c : kCases)
        EXPECT_NEAR(model.Retrievability(c.stability, c.days), c.recall, kTolerance) << c.days;
}

struct Answer {
    double elapsedDays;
    Rating rating;
};

Memory Replay(const Model& model, const std::vector<Answer>& answers) {
    std::optional<Memory> memory;
    for (const Answer& answer : answers)
        memory = model.Review(memory, answer.elapsedDays, answer.rating);
    return *memory;
}

// [opt] test_forward: two answers each, the second 1 or 2 days after the
// first (a first answer's elapsed time is not read).
TEST(FsrsModel, TwoAnswersFromNew) {
    const Model model;
    struct Case {
        Rating rating;
        double secondAfterDays;
        double stability;
        double difficulty;
    };
    constexpr std::array<Case, 6> kCases = {{
        {Rating::Again, 1, 0.10088589, 8.806304},
        {Rating::Hard, 1, 3.2494123, 6.7404594},
        {Rating::Good, 1, 7.3153, 2.1112142},
        {Rating::Easy, 1, 18.014914, 1.0},
        {Rating::Again, 2, 0.112798266, 8.806304},
        {Rating::Hard, 2, 4.4694576, 6.7404594},
    }};
    for (const Case& c : kCases) {
        SCOPED_TRACE(static_cast<int>(c.rating));
        const Memory memory = Replay(model, {{0, c.rating}, {c.secondAfterDays, c.rating}});
        EXPECT_NEAR(memory.stability, c.stability, kTolerance);
        EXPECT_NEAR(memory.difficulty, c.difficulty, kTolerance);
    }
}

// [py] test_memo_state: Again, then Good on the same day and 1, 3, 8 and 21
// days later.
TEST(FsrsModel, MemoryOfAHistoryWithSameDayAnswers) {
    const Model model;
    const Memory memory = Replay(model, {{0, Rating::Again},
                                         {0, Rating::Good},
                                         {1, Rating::Good},
                                         {3, Rating::Good},
                                         {8, Rating::Good},
                                         {21, Rating::Good}});
    EXPECT_NEAR(memory.stability, 53.62691, kTolerance);
    EXPECT_NEAR(memory.difficulty, 6.3574867, kTolerance);
}

// [py] test_review_card: each answer is given when the last one fell due.
// The reference's intervals are [0, 2, 11, 46, 163, 498, 0, 0, 2, 4, 7, 12,
// 21]; a 0 is a learning step of minutes (the next answer comes on the same
// day), every other one the next interval in days.
TEST(FsrsModel, IntervalsOfAReviewedHistory) {
    const Model model;
    struct Step {
        Rating rating;
        int referenceInterval;
    };
    constexpr std::array<Step, 13> kSteps = {{{Rating::Good, 0},
                                              {Rating::Good, 2},
                                              {Rating::Good, 11},
                                              {Rating::Good, 46},
                                              {Rating::Good, 163},
                                              {Rating::Good, 498},
                                              {Rating::Again, 0},
                                              {Rating::Again, 0},
                                              {Rating::Good, 2},
                                              {Rating::Good, 4},
                                              {Rating::Good, 7},
                                              {Rating::Good, 12},
                                              {Rating::Good, 21}}};
    std::optional<Memory> memory;
    int elapsed = 0;
    for (std::size_t i = 0; i < kSteps.size(); ++i) {
        memory = model.Review(memory, elapsed, kSteps[i].rating);
        if (kSteps[i].referenceInterval != 0) {
            EXPECT_EQ(model.NextInterval(memory->stability), kSteps[i].referenceInterval) << i;
        }
        elapsed = kSteps[i].referenceInterval;
    }
}

// [py] test_stability_lower_bound and test_repeated_correct_reviews:
// stability never falls under its floor however many lapses, ten Easy
// answers on one day leave difficulty at 1; intervals stay in [1, 36500].
TEST(FsrsModel, BoundsHold) {
    const Model model;
    std::optional<Memory> memory;
    for (int i = 0; i < 1000; ++i) {
        memory = model.Review(memory, 1, Rating::Again);
        ASSERT_GE(memory->stability, tavro::fsrs::kMinStability);
        ASSERT_LE(memory->difficulty, tavro::fsrs::kMaxDifficulty);
    }
    EXPECT_EQ(model.NextInterval(memory->stability), 1);
    std::optional<Memory> easy;
    for (int i = 0; i < 10; ++i)
        easy = model.Review(easy, 0, Rating::Easy);
    EXPECT_DOUBLE_EQ(easy->difficulty, tavro::fsrs::kMinDifficulty);
    EXPECT_EQ(model.NextInterval(1e9), tavro::fsrs::kMaximumInterval);
}

} // namespace
