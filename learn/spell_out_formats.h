// ICU's spell-out as the learner's options use it: one rule-based format per
// language, made when first asked for, and ICU's text in Windows-1252. Seen
// only by the sources of learn/ that call ICU.
#pragma once

#include "speller/languages.h"

#include <unicode/rbnf.h>
#include <unicode/unistr.h>

#include <array>
#include <memory>
#include <string>

namespace tavro::learn {

class SpellOutFormats {
  public:
    // The language's spell-out format, or nullptr outside the language
    // table or where ICU has no rules for its locale.
    const icu::RuleBasedNumberFormat* For(int language);

  private:
    std::array<std::unique_ptr<icu::RuleBasedNumberFormat>, kLanguageCount> byLanguage_;
};

// Windows-1252 through ICU's own converter; a character the code page lacks
// becomes its substitute.
std::string ToWindows1252(const icu::UnicodeString& text);

} // namespace tavro::learn
