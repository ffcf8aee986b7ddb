#include "learn/desktop_voice.h"

#include "learn/language_tags.h"
#include "learn/speech_library.h"

#include <dlfcn.h>
#include <libspeechd.h>

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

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
    decltype(&spd_set_voice_pitch) setPitch = nullptr;
    decltype(&spd_set_volume) setVolume = nullptr;
    decltype(&spd_cancel) cancel = nullptr;
    decltype(&spd_set_notification_on) notifyOn = nullptr;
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
        !Find(library, "spd_set_voice_pitch", calls.setPitch) ||
        !Find(library, "spd_set_volume", calls.setVolume) ||
        !Find(library, "spd_cancel", calls.cancel) ||
        !Find(library, "spd_set_notification_on", calls.notifyOn)) {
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
    SPDPriority priority = SPD_MESSAGE;
    bool interruptible = false;
};

// What speech-dispatcher told of the messages it was sent: begun, ended (or
// cancelled). Its callbacks carry no connection, only the message's id,
// which the service gives each message once; libspeechd calls them on a
// thread of its own, possibly before the call that sent the message has
// returned its id.
class MessageStates {
  public:
    static MessageStates& Shared() {
        static MessageStates states;
        return states;
    }
    void Begun(std::size_t id) {
        const std::lock_guard lock(mutex_);
        states_[id].begun = true;
    }
    void Ended(std::size_t id) {
        const std::lock_guard lock(mutex_);
        states_[id].ended = true;
    }
    [[nodiscard]] bool HasBegun(std::size_t id) {
        const std::lock_guard lock(mutex_);
        const auto found = states_.find(id);
        return found != states_.end() && found->second.begun;
    }
    [[nodiscard]] bool HasEnded(std::size_t id) {
        const std::lock_guard lock(mutex_);
        const auto found = states_.find(id);
        return found != states_.end() && found->second.ended;
    }
    void Forget(std::size_t id) {
        const std::lock_guard lock(mutex_);
        states_.erase(id);
    }

  private:
    struct State {
        bool begun = false;
        bool ended = false;
    };
    std::mutex mutex_;
    std::map<std::size_t, State> states_;
};

void OnBegun(std::size_t id, std::size_t /*client*/, SPDNotificationType /*type*/) {
    MessageStates::Shared().Begun(id);
}
void OnEnded(std::size_t id, std::size_t /*client*/, SPDNotificationType /*type*/) {
    MessageStates::Shared().Ended(id);
}

// The voice settings to hand the connection; an empty one is left as it is.
struct VoiceSettings {
    std::optional<int> rate;
    std::optional<int> pitch;
    std::optional<int> volume;
};

