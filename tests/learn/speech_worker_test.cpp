// The speech worker's rules, over a voice that holds each number until the
// test lets it go, as a sound output that is slow to take samples would:
// while a number is being said, a newer one replaces the one waiting and a
// stop cancels it; every request is acted on once. The real voice is heard
// through a sound server in the sound output's tests.
#include "learn/speech_worker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tavro::learn {
namespace {

// Bounds for what a working worker does in microseconds: reached only when
// it never does it.
constexpr auto kPatience = std::chrono::seconds(30);

// What the voice was asked, shared between the worker's thread and the test.
struct VoiceCalls {
    std::mutex mutex;
    std::condition_variable changed;
    // Each finished call: "prepare", "silence", "say 2:47" or
    // "say 2:47, cut off" (the cut-off asked for when it was let go).
    std::vector<std::string> heard;
    // The number the voice is holding, as "2:47".
    std::optional<std::string> saying;
    bool letGo = false;
    bool open = false; // every call goes through at once, from now on
};

class HeldVoice : public Voice {
  public:
    explicit HeldVoice(std::shared_ptr<VoiceCalls> calls) : calls_(std::move(calls)) {}

    void Prepare() override { Note("prepare"); }
    void Silence() override { Note("silence"); }
    void Say(int language, std::string_view digits, const std::function<bool()>& cutOff) override {
        std::unique_lock lock(calls_->mutex);
        calls_->saying = std::to_string(language) + ":" + std::string(digits);
        calls_->changed.notify_all();
        calls_->changed.wait(lock, [this] { return calls_->letGo || calls_->open; });
        calls_->letGo = false;
        calls_->heard.push_back("say " + *calls_->saying + (cutOff() ? ", cut off" : ""));
        calls_->saying.reset();
        calls_->changed.notify_all();
    }

  private:
    void Note(std::string call) {
        const std::lock_guard lock(calls_->mutex);
        calls_->heard.push_back(std::move(call));
        calls_->changed.notify_all();
    }
    std::shared_ptr<VoiceCalls> calls_;
};

// One thing the test does, in order.
struct Step {
    enum Kind {
        kSpeak,   // asks for `language`, `digits`
        kStop,    // asks for silence
        kHolding, // waits until the voice holds a number: it must be this one
        kLetGo,   // lets the held number end and waits until it has
        kHeard,   // waits until the voice has made this call
    } kind;
    int language = 0;
    std::string digits;
    std::string call;
};

Step Speak(int language, std::string digits) {
    return {Step::kSpeak, language, std::move(digits), {}};
}
Step Stop() {
    return {Step::kStop, 0, {}, {}};
}
Step Holding(std::string said) {
    return {Step::kHolding, 0, {}, std::move(said)};
}
Step LetGo() {
    return {Step::kLetGo, 0, {}, {}};
}
Step Heard(std::string call) {
    return {Step::kHeard, 0, {}, std::move(call)};
}

struct WorkerCase {
    const char* name;
    std::vector<Step> steps;
    // Every call the voice finished, in order, once the worker has ended.
    std::vector<std::string> heard;
};

void PrintTo(const WorkerCase& sample, std::ostream* out) {
    *out << sample.name;
}

class SpeechWorkerRules : public testing::TestWithParam<WorkerCase> {
  protected:
    // Runs the steps; false, with the failure noted, at the first that
    // cannot be done.
    bool Play(SpeechWorker& worker, const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            if (!PlayStep(worker, step)) {
                return false;
            }
        }
        return true;
    }

    std::shared_ptr<VoiceCalls> calls_ = std::make_shared<VoiceCalls>();

  private:
    bool PlayStep(SpeechWorker& worker, const Step& step) {
        switch (step.kind) {
        case Step::kSpeak:
            worker.Speak(step.language, step.digits);
            return true;
        case Step::kStop:
            worker.Stop();
            return true;
        case Step::kHolding:
            return AwaitHolding(step.call);
        case Step::kLetGo:
            return LetGoOfHeld();
        case Step::kHeard:
            return AwaitHeard(step.call);
        }
        return false;
    }

