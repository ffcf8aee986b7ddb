#include "engine/word_answer.h"

#include "speller/languages.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <utility>

namespace tavro {
namespace {

// Each language's accepted spellings beside the standard one, with the
// authority that accepts them.
constexpr std::array kEnglishVariants = {
    WordsVariant{"hundred and ", "hundred ", Place::Anywhere, "thousand|million|billion",
                 "Swan, Practical English Usage, 'numbers': British English says 'and' "
                 "before the tens and units, American English often leaves it out"},
    WordsVariant{"thousand and ", "thousand ", Place::Anywhere, "hundred|thousand|million",
                 "Swan, Practical English Usage, 'numbers': 'one thousand and five'"},
    WordsVariant{"million and ", "million ", Place::Anywhere, "hundred|thousand|million",
                 "Swan, Practical English Usage, 'numbers'"},
    WordsVariant{"a hundred",
                 "one hundred",
                 Place::AtStart,
                 {},
                 "Swan, Practical English Usage, 'numbers': 'a hundred' or 'one hundred'"},
    WordsVariant{"a thousand",
                 "one thousand",
                 Place::AtStart,
                 {},
                 "Swan, Practical English Usage, 'numbers'"},
    WordsVariant{
        "a million", "one million", Place::AtStart, {}, "Swan, Practical English Usage, 'numbers'"},
};

constexpr std::array kGermanVariants = {
    WordsVariant{"einhundert",
                 "hundert",
                 Place::Anywhere,
                 {},
                 "Duden, Die deutsche Rechtschreibung: 'hundert, auch einhundert'"},
    WordsVariant{"eintausend",
                 "tausend",
                 Place::Anywhere,
                 {},
                 "Duden, Die deutsche Rechtschreibung: 'tausend, auch eintausend'"},
    WordsVariant{"hundertund",
                 "hundert",
                 Place::Anywhere,
                 {},
                 "Duden, Die deutsche Rechtschreibung: 'hundert[und]eins'"},
    WordsVariant{"tausendund",
                 "tausend",
                 Place::Anywhere,
                 {},
                 "Duden, Die deutsche Rechtschreibung: 'tausend[und]eins'"},
};

constexpr std::array kSpanishVariants = {
    WordsVariant{"nta y ",
                 "ntai",
                 Place::Anywhere,
                 {},
                 "RAE, Ortograf\xED"
                 "a de la lengua espa\xF1"
                 "ola (2010), 'treinta y uno' or "
                 "'treintaiuno' for 31 to 99"},
};

constexpr std::array kItalianVariants = {
    WordsVariant{
        "centouno", "centuno", Place::Anywhere, {}, "Treccani, 'cento': centuno or centouno"},
    WordsVariant{
        "centootto", "centotto", Place::Anywhere, {}, "Treccani, 'cento': centotto or centootto"},
};

constexpr std::array kSwedishVariants = {
    WordsVariant{"tusen ",
                 "tusen",
                 Place::Anywhere,
                 {},
                 "Spr\xE5kr\xE5"
                 "det, Svenska skrivregler: one word below a million "
                 "(ettusenniohundranittionio), a blank after tusen read the same"},
    WordsVariant{"etthundra",
                 "hundra",
                 Place::AtStart,
                 {},
                 "Spr\xE5kr\xE5"
                 "det, Svenska skrivregler: hundra or etthundra"},
    WordsVariant{"ettusen",
                 "tusen",
                 Place::AtStart,
                 {},
                 "Spr\xE5kr\xE5"
                 "det, Svenska skrivregler: tusen or ettusen"},
};

constexpr std::array kDutchVariants = {
    WordsVariant{"duizend ",
                 "duizend",
                 Place::Anywhere,
                 {},
                 "Taalunie, Taaladvies 'Getallen in letters': a blank after 'duizend'"},
    WordsVariant{"eenhonderd",
                 "honderd",
                 Place::AtStart,
                 {},
                 "Taalunie, Woordenlijst: honderd or eenhonderd"},
    WordsVariant{"eenduizend",
                 "duizend",
                 Place::AtStart,
                 {},
                 "Taalunie, Woordenlijst: duizend or eenduizend"},
};

constexpr std::array kPortugueseVariants = {
    WordsVariant{"dezasseis",
                 "dezesseis",
                 Place::Anywhere,
                 {},
                 "Acordo Ortogr\xE1"
                 "fico (1990), VOLP: dezasseis (PT), dezesseis (BR)"},
    WordsVariant{
        "dezassete", "dezessete", Place::Anywhere, {}, "VOLP: dezassete (PT), dezessete (BR)"},
    WordsVariant{"dezanove", "dezenove", Place::Anywhere, {}, "VOLP: dezanove (PT), dezenove (BR)"},
    WordsVariant{"quatorze", "catorze", Place::Anywhere, {}, "VOLP: catorze or quatorze"},
};

// German compounds are one word (Duden), a learner's apart is read as the
// same. French takes two spellings (FrenchForms).
constexpr std::array<LanguageSpelling, 8> kSpellings = {{
    {Separators::Kept, kEnglishVariants},
    {Separators::Free, kGermanVariants, true},
    {Separators::Kept, kSpanishVariants},
    {Separators::French, {}},
    {Separators::Kept, kItalianVariants},
    {Separators::Kept, kSwedishVariants},
    {Separators::Kept, kDutchVariants},
    {Separators::Kept, kPortugueseVariants},
}};
static_assert(kSpellings.size() <= kLanguages.size(), "a spelling rule for no language");

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\xA0';
}

bool IsSeparator(char c) {
    return IsBlank(c) || c == '-';
}

// Windows-1252's capitals to small letters.
char Small(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= 'A' && byte <= 'Z') || (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7)) {
        return static_cast<char>(byte + 0x20);
    }
    if (byte == 0x8A || byte == 0x8C || byte == 0x8E) {
        return static_cast<char>(byte + 0x10);
    }
    return byte == 0x9F ? '\xFF' : c;
}