class SpeechdVoice final : public DesktopVoice {
  public:
    SpeechdVoice(const SpeechdCalls& calls, SPDConnection* connection)
        : calls_(calls), connection_(connection), thread_([this] { Run(); }) {
        connection_->callback_begin = OnBegun;
        connection_->callback_end = OnEnded;
        connection_->callback_cancel = OnEnded;
        for (const SPDNotification notice : {SPD_BEGIN, SPD_END, SPD_CANCEL}) {
            Logged(calls_.notifyOn(connection_, notice), "tell of its messages");
        }
    }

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
            speed_ = rate;
            settings_ = Settings();
        }
        wake_.notify_one();
    }

    void FollowReader(const ReaderSpeech& reader) override {
        {
            const std::lock_guard lock(mutex_);
            reader_ = reader;
            settings_ = Settings();
        }
        wake_.notify_one();
    }

    void Interrupt() override {
        {
            const std::lock_guard lock(mutex_);
            waiting_.push_back({.utterance = {}, .interrupts = true});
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
            waiting_.push_back(
                {.utterance = {.text = std::string(text),
                               .language = std::string(languageTag),
                               .priority = urgency == Urgency::Queued ? SPD_MESSAGE : SPD_IMPORTANT,
                               .interruptible = urgency == Urgency::Interruptible}});
        }
        wake_.notify_one();
    }

  private:
    // An utterance to say, or the point at which Interrupt() was asked.
    struct Request {
        Utterance utterance;
        bool interrupts = false;
    };
    struct Work {
        std::deque<Request> say;
        bool cancel = false;
        std::optional<VoiceSettings> settings;
        bool quit = false;
    };
    // A message sent, until it has ended.
    struct Sent {
        std::size_t id;
        Utterance utterance;
    };

    // Beside a reader its settings, else the speed's rate alone. Under the
    // lock.
    [[nodiscard]] VoiceSettings Settings() const {
        if (!reader_) {
            return {.rate = DesktopRate(speed_), .pitch = std::nullopt, .volume = std::nullopt};
        }
        return {.rate = RateBesideReader(*reader_, speed_),
                .pitch = reader_->pitch,
                .volume = reader_->volume};
    }

    Work NextWork() {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return quit_ || cancel_ || settings_ || !waiting_.empty(); });
        Work work{.say = std::exchange(waiting_, {}),
                  .cancel = std::exchange(cancel_, false),
                  .settings = std::exchange(settings_, std::nullopt),
                  .quit = quit_};
        return work;
    }

    // A value once set and now left to the service goes back to its middle.
    void Apply(const VoiceSettings& settings) {
        struct Field {
            std::optional<int> wanted;
            bool& set;
            int (*call)(SPDConnection*, int);
            const char* what;
        };
        const Field fields[] = {
            {settings.rate, rateSet_, calls_.setRate, "set the rate"},
            {settings.pitch, pitchSet_, calls_.setPitch, "set the pitch"},
            {settings.volume, volumeSet_, calls_.setVolume, "set the volume"},
        };
        for (const Field& field : fields) {
            if (field.wanted || field.set) {
                Logged(field.call(connection_, field.wanted.value_or(0)), field.what);
                field.set = field.wanted.has_value();
            }
        }
    }

    // The messages sent that have not ended; those that have are forgotten.
    void ForgetEnded() {
        MessageStates& states = MessageStates::Shared();
        std::erase_if(sent_, [&states](const Sent& sent) {
            const bool ended = states.HasEnded(sent.id);
            if (ended) {
                states.Forget(sent.id);
            }
            return ended;
        });
    }

    // speech-dispatcher cancels a connection's messages all at once: what
    // followed the interrupted ones and has not begun is sent again.
    void InterruptNow() {
        ForgetEnded();
        const auto interrupted = std::find_if(sent_.begin(), sent_.end(), [](const Sent& sent) {
            return sent.utterance.interruptible;
        });
        if (interrupted == sent_.end()) {
            return;
        }
        std::vector<Utterance> again;
        MessageStates& states = MessageStates::Shared();
        for (auto after = interrupted; after != sent_.end(); ++after) {
            if (!after->utterance.interruptible && !states.HasBegun(after->id)) {
                again.push_back(after->utterance);
            }
        }
        Logged(calls_.cancel(connection_), "cancel");
        for (const Sent& sent : sent_) {
            states.Forget(sent.id);
        }
        sent_.clear();
        for (const Utterance& utterance : again) {
            Say(utterance);
        }
    }

    void Run() {
        for (;;) {
            Work work = NextWork();
            if (work.quit) {
                return;
            }
            if (work.cancel) {
                Logged(calls_.cancel(connection_), "cancel");
                sent_.clear();
            }
            if (work.settings) {
                Apply(*work.settings);
            }
            for (const Request& request : work.say) {
                if (request.interrupts) {
                    InterruptNow();
                } else {
                    Say(request.utterance);
                }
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
        const int id = calls_.say(connection_, utterance.priority, utterance.text.c_str());
        if (Logged(id < 0 ? -1 : 0, "say " + utterance.text)) {
            ForgetEnded();
            sent_.push_back({static_cast<std::size_t>(id), utterance});
        }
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
    std::deque<Request> waiting_;
    bool cancel_ = false;
    int speed_ = 0;
    std::optional<ReaderSpeech> reader_;
    std::optional<VoiceSettings> settings_;
    bool quit_ = false;
    // The worker's own: the language the connection was last set to, the
    // settings it was given, the messages that may still sound.
    std::string language_;
    bool rateSet_ = false;
    bool pitchSet_ = false;
    bool volumeSet_ = false;
    std::vector<Sent> sent_;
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
    // Threaded, so that the service can tell when each message begins and
    // ends.
    SPDConnection* connection =
        calls->open("tavro", "numbers", nullptr, SPD_MODE_THREADED, nullptr, 0, &error);
    if (connection == nullptr) {
        std::string why = error != nullptr ? error : "no connection";
        std::free(error);
        return LoggedSpeechFailure({.message = "The desktop's speech service does not answer.",
                                    .detail = "speech-dispatcher: " + why});
    }
    return std::unique_ptr<DesktopVoice>(std::make_unique<SpeechdVoice>(*calls, connection));
}

} // namespace tavro::learn