    bool AwaitHolding(const std::string& said) {
        std::unique_lock lock(calls_->mutex);
        if (!calls_->changed.wait_for(lock, kPatience,
                                      [this] { return calls_->saying.has_value(); })) {
            ADD_FAILURE() << "waited " << kPatience.count() << " s for the voice to say " << said;
            return false;
        }
        if (*calls_->saying != said) {
            ADD_FAILURE() << "the voice was given " << *calls_->saying << ", not " << said;
            return false;
        }
        return true;
    }

    bool LetGoOfHeld() {
        std::unique_lock lock(calls_->mutex);
        calls_->letGo = true;
        calls_->changed.notify_all();
        if (!calls_->changed.wait_for(lock, kPatience, [this] { return !calls_->letGo; })) {
            ADD_FAILURE() << "waited " << kPatience.count() << " s for the held number to end";
            return false;
        }
        return true;
    }

    bool AwaitHeard(const std::string& call) {
        std::unique_lock lock(calls_->mutex);
        const auto made = [this, &call] {
            return std::find(calls_->heard.begin(), calls_->heard.end(), call) !=
                   calls_->heard.end();
        };
        if (!calls_->changed.wait_for(lock, kPatience, made)) {
            ADD_FAILURE() << "waited " << kPatience.count() << " s for the voice's " << call;
            return false;
        }
        return true;
    }
};

TEST_P(SpeechWorkerRules, HeardInOrder) {
    const WorkerCase& sample = GetParam();
    {
        SpeechWorker worker(std::make_unique<HeldVoice>(calls_));
        Play(worker, sample.steps);
        // Whatever is still held goes through, so that the worker can end.
        {
            const std::lock_guard lock(calls_->mutex);
            calls_->open = true;
        }
        calls_->changed.notify_all();
    }
    EXPECT_EQ(calls_->heard, sample.heard);
}

const WorkerCase kWorkerCases[] = {
    {"EachNumberIsSaidOnce",
     {Speak(1, "12"), Holding("1:12"), LetGo(), Speak(2, "34"), Holding("2:34"), LetGo()},
     {"prepare", "say 1:12", "say 2:34"}},
    // The numbers asked while the voice is busy: only the latest is said
    // after it, and asking cuts off what is being said.
    {"ANewerNumberReplacesTheOneWaiting",
     {Speak(1, "12"), Holding("1:12"), Speak(2, "34"), Speak(3, "56"), LetGo(), Holding("3:56"),
      LetGo()},
     {"prepare", "say 1:12, cut off", "say 3:56"}},
    {"AStopCancelsTheNumberWaiting",
     {Speak(1, "12"), Holding("1:12"), Speak(2, "34"), Stop(), LetGo(), Heard("silence"),
      Speak(3, "56"), Holding("3:56"), LetGo()},
     {"prepare", "say 1:12, cut off", "silence", "say 3:56"}},
    {"AStopCutsOffWhatIsBeingSaid",
     {Speak(4, "7"), Holding("4:7"), Stop(), LetGo(), Heard("silence")},
     {"prepare", "say 4:7, cut off", "silence"}},
    {"ANumberAskedAfterAStopIsSaidAfterTheSilence",
     {Speak(1, "12"), Holding("1:12"), Stop(), Speak(5, "90"), LetGo(), Holding("5:90"), LetGo()},
     {"prepare", "say 1:12, cut off", "silence", "say 5:90"}},
    {"AStopIsActedOnOnce",
     {Stop(), Heard("silence"), Speak(0, "8"), Holding("0:8"), LetGo()},
     {"prepare", "silence", "say 0:8"}},
};

INSTANTIATE_TEST_SUITE_P(Worker, SpeechWorkerRules, testing::ValuesIn(kWorkerCases),
                         [](const testing::TestParamInfo<WorkerCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace tavro::learn
