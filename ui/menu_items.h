// The quiz dialog's window menu, level by level: the items that are not a
// stored choice's, and the check that within each level no two items share a
// mnemonic letter (in either case) and no item has two. The choices' rows
// (learn/choices.h) give the other items, so a row whose letter is taken
// fails the build here rather than leaving one of its items out of reach of
// the keyboard.
//
// The top level: Minimize and Close (the toolkit's), About, each learner
// choice's item with "Say it again" after speaking, and the Practice
// submenu. The Practice submenu: each practice choice's item, Practise as
// a learner and My progress. Each limit's or rate's submenu: its values.
#pragma once

#include "learn/choices.h"
#include "res/resource.h"
#include "toolkit/menu.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace tavro {

inline constexpr std::string_view kSayAgainItem = "Say it a&gain\tCtrl+R";
inline constexpr std::string_view kPracticeMenu = "&Practice";
inline constexpr std::string_view kMyProgressItem = "My p&rogress\x85"; // \x85: an ellipsis
// Before My progress in the Practice submenu: turns on the choices of the learner's step
// (learn/choices.h) together.
inline constexpr std::string_view kLearnerStepItem = "Practise as a &learner";

// In the speeds' submenu, for the voice's own speed while the program's voice
// speaks beside a screen reader.
inline constexpr std::string_view kSpeedAsReaderItem = "&As the screen reader";

namespace menu_check {

// The mnemonics of an item's text: each single '&' marks the character after
// it ("&&" is an ampersand), up to the key named after a tab.
struct Marks {
    int count = 0;
    unsigned char letter = 0; // the last one, in lower case
};

// Windows-1252 lower case: ASCII, and the Latin-1 capitals but the sign of
// multiplication.
constexpr unsigned char Lowered(unsigned char letter) {
    if ((letter >= 'A' && letter <= 'Z') || (letter >= 0xC0 && letter <= 0xDE && letter != 0xD7)) {
        return static_cast<unsigned char>(letter + 0x20);
    }
    return letter;
}

constexpr Marks MarksOf(std::string_view text) {
    Marks marks;
    for (std::size_t at = 0; at + 1 < text.size() && text[at] != '\t'; ++at) {
        if (text[at] != '&') {
            continue;
        }
        ++at;
        if (text[at] != '&') {
            ++marks.count;
            marks.letter = Lowered(static_cast<unsigned char>(text[at]));
        }
    }
    return marks;
}

// The items of one menu level, as they are added.
class MenuLevel {
  public:
    constexpr void Add(std::string_view text) {
        const Marks marks = MarksOf(text);
        markedTwice_ = markedTwice_ || marks.count > 1;
        if (marks.count == 0) {
            return;
        }
        bool& taken = taken_[marks.letter];
        shared_ = shared_ || taken;
        taken = true;
    }
    [[nodiscard]] constexpr bool NoneShared() const { return !shared_; }
    [[nodiscard]] constexpr bool NoneMarkedTwice() const { return !markedTwice_; }

  private:
    std::array<bool, 256> taken_{};
    bool shared_ = false;
    bool markedTwice_ = false;
};

template <class Choices> constexpr void AddChoiceItems(MenuLevel& level, const Choices& choices) {
    for (const auto& choice : choices) {
        if (choice.menu.command != 0) {
            level.Add(choice.menu.text);
        }
    }
}

template <class LearnerChoices> consteval MenuLevel TopLevel(const LearnerChoices& choices) {
    MenuLevel level;
    level.Add(tk::kMinimizeItem);
    level.Add(tk::kCloseItem);
    level.Add(kAboutItem);
    AddChoiceItems(level, choices);
    level.Add(kSayAgainItem);
    level.Add(kPracticeMenu);
    return level;
}

template <class PracticeChoices> consteval MenuLevel PracticeLevel(const PracticeChoices& choices) {
    MenuLevel level;
    AddChoiceItems(level, choices);
    level.Add(kLearnerStepItem);
    level.Add(kMyProgressItem);
    return level;
}

// The submenu of each choice that has one: none with a shared letter or an
// item marked twice.
template <class Choices> consteval bool ValueLevelsClean(const Choices& choices) {
    for (const auto& choice : choices) {
        if (choice.menu.command == 0 || choice.flag != nullptr) {
            continue;
        }
        MenuLevel level;
        for (const learn::Limit& value : learn::ValuesOf(choice.stored.type)) {
            level.Add(value.menuText);
        }
        if (!level.NoneShared() || !level.NoneMarkedTwice()) {
            return false;
        }
    }
    return true;
}

// The speeds' submenu as it reads beside a screen reader.
consteval bool SpeedsBesideReaderClean() {
    MenuLevel level;
    for (const learn::Limit& speed : learn::kSpeechRates) {
        level.Add(speed.value == 0 ? kSpeedAsReaderItem : speed.menuText);
    }
    return level.NoneShared() && level.NoneMarkedTwice();
}
static_assert(SpeedsBesideReaderClean(), "two speeds beside a screen reader share a mnemonic");

} // namespace menu_check

// Instantiated over the program's rows below; a test instantiates it over
// rows with a clash and expects the build to fail.
template <const auto& LearnerChoices, const auto& PracticeChoices> struct WindowMenuMnemonics {
    static constexpr menu_check::MenuLevel kTop = menu_check::TopLevel(LearnerChoices);
    static constexpr menu_check::MenuLevel kPractice = menu_check::PracticeLevel(PracticeChoices);
    static_assert(kTop.NoneShared(), "two items of the window menu share a mnemonic");
    static_assert(kTop.NoneMarkedTwice(), "an item of the window menu has two mnemonics");
    static_assert(kPractice.NoneShared(), "two items of the Practice submenu share a mnemonic");
    static_assert(kPractice.NoneMarkedTwice(), "an item of the Practice submenu has two mnemonics");
    static_assert(menu_check::ValueLevelsClean(LearnerChoices) &&
                      menu_check::ValueLevelsClean(PracticeChoices),
                  "two values of a choice's submenu share a mnemonic, or one has two");
    static constexpr bool kChecked = true;
};

static_assert(WindowMenuMnemonics<learn::kLearnerChoices, learn::kPracticeChoices>::kChecked);

} // namespace tavro
