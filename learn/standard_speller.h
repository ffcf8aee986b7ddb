// Numbers in today's standard spelling, from ICU's spell-out rules, beside
// the program's own word tables, which keep the spellings of the original.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace tavro::learn {

class StandardSpeller {
  public:
    StandardSpeller();
    ~StandardSpeller();
    StandardSpeller(const StandardSpeller&) = delete;
    StandardSpeller& operator=(const StandardSpeller&) = delete;

    // The words of the digit text in the language, as Windows-1252 like the
    // program's other texts: ICU's spell-out with its first letter
    // capitalised and its soft hyphens (U+00AD) left out. Empty for a
    // language outside 0 to 7, for a text that is not a number, or where
    // ICU has no rules for the locale.
    [[nodiscard]] std::string Spell(int language, std::string_view digits) const;

  private:
    struct Formats;
    std::unique_ptr<Formats> formats_;
};

} // namespace tavro::learn
