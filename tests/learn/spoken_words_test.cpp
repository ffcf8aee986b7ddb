// What eSpeak NG is handed, read at the speech module's C table: the real
// module's calls, the synthesis among them, under a table that notes each
// voice and text on its way in and keeps the samples instead of playing
// them (no sound device needed). The speaker is the program's own, the
// worker over the eSpeak NG voice. Every kind but the original's numbers is
// handed its words as shown, in UTF-8; the numbers keep their digits.
#include "learn/espeak_speaker.h"
#include "learn/language_tags.h"
#include "learn/speaker.h"
#include "learn/speech_library.h"
#include "tests/learn/kind_questions.h"
#include "tests/learn/phone_references.h"

#include <dlfcn.h>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace tavro::learn {
namespace {

using test::KindQuestion;

constexpr auto kPatience = std::chrono::seconds(30);

struct Handed {
    std::string voice;
    std::string text;
};

// What the table's calls saw; the calls are plain C, so it is the file's.
struct Recorded {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Handed> handed;
    const TavroSpeechApi* real = nullptr;
};
Recorded recorded;

int NotedSynthesis(const char* voice, const char* text, int wordsPerMinute, TavroTakeSamples take,
                   void* context) {
    {
        const std::lock_guard lock(recorded.mutex);
        recorded.handed.push_back({voice, text});
    }
    recorded.changed.notify_all();
    return recorded.real->synthesize(voice, text, wordsPerMinute, take, context);
}

void* MemoryOutput(int /*sampleRate*/) {
    return &recorded;
}
int TakeSamples(void* /*output*/, const short* /*samples*/, int /*count*/) {
    return 0;
}
void Drop(void* /*output*/) {}

// The module that the build made, loaded as the program loads it.
const TavroSpeechApi* RealTable() {
    void* module = dlopen(TAVRO_SPEECH_MODULE, RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        return nullptr;
    }
    const auto entry = reinterpret_cast<TavroSpeechEntry>(dlsym(module, kTavroSpeechEntryName));
    return entry != nullptr ? entry() : nullptr;
}

class HandedToEspeak : public testing::Test {
  protected:
    void SetUp() override {
        recorded.real = RealTable();
        ASSERT_NE(recorded.real, nullptr) << dlerror();
        table_ = *recorded.real;
        table_.synthesize = NotedSynthesis;
        table_.openOutput = MemoryOutput;
        table_.write = TakeSamples;
        table_.flush = Drop;
        table_.closeOutput = Drop;
        Result<std::unique_ptr<Speaker>> speaker = OpenEspeakSpeakerOver(SpeechApi(table_));
        ASSERT_TRUE(speaker) << speaker.Error().detail;
        speaker_ = std::move(*speaker);
        const std::lock_guard lock(recorded.mutex);
        recorded.handed.clear();
    }

    void TearDown() override { speaker_.reset(); }

    // Says the question and waits until eSpeak NG has been handed it.
    Handed Said(const Question& question) {
        std::unique_lock lock(recorded.mutex);
        const std::size_t before = recorded.handed.size();
        lock.unlock();
        SpeakQuestion(*speaker_, question);
        lock.lock();
        const bool handed = recorded.changed.wait_for(
            lock, kPatience, [before] { return recorded.handed.size() > before; });
        return handed ? recorded.handed.back() : Handed{"", "<nothing handed>"};
    }

