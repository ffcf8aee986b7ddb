// The memory of patterns moved by scored answers, and the draw that aims at
// the patterns due. The memory's numbers are FSRS-6's, checked against the
// reference vector of open-spaced-repetition/py-fsrs, tests/test_basic.py
// (test_memo_state: Again, then Good on the same day and 1, 3, 8 and 21
// days later gives stability 53.62691 and difficulty 6.3574867), here
// reached through answers to a number that exercises one pattern.
#include "engine/adaptive_draw.h"
#include "engine/pattern_memory.h"
#include "engine/patterns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

namespace {

using tavro::Kind;
using tavro::fsrs::Rating;

constexpr std::int64_t kDay = tavro::kMsPerDay;
constexpr std::int64_t kStart = 1'700'000'000'000;

TEST(PatternRatings, RightByItsTimeWrongByItsMistake) {
    using Ratings = std::map<std::string, Rating>;
    const auto rated = [](const tavro::ScoredAnswer& answer) {
        Ratings out;
        for (const auto& [id, rating] : tavro::PatternRatings(answer)) {
            out[std::string(id)] = rating;
        }
        return out;
    };
    // 74 in German: units, sech-sieb, tens, units before tens.
    const tavro::ScoredAnswer quick{tavro::kGerman, Kind::Numbers, 74, true, 74, 2.0, kStart};
    const tavro::ScoredAnswer slow{tavro::kGerman, Kind::Numbers, 74, true, 74, 2.6, kStart};
    const tavro::ScoredAnswer swapped{tavro::kGerman, Kind::Numbers, 74, false, 47, 2.0, kStart};
    EXPECT_EQ(rated(quick), (Ratings{{"de.units", Rating::Easy},
                                     {"de.sech-sieb", Rating::Easy},
                                     {"de.tens", Rating::Easy},
                                     {"de.units-before-tens", Rating::Easy}}));
    EXPECT_EQ(rated(slow), (Ratings{{"de.units", Rating::Good},
                                    {"de.sech-sieb", Rating::Good},
                                    {"de.tens", Rating::Good},
                                    {"de.units-before-tens", Rating::Good}}));
    EXPECT_EQ(rated(swapped), (Ratings{{"de.units", Rating::Good},
                                       {"de.sech-sieb", Rating::Good},
                                       {"de.tens", Rating::Good},
                                       {"de.units-before-tens", Rating::Again}}));
}

TEST(TypedValue, ReadsTheDigitsOfEveryWrittenForm) {
    struct Case {
        const char* typed;
        std::optional<long long> value;
    };
    const Case cases[] = {{"47", 47},
                          {"21st", 21},
                          {"21.", 21},
                          {"1 000", 1000},
                          {"1.000.000", 1000000},
                          {"", std::nullopt},
                          {"abc", std::nullopt},
                          {"99999999999999999999999", std::nullopt}};
    for (const Case& c : cases) {
        EXPECT_EQ(tavro::TypedValue(c.typed), c.value) << c.typed;
    }
}

// German 1 exercises de.units alone: a wrong answer with no number rates it
// Again, a slow right one Good.
TEST(PatternMemory, AnswersMoveAPatternAsTheReferenceHistory) {
    tavro::PatternMemory memory;
    struct Step {
        std::int64_t atDay;
        bool right;
    };
    const Step steps[] = {{0, false}, {0, true}, {1, true}, {4, true}, {12, true}, {33, true}};
    for (const Step& step : steps) {
        const std::int64_t at = kStart + step.atDay * kDay + 60'000;
        memory.Apply({tavro::kGerman, Kind::Numbers, 1, step.right,
                      step.right ? std::optional<long long>(1) : std::nullopt, 10.0, at,
                      20'000 + step.atDay});
    }
    ASSERT_EQ(memory.States().size(), 1U);
    const tavro::PatternState* state = memory.Find({tavro::kGerman, Kind::Numbers, "de.units"});
    ASSERT_NE(state, nullptr);
    EXPECT_NEAR(state->memory.stability, 53.62691, 1e-4);
    EXPECT_NEAR(state->memory.difficulty, 6.3574867, 1e-4);
    EXPECT_EQ(state->reviews, 6);
    // Each kind keeps its own memory of a pattern.
    EXPECT_EQ(memory.Find({tavro::kGerman, Kind::Ordinal, "de.units"}), nullptr);
}

// Dates and their day numbers from the POSIX epoch, as `date -u -d DAY +%s`
// divided by 86400 gives them.
TEST(DayNumber, CountsCalendarDaysFrom1970) {
    EXPECT_EQ(tavro::DayNumber("1970-01-01"), 0);
    EXPECT_EQ(tavro::DayNumber("2000-03-01"), 11017);
    EXPECT_EQ(tavro::DayNumber("2024-02-29"), 19782);
    EXPECT_EQ(tavro::DayNumber("2026-12-16"), 20803);
    EXPECT_EQ(tavro::DayNumber("2026-12-1"), std::nullopt);
    EXPECT_EQ(tavro::DayNumber("2026-13-01"), std::nullopt);
    EXPECT_EQ(tavro::DayNumber("20x6-12-16"), std::nullopt);
}

// FSRS counts the days between answers as calendar days: 23:00 and 07:00
// the next morning are a day apart, and give the reference's state for
// Again and Again one day later (fsrs-optimizer, tests/model_test.py,
// test_forward: stability 0.10088589, difficulty 8.806304); 07:00 and
// 23:00 of one day are the same day.
TEST(PatternMemory, CountsCalendarDaysNotHours) {
    constexpr std::int64_t kHour = 3'600'000;
    const std::int64_t evening = kStart + 23 * kHour;
    tavro::PatternMemory memory;
    memory.Apply({tavro::kGerman, Kind::Numbers, 1, false, std::nullopt, 10.0, evening, 20'000});
    memory.Apply(
        {tavro::kGerman, Kind::Numbers, 1, false, std::nullopt, 10.0, evening + 8 * kHour, 20'001});
    const tavro::PatternState* state = memory.Find({tavro::kGerman, Kind::Numbers, "de.units"});
    ASSERT_NE(state, nullptr);
    EXPECT_NEAR(state->memory.stability, 0.10088589, 1e-4);
    EXPECT_NEAR(state->memory.difficulty, 8.806304, 1e-4);
    EXPECT_EQ(state->lastDay, 20'001);

    tavro::PatternMemory sameDay;
    sameDay.Apply({tavro::kGerman, Kind::Numbers, 1, false, std::nullopt, 10.0, kStart, 20'000});
    sameDay.Apply(
        {tavro::kGerman, Kind::Numbers, 1, false, std::nullopt, 10.0, kStart + 16 * kHour, 20'000});
    const tavro::fsrs::Model model;
    EXPECT_NEAR(sameDay.Find({tavro::kGerman, Kind::Numbers, "de.units"})->memory.stability,
                model.SameDayStability(model.First(Rating::Again).stability, Rating::Again), 1e-12);
}

TEST(PatternMemory, RestoresOnlyIdsItsLanguageHas) {
    tavro::PatternMemory memory;
    const tavro::PatternState state{{3.0, 5.0}, kStart, 0, 2};
    memory.Restore(tavro::kFrench, Kind::Numbers, "fr.soixante-dix", state);
    memory.Restore(tavro::kFrench, Kind::Numbers, "de.units", state);
    memory.Restore(tavro::kFrench, Kind::Numbers, "fr.gone", state);
    ASSERT_EQ(memory.States().size(), 1U);
    EXPECT_EQ(memory.States().begin()->first.id, "fr.soixante-dix");
}

// A fixture: German numbers, every pattern met a while ago and known
// but for the ones a test makes due.
class Draw : public ::testing::Test {
  protected:
    void KnowAll(std::int64_t at) {
        for (std::string_view id : draw_.IndexOf(tavro::kGerman, Kind::Numbers, 0).patterns) {
            memory_.Restore(tavro::kGerman, Kind::Numbers, id, {{100.0, 5.0}, at, 0, 3});
        }
    }
    void MakeDue(std::string_view id, double stability, std::int64_t lastAt) {
        memory_.Restore(tavro::kGerman, Kind::Numbers, id, {{stability, 5.0}, lastAt, 0, 3});
    }
    static bool Exercises(long long value, std::string_view id) {
        const auto ids = tavro::PatternsOf(tavro::kGerman, Kind::Numbers, value);
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }
    tavro::AdaptiveDraw draw_{42};
    tavro::PatternMemory memory_;
    const std::int64_t now_ = kStart + 10 * kDay;
};

TEST_F(Draw, AimsAtTheLeastRecalledDuePatternAndMixesInKnownOnes) {
    KnowAll(now_ - kDay);
    MakeDue("de.units-before-tens", 1.0, now_ - 20 * kDay); // recall far below 0.9
    MakeDue("de.dreissig", 2.0, now_ - 5 * kDay);           // due too, but better recalled
    int aimedAtWeakest = 0;
    int aimedAtKnown = 0;
    constexpr int kDraws = 2000;
    for (int i = 0; i < kDraws; ++i) {
        const tavro::DrawnValue drawn = draw_.Next(tavro::kGerman, Kind::Numbers, 0, memory_, now_);
        ASSERT_TRUE(Exercises(drawn.value, drawn.aimedAt)) << drawn.value << " " << drawn.aimedAt;
        ASSERT_NE(drawn.aimedAt, "de.dreissig") << "a better recalled due pattern came first";
        if (drawn.aimedAt == "de.units-before-tens") {
            ++aimedAtWeakest;
        } else {
            EXPECT_EQ(drawn.standing, tavro::PatternStanding::Known);
            ++aimedAtKnown;
        }
    }
    // About one in five aims at a known pattern.
    EXPECT_GT(aimedAtKnown, kDraws / 5 - kDraws / 20);
    EXPECT_LT(aimedAtKnown, kDraws / 5 + kDraws / 20);
    EXPECT_EQ(aimedAtWeakest + aimedAtKnown, kDraws);
}

TEST_F(Draw, NeverStuckWhenAllAreNewOrAllAreKnown) {
    std::set<std::string_view> newOnes;
    for (int i = 0; i < 500; ++i) {
        const auto drawn = draw_.Next(tavro::kGerman, Kind::Numbers, 0, memory_, now_);
        EXPECT_EQ(drawn.standing, tavro::PatternStanding::New);
        EXPECT_TRUE(Exercises(drawn.value, drawn.aimedAt));
        newOnes.insert(drawn.aimedAt);
    }
    EXPECT_EQ(newOnes.size(), draw_.IndexOf(tavro::kGerman, Kind::Numbers, 0).patterns.size());

    KnowAll(now_ - kDay);
    // Known (recall above 0.9), but the least recalled of all.
    MakeDue("de.hundreds", 100.0, now_ - 5 * kDay);
    for (int i = 0; i < 20; ++i) {
        const auto drawn = draw_.Next(tavro::kGerman, Kind::Numbers, 0, memory_, now_);
        EXPECT_EQ(drawn.standing, tavro::PatternStanding::Known);
        EXPECT_EQ(drawn.aimedAt, "de.hundreds");
        EXPECT_TRUE(Exercises(drawn.value, "de.hundreds"));
    }
}

TEST_F(Draw, KeepsToTheLimitAndTheKindsRange) {
    for (int i = 0; i < 300; ++i) {
        const auto upTo = draw_.Next(tavro::kGerman, Kind::Numbers, 50, memory_, now_);
        ASSERT_LE(upTo.value, 50);
        const auto big = draw_.Next(tavro::kGerman, Kind::Big, 0, memory_, now_);
        ASSERT_GE(big.value, 1000);
        ASSERT_LE(big.value, 999'999'999);
        ASSERT_TRUE(tavro::PatternsOf(tavro::kGerman, Kind::Big, big.value).size() > 0);
    }
}

} // namespace