std::string SmallLetters(std::string_view text) {
    std::string small(text);
    std::transform(small.begin(), small.end(), small.begin(), Small);
    return small;
}

// A small letter's bare form: the letter without its mark; 0 for a letter
// that has none.
char Bare(char c) {
    static constexpr std::string_view kMarked = "\xE0\xE1\xE2\xE3\xE4\xE5\xE7\xE8\xE9\xEA\xEB\xEC"
                                                "\xED\xEE\xEF\xF1\xF2\xF3\xF4\xF5\xF6\xF8\xF9\xFA"
                                                "\xFB\xFC\xFD\xFF";
    static constexpr std::string_view kBare = "aaaaaaceeeeiiiinoooooouuuuyy";
    const std::size_t at = kMarked.find(c);
    return at == std::string_view::npos ? '\0' : kBare[at];
}

// The letters a marked letter may be typed as besides its bare one.
std::string_view StandIn(char c, bool german) {
    if (c == '\xDF') {
        return "ss";
    }
    if (!german) {
        return {};
    }
    switch (c) {
    case '\xE4':
        return "ae";
    case '\xF6':
        return "oe";
    case '\xFC':
        return "ue";
    default:
        return {};
    }
}

std::vector<TypedWord> WordsOf(std::string_view text) {
    std::vector<TypedWord> words;
    for (std::size_t at = 0; at < text.size();) {
        if (IsSeparator(text[at])) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && !IsSeparator(text[end])) {
            ++end;
        }
        words.push_back({at, end - at});
        at = end;
    }
    return words;
}

bool StartsWithAny(std::string_view text, std::string_view choices) {
    while (!choices.empty()) {
        const std::size_t bar = choices.find('|');
        const std::string_view choice = choices.substr(0, bar);
        if (!choice.empty() && text.starts_with(choice)) {
            return true;
        }
        choices = bar == std::string_view::npos ? std::string_view() : choices.substr(bar + 1);
    }
    return false;
}

void ApplyVariant(std::string& text, const WordsVariant& variant) {
    std::size_t from = 0;
    while (from <= text.size()) {
        const std::size_t at = text.find(variant.written, from);
        if (at == std::string::npos || (variant.place == Place::AtStart && at != 0)) {
            return;
        }
        const std::size_t after = at + variant.written.size();
        if (StartsWithAny(std::string_view(text).substr(after), variant.notBefore)) {
            from = at + 1;
            continue;
        }
        text.replace(at, variant.written.size(), variant.canonical);
        from = at + variant.canonical.size();
    }
}

// The words as they are compared: small letters, the separators as the
// language reads them, one blank between words, the variants in their
// canonical form.
std::string Canonical(const LanguageSpelling& spelling, std::string_view words) {
    std::string canonical;
    bool blankDue = false;
    for (const char c : SmallLetters(words)) {
        const bool hyphen = c == '-';
        const bool dropped = spelling.separators == Separators::Free && IsSeparator(c);
        if (dropped) {
            continue;
        }
        if (IsBlank(c)) {
            blankDue = !canonical.empty() && canonical.back() != '-';
            continue;
        }
        if (hyphen && !canonical.empty() && canonical.back() == ' ') {
            canonical.pop_back();
        }
        if (blankDue && !hyphen) {
            canonical += ' ';
        }
        blankDue = false;
        canonical += c;
    }
    for (const WordsVariant& variant : spelling.variants) {
        ApplyVariant(canonical, variant);
    }
    return canonical;
}

bool IsOneOf(std::string_view word, std::initializer_list<std::string_view> words) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

