// The standard speller under arbitrary input: any language index and any
// bytes as the digit text. The words are empty for what is not a number of
// a language, and otherwise Windows-1252 text without soft hyphens, the same
// for the same input.
#include "learn/standard_speller.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void Require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n", what);
        std::abort();
    }
}

bool AllDigits(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const tavro::learn::StandardSpeller speller;
    FuzzedDataProvider input(data, size);
    const int language =
        input.ConsumeBool() ? input.ConsumeIntegralInRange(-1, 8) : input.ConsumeIntegral<int>();
    const std::string digits = input.ConsumeRemainingBytesAsString();
    const std::string words = speller.Spell(language, digits);
    Require(speller.Spell(language, digits) == words, "the same input, the same words");
    if (language < 0 || language > 7 || digits.empty()) {
        Require(words.empty(), "no words outside the languages or for no text");
    }
    if (digits.find_first_not_of("-0123456789") != std::string::npos) {
        Require(words.empty(), "no words for what is not a number");
    }
    Require(words.find('\xAD') == std::string::npos, "no soft hyphen");
    Require(words.find('\0') == std::string::npos, "no zero byte");
    if (!words.empty() && AllDigits(digits) && digits.size() <= 5) {
        Require(words.size() < 300, "a quiz number's words fit the painted line");
    }
    return 0;
}
