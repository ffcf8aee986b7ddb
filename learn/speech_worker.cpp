#include "learn/speech_worker.h"

#include <utility>

namespace tavro::learn {

SpeechWorker::SpeechWorker(std::unique_ptr<Voice> voice)
    : voice_(std::move(voice)), thread_([this] { Run(); }) {}

SpeechWorker::~SpeechWorker() {
    {
        const std::lock_guard lock(mutex_);
        pending_.quit = true;
        ++requests_;
    }
    wake_.notify_one();
    thread_.join();
}

void SpeechWorker::Speak(int language, std::string_view digits) {
    Ask(language, std::string(digits));
}

void SpeechWorker::SpeakWords(int language, std::string_view words) {
    Ask(language, Utf8Words(words));
}

void SpeechWorker::Ask(int language, std::string text) {
    {
        const std::lock_guard lock(mutex_);
        pending_.say = Request{language, std::move(text)};
        ++requests_;
    }
    wake_.notify_one();
}

void SpeechWorker::Stop() {
    {
        const std::lock_guard lock(mutex_);
        pending_.say.reset();
        pending_.silence = true;
        ++requests_;
    }
    wake_.notify_one();
}

SpeechWorker::Work SpeechWorker::NextWork() {
    std::unique_lock lock(mutex_);
    wake_.wait(lock, [this] { return pending_.say || pending_.silence || pending_.quit; });
    Work work = std::exchange(pending_, Work{});
    pending_.quit = work.quit;
    // Read under the lock: any later request cuts this work off.
    work.asked = requests_;
    return work;
}

void SpeechWorker::Run() {
    voice_->Prepare();
    for (;;) {
        const Work work = NextWork();
        if (work.quit) {
            return;
        }
        if (work.silence) {
            voice_->Silence();
        }
        if (work.say) {
            voice_->Say(work.say->language, work.say->text,
                        [this, asked = work.asked] { return requests_ != asked; });
        }
    }
}

} // namespace tavro::learn
