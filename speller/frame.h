// The frame every speller stands on: the digit table, the left-to-right scan
// over the classes of places, the capital letter and the copy out. A language
// is its word tables plus the four rules the scan calls at each class of place.
#pragma once

#include "speller/speller.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace tavro::frame {

inline constexpr int kTopPlace = 64;
// The character-zero fill: the bytes of four '0' characters.
inline constexpr std::int32_t kCharZeroFill = 0x30303030;

// Table words sit in fixed slots of this many bytes, zero after the word, so
// appending one is a fixed-size copy: no branches on its length.
inline constexpr std::size_t kWordSlot = 32;

// A word of a table: its slot and its length.
class Word {
  public:
    constexpr Word(const char* slot, std::size_t size) : slot_(slot), size_(size) {}
    constexpr operator std::string_view() const { return {slot_, size_}; }
    constexpr const char* Slot() const { return slot_; }
    constexpr std::size_t Size() const { return size_; }

  private:
    const char* slot_;
    std::size_t size_;
};

// A word table looked up by number. An index outside the table gives the empty
// word, so digits of texts outside the domain can never read past a table.
template <std::size_t N> class WordTable {
  public:
    constexpr WordTable(const std::array<std::string_view, N>& words) {
        for (std::size_t i = 0; i < N; ++i) {
            if (words[i].size() >= kWordSlot) {
                throw "a table word does not fit its slot";
            }
            for (std::size_t c = 0; c < words[i].size(); ++c) {
                slots_[i][c] = words[i][c];
            }
            sizes_[i] = static_cast<unsigned char>(words[i].size());
        }
    }

    constexpr Word operator[](int index) const {
        if (index < 0 || static_cast<std::size_t>(index) >= N) {
            return {kEmptySlot.data(), 0};
        }
        return {slots_[index].data(), sizes_[index]};
    }

  private:
    static constexpr std::array<char, kWordSlot> kEmptySlot{};
    std::array<std::array<char, kWordSlot>, N> slots_{};
    std::array<unsigned char, N> sizes_{};
};

class Scan;
using Rule = void (*)(Scan&);

struct LanguageRules {
    std::int32_t fill; // digitAt outside the digits
    bool capitalise;   // upper-case a first letter a-z
    Rule tens;         // places 2, 5, ..., 62
    Rule hundreds;     // places 3, 6, ..., 60
    Rule group;        // places 4, 7, ..., 61
    Rule units;        // place 1
};

// Runs a whole speller call: clear, scan, capitalise, copy out. Inlined into
// each language's speller, where the rules are constants and so their calls
// are direct.
[[gnu::always_inline]] inline SpellerOutput& Spell(const LanguageRules& rules, SpellerOutput& out);

// One pass of the scan as a rule sees it.
class Scan {
  public:
    Scan(std::int32_t fill, std::string_view digits)
        : digits_(digits.data()), fill_(fill),
          length_(static_cast<int>(std::min<std::size_t>(digits.size(), kTopPlace))) {}

    int Place() const { return place_; }   // p: digits not yet passed
    int Digit() const { return digit_; }   // d: the digit at p
    int Length() const { return length_; } // L: digits in the text
    // The digit at a place, or the fill value at place 0 and above the top
    // digit. Read straight from the text, so no table has to be filled.
    int DigitAt(int place) const {
        return (place >= 1 && place <= length_)
                   ? static_cast<unsigned char>(digits_[length_ - place]) - '0'
                   : fill_;
    }
    int NextDigit() const { return DigitAt(place_ - 1); }
    // At a group-units place: whether the group holds a digit other than 0.
    // Tested from the units upward, so the top digit of a text ends the test
    // before any place above it is read.
    bool GroupIsPresent() const {
        return DigitAt(place_) != 0 || DigitAt(place_ + 1) != 0 || DigitAt(place_ + 2) != 0;
    }

    void Append(std::string_view text) { WordsBuffer.Append(text); }
    void Append(Word word) { WordsBuffer.AppendSlot<kWordSlot>(word.Slot(), word.Size()); }
    // A literal's length is known here, so its copy is fixed-size as well.
    template <std::size_t M> void Append(const char (&literal)[M]) {
        WordsBuffer.AppendFixed<M - 1>(literal);
    }
    void DropLastLetter() { WordsBuffer.DropLast(); }

