#include "frame.h"

namespace tavro {

SpellerInputText SpellerInput;
WordsText WordsBuffer;

namespace frame {
namespace {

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

constexpr auto kPlaceClasses = [] {
    std::array<PlaceClass, kTopPlace + 1> classes{};
    for (int place = 0; place <= kTopPlace; ++place) {
        classes[place] = ClassOfPlace(place);
    }
    return classes;
}();

void CapitaliseFirstLetter() {
    const char first = WordsBuffer.View().empty() ? '\0' : WordsBuffer.View().front();
    if (first >= 'a' && first <= 'z') {
        WordsBuffer.SetFirst(static_cast<char>(first - 32));
    }
}

} // namespace

Scan::Scan(std::int32_t fill, std::string_view digits)
    : digits_(digits.data()), fill_(fill),
      length_(static_cast<int>(std::min<std::size_t>(digits.size(), kTopPlace))) {}

SpellerOutput& Spell(const LanguageRules& rules, SpellerOutput& out) {
    WordsBuffer.Wipe();
    const std::string_view digits = SpellerInput.View();
    Scan scan(rules.fill, digits);

    const std::array<Rule, 5> ruleOfClass = {nullptr, rules.units, rules.tens, rules.hundreds,
                                             rules.group};
    int index = 0;
    for (int remaining = scan.length_; remaining > 0; --remaining, ++index) {
        const Rule rule = ruleOfClass[static_cast<int>(kPlaceClasses[remaining])];
        if (rule == nullptr) {
            continue;
        }
        scan.place_ = remaining;
        scan.digit_ = static_cast<unsigned char>(digits[index]) - '0';
        scan.passOver_ = false;
        rule(scan);
        if (scan.passOver_) {
            --remaining;
            ++index;
        }
    }

    if (rules.capitalise) {
        CapitaliseFirstLetter();
    }
    out.Assign(WordsBuffer.View());
    return out;
}

} // namespace frame

SpellerFunction SpellerFor(int language) {
    static constexpr std::array<SpellerFunction, kLanguageCount> kSpellers = {
        SpellEnglish, SpellGerman, SpellSpanish, SpellFrench,
        SpellItalian, SpellSwedish, SpellDutch,  SpellPortuguese,
    };
    if (language < 0 || language >= kLanguageCount) {
        return nullptr;
    }
    return kSpellers[language];
}

bool SpellInLanguage(int language, SpellerOutput& out) {
    const SpellerFunction speller = SpellerFor(language);
    if (speller == nullptr) {
        return false;
    }
    speller(out);
    return true;
}

} // namespace tavro
