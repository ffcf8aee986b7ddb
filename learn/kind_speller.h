// The words of every kind of number but the original's, from ICU's
// spell-out rule sets that the kind table names, corrected by the kind's
// own rules where a grammar says otherwise.
#pragma once

#include "engine/kinds.h"

#include <memory>
#include <string>

namespace tavro::learn {

class KindSpeller final : public SpellOut {
  public:
    KindSpeller();
    ~KindSpeller() override;
    KindSpeller(const KindSpeller&) = delete;
    KindSpeller& operator=(const KindSpeller&) = delete;

    // The words of `value` as `kind` in `language` (Windows-1252, first
    // letter capitalised, soft hyphens left out): the kind's rule set and
    // correction. Empty for the original's numbers (their words are the
    // word tables'), for a value outside the kind's range, or where ICU has
    // no rules for the language. A language's rules load when first asked.
    [[nodiscard]] std::string Words(Kind kind, Language language, int value) const;

    [[nodiscard]] std::string Spell(Language language, std::string_view ruleSet,
                                    long long value) const override;
    [[nodiscard]] std::string MonthName(Language language, int month) const override;

  private:
    struct Formats;
    std::unique_ptr<Formats> formats_;
};

} // namespace tavro::learn
