#include "learn/desktop_voice.h"

#include "learn/language_tags.h"
#include "learn/speech_library.h"

#include <dlfcn.h>
#include <libspeechd.h>

#include <cctype>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace tavro::learn {
namespace {

constexpr const char* kLibrary = "libspeechd.so.2";

// The few calls of libspeechd the voice makes, looked up once.
struct SpeechdCalls {
    decltype(&spd_open2) open = nullptr;
    decltype(&spd_close) close = nullptr;
    decltype(&spd_say) say = nullptr;
    decltype(&spd_set_language) setLanguage = nullptr;
    decltype(&spd_set_voice_rate) setRate = nullptr;
    decltype(&spd_cancel) cancel = nullptr;
};

template <class Call> bool Find(void* library, const char* name, Call& call) {
    call = reinterpret_cast<Call>(dlsym(library, name));
    return call != nullptr;
}

Result<SpeechdCalls> LoadSpeechd() {
    void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        const char* why = dlerror();
        return Failure{.message = "The desktop's speech service cannot be reached.",
                       .detail = why != nullptr ? why : kLibrary};
    }
    SpeechdCalls calls;
    if (!Find(library, "spd_open2", calls.open) || !Find(library, "spd_close", calls.close) ||
        !Find(library, "spd_say", calls.say) ||
        !Find(library, "spd_set_language", calls.setLanguage) ||
        !Find(library, "spd_set_voice_rate", calls.setRate) ||
        !Find(library, "spd_cancel", calls.cancel)) {
        return Failure{.message = "The desktop's speech service cannot be reached.",
                       .detail = std::string(kLibrary) + " lacks a call it should have"};
    }
    // Never unloaded: its calls are kept.
    return calls;
}

const Result<SpeechdCalls>& Speechd() {
    static const Result<SpeechdCalls> calls = LoadSpeechd();
    return calls;
}

struct Utterance {
    std::string text;
    std::string language;
    SPDPriority priority;
};

class SpeechdVoice final : public DesktopVoice {
  public:
    SpeechdVoice(const SpeechdCalls& calls, SPDConnection* connection)
        : calls_(calls), connection_(connection), thread_([this] { Run(); }) {}

    ~SpeechdVoice() override {
        {
            const std::lock_guard lock(mutex_);
            quit_ = true;
        }
        wake_.notify_one();
        thread_.join();
        calls_.close(connection_);
    }
    SpeechdVoice(const SpeechdVoice&) = delete;
    SpeechdVoice& operator=(const SpeechdVoice&) = delete;

    void Speak(int language, std::string_view digits) override {
        SayNumber(language, digits, Urgency::Queued);
    }

    void SpeakWords(int language, std::string_view words) override {
        SayNumberWords(language, words, Urgency::Queued);
    }

    // What this voice queued and what it is saying end; the reader's speech
    // is the reader's.
    void Stop() override {
        {
            const std::lock_guard lock(mutex_);
            waiting_.clear();
            cancel_ = true;
        }
        wake_.notify_one();
    }

    void SetRate(int rate) override {
        {
            const std::lock_guard lock(mutex_);
            rate_ = DesktopRate(rate);
        }
        wake_.notify_one();
    }

    void SayNumber(int language, std::string_view digits, Urgency urgency) override {
        SayText(digits, DesktopLanguageTag(language), urgency);
    }

    void SayNumberWords(int language, std::string_view words, Urgency urgency) override {
        SayText(Utf8Words(words), DesktopLanguageTag(language), urgency);
    }

    // "important" is said at once, cutting off what the reader says, and is
    // queued behind nothing but earlier "important" messages; "message" waits
    // in turn with the reader's own, which Orca sends as "message" too.
    void SayText(std::string_view text, std::string_view languageTag, Urgency urgency) override {
        if (text.empty()) {
            return;
        }
        {
            const std::lock_guard lock(mutex_);
            waiting_.push_back({std::string(text), std::string(languageTag),
                                urgency == Urgency::First ? SPD_IMPORTANT : SPD_MESSAGE});
        }
        wake_.notify_one();
    }

