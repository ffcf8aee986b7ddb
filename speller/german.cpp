// German: separate lower-case words joined by single blanks, the unit named
// before the tens and joined to them by " und ", and a capital first letter.
// A final pair of tens and units closes with an extra blank unless a tens
// rule higher up has already spoken its tens and units.
#include "speller/frame.h"

namespace tavro {
namespace {

using frame::Scan;
using frame::WordTable;
using std::string_view_literals::operator""sv;

// The umlauts are single Windows-1252 bytes; each literal is split after its
// escape so that no following letter is read as part of the hex number.
constexpr std::string_view kFuenf = "f\xFC"
                                    "nf";
constexpr std::string_view kZwoelf = "zw\xF6"
                                     "lf";
constexpr std::string_view kFuenfzehn = "f\xFC"
                                        "nfzehn";
constexpr std::string_view kFuenfzig = "f\xFC"
                                       "nfzig";

// Index d is the word of digit d, index 10 + d the teen with unit digit d.
constexpr std::array kSmallWords = {
    "null"sv,     "eins"sv,   "zwei"sv,      "drei"sv,     "fier"sv,     kFuenf,       "sechs"sv,
    "sieben"sv,   "acht"sv,   "neun"sv,      "zehn"sv,     "elf"sv,      kZwoelf,      "dreizehn"sv,
    "fierzehn"sv, kFuenfzehn, "sechszehn"sv, "siebzehn"sv, "achtzehn"sv, "neunzehn"sv,
};

// Indexed by the tens digit; no tens word exists for 0 and 1.
constexpr std::array kTensWords = {
    ""sv,      ""sv,         "zwanzig"sv, "dreizig"sv, "fierzig"sv,
    kFuenfzig, "sechszig"sv, "siebzig"sv, "achtzig"sv, "neunzig"sv,
};

// Indexed by place: "hundert" at the hundreds places, the group word at the
// units place of each group, nothing at the tens places.
constexpr std::array kPlaceWords = {
    ""sv,        ""sv,         ""sv, "hundert"sv, "tausend"sv,   ""sv,
    "hundert"sv, "millione"sv, ""sv, "hundert"sv, "millierde"sv, ""sv,
    "hundert"sv, "billione"sv, ""sv, "hundert"sv, "billierde"sv,
};

constexpr WordTable kSmall(kSmallWords);
constexpr WordTable kTens(kTensWords);
constexpr WordTable kPlace(kPlaceWords);

// The group words from the millions up take the plural ending "n".
constexpr int kFirstPluralPlace = 7;

// A one spoken before " und ", "hundert" or a leading group word is "ein".
constexpr WordTable kOneBeforeWordTable(std::array{"ein"sv});
constexpr frame::Word kOneBeforeWord = kOneBeforeWordTable[0];

// The place word of the group whose units digit stands at `place`, in the
// plural when `plural` holds.
void AppendGroupWord(Scan& scan, int place, bool plural) {
    scan.Append(kPlace[place]);
    if (plural) {
        scan.Append("n");
    }
}

void AppendUnitBeforeWord(Scan& scan, int digit) {
    scan.Append(digit == 1 ? kOneBeforeWord : kSmall[digit]);
}

void Teen(Scan& scan) {
    const int p = scan.Place();
    scan.Append(kSmall[10 + scan.NextDigit()]);
    scan.Append(" ");
    AppendGroupWord(scan, p - 1, p >= kFirstPluralPlace);
    scan.Append(" ");
    scan.PassOverNext();
}

// Units and tens spoken together: "ein und zwanzig", or the tens word alone
// when the unit is zero.
void TensWithUnit(Scan& scan) {
    const int p = scan.Place();
    const int unit = scan.NextDigit();
    scan.PassOverNext();
    if (unit >= 1) {
        AppendUnitBeforeWord(scan, unit);
        scan.Append(" und ");
        scan.Append(kTens[scan.Digit()]);
        scan.Append(" ");
        AppendGroupWord(scan, p - 1, p >= kFirstPluralPlace);
        scan.Append(" ");
        if (p > 2) {
            scan.closingSpace = false;
        }
    } else {
        scan.Append(kTens[scan.Digit()]);
        scan.Append(" ");
        AppendGroupWord(scan, p - 1, p >= kFirstPluralPlace);
        if (p > 2) {
            scan.Append(" ");
        }
        scan.closingSpace = false;
    }
    if (scan.closingSpace) {
        scan.Append(" ");
    }
}

void Tens(Scan& scan) {
    const int d = scan.Digit();
    if (d == 1) {
        Teen(scan);
    } else if (d >= 2 && d <= 9) {
        TensWithUnit(scan);
    }
}

void Hundreds(Scan& scan) {
    if (scan.Digit() >= 1) {
        AppendUnitBeforeWord(scan, scan.Digit());
        scan.Append(" ");
        scan.Append(kPlace[scan.Place()]);
        scan.Append(" ");
    }
}

void Group(Scan& scan) {
    const int p = scan.Place();
    const int d = scan.Digit();
    const int hundreds = scan.DigitAt(p + 2);
    const int tens = scan.DigitAt(p + 1);
    if (d == 0 && tens == 0 && hundreds == 0) {
        return;
    }
    if (d >= 1) {
        // Only a one that leads the number is "ein"; further down it is "eins".
        const bool leads = p == scan.Length();
        scan.Append(d == 1 && leads ? kOneBeforeWord : kSmall[d]);
    }
    scan.Append(" ");
    const int groupValue = hundreds * 100 + tens * 10 + d;
    AppendGroupWord(scan, p, p >= kFirstPluralPlace && groupValue > 1);
    scan.Append(" ");
}

// Zero above the top digit, so a group test over the top group reads zeros.
constexpr frame::LanguageRules kGermanRules = {
    .fill = 0,
    .capitalise = true,
    .tens = Tens,
    .hundreds = Hundreds,
    .group = Group,
    .units = frame::SpeakUnits<kSmall>,
};

} // namespace

SpellerOutput& SpellGerman(SpellerOutput& out) {
    return frame::Spell(kGermanRules, out);
}

} // namespace tavro
