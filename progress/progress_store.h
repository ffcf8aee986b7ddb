// The learner's progress kept across runs: every scored answer, and the
// queue of missed numbers. The quiz sees only this interface; the store
// behind it is an SQLite file (sqlite_progress.h), opened only when the
// learner asked for the progress to be kept.
#pragma once

#include "engine/kinds.h"
#include "engine/pattern_memory.h"
#include "engine/result.h"
#include "engine/review_queue.h"
#include "speller/speller.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tavro::progress {

// One scored answer as it is stored.
struct AnswerRecord {
    Language language = kEnglish;
    int number = 0;
    std::string typed; // UTF-8, as the learner typed it
    bool right = false;
    std::int64_t answeredAtMs = 0; // UTC, milliseconds since 1970
    std::string localDay;          // the learner's calendar day: "2026-12-16"
    double seconds = 0;            // from the question shown to the answer scored
    int upTo = 0;                  // the practice options in force; 0 is All
    bool steady = false;
    bool review = false;
    Kind kind = Kind::Numbers; // the kind of number it was asked as
};

class ProgressStore {
  public:
    virtual ~ProgressStore() = default;

    // Stores the answer and the review queue as it now stands, both or
    // neither: on failure nothing of the two is stored.
    virtual Status Record(const AnswerRecord& answer, const std::vector<ReviewItem>& queue) = 0;
    // The review queue as the last run left it.
    virtual Result<std::vector<ReviewItem>> StoredReviewQueue() = 0;
    virtual Result<bool> HasAnswers() = 0;
    // What the learner is to be told once though nothing failed (a damaged
    // file repaired, and how many answers it kept), or nothing.
    virtual std::string TakeNotice() { return {}; }
    // The patterns' memory derived from every stored answer, the last one
    // stored included; nothing where the store keeps none.
    [[nodiscard]] virtual const PatternMemory* Patterns() const { return nullptr; }
};

} // namespace tavro::progress
