// The choices the program remembers, one row each, as KConfigXT keeps a
// program's settings: where a choice is stored and as what, the value a
// missing key stands for, the field of the run's options it fills, its
// window-menu item, and its command-line option with the line --help and
// the manual page give it. The settings file, the window menus and the
// command line read these rows; a new choice is one row here, its field in
// its options, and what it does.
#pragma once

#include "engine/kinds.h"
#include "engine/result.h"
#include "learn/learner_options.h"
#include "learn/practice_options.h"
#include "speller/languages.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace tavro::learn {

enum class ChoiceType {
    Flag,     // stored "true" or "false"; "1" and "0" are read too
    Limit,    // one of kUpToLimits, stored as its number or "all"
    Rate,     // one of kSpeechRates, stored as its name
    Kind,     // one of kKindValues, stored as the kind's option name
    AnswerIn, // one of kAnswerDirections, stored as its name

    Language, // one of kLanguageValues, stored as the language's locale
};

// Where and how a choice is kept in the settings file.
struct StoredAt {
    std::string_view group;
    std::string_view key;
    ChoiceType type;
    std::string_view byDefault; // the stored text a missing key stands for

    [[nodiscard]] std::string Path() const { return std::string(group) + "/" + std::string(key); }
};

// A limit the menu offers, 0 standing for all numbers.
struct Limit {
    int value;
    std::string_view storedText;
    std::string_view menuText;
};

inline constexpr std::array<Limit, 5> kUpToLimits = {{
    {10, "10", "10"},
    {100, "100", "100"},
    {1000, "1000", "1,000"},
    {10000, "10000", "10,000"},
    {0, "all", "&All"},
}};

// The speaking speeds of the program's voice, 0 standing for the voice's own.
inline constexpr std::array<Limit, 3> kSpeechRates = {{
    {-1, "slow", "S&low"},
    {0, "normal", "&Normal"},
    {1, "fast", "&Fast"},
}};

// The kinds of number, from the kind table; each kind's value is its Kind.
constexpr std::array<Limit, kKindCount> KindValues() {
    std::array<Limit, kKindCount> values{};
    for (int kind = 0; kind < kKindCount; ++kind) {
        const KindFacts& facts = kKinds[static_cast<std::size_t>(kind)];
        values[static_cast<std::size_t>(kind)] = {kind, facts.option, facts.menuText};
    }
    return values;
}
inline constexpr std::array<Limit, kKindCount> kKindValues = KindValues();

// How the learner answers: the number in digits, as the program always
// asked, or its words typed for the number shown in digits.
inline constexpr int kAnswerInDigits = 0;
inline constexpr int kAnswerInWords = 1;
inline constexpr std::array<Limit, 2> kAnswerDirections = {{
    {kAnswerInDigits, "digits", "&Digits"},
    {kAnswerInWords, "words", "&Words"},
}};

// The languages, from the language table, and none (-1); each language's
// value is its Language.
constexpr std::array<Limit, kLanguageCount + 1> LanguageValues() {
    std::array<Limit, kLanguageCount + 1> values{};
    values[0] = {-1, "none", "None"};
    for (int language = 0; language < kLanguageCount; ++language) {
        const LanguageFacts& facts = kLanguages[static_cast<std::size_t>(language)];
        values[static_cast<std::size_t>(language) + 1] = {language, facts.spellOutLocale,
                                                          facts.name};
    }
    return values;
}
inline constexpr std::array<Limit, kLanguageCount + 1> kLanguageValues = LanguageValues();

// The values a choice of a type other than Flag takes, each an item of its
// submenu.
constexpr std::span<const Limit> ValuesOf(ChoiceType type) {
    switch (type) {
    case ChoiceType::Rate:
        return kSpeechRates;
    case ChoiceType::Kind:
        return kKindValues;
    case ChoiceType::AnswerIn:
        return kAnswerDirections;

    case ChoiceType::Language:
        return kLanguageValues;
    case ChoiceType::Flag:
    case ChoiceType::Limit:
        break;
    }
    return kUpToLimits;
}

// A window-menu item; a Limit or a Rate is a submenu with one item per value,
// whose commands follow the row's command in steps of 0x10.
struct MenuItem {
    unsigned command = 0; // 0: not in the menu; system commands keep their low four bits clear
    std::string_view text = {};
};

