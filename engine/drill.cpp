#include "engine/drill.h"

#include "engine/kind_answer.h"
#include "engine/value_digits.h"
#include "speller/languages.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

namespace tavro {
namespace {

// The number source knows a language by its mode: the language + 2.
int ModeOf(Language language) {
    return static_cast<int>(language) + kLanguageModeOffset;
}

Language LanguageOfMode(int mode) {
    return static_cast<Language>(mode - kLanguageModeOffset);
}

// The largest number of `digits` digits.
int LargestOfDigits(int digits) {
    int largest = 0;
    for (int digit = 0; digit < digits; ++digit) {
        largest = largest * 10 + 9;
    }
    return largest;
}

} // namespace

int LargestNumberIn(Language language) {
    // The divisors start at 1, so the largest draw is asked whole where no
    // cap cuts it.
    const int cap = DigitCapOf(ModeOf(language));
    return cap > 0 ? std::min(LargestOfDigits(cap), kLargestDraw) : kLargestDraw;
}

Drill::Drill(DrawSource source) : source_(std::move(source)) {
    Reset();
}

// The number source writes only digits, at most five; their value is read
// here once, where the number is drawn.
Question Drill::Ask(Language language) {
    LanguageMode = ModeOf(language);
    NextNumber();
    const std::string_view digits = NumberText.View();
    int value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return SpellAsked(language, value);
}

Question Drill::AskNumber(Language language, int number) {
    LanguageMode = ModeOf(language);
    const int value = std::clamp(number, 0, LargestNumberIn(language));
    NumberText.Assign(DigitsOf(value).View());
    return SpellAsked(language, value);
}

Question Drill::AskKind(Language language, Kind kind, int value, std::string_view words) {
    if (kind == Kind::Numbers) {
        return AskNumber(language, value);
    }
    LanguageMode = ModeOf(language);
    refusal_.Clear();
    kind_ = kind;
    inWords_ = false;
    askedValue_ = value;
    kindDigits_ = DigitsOf(value);
    words_.Assign(words);
    return *Current();
}

Question Drill::AskInWords(Language language, Kind kind, int value, std::string_view written,
                           std::string_view words) {
    LanguageMode = ModeOf(language);
    kind_ = kind;
    inWords_ = true;
    askedValue_ = value;
    kindDigits_ = DigitsOf(value);
    written_.Assign(written);
    words_.Assign(words);
    return *Current();
}

Question Drill::SpellAsked(Language language, int value) {
    refusal_.Clear();
    kind_ = Kind::Numbers;
    inWords_ = false;
    askedValue_ = value;
    SpellerInput.Assign(NumberText.View());
    SpellInLanguage(language, words_);
    return *Current();
}

std::optional<Question> Drill::Current() const {
    if (LanguageMode < 0) {
        return std::nullopt;
    }
    const bool ownDigits = kind_ != Kind::Numbers || inWords_;
    const std::string_view digits = ownDigits ? kindDigits_.View() : NumberText.View();
    return Question{{LanguageOfMode(LanguageMode), digits, askedValue_, kind_, inWords_},
                    words_.View(),
                    inWords_ ? written_.View() : std::string_view()};
}

std::optional<CheckOutcome> Drill::ScoreForgiving(std::string_view answer) {
    const std::optional<Question> question = Current();
    // Words are no digits: their slips are the words' own to judge.
    if (!question || question->number.inWords) {
        return Score(answer);
    }
    const std::optional<std::string> forgiven =
        ForgivenAnswer(question->number.kind, question->number.language, answer);
    if (!forgiven) {
        refusal_.Assign("Not a number: \"");
        refusal_.Append(answer);
        refusal_.Append("\". Please type the number in digits.");
        return std::nullopt;
    }
    return Score(*forgiven);
}

CheckOutcome Drill::Score(std::string_view answer) {
    refusal_.Clear();
    const std::optional<Question> question = Current();
    if (!question) {
        return CheckOutcome::Wrong;
    }
    const AskedNumber& asked = question->number;
    const CheckOutcome outcome = Check(*question, answer);
    if (outcome == CheckOutcome::Wrong) {
        wrongLanguage_ = asked.language;
        wrongDigits_.Assign(asked.digits);
        wrongValue_ = asked.value;
        wrongKind_ = asked.kind;
        wrongInWords_ = asked.inWords;
    }
    return outcome;
}

CheckOutcome Drill::Check(const Question& question, std::string_view answer) {
    const AskedNumber& asked = question.number;
    if (asked.inWords) {
        return CheckWordsAnswer(answer, asked.language, question.written, question.words);
    }
    return asked.kind == Kind::Numbers
               ? CheckAnswer(answer, asked.language)
               : CheckKindAnswer(answer, asked.language, asked.kind, asked.value, question.words);
}

const FeedbackState& Drill::LastFeedback() const {
    return Feedback;
}

std::optional<AskedNumber> Drill::AnsweredWrongly() const {
    if (!wrongLanguage_) {
        return std::nullopt;
    }
    return AskedNumber{*wrongLanguage_, wrongDigits_.View(), wrongValue_, wrongKind_,
                       wrongInWords_};
}

const ScoreBook& Drill::Book() const {
    return Scores;
}

SummaryBuffer Drill::Summary() const {
    return SummaryText();
}

void Drill::Reset() {
    ResetNumberSource(source_);
    LanguageMode = -1;
    NumberText.Wipe();
    SpellerInput.Wipe();
    WordsBuffer.Wipe();
    Scores = {};
    Feedback = {};
    words_.Wipe();
    wrongLanguage_.reset();
    wrongDigits_.Wipe();
    wrongValue_ = 0;
    wrongKind_ = Kind::Numbers;
    wrongInWords_ = false;
    inWords_ = false;
    written_.Wipe();
    askedValue_ = 0;
    kind_ = Kind::Numbers;
    kindDigits_.Wipe();
    refusal_.Wipe();
}

} // namespace tavro
