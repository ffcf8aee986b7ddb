/*
 * Spells a number one digit at a time by giving the shared frame a set of steps, each of which
 * looks up the current digit's word. Only the step for the last place adds no blank.
 */
#include "tests/languages/ninth_speller.h"

#include "speller/frame.h"

namespace tavro::test {
namespace {

// Indexed by the digit, so the order must stay zero to nine.
constexpr frame::WordTable<10> kDigitWords({
    "zero",
    "one",
    "two",
    "three",
    "four",
    "five",
    "six",
    "seven",
    "eight",
    "nine",
});

// Every place but the last says its digit and a blank.
void SayDigitAndBlank(frame::Scan& scan) {
    scan.Append(kDigitWords[scan.Digit()]);
    scan.Append(" ");
}

void SayLastDigit(frame::Scan& scan) {
    scan.Append(kDigitWords[scan.Digit()]);
}

constexpr frame::LanguageRules kRules = {
    .fill = 0,
    .capitalise = true,
    .tens = SayDigitAndBlank,
    .hundreds = SayDigitAndBlank,
    .group = SayDigitAndBlank,
    .units = SayLastDigit,
};

} // namespace

SpellerOutput& SpellDigitByDigit(SpellerOutput& out) {
    return frame::Spell(kRules, out);
}

} // namespace tavro::test