    TavroSpeechApi table_{};
    std::unique_ptr<Speaker> speaker_;
};

// The words shown, in the language's voice, as UTF-8: never the digits,
// which the voices misread for these kinds.
TEST_F(HandedToEspeak, EveryKindButTheNumbersIsHandedItsWordsInUtf8) {
    for (const KindQuestion& asked : test::EveryKindInEveryLanguage()) {
        const std::string words = test::ShownKindWords(asked);
        ASSERT_FALSE(words.empty()) << asked.language << " " << static_cast<int>(asked.kind);
        ASSERT_FALSE(test::HasWindows1252OnlyLetters(words)) << words;
        Drill drill;
        const Question question = drill.AskKind(asked.language, asked.kind, asked.value, words);
        const Handed handed = Said(question);
        EXPECT_EQ(handed.voice, VoiceName(asked.language)) << words;
        EXPECT_EQ(handed.text, test::Latin1AsUtf8(words))
            << asked.language << " " << static_cast<int>(asked.kind);
        EXPECT_NE(handed.text, std::to_string(asked.value));
    }
}

// A phone number is handed its words with a comma between its groups
// (tests/learn/phone_references.h).
TEST_F(HandedToEspeak, APhoneNumberIsHandedItsGroupsSetApartByCommas) {
    for (const kind_references::ReferenceTable& table : kind_references::kPhoneTables) {
        const kind_references::Phrase& phrase = table.phrases[1];
        const std::string words = test::ShownKindWords({table.language, Kind::Phone, phrase.value});
        Drill drill;
        const Handed handed = Said(drill.AskKind(table.language, Kind::Phone, phrase.value, words));
        EXPECT_EQ(handed.text, phrase.words) << table.source;
    }
}

int SamplesCounted(const short* /*samples*/, int count, void* context) {
    *static_cast<long*>(context) += count;
    return 0;
}

// The samples eSpeak NG makes of the text, on this thread (no speaker's
// worker runs beside it).
long SamplesOf(const TavroSpeechApi& module, const std::string& voice, const std::string& text) {
    long samples = 0;
    EXPECT_EQ(module.synthesize(voice.c_str(), text.c_str(), 175, SamplesCounted, &samples), 0)
        << text;
    return samples;
}

// The voice pauses at the commas between a phone number's groups: the same
// words without them are said in fewer samples (at 22 050 a second, a
// tenth of a second and more for every language).
TEST(SpokenPhoneNumber, TheVoicePausesBetweenTheGroups) {
    const TavroSpeechApi* module = RealTable();
    ASSERT_NE(module, nullptr) << dlerror();
    for (const kind_references::ReferenceTable& table : kind_references::kPhoneTables) {
        const std::string words(table.phrases[1].words);
        std::string unbroken = words;
        std::erase(unbroken, ',');
        const std::string voice(VoiceName(table.language));
        EXPECT_GT(SamplesOf(*module, voice, words), SamplesOf(*module, voice, unbroken) + 2'205)
            << words;
    }
}

// Letters beyond ASCII reach the voice as UTF-8: the dictionary's ordinal 21
// in Spanish "vigésimo primero", French "vingt et unième", Swedish
// "tjugoförsta", Portuguese "vigésimo primeiro" (Real Academia Española,
// Diccionario panhispánico de dudas, "ordinales"; Académie française,
// Dictionnaire, "unième"; Svenska Akademiens ordlista, "första"; Dicionário
// Priberam, "vigésimo").
TEST_F(HandedToEspeak, LettersBeyondAsciiReachTheVoiceAsUtf8) {
    const struct {
        Language language;
        const char* part;
    } rows[] = {{kSpanish, "Vig\xC3\xA9simo"},
                {kFrench, "uni\xC3\xA8me"},
                {kSwedish, "f\xC3\xB6rsta"},
                {kPortuguese, "Vig\xC3\xA9simo"}};
    for (const auto& row : rows) {
        const KindQuestion asked{row.language, Kind::Ordinal, 21};
        const std::string words = test::ShownKindWords(asked);
        Drill drill;
        const Handed handed = Said(drill.AskKind(asked.language, Kind::Ordinal, 21, words));
        EXPECT_NE(handed.text.find(row.part), std::string::npos) << handed.text;
    }
}

// The original's numbers are handed their digits, as they always were.
TEST_F(HandedToEspeak, TheNumbersAreHandedTheirDigits) {
    for (int language = 0; language < kLanguageCount; ++language) {
        Drill drill;
        const Handed handed = Said(drill.AskNumber(static_cast<Language>(language), 47));
        EXPECT_EQ(handed.voice, VoiceName(language));
        EXPECT_EQ(handed.text, "47") << language;
    }
}

// Why words: from the digits the German voice says a year as a thousand and
// more ("eintausendneunhundert..."), from the year's words as the
// hundreds the words say (Duden, "Jahreszahlen": neunzehnhundertneunundneunzig).
TEST(SpokenYear, TheGermanVoiceSaysTheWordsInHundredsButTheDigitsAsAThousand) {
    const std::string thousand = PhonemesInVoice("de", "tausend");
    ASSERT_FALSE(thousand.empty());
    EXPECT_NE(SpokenPhonemes(kGerman, "1999").find(thousand), std::string::npos)
        << SpokenPhonemes(kGerman, "1999");
    const std::string fromWords = SpokenPhonemes(kGerman, "Neunzehnhundertneunundneunzig");
    EXPECT_EQ(fromWords.find(thousand), std::string::npos) << fromWords;
    EXPECT_NE(fromWords.find("h,Und3t"), std::string::npos) << fromWords; // "-hundert-"
}

} // namespace
} // namespace tavro::learn
