/*
 * Checks how NumberSource turns raw draws into digit texts. Draws are taken nine at a time and
 * used in order; each call divides the next one by the rotating divisors 3, 1, 4, 5, 7, every
 * fifth call reverses the result, and the mode's digit cap limits the length. The divisor cycle of
 * five and the batch of nine run independently, so the tests script the draws and count calls to
 * reach a given combination.
 */
#include "engine/number_source.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace tavro {
namespace {

// A generator whose raw draws and clock are scripted. Records when it is
// seeded and how many values each seeding is followed by.
struct ScriptedDraws {
    std::deque<int> draws;
    std::time_t now = 1000;
    std::vector<std::uint32_t> seeds;
    int drawsTaken = 0;

    // The lambdas hold a pointer to this object, so it must stay alive and in place while the
    // source is in use. Copies of the DrawSource still feed from the same queue.
    DrawSource Source() {
        return {
            .clock = [this] { return now; },
            .seed = [this](std::uint32_t seed) { seeds.push_back(seed); },
            .draw =
                [this] {
                    // Counted even when the queue is empty and 0 is handed out, so refills show up
                    // without a full script.
                    ++drawsTaken;
                    if (draws.empty()) {
                        return 0;
                    }
                    const int value = draws.front();
                    draws.pop_front();
                    return value;
                },
        };
    }
};

std::string Next(NumberSource& source, int mode = 2) {
    NumberDigits out;
    source.Next(mode, out);
    return std::string(out.View());
}

TEST(NumberSource, DivisorsRotateAndEveryFifthIsReversed) {
    ScriptedDraws script;
    // Calls 1-5 use the divisors 3, 1, 4, 5, 7; the fifth value 840/7 = 120 reverses to 2.
    script.draws = {30000, 30000, 400, 500, 840, 300, 301, 800, 1000};
    NumberSource source(script.Source());
    EXPECT_EQ(Next(source), "10000");
    EXPECT_EQ(Next(source), "30000");
    EXPECT_EQ(Next(source), "100");
    EXPECT_EQ(Next(source), "100");
    EXPECT_EQ(Next(source), "2");
    EXPECT_EQ(Next(source), "100");
    EXPECT_EQ(Next(source), "301");
    EXPECT_EQ(Next(source), "200");
    EXPECT_EQ(Next(source), "200");
}

TEST(NumberSource, BatchIsRefilledOnCallsOneTenAndNineteen) {
    ScriptedDraws script;
    NumberSource source(script.Source());
    std::vector<int> refillCalls;
    for (int call = 1; call <= 27; ++call) {
        const int before = script.drawsTaken;
        Next(source);
        if (script.drawsTaken != before) {
            EXPECT_EQ(script.drawsTaken - before, 9) << "call " << call;
            refillCalls.push_back(call);
        }
    }
    EXPECT_EQ(refillCalls, (std::vector<int>{1, 10, 19}));
    // Seeded from the clock on every call, not only on refills.
    ASSERT_EQ(script.seeds.size(), 27u);
    EXPECT_EQ(script.seeds.front(), 1000u);
}

TEST(NumberSource, ReversesTheFifthValueOfEachRound) {
    struct Row {
        int divisorSevenValue;
        const char* text;
    };
    // Only the last two digits survive the reversal, swapped and without a leading zero: 120 gives
    // 02, written 2; 105 gives 50; 4681 gives 18. A single digit stays as it is.
    const Row rows[] = {{120, "2"}, {105, "50"}, {100, "0"}, {4681, "18"}, {7, "7"}};
    for (const Row& row : rows) {
        ScriptedDraws script;
        // Four zeros use up the divisors 3, 1, 4 and 5. Multiplying by 7 makes the fifth division
        // exact; 4681 * 7 is 32767, the largest raw draw.
        script.draws = {0, 0, 0, 0, row.divisorSevenValue * 7};
        NumberSource source(script.Source());
        for (int call = 1; call < 5; ++call) {
            Next(source);
        }
        EXPECT_EQ(Next(source), row.text) << "value " << row.divisorSevenValue;
    }
}

TEST(NumberSource, TenthCallRefillsThenReverses) {
    ScriptedDraws script;
    for (int i = 0; i < 9; ++i) {
        script.draws.push_back(0);
    }
    // The tenth call takes the first draw of the new batch, divided by 7.
    script.draws.push_back(7 * 45); // 45 reversed is 54
    NumberSource source(script.Source());
    for (int call = 1; call <= 9; ++call) {
        Next(source);
    }
    EXPECT_EQ(script.drawsTaken, 9);
    EXPECT_EQ(Next(source), "54");
    EXPECT_EQ(script.drawsTaken, 18);
}

TEST(NumberSource, CapKeepsTheLeadingDigitsOfTheLanguageAsked) {
    struct Row {
        int mode;
        const char* text;
    };
    // Capping cuts digits off the end instead of lowering to the maximum: 30000 under three digits
    // becomes 300, not 999. Mode -1, the start-up value, leaves the text whole.
    const Row rows[] = {{2, "30000"}, {3, "300"}, {4, "3000"},  {5, "3000"},  {6, "300"},
                        {7, "300"},   {8, "300"}, {9, "30000"}, {-1, "30000"}};
    for (const Row& row : rows) {
        ScriptedDraws script;
        // The value under test sits second, where the divisor is 1, so it reaches the cap
        // undivided.
        script.draws = {0, 30000};
        NumberSource source(script.Source());
        Next(source, row.mode);
        EXPECT_EQ(Next(source, row.mode), row.text) << "mode " << row.mode;
    }
}

TEST(NumberSource, CapNeverPadsAShortText) {
    for (int mode = 2; mode <= 9; ++mode) {
        ScriptedDraws script;
        script.draws = {0, 45};
        NumberSource source(script.Source());
        Next(source, mode);
        EXPECT_EQ(Next(source, mode), "45") << "mode " << mode;
    }
}

TEST(NumberSource, ClockSeededGeneratorRepeatsWithinOneSecond) {
    // Two sources over the program's generator, refilled in the same second,
    // draw the same nine values.
    NumberSource first(ClockSeededDrawSource());
    DrawSource fixed = ClockSeededDrawSource();
    fixed.clock = [] { return std::time_t{42}; };
    NumberSource a(fixed);
    NumberSource b(fixed);
    // Nine calls use up exactly one batch, so each source refills once, on its first call.
    for (int call = 0; call < 9; ++call) {
        EXPECT_EQ(Next(a), Next(b)) << "call " << call;
    }
    for (int call = 0; call < 200; ++call) {
        const int value = std::stoi(Next(first));
        EXPECT_GE(value, 0);
        EXPECT_LE(value, 32767);
    }
}

TEST(NumberSource, ProgramSourceWritesNumberTextUnderLanguageMode) {
    for (int mode = 2; mode <= 9; ++mode) {
        LanguageMode = mode;
        for (int call = 0; call < 50; ++call) {
            NextNumber();
            const std::string_view text = NumberText.View();
            ASSERT_FALSE(text.empty());
            // A cap of 0 means no limit; five digits then suffice because draws end at 32767.
            ASSERT_LE(text.size(), DigitCapOf(mode) == 0 ? 5u : std::size_t(DigitCapOf(mode)));
            EXPECT_TRUE(text == "0" || text.front() != '0') << text;
            EXPECT_EQ(text.find_first_not_of("0123456789"), std::string_view::npos) << text;
        }
    }
    // The mode is global and outlives this test, so the start-up value is put back.
    LanguageMode = -1;
}

} // namespace
} // namespace tavro
