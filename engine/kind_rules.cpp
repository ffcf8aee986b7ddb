#include "engine/kind_rules.h"

#include "engine/kinds.h"

#include <string>
#include <string_view>

namespace tavro {
namespace {

// Every `from` in `text` replaced by `to`, left to right.
std::string ReplacedAll(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// "cent" or "vingt" in the plural where it ends the number before
// "millions", a noun: "deux cents millions", "quatre-vingts millions", but
// "cent millions" (a hundred of them) and "deux cent mille" (an adjective).
std::string FrenchPluralBeforeMillions(std::string words) {
    words = ReplacedAll(std::move(words), " cent millions", " cents millions");
    return ReplacedAll(std::move(words), "quatre-vingt millions", "quatre-vingts millions");
}

// The blanks of Swedish words left only beside "miljon" and "miljoner".
std::string SwedishJoinedBelowMillions(std::string words) {
    for (std::size_t blank = words.find(' '); blank != std::string::npos;
         blank = words.find(' ', blank)) {
        const std::string_view before = std::string_view(words).substr(0, blank);
        const std::string_view after = std::string_view(words).substr(blank + 1);
        if (after.starts_with("miljon") || before.ends_with("miljon") ||
            before.ends_with("miljoner")) {
            ++blank;
        } else {
            words.erase(blank, 1);
        }
    }
    return words;
}

} // namespace

// Grevisse, Le Bon usage (16th ed.), §§ 596-598, and the Académie française's
// "Dictionnaire", entries "et", "cent", "vingt": in the traditional spelling
// (before the rectifications of 1990) the hyphen joins only the parts of a
// number below one hundred, and "et" stands free and only in 21, 31, 41,
// 51, 61 and 71: "vingt et un", "soixante et onze", "vingt et unième"; 81,
// 91 and 101 take none: "quatre-vingt-un", "quatre-vingt-onze", "cent un",
// "cent unième". "Cent" and "vingt" multiplied take an s where they end the
// number, and before "millions", which is a noun, but not before "mille".
// ICU writes the rectified "vingt-et-un" and "cent-et-unième".
std::string FrenchTraditionalWords(Language /*language*/, long long /*value*/, std::string icuWords,
                                   const SpellOut& /*spellOut*/) {
    std::string words = ReplacedAll(std::move(icuWords), "quatre-vingt-et-", "quatre-vingt-");
    words = ReplacedAll(std::move(words), "cent-et-", "cent ");
    words = ReplacedAll(std::move(words), "-et-", " et ");
    return FrenchPluralBeforeMillions(std::move(words));
}

// Académie française, Dictionnaire (9th ed.), "cent" and "vingt": used for
// an ordinal, as in a year, they stay invariable: "l'an mille huit cent",
// "en mille neuf cent quatre-vingt". Grevisse, § 598: "mil" is an older
// spelling in dates beside "mille", which the program writes.
std::string FrenchYearWords(Language language, long long value, std::string icuWords,
                            const SpellOut& spellOut) {
    std::string words = FrenchTraditionalWords(language, value, std::move(icuWords), spellOut);
    for (const std::string_view plural : {"cents", "vingts"}) {
        if (std::string_view(words).ends_with(plural)) {
            words.pop_back();
        }
    }
    return words;
}

// Treccani, Vocabolario, "cento": in compounds "cento" loses its o before
// "otto" and "ottanta" ("centotto", "centottanta"), and the ordinals keep
// the cardinal's form: "centottantesimo". ICU elides in its cardinals but
// writes "centoottantesimo".
std::string ItalianOrdinalElision(Language /*language*/, long long /*value*/, std::string icuWords,
                                  const SpellOut& /*spellOut*/) {
    return ReplacedAll(std::move(icuWords), "centoott", "centott");
}

// Språkrådet, Svenska skrivregler (4th ed.), "Räkneord": numerals below a
// million are written as one word ("tvåhundrafemtiotre",
// "tretusensexhundra"), the ordinals too ("hundraförsta"); "miljon" and
// "miljoner" are nouns and stand apart ("tre miljoner tvåhundratusen").
// ICU writes "etthundra första" and "ettusen ett" with blanks. SAOL's
// ordinals of a hundred and a thousand are "hundrade" and "tusende".
std::string SwedishOrdinalInOneWord(Language /*language*/, long long /*value*/,
                                    std::string icuWords, const SpellOut& /*spellOut*/) {
    std::string words = SwedishJoinedBelowMillions(std::move(icuWords));
    // "etthundra" is "ett hundra", "ettusen" "ett tusen" with one t.
    if (words.starts_with("etthundra")) {
        words.erase(0, 3);
    } else if (words.starts_with("ettusen")) {
        words.erase(0, 2);
    }
    return words;
}

std::string SwedishBigInWords(Language /*language*/, long long /*value*/, std::string icuWords,
                              const SpellOut& /*spellOut*/) {
    return SwedishJoinedBelowMillions(std::move(icuWords));
}

// Språkrådet, Språkriktighetsboken (2nd ed.), "Årtal", and its answers on
// "2010": years after 1999 are said both "tjugohundratio" and
// "tvåtusentio"; "tvåtusen" is how the year 2000 itself is always said, so
// the years that follow it keep its thousands: "tvåtusenfem",
// "tvåtusentjugofyra". The years before keep their hundreds, as ICU gives
// them: "nittonhundranittionio".
std::string SwedishYearInThousands(Language language, long long value, std::string icuWords,
                                   const SpellOut& spellOut) {
    if (value < 2000 || value > 2999) {
        return icuWords;
    }
    const long long rest = value % 1000;
    // "tvåtusen", in the engine's Windows-1252.
    const std::string thousands = "tv\xE5tusen";
    return rest == 0 ? thousands
                     : thousands + spellOut.Spell(language, "%spellout-numbering", rest);
}

// Taalunie, Leidraad of the Woordenlijst Nederlandse Taal, rule 6.N
// ("aaneenschrijven van telwoorden"), and its advice "Getallen in letters":
// a number is one word up to "duizend", which a blank follows
// ("tweeduizend tweehonderdtwintig", "duizend zevenhonderd"); "miljoen"
// stands apart. ICU writes "duizendeen" and "tweeduizendvijf".
std::string DutchBlankAfterThousand(Language /*language*/, long long /*value*/,
                                    std::string icuWords, const SpellOut& /*spellOut*/) {
    constexpr std::string_view kThousand = "duizend";
    for (std::size_t at = icuWords.find(kThousand); at != std::string::npos;
         at = icuWords.find(kThousand, at + 1)) {
        const std::size_t after = at + kThousand.size();
        if (after < icuWords.size() && icuWords[after] != ' ') {
            icuWords.insert(after, 1, ' ');
        }
    }
    return icuWords;
}

// The same advice: years up to 1999 are said and written in hundreds, in
// one word: "negentienhonderdvijf", "negentienhonderdnegenennegentig",
// "elfhonderd"; from 2000 in thousands: "tweeduizend vijf". ICU's year
// rules leave out the hundreds where the last two digits are not zero:
// "negentienvijf".
std::string DutchYearInHundreds(Language language, long long value, std::string icuWords,
                                const SpellOut& spellOut) {
    if (value < 1100 || value > 1999) {
        return DutchBlankAfterThousand(language, value, std::move(icuWords), spellOut);
    }
    const long long rest = value % 100;
    return spellOut.Spell(language, "%spellout-cardinal", value / 100) + "honderd" +
           (rest == 0 ? std::string() : spellOut.Spell(language, "%spellout-cardinal", rest));
}

} // namespace tavro
