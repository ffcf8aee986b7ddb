// A whole number's digits as the engine writes them: no sign for 0 and up,
// no leading zeros, no group separators.
#pragma once

#include "speller/bounded_text.h"

#include <array>
#include <charconv>

namespace tavro {

// Room for any int, its sign included.
using ValueDigits = BoundedText<16>;

inline ValueDigits DigitsOf(int value) {
    std::array<char, 16> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    return ValueDigits(std::string_view(digits.data(), written.ptr));
}

} // namespace tavro
