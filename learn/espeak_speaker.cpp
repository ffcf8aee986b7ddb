#include "learn/espeak_speaker.h"

#include "learn/language_tags.h"
#include "learn/speech_library.h"
#include "learn/speech_worker.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <span>

namespace tavro::learn {
namespace {

// The output takes the samples in slices this long, so that a newer number
// cuts off the one being said within one slice.
constexpr int kSlicesPerSecond = 100;
// Silence after each number: it pushes the number's end out of the output's
// buffer, where it would otherwise wait for more, and can be cut off at once.
constexpr int kTrailingSlices = 25;

// The speaking speeds in eSpeak NG's words per minute; 175 is its own.
int WordsPerMinute(int rate) {
    return rate < 0 ? 130 : rate > 0 ? 230 : 175;
}

class EspeakVoice final : public Voice {
  public:
    EspeakVoice(SpeechApi api, void* output, int sampleRate)
        : api_(api), output_(output), slice_(std::max(1, sampleRate / kSlicesPerSecond)) {}
    ~EspeakVoice() override { api_.CloseOutput(output_); }
    EspeakVoice(const EspeakVoice&) = delete;
    EspeakVoice& operator=(const EspeakVoice&) = delete;

    void Say(int language, std::string_view spoken, const std::function<bool()>& cutOff) override {
        const std::string voice(VoiceName(language));
        const std::string text(spoken);
        Playing playing{*this, cutOff};
        {
            const std::lock_guard lock(EngineLock());
            const Status said =
                api_.Synthesize(voice, text, WordsPerMinute(rate_), &EspeakVoice::Play, &playing);
            if (!said && !playing.cut) {
                LoggedSpeechFailure(said.Error());
            }
        }
        const std::vector<short> silence(static_cast<std::size_t>(slice_), 0);
        for (int slice = 0; slice < kTrailingSlices && !playing.cut; ++slice) {
            playing.PlaySlices(silence);
        }
        if (playing.cut) {
            Silence();
        }
    }

    void Silence() override { api_.Flush(output_); }

    void SetRate(int rate) override { rate_ = rate; }

    // A sound server's stream starts with its first samples, which can take
    // a second: a slice of silence takes that wait before any question.
    void Prepare() override {
        const std::vector<short> silence(slice_, 0);
        if (const Status written = api_.Write(output_, silence); !written) {
            LoggedSpeechFailure(written.Error());
        }
    }

  private:
    struct Playing {
        EspeakVoice& voice;
        const std::function<bool()>& cutOff;
        bool cut = false;

        // Plays the samples a slice at a time while no newer request came;
        // an output that refuses them ends the number there.
        void PlaySlices(std::span<const short> samples) {
            while (!samples.empty()) {
                cut = cutOff();
                if (cut) {
                    return;
                }
                const std::size_t size = std::min(samples.size(), voice.slice_);
                if (const Status written = voice.api_.Write(voice.output_, samples.first(size));
                    !written) {
                    LoggedSpeechFailure(written.Error());
                    cut = true;
                    return;
                }
                samples = samples.subspan(size);
            }
        }
    };

    static int Play(const short* samples, int count, void* context) {
        auto* playing = static_cast<Playing*>(context);
        playing->PlaySlices({samples, static_cast<std::size_t>(count)});
        return playing->cut ? 1 : 0;
    }

    SpeechApi api_;
    void* output_;
    std::size_t slice_;
    // Set from the window's thread, read by the worker's.
    std::atomic<int> rate_{0};
};

int KeepSamples(const short* samples, int count, void* context) {
    auto* audio = static_cast<SpokenAudio*>(context);
    audio->samples.insert(audio->samples.end(), samples, samples + count);
    return 0; // go on
}

} // namespace

Result<std::unique_ptr<Speaker>> OpenEspeakSpeaker() {
    const Result<SpeechApi>& api = SpeechModule();
    if (!api) {
        return api.Error();
    }
    return OpenEspeakSpeakerOver(*api);
}

Result<std::unique_ptr<Speaker>> OpenEspeakSpeakerOver(const SpeechApi& api) {
    Result<int> sampleRate = [&api] {
        const std::lock_guard lock(EngineLock());
        return api.StartEngine();
    }();
    if (!sampleRate) {
        return LoggedSpeechFailure(sampleRate.Error());
    }
    const Result<void*> output = api.OpenOutput(*sampleRate);
    if (!output) {
        return LoggedSpeechFailure(output.Error());
    }
    return std::unique_ptr<Speaker>(
        std::make_unique<SpeechWorker>(std::make_unique<EspeakVoice>(api, *output, *sampleRate)));
}

Result<SpokenAudio> RenderSpeech(int language, std::string_view text) {
    const Result<SpeechApi>& api = SpeechModule();
    const std::string_view voice = VoiceName(language);
    if (!api) {
        return api.Error();
    }
    if (voice.empty()) {
        return Failure{.message = "Speech is not available.",
                       .detail = "no voice for language " + std::to_string(language)};
    }
    const std::lock_guard lock(EngineLock());
    const Result<int> sampleRate = api->StartEngine();
    if (!sampleRate) {
        return LoggedSpeechFailure(sampleRate.Error());
    }
    SpokenAudio audio{.samples = {}, .sampleRate = *sampleRate};
    const Status said =
        api->Synthesize(std::string(voice), std::string(text), 0, KeepSamples, &audio);
    if (!said) {
        return LoggedSpeechFailure(said.Error());
    }
    return audio;
}

std::string SpokenVoiceName(int language) {
    const Result<SpeechApi>& api = SpeechModule();
    const std::string_view voice = VoiceName(language);
    if (!api || voice.empty()) {
        return {};
    }
    const std::lock_guard lock(EngineLock());
    return api->VoiceName(std::string(voice));
}

std::string PhonemesInVoice(std::string_view voice, std::string_view text) {
    const Result<SpeechApi>& api = SpeechModule();
    if (!api) {
        return {};
    }
    const std::lock_guard lock(EngineLock());
    return api->Phonemes(std::string(voice), std::string(text));
}

std::string SpokenPhonemes(int language, std::string_view digits) {
    const std::string_view voice = VoiceName(language);
    return voice.empty() ? std::string() : PhonemesInVoice(voice, digits);
}

} // namespace tavro::learn
