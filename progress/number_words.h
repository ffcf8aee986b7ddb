// How My progress writes a missed number in words: in the spelling the
// learner practises, which the program knows and the progress modules do
// not. Without a speller, in the spelling of the program's word tables.
#pragma once

#include "speller/languages.h"

#include <string>

namespace tavro::progress {

struct NumberWords {
    // The words of `number` in `language`, Windows-1252; empty where the
    // speller has none, and the tables' words are shown instead.
    std::string (*spell)(const void* speller, Language language, int number) = nullptr;
    const void* speller = nullptr;
};

} // namespace tavro::progress
