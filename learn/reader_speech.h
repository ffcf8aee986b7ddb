// The speech settings of the screen reader that runs, so that the program's
// voice speaks as the learner has the reader speak: Orca's default voice,
// from the settings file Orca keeps, in speech-dispatcher's terms.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavro::learn {

// speech-dispatcher's rate, pitch and volume (-100 to 100) as the reader sets
// them for its own messages; a value the reader leaves to the service's
// defaults is empty, and the program's voice leaves it too.
struct ReaderSpeech {
    std::optional<int> rate;
    std::optional<int> pitch;
    std::optional<int> volume;

    bool operator==(const ReaderSpeech&) const = default;
};

// The settings in the text of Orca's user-settings.conf (JSON): the voice
// "default" of the profile Orca starts with, over the file's general
// settings, each mapped as Orca maps it for speech-dispatcher. Nothing set
// where the text is not such a file.
ReaderSpeech OrcaSpeechFrom(std::string_view settingsText);

// Where Orca keeps that file: orca/user-settings.conf in the user's data
// folder ($XDG_DATA_HOME, else ~/.local/share); empty without a home.
std::string OrcaSettingsPath();

// The reader's settings now, read afresh from its file; nothing set where
// there is none.
ReaderSpeech ReaderSpeechNow();

// The rate the program's voice speaks at for a speaking speed (-1 slow,
// 0 normal, 1 fast) beside a reader: normal is the reader's own (nothing
// set where the reader sets none), slow and fast the same steps from it as
// from the service's middle without a reader (learn::DesktopRate).
std::optional<int> RateBesideReader(const ReaderSpeech& reader, int speed);

} // namespace tavro::learn
