// Swedish: below a thousand a number is one compound word ("trehundrafyrtiofem");
// the group word stands apart between blanks ("ett tusen "), except after a teen,
// which takes it joined ("tolvtusen "). Everything stays in lower case.
#include "speller/frame.h"

namespace tavro {
namespace {

using frame::Scan;
using frame::WordTable;
using std::string_view_literals::operator""sv;

// The word of each digit, then the teens by their units digit. The split
// literals keep the letter after the byte 0xE5 out of its escape.
// clang-format off
constexpr std::array kSmallWords = {
    "noll"sv, "ett"sv,  "tv\xE5"sv, "tre"sv,     "fyra"sv,    "fem"sv,    "sex"sv,    // 0-6
    "sju"sv,  "\xE5" "tta"sv,       "nio"sv,                                          // 7-9
    "tio"sv,  "elva"sv, "tolv"sv,   "tretton"sv, "fjorton"sv, "femton"sv, "sexton"sv, // 10-16
    "sjutton"sv,        "arton"sv,  "nitton"sv,                                       // 17-19
};

constexpr std::array kTensWords = {
    ""sv, ""sv, "tjugo"sv, "trettio"sv, "fyrtio"sv, "femtio"sv, "sextio"sv, "sjuttio"sv,
    "\xE5" "ttio"sv, "nittio"sv,
};
// clang-format on
static_assert(kSmallWords.size() == 20 && kTensWords.size() == 10);

// The place words stop at the millions; higher places read the empty word.
constexpr std::array kPlaceWords = {
    ""sv, ""sv, ""sv, "hundra"sv, "tusen"sv, ""sv, "hundra"sv, "miljon"sv,
};

constexpr WordTable kSmall(kSmallWords);
constexpr WordTable kTens(kTensWords);
constexpr WordTable kPlace(kPlaceWords);

void Tens(Scan& scan) {
    const int d = scan.Digit();
    if (d == 1) {
        // The teen takes its group word joined to it, so a teen in the units
        // group (whose group word is empty) ends in one blank.
        scan.Append(kSmall[10 + scan.NextDigit()]);
        scan.Append(kPlace[scan.Place() - 1]);
        scan.Append(" ");
        scan.PassOverNext();
    } else if (d >= 2) {
        // The units digit stays for the rule of its own place, joined on.
        scan.Append(kTens[d]);
    }
}

void Hundreds(Scan& scan) {
    const int d = scan.Digit();
    if (d < 1) {
        return;
    }
    // One hundred is the bare "hundra".
    if (d >= 2) {
        scan.Append(kSmall[d]);
    }
    scan.Append(kPlace[scan.Place()]);
}

constexpr frame::LanguageRules kSwedishRules = {
    .fill = frame::kCharZeroFill,
    .capitalise = false,
    .tens = Tens,
    .hundreds = Hundreds,
    .group = frame::SpeakGroup<kSmall, kPlace>,
    .units = frame::SpeakUnits<kSmall>,
};

} // namespace

SpellerOutput& SpellSwedish(SpellerOutput& out) {
    return frame::Spell(kSwedishRules, out);
}

} // namespace tavro