  private:
    struct Work {
        std::deque<Utterance> say;
        bool cancel = false;
        std::optional<int> rate;
        bool quit = false;
    };

    Work NextWork() {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return quit_ || cancel_ || rate_ || !waiting_.empty(); });
        Work work{.say = std::exchange(waiting_, {}),
                  .cancel = std::exchange(cancel_, false),
                  .rate = std::exchange(rate_, std::nullopt),
                  .quit = quit_};
        return work;
    }

    void Run() {
        for (;;) {
            Work work = NextWork();
            if (work.quit) {
                return;
            }
            if (work.cancel) {
                Logged(calls_.cancel(connection_), "cancel");
            }
            if (work.rate) {
                Logged(calls_.setRate(connection_, *work.rate), "set the rate");
            }
            for (const Utterance& utterance : work.say) {
                Say(utterance);
            }
        }
    }

    // The language is the connection's, so it is set before each utterance.
    void Say(const Utterance& utterance) {
        if (!utterance.language.empty() && utterance.language != language_) {
            if (Logged(calls_.setLanguage(connection_, utterance.language.c_str()),
                       "set the language " + utterance.language)) {
                language_ = utterance.language;
            }
        }
        Logged(calls_.say(connection_, utterance.priority, utterance.text.c_str()) < 0 ? -1 : 0,
               "say " + utterance.text);
    }

    static bool Logged(int result, const std::string& what) {
        if (result != 0) {
            LoggedSpeechFailure({.message = "", .detail = "speech-dispatcher refused to " + what});
        }
        return result == 0;
    }

    const SpeechdCalls& calls_;
    SPDConnection* connection_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Utterance> waiting_;
    bool cancel_ = false;
    std::optional<int> rate_;
    bool quit_ = false;
    // The worker's own: the language the connection was last set to.
    std::string language_;
    std::thread thread_;
};

} // namespace

std::string DesktopLanguageTag(int language) {
    const std::string_view voice = VoiceName(language);
    const std::string_view locale = SpellOutLocale(language);
    std::string tag(voice);
    const std::size_t dash = tag.find('-');
    if (dash != std::string::npos) {
        for (std::size_t at = dash + 1; at < tag.size(); ++at) {
            tag[at] = static_cast<char>(std::toupper(static_cast<unsigned char>(tag[at])));
        }
    } else if (const std::size_t region = locale.find('_'); region != std::string_view::npos) {
        // The voice is the locale's variety ("pt" speaks as in Portugal).
        tag += "-" + std::string(locale.substr(region + 1));
    }
    return tag;
}

void SayQuestion(DesktopVoice& voice, const Question& question, Urgency urgency) {
    if (question.number.inWords) {
        // The reader reads the number shown; its words would be the answer.
        return;
    }
    if (SaidFromDigits(question.number.kind)) {
        voice.SayNumber(question.number.language, question.number.digits, urgency);
    } else {
        voice.SayNumberWords(question.number.language, question.words, urgency);
    }
}

int DesktopRate(int rate) {
    // speech-dispatcher's eSpeak NG module maps -100, 0 and 100 to 80, 170
    // and 449 words per minute: these are about 130 and 230, eSpeak NG's
    // slow and fast here.
    return rate < 0 ? -44 : rate > 0 ? 22 : 0;
}

Result<std::unique_ptr<DesktopVoice>> OpenDesktopVoice() {
    const Result<SpeechdCalls>& calls = Speechd();
    if (!calls) {
        return LoggedSpeechFailure(calls.Error());
    }
    char* error = nullptr;
    // The address from SPEECHD_ADDRESS or the user's default; the service is
    // not started here: without one the reader reads as it always did.
    SPDConnection* connection =
        calls->open("tavro", "numbers", nullptr, SPD_MODE_SINGLE, nullptr, 0, &error);
    if (connection == nullptr) {
        std::string why = error != nullptr ? error : "no connection";
        std::free(error);
        return LoggedSpeechFailure({.message = "The desktop's speech service does not answer.",
                                    .detail = "speech-dispatcher: " + why});
    }
    return std::unique_ptr<DesktopVoice>(std::make_unique<SpeechdVoice>(*calls, connection));
}

} // namespace tavro::learn