// French numbers in both spellings a teacher accepts. The traditional one
// hyphenates the tens and units below a hundred but not around "et",
// "cent" and "mille" ("vingt et un", "quatre-vingt-dix", "deux cent
// trois"; Académie française, Dictionnaire, 9th ed., "vingt", "cent");
// the 1990 one joins every numeral with hyphens, "million" and "milliard",
// which are nouns, apart ("deux-cent-trois", "vingt-et-un", "trois
// millions"; Rectifications de l'orthographe, Journal officiel, 6 December
// 1990).
std::vector<std::string> FrenchForms(std::string_view reference) {
    const std::string small = SmallLetters(reference);
    std::vector<std::string_view> words;
    for (const TypedWord& word : WordsOf(small)) {
        words.push_back(std::string_view(small).substr(word.offset, word.length));
    }
    const auto noun = [](std::string_view word) {
        return IsOneOf(word, {"million", "millions", "milliard", "milliards"});
    };
    const auto apartOfTens = [&](std::string_view word) {
        return noun(word) || IsOneOf(word, {"et", "cent", "cents", "mille"});
    };
    std::string traditional;
    std::string hyphenated;
    for (std::size_t index = 0; index < words.size(); ++index) {
        if (index > 0) {
            const std::string_view before = words[index - 1];
            const std::string_view after = words[index];
            traditional += apartOfTens(before) || apartOfTens(after) ? ' ' : '-';
            hyphenated += noun(before) || noun(after) ? ' ' : '-';
        }
        traditional += words[index];
        hyphenated += words[index];
    }
    return {traditional, hyphenated};
}

// The reference's spellings, as Canonical brings them: the reference's own
// first.
std::vector<std::string> AcceptedForms(const LanguageSpelling& spelling,
                                       std::string_view reference) {
    std::vector<std::string> forms = {Canonical(spelling, reference)};
    if (spelling.separators == Separators::French) {
        for (std::string& form : FrenchForms(reference)) {
            forms.push_back(std::move(form));
        }
    }
    return forms;
}

// Whether `typed` is `reference` with some marked letters bare or written
// through their stand-ins; if so, the first such letter of the reference.
class FoldedMatch {
  public:
    FoldedMatch(std::string_view typed, std::string_view reference, bool german)
        : typed_(typed), reference_(reference), german_(german),
          failed_((typed.size() + 1) * (reference.size() + 1), 0) {}

    std::optional<char> FirstBareLetter() {
        firstBare_.reset();
        if (!Match(0, 0)) {
            return std::nullopt;
        }
        return firstBare_;
    }

  private:
    bool Match(std::size_t t, std::size_t r) {
        if (t == typed_.size() || r == reference_.size()) {
            return t == typed_.size() && r == reference_.size();
        }
        char& failed = failed_[t * (reference_.size() + 1) + r];
        if (failed) {
            return false;
        }
        const char letter = reference_[r];
        if (typed_[t] == letter && Match(t + 1, r + 1)) {
            return true;
        }
        if (Bare(letter) != '\0' && typed_[t] == Bare(letter) && Match(t + 1, r + 1)) {
            Note(letter);
            return true;
        }
        const std::string_view standIn = StandIn(letter, german_);
        if (!standIn.empty() && typed_.substr(t).starts_with(standIn) &&
            Match(t + standIn.size(), r + 1)) {
            Note(letter);
            return true;
        }
        failed = 1;
        return false;
    }

    // Matching unwinds from the end, so the last noted is the first letter.
    void Note(char letter) { firstBare_ = letter; }

    std::string_view typed_;
    std::string_view reference_;
    bool german_;
    std::vector<char> failed_;
    std::optional<char> firstBare_;
};

// The first word of the reference that holds `letter`, in small letters.
std::string WordWith(std::string_view reference, char letter) {
    const std::string small = SmallLetters(reference);
    for (const TypedWord& word : WordsOf(small)) {
        const std::string_view text = std::string_view(small).substr(word.offset, word.length);
        if (text.find(letter) != std::string_view::npos) {
            return std::string(text);
        }
    }
    return {};
}

bool SameLetter(char typed, char reference) {
    return typed == reference || (Bare(reference) != '\0' && typed == Bare(reference));
}

// The letters of a text without its separators, with where each stands.
struct Letters {
    std::string text;
    std::vector<std::size_t> at;
};

Letters LettersOf(std::string_view words) {
    Letters letters;
    for (std::size_t index = 0; index < words.size(); ++index) {
        if (!IsSeparator(words[index])) {
            letters.text += Small(words[index]);
            letters.at.push_back(index);
        }
    }
    return letters;
}

