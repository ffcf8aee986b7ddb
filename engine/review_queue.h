// The numbers a learner missed, asked again: a miss comes back after three
// other questions in its language, and once answered right, again after ten;
// it leaves the queue when it has been answered right twice in a row.
#pragma once

#include "engine/kinds.h"
#include "speller/languages.h"
#include "speller/speller.h"

#include <array>
#include <optional>
#include <vector>

namespace tavro {

struct ReviewItem {
    Language language = kEnglish;
    int number = 0;
    // Questions of its language still to be asked before it is due again.
    int questionsToWait = 0;
    int rightInARow = 0;
    // The kind it was asked as; a kind's questions count only its own.
    Kind kind = Kind::Numbers;
};

class ReviewQueue {
  public:
    static constexpr int kWaitAfterMiss = 3;
    static constexpr int kWaitAfterRight = 10;
    static constexpr int kRightToLeave = 2;

    // The number to ask next in `language`: the one that has waited its
    // turn longest, or nothing when none is due.
    [[nodiscard]] std::optional<int> Due(Language language, Kind kind = Kind::Numbers) const;
    // A question in `language` was asked: the others of that language move
    // one question nearer.
    void Asked(Language language, int number, Kind kind = Kind::Numbers);
    // The answer to `number` was scored: a miss enters the queue or starts
    // its count afresh; a right answer to a queued number counts toward
    // its leaving.
    void Scored(Language language, int number, bool right, Kind kind = Kind::Numbers);

    [[nodiscard]] const std::vector<ReviewItem>& Items() const { return items_; }
    // The queue as an earlier run left it.
    void Restore(std::vector<ReviewItem> items);

  private:
    ReviewItem* Find(Language language, Kind kind, int number);

    std::vector<ReviewItem> items_;
    // The number asked last in each language, and its kind: the one being
    // answered.
    struct OnScreen {
        Kind kind = Kind::Numbers;
        int number = 0;
    };
    std::array<std::optional<OnScreen>, kLanguageCount> onScreen_{};
    [[nodiscard]] bool IsOnScreen(const ReviewItem& item) const;
};

} // namespace tavro
