// The kinds of dates, prices and phone numbers, as the kinds table points
// to them; their rules per language are in engine/phrases/dates.h.
#pragma once

#include "engine/phrase_kind.h"
#include "speller/languages.h"

#include <optional>
#include <string>
#include <string_view>

namespace tavro::dates {

// Dates as yyyymmdd, the day and month alone as mmdd (year 0). Drawn half
// with a year from 1900 to 2099 and half without, every day alike.
class DateKind final : public PhraseKind {
  public:
    static constexpr int kFirstYear = 1900;
    static constexpr int kLastYear = 2099;
    // Two values for each day from 1 January 1900 to 31 December 2099.
    static constexpr int kIndexCount = 2 * 73'049;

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

// Prices in cents, from 0.01 to 100.00.
class PriceKind final : public PhraseKind {
  public:
    static constexpr int kMostCents = 10'000;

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

// Phone numbers as their eight drawn digits, each language's fixed leading
// digits left out. Drawn so that the number is one the United States could
// have too: the area code 210 or 212 to 219, the exchange beginning 2 to 9.
class PhoneKind final : public PhraseKind {
  public:
    static constexpr int kIndexCount = 9 * 8 * 1'000'000;

    [[nodiscard]] int ValueAt(int index) const override;
    [[nodiscard]] std::string NeutralText(int value) const override;
    [[nodiscard]] std::optional<int> ValueOfNeutral(std::string_view text) const override;
    [[nodiscard]] std::optional<int> ValueOfText(Language language,
                                                 std::string_view text) const override;
    [[nodiscard]] std::string Words(Language language, int value,
                                    const SpellOut& spellOut) const override;
    [[nodiscard]] bool Accepts(Language language, int value,
                               std::string_view answer) const override;
    [[nodiscard]] std::string Written(Language language, int value) const override;
    [[nodiscard]] std::string Hint(Language language) const override;
};

// The kinds hold no state; one of each for the whole program.
inline constexpr DateKind kDateKind{};
inline constexpr PriceKind kPriceKind{};
inline constexpr PhoneKind kPhoneKind{};

} // namespace tavro::dates