// Which typed letters an edit of the fewest steps changes, adds, or stands
// next to a dropped letter of the reference.
std::vector<bool> ChangedLetters(std::string_view typed, std::string_view reference) {
    const std::size_t rows = typed.size() + 1;
    const std::size_t columns = reference.size() + 1;
    std::vector<std::size_t> cost(rows * columns);
    const auto at = [columns](std::size_t t, std::size_t r) { return t * columns + r; };
    for (std::size_t t = 0; t < rows; ++t) {
        for (std::size_t r = 0; r < columns; ++r) {
            if (t == 0 || r == 0) {
                cost[at(t, r)] = t + r;
                continue;
            }
            const std::size_t change = SameLetter(typed[t - 1], reference[r - 1]) ? 0 : 1;
            cost[at(t, r)] = std::min(
                {cost[at(t - 1, r - 1)] + change, cost[at(t - 1, r)] + 1, cost[at(t, r - 1)] + 1});
        }
    }
    std::vector<bool> changed(typed.size(), false);
    std::size_t t = typed.size();
    std::size_t r = reference.size();
    while (t > 0 || r > 0) {
        if (t > 0 && r > 0 &&
            cost[at(t, r)] ==
                cost[at(t - 1, r - 1)] + (SameLetter(typed[t - 1], reference[r - 1]) ? 0 : 1)) {
            changed[t - 1] = changed[t - 1] || !SameLetter(typed[t - 1], reference[r - 1]);
            --t;
            --r;
        } else if (t > 0 && cost[at(t, r)] == cost[at(t - 1, r)] + 1) {
            changed[--t] = true;
        } else {
            // A dropped letter: the typed letter before it, else the one after.
            if (!changed.empty()) {
                changed[t > 0 ? t - 1 : 0] = true;
            }
            --r;
        }
    }
    return changed;
}

std::vector<TypedWord> DifferingWords(const LanguageSpelling& spelling, std::string_view typed,
                                      std::string_view reference) {
    const Letters letters = LettersOf(typed);
    const std::string canonicalReference = AcceptedForms(spelling, reference).front();
    const std::vector<bool> changed =
        ChangedLetters(letters.text, LettersOf(canonicalReference).text);
    std::vector<TypedWord> differing;
    const std::vector<TypedWord> referenceWords = WordsOf(canonicalReference);
    for (const TypedWord& word : WordsOf(typed)) {
        const auto first = std::lower_bound(letters.at.begin(), letters.at.end(), word.offset);
        bool differs = false;
        for (auto letter = first; letter != letters.at.end() && *letter < word.offset + word.length;
             ++letter) {
            differs = differs || changed[static_cast<std::size_t>(letter - letters.at.begin())];
        }
        if (differs) {
            differing.push_back(word);
        }
    }
    if (!differing.empty()) {
        return differing;
    }
    // Every letter in its place, the words wrongly apart or together:
    // the typed words the reference does not have.
    for (const TypedWord& word : WordsOf(typed)) {
        const std::string text = SmallLetters(typed.substr(word.offset, word.length));
        const bool known =
            std::any_of(referenceWords.begin(), referenceWords.end(), [&](const TypedWord& other) {
                return canonicalReference.compare(other.offset, other.length, text) == 0;
            });
        if (!known) {
            differing.push_back(word);
        }
    }
    return differing;
}

} // namespace

// A language of the table without rules of its own keeps its blanks and
// hyphens and has no variants.
const LanguageSpelling& SpellingOf(Language language) {
    static constexpr LanguageSpelling kPlain{};
    const auto index = static_cast<std::size_t>(language);
    return index < kSpellings.size() ? kSpellings[index] : kPlain;
}

WordsCheck CheckWords(Language language, std::string_view typed, std::string_view reference) {
    const LanguageSpelling& spelling = SpellingOf(language);
    const std::string canonicalTyped = Canonical(spelling, typed);
    const std::vector<std::string> forms = AcceptedForms(spelling, reference);
    WordsCheck check;
    if (forms.front().empty() || canonicalTyped.empty()) {
        return check;
    }
    if (std::find(forms.begin(), forms.end(), canonicalTyped) != forms.end()) {
        check.verdict = WordsVerdict::Right;
        return check;
    }
    for (const std::string& form : forms) {
        FoldedMatch folded(canonicalTyped, form, spelling.germanStandIns);
        if (const std::optional<char> letter = folded.FirstBareLetter()) {
            check.verdict = WordsVerdict::RightWithNote;
            check.letter = std::string(1, *letter);
            check.word = WordWith(reference, *letter);
            return check;
        }
    }
    check.differing = DifferingWords(spelling, typed, reference);
    return check;
}

std::string NoteOf(const WordsCheck& check) {
    if (check.verdict != WordsVerdict::RightWithNote) {
        return {};
    }
    return "right \x97 written with " + check.letter + ": " + check.word;
}

} // namespace tavro
