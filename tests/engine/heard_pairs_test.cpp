// Sound-alike numbers asked as pairs while the learner only listens: a due
// pattern that one number of a pair exercises brings the pair, one right
// after the other; other patterns, limits that leave the pair out, and the
// draw for reading never do.
//
// The pairs expected are those the languages' dictionaries give as sounding
// alike: -zehn / -zig (Duden, Die deutsche Rechtschreibung, "vierzehn",
// "vierzig"), -teen / -ty (Oxford English Dictionary, "fourteen", "forty"),
// seize / soixante (Académie française, Dictionnaire, 9th ed.), sesenta /
// setenta (Real Academia Española, Diccionario), -ton / -tio (Svenska
// Akademiens ordlista, "fjorton", "fyrtio").
#include "engine/adaptive_draw.h"
#include "engine/drill.h"
#include "engine/patterns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

namespace tavro {
namespace {

constexpr std::int64_t kDay = kMsPerDay;
constexpr std::int64_t kNow = 20'000 * kDay;
constexpr int kDraws = 400;

using Pair = std::pair<long long, long long>;

// Every pattern of the range known a day ago, `due` forgotten for 20 days.
PatternMemory MemoryWithDue(AdaptiveDraw& draw, Language language, int upTo, std::string_view due) {
    PatternMemory memory;
    for (std::string_view id : draw.IndexOf(language, Kind::Numbers, upTo).patterns) {
        memory.Restore(language, Kind::Numbers, id, {{100.0, 5.0}, kNow - kDay, 0, 3});
    }
    memory.Restore(language, Kind::Numbers, due, {{1.0, 5.0}, kNow - 20 * kDay, 0, 3});
    return memory;
}

bool Exercises(Language language, long long value, std::string_view id) {
    const auto ids = PatternsOf(language, Kind::Numbers, value);
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

struct HeardCase {
    const char* name;
    Language language;
    std::string_view due;
    // The pairs, the number asked first where only it exercises the pattern.
    std::vector<Pair> pairs;
    // Both numbers exercise the pattern: either comes first.
    bool eitherFirst;
};

class HeardPairs : public testing::TestWithParam<HeardCase> {};

TEST_P(HeardPairs, ComeOneRightAfterTheOther) {
    const HeardCase& heard = GetParam();
    AdaptiveDraw draw(20270103);
    const PatternMemory memory = MemoryWithDue(draw, heard.language, 0, heard.due);
    std::vector<DrawnValue> drawn;
    for (int index = 0; index <= kDraws; ++index) {
        drawn.push_back(draw.NextHeard(heard.language, Kind::Numbers, 0, memory, kNow));
    }
    const std::set<Pair> expected(heard.pairs.begin(), heard.pairs.end());
    std::set<Pair> seen; // each as the table lists it
    int turned = 0;      // asked the other way round
    for (std::size_t at = 0; at + 1 < drawn.size(); ++at) {
        if (drawn[at].standing != PatternStanding::Due) {
            continue;
        }
        const Pair asked{drawn[at].value, drawn[at + 1].value};
        const Pair other{asked.second, asked.first};
        const bool listed = expected.contains(asked);
        ASSERT_TRUE(listed || (heard.eitherFirst && expected.contains(other)))
            << asked.first << " then " << asked.second << " at draw " << at;
        EXPECT_EQ(drawn[at + 1].aimedAt, heard.due);
        EXPECT_EQ(drawn[at + 1].standing, PatternStanding::Due);
        seen.insert(listed ? asked : other);
        turned += listed ? 0 : 1;
        ++at; // the pair's second starts no other
    }
    EXPECT_EQ(seen, expected);
    if (heard.eitherFirst) {
        EXPECT_GT(turned, 0) << "where both exercise the pattern, either comes first";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Languages, HeardPairs,
    testing::Values(
        HeardCase{"GermanTeens",
                  kGerman,
                  "de.teens",
                  {{13, 30}, {14, 40}, {15, 50}, {16, 60}, {17, 70}, {18, 80}, {19, 90}},
                  false},
        HeardCase{"GermanSechSieb", kGerman, "de.sech-sieb", {{16, 60}, {17, 70}}, true},
        HeardCase{"EnglishForty", kEnglish, "en.forty", {{40, 14}}, false},
        HeardCase{"FrenchSeize", kFrench, "fr.onze-seize", {{16, 60}}, false},
        HeardCase{"SpanishTensYUnits",
                  kSpanish,
                  "es.y",
                  {{61, 71},
                   {62, 72},
                   {63, 73},
                   {64, 74},
                   {65, 75},
                   {66, 76},
                   {67, 77},
                   {68, 78},
                   {69, 79}},
                  true},
        HeardCase{"SwedishFyrtio", kSwedish, "sv.fyrtio", {{40, 14}}, false}),
    [](const testing::TestParamInfo<HeardCase>& info) { return info.param.name; });

struct UnpairedCase {
    const char* name;
    Language language;
    int upTo;
    std::string_view due;
    bool heard; // NextHeard, else the draw for reading
};

class Unpaired : public testing::TestWithParam<UnpairedCase> {};

// Each value drawn for the due pattern exercises it, and none passes the
// limit: no pair's other number is slipped in.
TEST_P(Unpaired, DrawsOnlyTheDuePatternsOwnValues) {
    const UnpairedCase& unpaired = GetParam();
    AdaptiveDraw draw(7);
    const PatternMemory memory =
        MemoryWithDue(draw, unpaired.language, unpaired.upTo, unpaired.due);
    const long long last = unpaired.upTo > 0 ? unpaired.upTo : LargestNumberIn(unpaired.language);
    int due = 0;
    for (int index = 0; index < kDraws; ++index) {
        const DrawnValue drawn =
            unpaired.heard
                ? draw.NextHeard(unpaired.language, Kind::Numbers, unpaired.upTo, memory, kNow)
                : draw.Next(unpaired.language, Kind::Numbers, unpaired.upTo, memory, kNow);
        ASSERT_LE(drawn.value, last);
        if (drawn.standing == PatternStanding::Due) {
            ++due;
            EXPECT_TRUE(Exercises(unpaired.language, drawn.value, unpaired.due))
                << drawn.value << " drawn for " << unpaired.due;
        }
    }
    EXPECT_GT(due, kDraws / 2);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Unpaired,
    testing::Values(UnpairedCase{"HundredsHaveNoPair", kGerman, 0, "de.hundreds", true},
                    UnpairedCase{"LimitLeavesTheTensOut", kGerman, 20, "de.teens", true},
                    UnpairedCase{"ReadingIsNeverPaired", kGerman, 0, "de.teens", false}),
    [](const testing::TestParamInfo<UnpairedCase>& info) { return info.param.name; });

// A question of another language between the two drops the second: the
// next German question starts a pair afresh.
TEST(HeardPairs, AnotherLanguageBetweenDropsTheSecond) {
    AdaptiveDraw draw(11);
    const PatternMemory memory = MemoryWithDue(draw, kGerman, 0, "de.teens");
    int started = 0;
    for (int round = 0; round < 40; ++round) {
        const DrawnValue first = draw.NextHeard(kGerman, Kind::Numbers, 0, memory, kNow);
        if (first.standing != PatternStanding::Due) {
            continue;
        }
        ++started;
        ASSERT_TRUE(Exercises(kGerman, first.value, "de.teens")) << first.value;
        static_cast<void>(draw.NextHeard(kFrench, Kind::Numbers, 0, PatternMemory{}, kNow));
        const DrawnValue after = draw.NextHeard(kGerman, Kind::Numbers, 0, memory, kNow);
        if (after.standing == PatternStanding::Due) {
            EXPECT_TRUE(Exercises(kGerman, after.value, "de.teens"))
                << after.value << " came after " << first.value;
        }
        // Whatever it was, it started no pair that the next round would see.
        if (after.standing == PatternStanding::Due) {
            static_cast<void>(draw.NextHeard(kGerman, Kind::Numbers, 0, memory, kNow));
        }
    }
    EXPECT_GT(started, 10);
}

// A question drawn for reading between the two (Listen only turned off
// after the first) drops the second: once the learner listens again, the
// next German question starts a pair afresh instead of ending an old one.
TEST(HeardPairs, AReadingDrawBetweenDropsTheSecond) {
    AdaptiveDraw draw(13);
    const PatternMemory memory = MemoryWithDue(draw, kGerman, 0, "de.teens");
    int started = 0;
    for (int round = 0; round < 40; ++round) {
        const DrawnValue first = draw.NextHeard(kGerman, Kind::Numbers, 0, memory, kNow);
        if (first.standing != PatternStanding::Due) {
            continue;
        }
        ++started;
        static_cast<void>(draw.Next(kGerman, Kind::Numbers, 0, memory, kNow));
        const DrawnValue after = draw.NextHeard(kGerman, Kind::Numbers, 0, memory, kNow);
        if (after.standing == PatternStanding::Due) {
            EXPECT_TRUE(Exercises(kGerman, after.value, "de.teens"))
                << after.value << " came after " << first.value << " and a draw for reading";
            static_cast<void>(draw.NextHeard(kGerman, Kind::Numbers, 0, memory, kNow));
        }
    }
    EXPECT_GT(started, 10);
}

} // namespace
} // namespace tavro
