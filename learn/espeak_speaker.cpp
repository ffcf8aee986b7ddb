#include "learn/espeak_speaker.h"

#include "learn/language_tags.h"
#include "learn/speech_library.h"
#include "learn/speech_worker.h"

#include <algorithm>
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

class EspeakVoice final : public Voice {
  public:
    EspeakVoice(const TavroSpeechApi& api, void* output, int sampleRate)
        : api_(api), output_(output), slice_(std::max(1, sampleRate / kSlicesPerSecond)) {}
    ~EspeakVoice() override { api_.closeOutput(output_); }
    EspeakVoice(const EspeakVoice&) = delete;
    EspeakVoice& operator=(const EspeakVoice&) = delete;

    void Say(int language, std::string_view digits, const std::function<bool()>& cutOff) override {
        const std::string voice(VoiceName(language));
        const std::string text(digits);
        Playing playing{*this, cutOff};
        {
            const std::lock_guard lock(EngineLock());
            api_.synthesize(voice.c_str(), text.c_str(), &EspeakVoice::Play, &playing);
        }
        const std::vector<short> silence(static_cast<std::size_t>(slice_), 0);
        for (int slice = 0; slice < kTrailingSlices && !playing.cut; ++slice) {
            playing.PlaySlices(silence);
        }
        if (playing.cut) {
            Silence();
        }
    }

    void Silence() override { api_.flush(output_); }

    // A sound server's stream starts with its first samples, which can take
    // a second: a slice of silence takes that wait before any question.
    void Prepare() override {
        const std::vector<short> silence(slice_, 0);
        api_.write(output_, silence.data(), static_cast<int>(silence.size()));
    }

  private:
    struct Playing {
        EspeakVoice& voice;
        const std::function<bool()>& cutOff;
        bool cut = false;

        // Plays the samples a slice at a time while no newer request came.
        void PlaySlices(std::span<const short> samples) {
            while (!samples.empty()) {
                cut = cutOff();
                if (cut) {
                    return;
                }
                const std::size_t size = std::min(samples.size(), voice.slice_);
                voice.api_.write(voice.output_, samples.data(), static_cast<int>(size));
                samples = samples.subspan(size);
            }
        }
    };

    static int Play(const short* samples, int count, void* context) {
        auto* playing = static_cast<Playing*>(context);
        playing->PlaySlices({samples, static_cast<std::size_t>(count)});
        return playing->cut ? 1 : 0;
    }

    const TavroSpeechApi& api_;
    void* output_;
    std::size_t slice_;
};

int KeepSamples(const short* samples, int count, void* context) {
    auto* audio = static_cast<SpokenAudio*>(context);
    audio->samples.insert(audio->samples.end(), samples, samples + count);
    return 0; // go on
}

} // namespace

std::unique_ptr<Speaker> OpenEspeakSpeaker() {
    const TavroSpeechApi* api = SpeechModule();
    if (api == nullptr) {
        return nullptr;
    }
    int sampleRate = 0;
    {
        const std::lock_guard lock(EngineLock());
        sampleRate = api->startEngine();
    }
    void* output = sampleRate != 0 ? api->openOutput(sampleRate) : nullptr;
    if (output == nullptr) {
        return nullptr;
    }
    return std::make_unique<SpeechWorker>(std::make_unique<EspeakVoice>(*api, output, sampleRate));
}

std::optional<SpokenAudio> RenderSpeech(int language, std::string_view digits) {
    const TavroSpeechApi* api = SpeechModule();
    const std::string_view voice = VoiceName(language);
    if (api == nullptr || voice.empty()) {
        return std::nullopt;
    }
    const std::lock_guard lock(EngineLock());
    SpokenAudio audio;
    audio.sampleRate = api->startEngine();
    if (audio.sampleRate == 0 ||
        api->synthesize(std::string(voice).c_str(), std::string(digits).c_str(), KeepSamples,
                        &audio) != 0) {
        return std::nullopt;
    }
    return audio;
}

std::string SpokenVoiceName(int language) {
    const TavroSpeechApi* api = SpeechModule();
    const std::string_view voice = VoiceName(language);
    if (api == nullptr || voice.empty()) {
        return {};
    }
    const std::lock_guard lock(EngineLock());
    return api->voiceName(std::string(voice).c_str());
}

std::string PhonemesInVoice(std::string_view voice, std::string_view text) {
    const TavroSpeechApi* api = SpeechModule();
    if (api == nullptr) {
        return {};
    }
    const std::lock_guard lock(EngineLock());
    return api->phonemes(std::string(voice).c_str(), std::string(text).c_str());
}

std::string SpokenPhonemes(int language, std::string_view digits) {
    const std::string_view voice = VoiceName(language);
    return voice.empty() ? std::string() : PhonemesInVoice(voice, digits);
}

} // namespace tavro::learn
