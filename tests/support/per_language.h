// A reference table of the tests with one value per language, in the
// language table's order (speller/languages.h): a table of another length
// fails to compile, rather than being read past its end or leaving a
// language unchecked when a language is added.
#pragma once

#include "speller/languages.h"

#include <array>
#include <cstddef>
#include <utility>

namespace tavro::test {

template <class Value, std::size_t N>
constexpr std::array<Value, N> OnePerLanguage(Value (&&values)[N]) {
    static_assert(N == kLanguages.size(), "a reference table needs one value per language");
    return std::to_array(std::move(values));
}

} // namespace tavro::test
