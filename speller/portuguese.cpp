// Portuguese: separate lower-case words. Tens and units are joined by " e ",
// a hundred is joined to what follows by "e", and the thousands are followed
// by the rest with no joining word. The first letter stays in lower case.
#include "speller/frame.h"

namespace tavro {
namespace {

using frame::Scan;
using frame::WordTable;
using std::string_view_literals::operator""sv;

// Windows-1252 bytes: 0xE9 is the accented e of three, 0xA2 sits in eighteen.
// Neither escape is followed by a hex digit, so each stays one byte.
constexpr std::array kSmallWords = {
    "zero"sv,    "um"sv,     "dois"sv,      "tr\xE9s"sv,   "quatro"sv,     "cinco"sv,    "seis"sv,
    "sete"sv,    "oito"sv,   "nove"sv,      "dez"sv,       "onze"sv,       "doze"sv,     "treze"sv,
    "catorze"sv, "quinze"sv, "dezasseis"sv, "dezassete"sv, "dez\xA2ito"sv, "dezanove"sv,
};

constexpr std::array kTensWords = {
    ""sv,          ""sv,         "vinte"sv,   "trinta"sv,  "quarenta"sv,
    "cinquenta"sv, "sessenta"sv, "setenta"sv, "oitenta"sv, "noventa"sv,
};

// A hundreds digit 1 says "cem" alone and "cento e " before more; the other
// digits keep their word and take the joining "e" as a separate piece.
constexpr std::array kHundredsWords = {
    ""sv,           "cem"sv,        "duzentos"sv,   "trezentos"sv,  "quatrocentos"sv,
    "quinhentos"sv, "seiscentos"sv, "setecentos"sv, "oitocentos"sv, "novecentos"sv,
};
constexpr std::string_view kHundredBeforeMore = "cento e ";

// Group words by the place of a group's units digit; the units group has none.
constexpr std::array kPlaceWords = {
    ""sv, ""sv, ""sv, ""sv, "mil"sv, ""sv, ""sv, "milhao"sv,
};

constexpr WordTable kSmall(kSmallWords);
constexpr WordTable kTens(kTensWords);
constexpr WordTable kHundreds(kHundredsWords);
constexpr WordTable kPlace(kPlaceWords);

void Tens(Scan& scan) {
    const int d = scan.Digit();
    if (d == 1) {
        // The teen takes its group's word; the units group has none, which
        // leaves two blanks behind a teen that ends the number.
        scan.Append(kSmall[10 + scan.NextDigit()]);
        scan.Append(" ");
        scan.Append(kPlace[scan.Place() - 1]);
        scan.Append(" ");
        scan.PassOverNext();
    } else if (d >= 2) {
        // The units digit is spoken by its own rule, after the joining "e".
        scan.Append(kTens[d]);
        scan.Append(scan.NextDigit() >= 1 ? " e " : " ");
    }
}

void Hundreds(Scan& scan) {
    const int d = scan.Digit();
    if (d < 1) {
        return;
    }
    const int p = scan.Place();
    const bool moreFollows = scan.DigitAt(p - 1) != 0 || scan.DigitAt(p - 2) != 0;
    if (d == 1) {
        // "cento e " already ends in a blank, so two blanks follow it.
        scan.Append(moreFollows ? kHundredBeforeMore : kHundreds[1]);
        scan.Append(" ");
    } else {
        scan.Append(kHundreds[d]);
        scan.Append(moreFollows ? " e " : " ");
    }
}

void Group(Scan& scan) {
    const int p = scan.Place();
    const bool present = scan.GroupIsPresent();
    if (!present) {
        return;
    }
    // A units digit 0 still leaves its blank, so a tens word before it is
    // followed by two blanks ("vinte  mil").
    if (scan.Digit() >= 1) {
        scan.Append(kSmall[scan.Digit()]);
    }
    scan.Append(" ");
    scan.Append(kPlace[p]);
    scan.Append(" ");
}

constexpr frame::LanguageRules kPortugueseRules = {
    .fill = frame::kCharZeroFill,
    .capitalise = false,
    .tens = Tens,
    .hundreds = Hundreds,
    .group = Group,
    .units = frame::SpeakUnits<kSmall>,
};

} // namespace

SpellerOutput& SpellPortuguese(SpellerOutput& out) {
    return frame::Spell(kPortugueseRules, out);
}

} // namespace tavro
