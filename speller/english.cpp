// English: lower-case words joined by single blanks, a group word after every
// group that is not all zero, and a capital first letter.
#include "speller/frame.h"

namespace tavro {
namespace {

using frame::Scan;
using frame::WordTable;
using std::string_view_literals::operator""sv;

constexpr std::array kSmallWords = {
    "zero"sv,     "one"sv,     "two"sv,     "three"sv,     "four"sv,     "five"sv,     "six"sv,
    "seven"sv,    "eight"sv,   "nine"sv,    "ten"sv,       "eleven"sv,   "twelve"sv,   "thirteen"sv,
    "fourteen"sv, "fifteen"sv, "sixteen"sv, "seventeen"sv, "eighteen"sv, "nineteen"sv,
};

constexpr std::array kTensWords = {
    ""sv,      ""sv,      "twenty"sv,  "thirty"sv, "forty"sv,
    "fifty"sv, "sixty"sv, "seventy"sv, "eighty"sv, "ninety"sv,
};

// Group words by group: the units group has none.
constexpr std::array kGroupWords = {
    ""sv,
    "thousand"sv,
    "million"sv,
    "billion"sv,
    "trillion"sv,
    "quadrillion"sv,
    "quintillion"sv,
    "sextillion"sv,
    "septillion"sv,
    "octillion"sv,
    "nonillion"sv,
    "decillion"sv,
    "undecillion"sv,
    "duodecillion"sv,
    "tredecillion"sv,
    "quattuordecillion"sv,
    "quindecillion"sv,
    "sexdecillion"sv,
    "septendecillion"sv,
    "octodecillion"sv,
    "novemdecillion"sv,
};

// The place word: "hundred" at hundreds places, the group word at the units
// place of each group, nothing at the tens places.
constexpr auto kPlaceWords = [] {
    std::array<std::string_view, 62> words{};
    for (int place = 3; place < 62; ++place) {
        if (place % 3 == 0) {
            words[place] = "hundred";
        } else if (place % 3 == 1) {
            words[place] = kGroupWords[place / 3];
        }
    }
    return words;
}();

constexpr WordTable kSmall(kSmallWords);
constexpr WordTable kTens(kTensWords);
constexpr WordTable kPlace(kPlaceWords);

void Tens(Scan& scan) {
    const int d = scan.Digit();
    if (d == 1) {
        // A teen takes the group word of its own group; in the units group
        // that word is empty, which leaves two blanks behind the teen.
        scan.Append(kSmall[10 + scan.NextDigit()]);
        scan.Append(" ");
        scan.Append(kPlace[scan.Place() - 1]);
        scan.Append(" ");
        scan.PassOverNext();
    } else if (d >= 2) {
        scan.Append(kTens[d]);
        scan.Append(" ");
    }
}

void Hundreds(Scan& scan) {
    if (scan.Digit() > 0) {
        scan.Append(kSmall[scan.Digit()]);
        scan.Append(" ");
        scan.Append(kPlace[scan.Place()]);
        scan.Append(" ");
    }
}

constexpr frame::LanguageRules kEnglishRules = {
    .fill = frame::kCharZeroFill,
    .capitalise = true,
    .tens = Tens,
    .hundreds = Hundreds,
    .group = frame::SpeakGroup<kSmall, kPlace>,
    .units = frame::SpeakUnits<kSmall>,
};

} // namespace

SpellerOutput& SpellEnglish(SpellerOutput& out) {
    return frame::Spell(kEnglishRules, out);
}

} // namespace tavro
