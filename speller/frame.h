// The frame every speller stands on: the digit table, the left-to-right scan
// over the classes of places, the capital letter and the copy out. A language
// is its word tables plus the four rules the scan calls at each class of place.
#pragma once

#include "speller.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace tavro::frame {

inline constexpr int kTopPlace = 64;
// The character-zero fill: the bytes of four '0' characters.
inline constexpr std::int32_t kCharZeroFill = 0x30303030;

// A word table looked up by number. An index outside the table gives the empty
// word, so digits of texts outside the domain can never read past a table.
class WordTable {
  public:
    template <std::size_t N>
    constexpr WordTable(const std::array<std::string_view, N>& words) : words_(words) {}

    constexpr std::string_view operator[](int index) const {
        return (index >= 0 && static_cast<std::size_t>(index) < words_.size()) ? words_[index] : "";
    }

  private:
    std::span<const std::string_view> words_;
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

// Runs a whole speller call: clear, fill, scan, capitalise, copy out.
SpellerOutput& Spell(const LanguageRules& rules, SpellerOutput& out);

// One pass of the scan as a rule sees it.
class Scan {
  public:
    Scan(std::int32_t fill, std::string_view digits);

    int Place() const { return place_; }            // p: digits not yet passed
    int Digit() const { return digit_; }            // d: the digit at p
    int Length() const { return length_; }          // L: digits in the text
    // The digit at a place, or the fill value at place 0 and above the top
    // digit. Read straight from the text, so no table has to be filled.
    int DigitAt(int place) const {
        return (place >= 1 && place <= length_)
                   ? static_cast<unsigned char>(digits_[length_ - place]) - '0'
                   : fill_;
    }
    int NextDigit() const { return DigitAt(place_ - 1); }

    void Append(std::string_view text) { WordsBuffer.Append(text); }
    void DropLastLetter() { WordsBuffer.DropLast(); }

    // The tens rule takes the units digit of its group with it: the scan then
    // moves past that digit without visiting it.
    void PassOverNext() { passOver_ = true; }

    // A per-call flag some languages use to leave off a closing blank.
    bool closingSpace = true;

  private:
    friend SpellerOutput& Spell(const LanguageRules& rules, SpellerOutput& out);
    const char* digits_;
    std::int32_t fill_;
    int length_;
    int place_ = 0;
    int digit_ = 0;
    bool passOver_ = false;
};

} // namespace tavro::frame
