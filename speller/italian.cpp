// Italian: a tens word and its unit are written as one word ("trentadue"),
// a unit of one takes the place of the tens word's last letter ("trentuno"),
// 10 to 29 are single words, a hundreds value is one word ("duecento"), and
// the thousands are "mille", "duemila" or "dieci mila". Capital first letter.
#include "speller/frame.h"

namespace tavro {
namespace {

using frame::Scan;
using frame::WordTable;
using std::string_view_literals::operator""sv;

// Index d: digit d; 10 + u and 20 + u: the teens and the twenties;
// 30 + t: the tens word of tens digit t from 3 up (30 to 32 are not read).
// clang-format off
constexpr std::array kNumberWords = {
    "zero"sv, "uno"sv, "due"sv, "tre"sv, "quattro"sv,
    "cinque"sv, "sei"sv, "sette"sv, "otto"sv, "nove"sv,
    "dieci"sv, "undici"sv, "dodici"sv, "tredici"sv, "quattordici"sv,
    "quindici"sv, "sedici"sv, "diciassette"sv, "diciotto"sv, "diciannove"sv,
    "venti"sv, "ventuno"sv, "ventidue"sv, "ventitr\xE9"sv, "ventiquattro"sv,
    "venticinque"sv, "ventisei"sv, "ventisette"sv, "ventotto"sv, "ventinove"sv,
    ""sv, ""sv, "venti"sv, "trenta"sv, "quaranta"sv,
    "cinquanta"sv, "sessanta"sv, "settanta"sv, "ottanta"sv, "novanta"sv,
};
// clang-format on

// By place: "cento" at the hundreds, "mila" after the thousands.
constexpr std::array kPlaceWords = {
    ""sv, ""sv, ""sv, "cento"sv, "mila"sv, ""sv, "cento"sv, "un milione"sv,
};

constexpr WordTable kNumber(kNumberWords);
constexpr WordTable kPlace(kPlaceWords);

// 10 to 29 are whole words from the table; the place word after them is
// empty in the units group (two blanks) and "mila" in the thousands.
void TeenOrTwenty(Scan& scan) {
    scan.Append(kNumber[10 * scan.Digit() + scan.NextDigit()]);
    scan.Append(" ");
    scan.Append(kPlace[scan.Place() - 1]);
    scan.Append(" ");
    scan.PassOverNext();
}

// The tens word with its unit joined on; a unit of one replaces the last
// letter of the tens word ("trentuno").
void TensWordWithUnit(Scan& scan, int unit) {
    scan.Append(kNumber[30 + scan.Digit()]);
    if (unit == 1) {
        scan.DropLastLetter();
        scan.Append("uno");
    } else if (unit >= 2) {
        scan.Append(kNumber[unit]);
    }
}

void ThirtyToNinetyNine(Scan& scan) {
    const int unit = scan.NextDigit();
    scan.PassOverNext();
    TensWordWithUnit(scan, unit);
    if (scan.Place() > 2) {
        // In a higher group the group word follows whatever the unit, and the
        // closing blank of the number's last tens word is given up for good.
        scan.Append(" ");
        scan.Append(kPlace[scan.Place() - 1]);
        scan.Append(" ");
        scan.closingSpace = false;
        return;
    }
    scan.Append(" ");
    if (unit >= 1) {
        scan.Append(" ");
    }
    if (scan.closingSpace) {
        scan.Append(" ");
    }
}

void Tens(Scan& scan) {
    const int d = scan.Digit();
    if (d == 1 || d == 2) {
        TeenOrTwenty(scan);
    } else if (d >= 3 && d <= 9) {
        ThirtyToNinetyNine(scan);
    }
}

// One hundred is the bare "cento"; from two up the digit is joined on.
void Hundreds(Scan& scan) {
    const int d = scan.Digit();
    if (d < 1) {
        return;
    }
    if (d >= 2) {
        scan.Append(kNumber[d]);
    }
    scan.Append(kPlace[scan.Place()]);
    scan.Append(" ");
}

// A leading one thousand is "mille"; other digits are joined to "mila".
void Group(Scan& scan) {
    const int p = scan.Place();
    const int d = scan.Digit();
    const bool present = scan.GroupIsPresent();
    if (!present) {
        return;
    }
    if (d == 1 && p == scan.Length()) {
        scan.Append("mille ");
    } else if (d >= 1) {
        scan.Append(kNumber[d]);
    }
    if (d != 1) {
        scan.Append(kPlace[p]);
    }
    scan.Append(" ");
}

constexpr frame::LanguageRules kItalianRules = {
    .fill = frame::kCharZeroFill,
    .capitalise = true,
    .tens = Tens,
    .hundreds = Hundreds,
    .group = Group,
    .units = frame::SpeakUnits<kNumber>,
};

} // namespace

SpellerOutput& SpellItalian(SpellerOutput& out) {
    return frame::Spell(kItalianRules, out);
}

} // namespace tavro
