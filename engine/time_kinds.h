// The kinds said as phrases of the time of day and the weather: a time on
// the 12-hour clock as people tell it ("Viertel vor vier"), a time on the
// 24-hour clock as a timetable or the radio reads it ("fünfzehn Uhr
// fünfundvierzig") and a temperature ("minus drei Grad"). Their values are
// minutes of the day and degrees; each language's words and written forms
// are its rules in engine/phrases/.
#pragma once

#include "engine/phrase_kind.h"

namespace tavro {

// A time on the 12-hour clock in steps of five minutes, the steps its
// phrases have: index 0 to 287, value index * 5 minutes of the day. A
// phrase that does not say which half of the day it is in is right for
// both ("3:45" and "15:45" for "Viertel vor vier").
class ClockTimeKind final : public PhraseKind {
  public:
    static constexpr int kStep = 5;
    static constexpr int kLastIndex = 24 * 60 / kStep - 1;

    [[nodiscard]] int ValueAt(int index) const override;
    [[nodiscard]] std::string NeutralText(int value) const override;
    [[nodiscard]] std::optional<int> ValueOfNeutral(std::string_view text) const override;
    [[nodiscard]] std::string Words(Language language, int value,
                                    const SpellOut& spellOut) const override;
    [[nodiscard]] bool Accepts(Language language, int value,
                               std::string_view answer) const override;
    [[nodiscard]] std::string Written(Language language, int value) const override;
    [[nodiscard]] std::string Hint(Language language) const override;
};

// A time on the 24-hour clock, every minute: index and value 0 to 1439.
class Time24Kind final : public PhraseKind {
  public:
    static constexpr int kLastIndex = 24 * 60 - 1;

    [[nodiscard]] int ValueAt(int index) const override;
    [[nodiscard]] std::string NeutralText(int value) const override;
    [[nodiscard]] std::optional<int> ValueOfNeutral(std::string_view text) const override;
    [[nodiscard]] std::string Words(Language language, int value,
                                    const SpellOut& spellOut) const override;
    [[nodiscard]] bool Accepts(Language language, int value,
                               std::string_view answer) const override;
    [[nodiscard]] std::string Written(Language language, int value) const override;
    [[nodiscard]] std::string Hint(Language language) const override;
};

// A temperature in whole degrees: index -30 to 45, degrees Celsius. A
// language whose country reads Fahrenheit is asked the same temperatures
// in Fahrenheit, rounded to the degree (-22 to 113): its values are
// degrees of its own scale.
class TemperatureKind final : public PhraseKind {
  public:
    static constexpr int kFirstIndex = -30;
    static constexpr int kLastIndex = 45;

    [[nodiscard]] int ValueAt(int index) const override;
    [[nodiscard]] int ValueIn(Language language, int index) const override;
    [[nodiscard]] std::string NeutralText(int value) const override;
    [[nodiscard]] std::optional<int> ValueOfNeutral(std::string_view text) const override;
    [[nodiscard]] std::string Words(Language language, int value,
                                    const SpellOut& spellOut) const override;
    [[nodiscard]] bool Accepts(Language language, int value,
                               std::string_view answer) const override;
    [[nodiscard]] std::string Written(Language language, int value) const override;
    [[nodiscard]] std::string Hint(Language language) const override;
};

// The minute of the day an answer writes in one of the language's written
// forms of a time ("15:45", "kl. 15.45", "3:45 pm", "15 h"); nothing for
// any other text.
[[nodiscard]] std::optional<int> MinuteOfDayTyped(Language language, std::string_view answer);

// The kinds hold no state; one of each for the whole program.
inline constexpr ClockTimeKind kClockTimeKind{};
inline constexpr Time24Kind kTime24Kind{};
inline constexpr TemperatureKind kTemperatureKind{};

} // namespace tavro
