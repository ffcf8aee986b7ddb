// French: lower-case words joined by single blanks, hyphens inside the
// compound tens, seventy and ninety counted on from sixty and eighty with the
// words of ten to nineteen, and a capital first letter. The tens speak their
// unit with them, so the tens rule always takes the units digit along.
#include "speller/frame.h"

namespace tavro {
namespace {

using frame::Scan;
using frame::WordTable;
using std::string_view_literals::operator""sv;

// Digits at 0 to 9, ten to nineteen at 10 to 19, and the tens word of tens
// digit t at 22 + t. Seventy to ninety-nine are put together from pieces, so
// the entries from 29 on are never read.
constexpr std::array kNumberWords = {
    "z\xE9"
    "ro"sv,
    "un"sv,
    "deux"sv,
    "trois"sv,
    "quatre"sv,
    "cinq"sv,
    "six"sv,
    "sept"sv,
    "huit"sv,
    "neuf"sv,
    "dix"sv,
    "onze"sv,
    "douze"sv,
    "treize"sv,
    "quatorze"sv,
    "quinze"sv,
    "seize"sv,
    "dix-sept"sv,
    "dix-huit"sv,
    "dix-neuf"sv,
    "vingt"sv,
    "vingt et un"sv,
    ""sv,
    ""sv,
    "vingt"sv,
    "trente"sv,
    "quarante"sv,
    "cinquante"sv,
    "soixante"sv,
    "soixante-dix"sv,
    "quatre-vingts"sv,
    "quatre-vingt-dix"sv,
};

// "cent" at the hundreds places, the group word at the units place of each
// group, nothing at the tens places and in the units group.
constexpr std::array kPlaceWords = {
    ""sv,     ""sv,        ""sv, "cent"sv, "mille"sv,    ""sv,
    "cent"sv, "million"sv, ""sv, "cent"sv, "milliard"sv,
};

static_assert(kNumberWords.size() == 32);

constexpr int kTensWordBase = 22;
constexpr int kSixty = kTensWordBase + 6;

constexpr WordTable kNumbers(kNumberWords);
constexpr WordTable kPlace(kPlaceWords);

// The group word of the tens digit's own group: empty in the units group.
frame::Word GroupWordOfTens(const Scan& scan) {
    return kPlace[scan.Place() - 1];
}

bool TensOfAnUpperGroup(const Scan& scan) {
    return scan.Place() > 2;
}

// Ten to nineteen: one word, then the group word, which in the units group is
// empty and leaves two blanks behind the word.
void Teen(Scan& scan, int unit) {
    scan.Append(kNumbers[10 + unit]);
    scan.Append(" ");
    scan.Append(GroupWordOfTens(scan));
    scan.Append(" ");
}

// Twenty to sixty-nine. Once an upper group has been spoken this way, the
// words end in one blank fewer: the closing-space flag stays cleared for the
// rest of the call.
void TwentyToSixtyNine(Scan& scan, int tens, int unit) {
    scan.Append(kNumbers[kTensWordBase + tens]);
    if (unit == 1) {
        scan.Append(" et un");
    } else if (unit >= 2) {
        scan.Append("-");
        scan.Append(kNumbers[unit]);
    }
    // "et un" closes the units group without the blank before its empty
    // group word; in an upper group the group word still has to be spoken.
    if (unit != 1 || TensOfAnUpperGroup(scan)) {
        scan.Append(" ");
        scan.Append(GroupWordOfTens(scan));
    }
    scan.Append(" ");
    if (TensOfAnUpperGroup(scan)) {
        scan.closingSpace = false;
    }
    if (scan.closingSpace) {
        scan.Append(" ");
    }
}

// Seventy to ninety-nine. Seventy and ninety count on from ten ("-dix",
// "-dix-sept"), eighty takes the plain unit. Seventy-one and a bare eighty
// close with a blank; the other compounds end on their last letter.
void SeventyToNinetyNine(Scan& scan, int tens, int unit) {
    bool closesWithBlank = false;
    if (tens == 7 && unit == 1) {
        scan.Append(kNumbers[kSixty]);
        scan.Append(" et onze");
        closesWithBlank = true;
    } else if (tens == 7) {
        scan.Append(kNumbers[kSixty]);
        scan.Append("-");
        scan.Append(kNumbers[10 + unit]);
    } else if (tens == 8 && unit == 0) {
        scan.Append("quatre-vingts");
        closesWithBlank = true;
    } else if (tens == 8) {
        scan.Append("quatre-vingt-");
        scan.Append(kNumbers[unit]);
    } else {
        scan.Append("quatre-vingt-");
        scan.Append(kNumbers[10 + unit]);
    }
    // In an upper group the group word follows, as it does for the other tens.
    if (TensOfAnUpperGroup(scan)) {
        scan.Append(" ");
        scan.Append(GroupWordOfTens(scan));
        scan.Append(" ");
        scan.closingSpace = false;
    } else if (closesWithBlank) {
        scan.Append(" ");
    }
}

void Tens(Scan& scan) {
    const int tens = scan.Digit();
    if (tens <= 0) {
        return;
    }
    const int unit = scan.NextDigit();
    scan.PassOverNext();
    if (tens == 1) {
        Teen(scan, unit);
    } else if (tens <= 6) {
        TwentyToSixtyNine(scan, tens, unit);
    } else {
        SeventyToNinetyNine(scan, tens, unit);
    }
}

// "cent" alone for one hundred; from two hundred up the plural "cents" when
// the rest of the group is zero.
void Hundreds(Scan& scan) {
    const int d = scan.Digit();
    const int p = scan.Place();
    if (d < 1) {
        return;
    }
    if (d >= 2) {
        scan.Append(kNumbers[d]);
        scan.Append(" ");
    }
    scan.Append(kPlace[p]);
    if (d >= 2 && scan.DigitAt(p - 1) == 0 && scan.DigitAt(p - 2) == 0) {
        scan.Append("s");
    }
    scan.Append(" ");
}

// The digit and the group word of a group that is not all zero. A leading one
// is not spoken: one thousand is "mille" alone.
void Group(Scan& scan) {
    const int d = scan.Digit();
    const int p = scan.Place();
    const bool present = scan.GroupIsPresent();
    if (!present) {
        return;
    }
    const bool leadingOne = d == 1 && p == scan.Length();
    if (d >= 1 && !leadingOne) {
        scan.Append(kNumbers[d]);
        scan.Append(" ");
    }
    scan.Append(kPlace[p]);
    scan.Append(" ");
}

constexpr frame::LanguageRules kFrenchRules = {
    .fill = frame::kCharZeroFill,
    .capitalise = true,
    .tens = Tens,
    .hundreds = Hundreds,
    .group = Group,
    .units = frame::SpeakUnits<kNumbers>,
};

} // namespace

SpellerOutput& SpellFrench(SpellerOutput& out) {
    return frame::Spell(kFrenchRules, out);
}

} // namespace tavro