// A command-line option; a Limit takes a whole number from 1 as its value, a
// Rate the name of a speed.
struct CommandLineOption {
    std::string_view name = {}; // the long name, without "--"; empty: none
    std::string_view valueName = {};
    std::string_view help = {}; // the line of --help and of the manual page
};

template <class Options> struct Choice {
    StoredAt stored;
    bool Options::*flag = nullptr; // a Flag's field
    int Options::*limit = nullptr; // a Limit's or a Rate's field
    MenuItem menu = {};
    CommandLineOption option = {};
};

using LearnerChoice = Choice<LearnerOptions>;
using PracticeChoice = Choice<PracticeOptions>;

// In the window menu's order, which is also that of --help.
inline constexpr std::array kLearnerChoices = {
    LearnerChoice{.stored = {"learner", "speak", ChoiceType::Flag, "false"},
                  .flag = &LearnerOptions::speak,
                  .menu = {0x0020, "&Speak each number"},
                  .option = {"speak", "", "Say each new number aloud (this run only)."}},
    LearnerChoice{.stored = {"learner", "standardSpelling", ChoiceType::Flag, "false"},
                  .flag = &LearnerOptions::standardSpelling,
                  .menu = {0x0040, "S&tandard spelling"},
                  .option = {"standard-spelling", "",
                             "Show numbers in today's standard spelling (this run only)."}},
    LearnerChoice{
        .stored = {"learner", "listenOnly", ChoiceType::Flag, "false"},
        .flag = &LearnerOptions::listenOnly,
        .menu = {0x0050, "&Listen only"},
        .option = {"listen", "", "Say each number instead of showing its words (this run only)."}},
    LearnerChoice{.stored = {"learner", "speechRate", ChoiceType::Rate, "normal"},
                  .limit = &LearnerOptions::speechRate,
                  .menu = {0x0200, "Spea&king speed"},
                  .option = {"speech-rate", "SPEED",
                             "Speak slow, normal or fast: slow or fast holds over the stored "
                             "speed (this run only)."}},
    LearnerChoice{.stored = {"learner", "readerOwnVoice", ChoiceType::Flag, "false"},
                  .flag = &LearnerOptions::readerOwnVoice,
                  .menu = {0x0250, "With a screen reader, let it &read the numbers"}},
};

inline constexpr std::array kPracticeChoices = {
    PracticeChoice{
        .stored = {"practice", "upTo", ChoiceType::Limit, "all"},
        .limit = &PracticeOptions::upTo,
        .menu = {0x0100, "&Numbers up to"},
        .option = {"up-to", "N", "Ask numbers from 0 up to N, any N from 1 (this run only)."}},
    PracticeChoice{
        .stored = {"practice", "steady", ChoiceType::Flag, "false"},
        .flag = &PracticeOptions::steady,
        .menu = {0x0150, "Keep the &question until it is scored"},
        .option = {"steady", "",
                   "Keep each question until it is scored; Enter scores (this run only)."}},
    PracticeChoice{
        .stored = {"practice", "review", ChoiceType::Flag, "false"},
        .flag = &PracticeOptions::review,
        .menu = {0x0160, "Ask my &mistakes again"},
        .option = {"review", "",
                   "Ask missed numbers again until answered right twice (this run only)."}},
    PracticeChoice{.stored = {"practice", "explain", ChoiceType::Flag, "false"},
                   .flag = &PracticeOptions::explain,
                   .menu = {0x01C0, "E&xplain my mistakes"},
                   .option = {"explain", "",
                              "After a wrong answer, show what was typed with the wrong part "
                              "marked, and name a known mistake (this run only)."}},
    PracticeChoice{.stored = {"practice", "adaptive", ChoiceType::Flag, "false"},
                   .flag = &PracticeOptions::adaptive,
                   .menu = {0x01D0, "Practise my &weak spots"},
                   .option = {"adaptive", "",
                              "Ask first the patterns you are forgetting, in other numbers "
                              "(this run only)."}},
    PracticeChoice{.stored = {"practice", "kind", ChoiceType::Kind, "numbers"},
                   .limit = &PracticeOptions::kind,
                   .menu = {0x0300, "Kin&d of number"},
                   .option = {"kind", "KIND",
                              "Ask numbers, ordinal, year or big numbers, clock times (time), "
                              "24-hour times (time24), temperature, date, price or phone numbers; "
                              "any but numbers holds over the stored kind (this run only)."}},
    PracticeChoice{.stored = {"practice", "answerIn", ChoiceType::AnswerIn, "digits"},
                   .limit = &PracticeOptions::answerIn,
                   .menu = {0x0400, "&Answer in"},
                   .option = {"answer-in", "HOW",
                              "Answer in digits or in words: words holds over the stored "
                              "choice (this run only)."}},
    PracticeChoice{.stored = {"practice", "keepProgress", ChoiceType::Flag, "false"},
                   .flag = &PracticeOptions::keepProgress,
                   .menu = {0x0170, "&Keep my progress"}},
    PracticeChoice{.stored = {"practice", "forgiving", ChoiceType::Flag, "false"},
                   .flag = &PracticeOptions::forgiving,
                   .menu = {0x01B0, "&Forgive blanks and separators"},
                   .option = {"forgiving", "",
                              "Forgive blanks around the answer, digit groups and leading zeros; "
                              "an answer that is not a number is not scored (this run only)."}},
    PracticeChoice{.stored = {"practice", "rememberLanguage", ChoiceType::Flag, "false"},
                   .flag = &PracticeOptions::rememberLanguage,
                   .menu = {0x01A0, "Start with the language chosen la&st"}},
};

