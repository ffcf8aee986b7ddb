// Dutch: a number below a hundred is one word, the unit first and joined to
// the tens by "en"; "honderd" is joined to its multiplier, "duizend" stands on
// its own. The words stay in lower case.
#include "speller/frame.h"

namespace tavro {
namespace {

using frame::Scan;
using frame::WordTable;
using std::string_view_literals::operator""sv;

// The words of 0 to 29: digits, teens and the twenties, each taken whole.
// The accented letters are split from the next letter so no escape runs on.
constexpr std::array kSmallWords = {
    "nul"sv,
    "\xE9\xE9"
    "n"sv,
    "twee"sv,
    "drie"sv,
    "vier"sv,
    "vijf"sv,
    "zes"sv,
    "zeven"sv,
    "acht"sv,
    "negen"sv,
    "tien"sv,
    "elf"sv,
    "twaalf"sv,
    "dertien"sv,
    "veertien"sv,
    "vijftien"sv,
    "zestien"sv,
    "zeventien"sv,
    "achttien"sv,
    "negentien"sv,
    "twintig"sv,
    "\xE9\xE9"
    "nentwintig"sv,
    "twee\xEB"
    "ntwintig"sv,
    "drie\xEB"
    "ntwintig"sv,
    "vierentwintig"sv,
    "vijfentwintig"sv,
    "zesentwintig"sv,
    "zevenentwintig"sv,
    "achtentwintig"sv,
    "negenentwintig"sv,
};

// Tens words from thirty up; ten and twenty come whole from the small words.
constexpr std::array kTensWords = {
    ""sv,        ""sv,       ""sv,         "dertig"sv,  "veertig"sv,
    "vijftig"sv, "zestig"sv, "zeventig"sv, "tachtig"sv, "negentig"sv,
};

// The place word by place: nothing at the tens places and the units place.
constexpr std::array kPlaceWords = {
    ""sv, ""sv, ""sv, "honderd"sv, "duizend"sv, ""sv, "honderd"sv, "miljoen"sv,
};

constexpr WordTable kSmall(kSmallWords);
constexpr WordTable kTens(kTensWords);
constexpr WordTable kPlace(kPlaceWords);

// Ten to twenty-nine are one table word, followed by the group word of the
// tens digit's own group; in the units group that word is empty, which leaves
// two blanks behind it.
void TeenOrTwenties(Scan& scan) {
    scan.Append(kSmall[10 * scan.Digit() + scan.NextDigit()]);
    scan.Append(" ");
    scan.Append(kPlace[scan.Place() - 1]);
    scan.Append(" ");
    scan.PassOverNext();
}

// From thirty up a non-zero unit comes first, joined by "en". A zero unit is
// left to the rule of its own place, which may still add a group word.
void UnitAndTens(Scan& scan) {
    if (scan.NextDigit() >= 1) {
        scan.Append(kSmall[scan.NextDigit()]);
        scan.Append("en");
        scan.PassOverNext();
    }
    scan.Append(kTens[scan.Digit()]);
    scan.Append(" ");
}

void Tens(Scan& scan) {
    const int d = scan.Digit();
    if (d == 1 || d == 2) {
        TeenOrTwenties(scan);
    } else if (d >= 3 && d <= 9) {
        UnitAndTens(scan);
    }
}

// A hundreds digit 1 gives the bare "honderd"; a higher one is its multiplier.
void Hundreds(Scan& scan) {
    const int d = scan.Digit();
    if (d < 1) {
        return;
    }
    if (d >= 2) {
        scan.Append(kSmall[d]);
    }
    scan.Append(kPlace[scan.Place()]);
    scan.Append(" ");
}

constexpr frame::LanguageRules kDutchRules = {
    .fill = frame::kCharZeroFill,
    .capitalise = false,
    .tens = Tens,
    .hundreds = Hundreds,
    .group = frame::SpeakGroup<kSmall, kPlace>,
    .units = frame::SpeakUnits<kSmall>,
};

} // namespace

SpellerOutput& SpellDutch(SpellerOutput& out) {
    return frame::Spell(kDutchRules, out);
}

} // namespace tavro
