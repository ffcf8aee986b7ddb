#include "ui/shown_words.h"

#include "engine/kind_answer.h"

namespace tavro {

std::string_view ShownWords::OfQuestion(const Question& question, WordsStyle style) {
    if (style.hideQuestion) {
        return kListenHint;
    }
    const bool standard = style.standardSpelling && question.number.kind == Kind::Numbers;
    return standard ? StandardWords(question_, question.number) : question.words;
}

std::string_view ShownWords::OfWrongAnswer(const Drill& drill, WordsStyle style) {
    const std::string_view tableWords = drill.LastFeedback().answeredWords.View();
    const std::optional<AskedNumber> answered = drill.AnsweredWrongly();
    if (!style.standardSpelling || !answered || answered->kind != Kind::Numbers ||
        answered->inWords) {
        return tableWords;
    }
    return StandardWords(answered_, *answered);
}

std::string_view ShownWords::HintOf(const AskedNumber& number) {
    if (number.kind == Kind::Numbers) {
        return {};
    }
    if (hint_.kind != number.kind || hint_.language != number.language) {
        hint_ = {number.kind, number.language, tavro::HintOf(number.kind, number.language)};
    }
    return hint_.text;
}

std::string_view ShownWords::StandardWords(Spelled& cache, const AskedNumber& number) {
    if (cache.language != number.language || cache.digits != number.digits) {
        cache = {number.language, std::string(number.digits),
                 speller_.Spell(number.language, number.digits)};
    }
    return cache.words;
}

} // namespace tavro