// Not a choice but what one keeps: the language chosen last, stored only
// while the choice to start with it is on.
inline constexpr StoredAt kLastLanguage = {"practice", "lastLanguage", ChoiceType::Language,
                                           "none"};

// The learner's one step: the choices "Practise as a learner" and --learner
// turn on together. Each stays its own choice afterwards.
inline constexpr std::array kLearnerStepLearnerFields = {&LearnerOptions::standardSpelling};
inline constexpr std::array kLearnerStepPracticeFields = {
    &PracticeOptions::steady, &PracticeOptions::review, &PracticeOptions::explain,
    &PracticeOptions::forgiving, &PracticeOptions::rememberLanguage};

// The options with the learner's step taken over them.
constexpr LearnerOptions WithLearnerStep(LearnerOptions options) {
    for (bool LearnerOptions::*field : kLearnerStepLearnerFields) {
        options.*field = true;
    }
    return options;
}
constexpr PracticeOptions WithLearnerStep(PracticeOptions options) {
    for (bool PracticeOptions::*field : kLearnerStepPracticeFields) {
        options.*field = true;
    }
    return options;
}

// Whether any of the learner's step's choices is on.
constexpr bool AnyLearnerStepChoice(const LearnerOptions& learner,
                                    const PracticeOptions& practice) {
    for (bool LearnerOptions::*field : kLearnerStepLearnerFields) {
        if (learner.*field) {
            return true;
        }
    }
    for (bool PracticeOptions::*field : kLearnerStepPracticeFields) {
        if (practice.*field) {
            return true;
        }
    }
    return false;
}

// Not a choice but a note about one: whether the notice that no sound
// output opened was shown for the stored choice to speak.
inline constexpr StoredAt kNoSoundNoticeShown = {"learner", "noSoundNoticeShown", ChoiceType::Flag,
                                                 "false"};

// How many menu items a choice has: none, one for a flag, one per value.
template <class Options> constexpr std::size_t ItemCount(const Choice<Options>& choice) {
    if (choice.menu.command == 0) {
        return 0;
    }
    return choice.flag != nullptr ? 1 : ValuesOf(choice.stored.type).size();
}

// The command of the item of `ValuesOf(type)[index]`.
constexpr unsigned LimitCommand(const MenuItem& menu, std::size_t index) {
    return menu.command + 0x10U * static_cast<unsigned>(index);
}

