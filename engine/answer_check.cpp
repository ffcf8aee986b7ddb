#include "engine/answer_check.h"

#include "engine/kind_answer.h"
#include "engine/word_answer.h"

#include <charconv>
#include <cstdarg>
#include <cstdio>

namespace tavro {

ScoreBook Scores;
FeedbackState Feedback;

namespace {

// Formatted printing into a bounded text: what does not fit is cut off.
template <std::size_t N>
__attribute__((format(printf, 2, 3))) void AppendFormat(BoundedText<N>& text, const char* format,
                                                        ...) {
    std::array<char, 256> piece{};
    va_list args;
    va_start(args, format);
    const int length = std::vsnprintf(piece.data(), piece.size(), format, args);
    va_end(args);
    if (length > 0) {
        text.Append(
            std::string_view(piece.data(), std::min<std::size_t>(length, piece.size() - 1)));
    }
}

double Percent(int part, int whole) {
    return static_cast<double>(part) / whole * 100.0;
}

template <std::size_t N> void AppendPercent(BoundedText<N>& text, int part, int whole) {
    text.Append(PercentFigure(part, whole).View());
    text.Append('%');
}

template <std::size_t N> void AppendOverallScore(BoundedText<N>& text) {
    AppendFormat(text, "[%d : %d]  (Overall: ", Scores.totalRight, Scores.totalAttempts);
    AppendPercent(text, Scores.totalRight, Scores.totalAttempts);
    text.Append(')');
}

int ValueOfDigits(std::string_view digits) {
    int value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

void CountWrong(int language) {
    Feedback.result = FeedbackResult::Wrong;
    ++Scores.wrong[language];
    ++Scores.attempts[language];
}

void RecordWrong(int language) {
    SpellInLanguage(language, Feedback.answeredWords);
    Feedback.correctAnswerLine.Clear();
    AppendFormat(Feedback.correctAnswerLine, "The correct answer was %d",
                 ValueOfDigits(NumberText.View()));
    CountWrong(language);
}

void RecordRight(int language) {
    Feedback.correctAnswerLine.Clear();
    ++Scores.totalRight;
    Feedback.result = FeedbackResult::Right;
    ++Scores.right[language];
    ++Scores.attempts[language];
}

} // namespace

// With two decimals and a decimal point, as "%.2f" prints it in the C
// locale. Printing itself would follow the user's locale, and a German or
// French one would make it "66,67".
PercentText PercentFigure(int part, int whole) {
    PercentText text;
    std::array<char, 32> digits{};
    const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(),
                                            Percent(part, whole), std::chars_format::fixed, 2);
    if (error == std::errc()) {
        text.Append(std::string_view(digits.data(), static_cast<std::size_t>(end - digits.data())));
    }
    return text;
}

std::string_view LanguageName(int language) {
    const LanguageFacts* facts = FactsOf(language);
    return facts != nullptr ? facts->name : std::string_view();
}

namespace {

CheckOutcome Finish(bool right) {
    Feedback.scoreLine.Clear();
    AppendOverallScore(Feedback.scoreLine);
    return right ? CheckOutcome::Right : CheckOutcome::Wrong;
}

} // namespace

CheckOutcome CheckAnswer(std::string_view answerText, int language) {
    if (FactsOf(language) == nullptr) {
        return CheckOutcome::Wrong;
    }
    ++Scores.totalAttempts;
    Feedback.note.Clear();
    const bool right = answerText == NumberText.View();
    if (right) {
        RecordRight(language);
    } else {
        RecordWrong(language);
    }
    return Finish(right);
}

CheckOutcome CheckKindAnswer(std::string_view answerText, int language, Kind kind, int value,
                             std::string_view words) {
    if (FactsOf(language) == nullptr) {
        return CheckOutcome::Wrong;
    }
    ++Scores.totalAttempts;
    Feedback.note.Clear();
    const auto asked = static_cast<Language>(language);
    const bool right = AcceptsAnswer(kind, asked, value, answerText);
    if (right) {
        RecordRight(language);
    } else {
        Feedback.answeredWords.Assign(words);
        Feedback.correctAnswerLine.Clear();
        Feedback.correctAnswerLine.Append("The correct answer was ");
        Feedback.correctAnswerLine.Append(WrittenAnswer(kind, asked, value));
        CountWrong(language);
    }
    return Finish(right);
}

CheckOutcome CheckWordsAnswer(std::string_view answerText, int language, std::string_view written,
                              std::string_view words) {
    if (FactsOf(language) == nullptr) {
        return CheckOutcome::Wrong;
    }
    ++Scores.totalAttempts;
    Feedback.note.Clear();
    const WordsCheck check = CheckWords(static_cast<Language>(language), answerText, words);
    const bool right = check.verdict != WordsVerdict::Wrong;
    if (right) {
        RecordRight(language);
        Feedback.note.Assign(NoteOf(check));
    } else {
        Feedback.answeredWords.Assign(words);
        Feedback.correctAnswerLine.Clear();
        Feedback.correctAnswerLine.Append("The correct answer for ");
        Feedback.correctAnswerLine.Append(written);
        CountWrong(language);
    }
    return Finish(right);
}

SummaryBuffer SummaryText() {
    SummaryBuffer summary;
    summary.Append("Detailed summary of scores:\n\n");
    for (int language = 0; language < kLanguageCount; ++language) {
        const int attempts = Scores.attempts[language];
        if (attempts <= 0) {
            continue;
        }
        AppendFormat(summary, "%4d :%4d  ", Scores.right[language], Scores.wrong[language]);
        summary.Append(LanguageName(language));
        summary.Append(' ');
        AppendPercent(summary, Scores.right[language], attempts);
        summary.Append('\n');
    }
    if (Scores.totalAttempts > 0) {
        summary.Append("\n");
        AppendOverallScore(summary);
        summary.Append('\n');
    }
    return summary;
}

} // namespace tavro
