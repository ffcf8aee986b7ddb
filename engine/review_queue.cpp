#include "engine/review_queue.h"

#include <algorithm>
#include <utility>

namespace tavro {

bool ReviewQueue::IsOnScreen(const ReviewItem& item) const {
    const std::optional<OnScreen>& shown = onScreen_[item.language];
    return shown && shown->kind == item.kind && shown->number == item.number;
}

std::optional<int> ReviewQueue::Due(Language language, Kind kind) const {
    const ReviewItem* due = nullptr;
    for (const ReviewItem& item : items_) {
        const bool ready = item.language == language && item.kind == kind &&
                           item.questionsToWait <= 0 && !IsOnScreen(item);
        if (ready && (due == nullptr || item.questionsToWait < due->questionsToWait)) {
            due = &item;
        }
    }
    return due != nullptr ? std::optional<int>(due->number) : std::nullopt;
}

// The number on the screen does not count down while it is being answered:
// its wait starts when it is scored.
void ReviewQueue::Asked(Language language, int number, Kind kind) {
    onScreen_[language] = OnScreen{kind, number};
    for (ReviewItem& item : items_) {
        if (item.language == language && item.kind == kind && item.number != number) {
            --item.questionsToWait;
        }
    }
}

void ReviewQueue::Scored(Language language, int number, bool right, Kind kind) {
    ReviewItem* item = Find(language, kind, number);
    if (!right) {
        if (item == nullptr) {
            items_.push_back({.language = language, .number = number, .kind = kind});
            item = &items_.back();
        }
        item->rightInARow = 0;
        item->questionsToWait = kWaitAfterMiss;
        return;
    }
    if (item == nullptr) {
        return;
    }
    if (++item->rightInARow >= kRightToLeave) {
        std::erase_if(items_, [&](const ReviewItem& queued) {
            return queued.language == language && queued.kind == kind && queued.number == number;
        });
        return;
    }
    item->questionsToWait = kWaitAfterRight;
}

ReviewItem* ReviewQueue::Find(Language language, Kind kind, int number) {
    const auto found = std::find_if(items_.begin(), items_.end(), [&](const ReviewItem& item) {
        return item.language == language && item.kind == kind && item.number == number;
    });
    return found != items_.end() ? &*found : nullptr;
}

void ReviewQueue::Restore(std::vector<ReviewItem> items) {
    items_ = std::move(items);
    onScreen_ = {};
}

} // namespace tavro