// The stored text read strictly: a flag's four spellings, or one of the
// type's values; anything else is nothing.
constexpr std::optional<int> StrictValue(ChoiceType type, std::string_view text) {
    if (type == ChoiceType::Flag) {
        if (text == "true" || text == "1") {
            return 1;
        }
        if (text == "false" || text == "0") {
            return 0;
        }
        return std::nullopt;
    }
    for (const Limit& limit : ValuesOf(type)) {
        if (text == limit.storedText) {
            return limit.value;
        }
    }
    return std::nullopt;
}

// What a missing or misspelt key reads as.
constexpr int DefaultValue(const StoredAt& stored) {
    return StrictValue(stored.type, stored.byDefault).value_or(0);
}

// The stored value, read afresh; the default where the key is missing, not
// strictly a value, or the file cannot be read. Reading writes nothing.
int ReadStored(const StoredAt& stored);
// Stores `value` onto a fresh read of the file, through every check of the
// settings file: only this key is written, and only where it does not
// already hold the value (a misspelt one is repaired); the default is not
// written where there is no file.
Status StoreValue(const StoredAt& stored, int value);

// One true/false key by its path ("group/name"), as a flag's row reads and
// stores it, with `fallback` for its missing key.
bool ReadSetting(std::string_view key, bool fallback);
Status StoreSetting(std::string_view key, bool value, bool fallback = false);

template <class Options>
constexpr int ValueIn(const Choice<Options>& choice, const Options& options) {
    return choice.flag != nullptr ? static_cast<int>(options.*choice.flag) : options.*choice.limit;
}

// GCC takes the write of a limit into options that have no limit (whose
// rows hold none) for a write past their end.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
template <class Options>
constexpr void SetIn(const Choice<Options>& choice, Options& options, int value) {
    if (choice.limit != nullptr) {
        options.*choice.limit = value;
    } else if (choice.flag != nullptr) {
        options.*choice.flag = value != 0;
    }
}
#pragma GCC diagnostic pop

// The options as the rows store them.
template <class Options, std::size_t N>
Options ReadChoices(const std::array<Choice<Options>, N>& choices) {
    Options options;
    for (const Choice<Options>& choice : choices) {
        SetIn(choice, options, ReadStored(choice.stored));
    }
    return options;
}

// Stores the one choice's value in `options`.
template <class Options> Status StoreChoice(const Choice<Options>& choice, const Options& options) {
    return StoreValue(choice.stored, ValueIn(choice, options));
}

// One run's options: a flag is on where either turns it on; a limit given
// for the run holds over the stored one.
template <class Options, std::size_t N>
constexpr Options CombinedChoices(const std::array<Choice<Options>, N>& choices,
                                  const Options& stored, const Options& forRun) {
    Options options = stored;
    for (const Choice<Options>& choice : choices) {
        const int run = ValueIn(choice, forRun);
        const int kept = ValueIn(choice, stored);
        SetIn(choice, options,
              choice.flag != nullptr ? (run != 0 || kept != 0 ? 1 : 0) : (run != 0 ? run : kept));
    }
    return options;
}

// The row of a field, for the code that gives a choice its behaviour.
template <class Options, std::size_t N, class Field>
consteval const Choice<Options>& ChoiceOf(const std::array<Choice<Options>, N>& choices,
                                          Field Options::*field) {
    for (const Choice<Options>& choice : choices) {
        if constexpr (std::is_same_v<Field, bool>) {
            if (choice.flag == field) {
                return choice;
            }
        } else {
            if (choice.limit == field) {
                return choice;
            }
        }
    }
    throw "a field without a row"; // a compile error
}

// The row whose menu item (or one of whose limits' items) has `command`.
template <class Options, std::size_t N>
constexpr const Choice<Options>* ChoiceWithCommand(const std::array<Choice<Options>, N>& choices,
                                                   unsigned command) {
    for (const Choice<Options>& choice : choices) {
        for (std::size_t index = 0; index < ItemCount(choice); ++index) {
            if (LimitCommand(choice.menu, index) == command) {
                return &choice;
            }
        }
    }
    return nullptr;
}

// Whether `command` belongs to any choice's menu item.
constexpr bool IsChoiceCommand(unsigned command) {
    return ChoiceWithCommand(kLearnerChoices, command) != nullptr ||
           ChoiceWithCommand(kPracticeChoices, command) != nullptr;
}

} // namespace tavro::learn
