// Speech off the window's thread: a worker that owns the voice and says
// only the latest number asked for, so that asking never waits for the sound.
#pragma once

#include "learn/speaker.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace tavro::learn {

// A voice that speaks on the caller's thread and may take its time.
class Voice {
  public:
    virtual ~Voice() = default;
    // Says the UTF-8 text (a number's digits, or its words) in the
    // language's voice; returns when it is said, or soon after `cutOff`
    // turns true, with what was still to be heard dropped.
    virtual void Say(int language, std::string_view text, const std::function<bool()>& cutOff) = 0;
    // Drops whatever the sound output still holds.
    virtual void Silence() = 0;
    // Gets the sound output going before the first number; the worker calls
    // it first thing.
    virtual void Prepare() {}
    // The speed of the numbers said from now on (-1 slow, 0 normal, 1 fast);
    // called on any thread.
    virtual void SetRate(int /*rate*/) {}
};

class SpeechWorker final : public Speaker {
  public:
    explicit SpeechWorker(std::unique_ptr<Voice> voice);
    // Cuts off what is being said and waits for the worker to end.
    ~SpeechWorker() override;
    SpeechWorker(const SpeechWorker&) = delete;
    SpeechWorker& operator=(const SpeechWorker&) = delete;

    // All three return at once: the worker hears of them as soon as the voice
    // lets it, and a number not yet begun is replaced by a newer one.
    void Speak(int language, std::string_view digits) override;
    // The words become UTF-8 here, on the caller's thread.
    void SpeakWords(int language, std::string_view words) override;
    void Stop() override;
    void SetRate(int rate) override { voice_->SetRate(rate); }

  private:
    struct Request {
        int language;
        std::string text; // UTF-8
    };
    struct Work {
        std::optional<Request> say;
        bool silence = false;
        bool quit = false;
        unsigned asked = 0; // the count of requests when it was taken
    };
    void Run();
    Work NextWork();
    void Ask(int language, std::string text);

    std::unique_ptr<Voice> voice_;
    std::mutex mutex_;
    std::condition_variable wake_;
    Work pending_;
    // Counts every request; a change cuts off what is being said.
    std::atomic<unsigned> requests_{0};
    std::thread thread_;
};

} // namespace tavro::learn