    // The tens rule takes the units digit of its group with it: the scan then
    // moves past that digit without visiting it.
    void PassOverNext() { passOver_ = true; }

    // A per-call flag some languages use to leave off a closing blank.
    bool closingSpace = true;

  private:
    friend SpellerOutput& Spell(const LanguageRules& rules, SpellerOutput& out);
    void Visit(int place, int digit) {
        place_ = place;
        digit_ = digit;
        passOver_ = false;
    }
    const char* digits_;
    std::int32_t fill_;
    int length_;
    int place_ = 0;
    int digit_ = 0;
    bool passOver_ = false;
};

// The units rule, the same in every language: the word of the units digit,
// except that a 0 is spoken only when it is the whole number.
template <const auto& SmallNumberWords> void SpeakUnits(Scan& scan) {
    if (scan.Digit() > 0 || scan.Length() == 1) {
        scan.Append(SmallNumberWords[scan.Digit()]);
    }
}

// The plainest group rule: for a group that is not all zero, the word of its
// units digit unless that is 0, then the group word between blanks.
template <const auto& SmallNumberWords, const auto& PlaceWords> void SpeakGroup(Scan& scan) {
    if (!scan.GroupIsPresent()) {
        return;
    }
    if (scan.Digit() > 0) {
        scan.Append(SmallNumberWords[scan.Digit()]);
    }
    scan.Append(" ");
    scan.Append(PlaceWords[scan.Place()]);
    scan.Append(" ");
}

namespace detail {

enum class PlaceClass : unsigned char { kNone, kUnits, kTens, kHundreds, kGroupUnits };

constexpr PlaceClass ClassOfPlace(int place) {
    if (place == 1) {
        return PlaceClass::kUnits;
    }
    if (place < 2 || place > 62) {
        return PlaceClass::kNone;
    }
    switch (place % 3) {
    case 2:
        return PlaceClass::kTens;
    case 0:
        return place <= 60 ? PlaceClass::kHundreds : PlaceClass::kNone;
    default:
        return PlaceClass::kGroupUnits;
    }
}

inline constexpr auto kPlaceClasses = [] {
    std::array<PlaceClass, kTopPlace + 1> classes{};
    for (int place = 0; place <= kTopPlace; ++place) {
        classes[place] = ClassOfPlace(place);
    }
    return classes;
}();

inline void ApplyRuleOfPlace(const LanguageRules& rules, Scan& scan, int place) {
    switch (kPlaceClasses[place]) {
    case PlaceClass::kTens:
        rules.tens(scan);
        break;
    case PlaceClass::kHundreds:
        rules.hundreds(scan);
        break;
    case PlaceClass::kGroupUnits:
        rules.group(scan);
        break;
    case PlaceClass::kUnits:
        rules.units(scan);
        break;
    case PlaceClass::kNone:
        break;
    }
}

inline void CapitaliseFirstLetter() {
    const std::string_view words = WordsBuffer.View();
    if (!words.empty() && words.front() >= 'a' && words.front() <= 'z') {
        WordsBuffer.SetFirst(static_cast<char>(words.front() - ('a' - 'A')));
    }
}

} // namespace detail

inline SpellerOutput& Spell(const LanguageRules& rules, SpellerOutput& out) {
    WordsBuffer.Wipe();
    const std::string_view digits = SpellerInput.View();
    Scan scan(rules.fill, digits);
    int index = 0;
    for (int remaining = scan.length_; remaining > 0; --remaining, ++index) {
        scan.Visit(remaining, static_cast<unsigned char>(digits[index]) - '0');
        detail::ApplyRuleOfPlace(rules, scan, remaining);
        if (scan.passOver_) {
            --remaining;
            ++index;
        }
    }
    if (rules.capitalise) {
        detail::CapitaliseFirstLetter();
    }
    out.Assign(WordsBuffer.View());
    return out;
}

} // namespace tavro::frame
