// Prints every number a language is asked, one a line: the digits, a tab,
// the words as the speller writes them (Windows-1252). The end-to-end test
// with Orca turns the words it hears back into the number to type.
// Usage: tavro_spell_table <language index>
#include "engine/drill.h"
#include "speller/speller.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    const int language = argc == 2 ? std::atoi(argv[1]) : -1;
    if (language < 0 || language >= tavro::kLanguageCount) {
        std::fputs("usage: tavro_spell_table <language index 0 to 7>\n", stderr);
        return 2;
    }
    const int largest = tavro::LargestNumberIn(static_cast<tavro::Language>(language));
    for (int number = 0; number <= largest; ++number) {
        const std::string digits = std::to_string(number);
        tavro::SpellerInput.Assign(digits);
        tavro::SpellerOutput words;
        tavro::SpellInLanguage(language, words);
        std::printf("%s\t%s\n", digits.c_str(), std::string(words.View()).c_str());
    }
    return 0;
}
