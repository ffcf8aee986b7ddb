// Spanish: lower-case words joined by single blanks, 10 to 29 as single words,
// tens and units joined by " y ", one word per hundreds value, "mil" alone for
// one thousand, and a capital first letter.
#include "speller/frame.h"

namespace tavro {
namespace {

using frame::Scan;
using frame::WordTable;
using std::string_view_literals::operator""sv;

// Digits at 0 to 9, teens at 10 + u, twenties at 20 + u, tens words at 30 + t
// (t from 3; the tens digits 1 and 2 are spoken through the teens and twenties).
// Windows-1252: 0xE9 is the accented e; the 0xA2 of "veintid\xA2s" is kept as it is.
// clang-format off
constexpr std::array kNumberWords = {
    "cero"sv, "uno"sv, "dos"sv, "tres"sv, "cuatro"sv,
    "cinco"sv, "seis"sv, "siete"sv, "ocho"sv, "nueve"sv,
    "diez"sv, "once"sv, "doce"sv, "trece"sv, "catorce"sv,
    "quince"sv, "diecis\xE9" "is"sv, "diecisiete"sv, "dieciocho"sv, "diecinueve"sv,
    "veinte"sv, "veintiuno"sv, "veintid\xA2" "s"sv, "veintitr\xE9" "s"sv, "veinticuatro"sv,
    "veinticinco"sv, "veintis\xE9" "is"sv, "veintisiete"sv, "veintiocho"sv, "veintinueve"sv,
    ""sv, ""sv, ""sv, "treinta"sv, "cuarenta"sv,
    "cincuenta"sv, "sesenta"sv, "setenta"sv, "ochenta"sv, "noventa"sv,
};
// clang-format on

// Place words by place; only the thousands group has a group word.
constexpr std::array kPlaceWords = {""sv, ""sv, ""sv, "ciento"sv, "mil"sv};

// A hundreds word is a stem and an ending appended one after the other.
constexpr std::array kHundredsStems = {
    ""sv,           ""sv,    "dos"sv,  "tres"sv, "cuatro"sv,
    "quinientos"sv, "sei"sv, "sete"sv, "ocho"sv, "nove"sv,
};
constexpr std::array kHundredsEndings = {
    ""sv, "ciento"sv,  "cientos"sv, "cientos"sv, "cientos"sv,
    ""sv, "cientos"sv, "cientos"sv, "cientos"sv, "cientos"sv,
};

constexpr WordTable kNumber(kNumberWords);
constexpr WordTable kPlace(kPlaceWords);
constexpr WordTable kStem(kHundredsStems);
constexpr WordTable kEnding(kHundredsEndings);

constexpr int kFirstTensWord = 30;

// The tens digit and the units digit of its group are spoken together, so the
// tens rule always takes the units digit with it.
void TeensAndTwenties(Scan& scan) {
    // The place word of the units digit is the group word of this group: empty
    // in the units group (two blanks after the word), "mil" in the thousands.
    scan.Append(kNumber[10 * scan.Digit() + scan.NextDigit()]);
    scan.Append(" ");
    scan.Append(kPlace[scan.Place() - 1]);
    scan.Append(" ");
}

void TensAndUnits(Scan& scan) {
    scan.Append(kNumber[kFirstTensWord + scan.Digit()]);
    const int units = scan.NextDigit();
    if (units >= 1) {
        scan.Append(" y ");
        scan.Append(kNumber[units]);
        scan.Append(" ");
    }
    scan.Append(" ");
}

void Tens(Scan& scan) {
    const int d = scan.Digit();
    if (d == 1 || d == 2) {
        TeensAndTwenties(scan);
        scan.PassOverNext();
    } else if (d >= 3) {
        TensAndUnits(scan);
        scan.PassOverNext();
    }
}

void Hundreds(Scan& scan) {
    const int d = scan.Digit();
    if (d >= 1) {
        scan.Append(kStem[d]);
        scan.Append(kEnding[d]);
        scan.Append(" ");
    }
}

void Group(Scan& scan) {
    const int p = scan.Place();
    const bool present = scan.GroupIsPresent();
    if (!present) {
        return;
    }
    const int d = scan.Digit();
    // A leading one thousand is plain "mil", without "uno" before it.
    const bool leadingOne = d == 1 && p == scan.Length();
    if (!leadingOne) {
        if (d >= 1) {
            scan.Append(kNumber[d]);
        }
        scan.Append(" ");
    }
    scan.Append(kPlace[p]);
    scan.Append(" ");
}

constexpr frame::LanguageRules kSpanishRules = {
    .fill = frame::kCharZeroFill,
    .capitalise = true,
    .tens = Tens,
    .hundreds = Hundreds,
    .group = Group,
    .units = frame::SpeakUnits<kNumber>,
};

} // namespace

SpellerOutput& SpellSpanish(SpellerOutput& out) {
    return frame::Spell(kSpanishRules, out);
}

} // namespace tavro
