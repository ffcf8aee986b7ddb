#include "review_queue.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tavro {
namespace {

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
