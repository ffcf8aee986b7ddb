#include "learn/speaker.h"

#include <unicode/unistr.h>

namespace tavro::learn {

void SpeakQuestion(Speaker& speaker, const Question& question) {
    if (question.number.inWords) {
        return;
    }
    if (SaidFromDigits(question.number.kind)) {
        speaker.Speak(question.number.language, question.number.digits);
    } else {
        speaker.SpeakWords(question.number.language, question.words);
    }
}

void SpeakScoredWords(Speaker& speaker, const Question& question) {
    if (question.number.inWords) {
        speaker.SpeakWords(question.number.language, question.words);
    }
}

std::string Utf8Words(std::string_view windows1252) {
    const icu::UnicodeString words(windows1252.data(), static_cast<int32_t>(windows1252.size()),
                                   "windows-1252");
    std::string utf8;
    words.toUTF8String(utf8);
    return utf8;
}

} // namespace tavro::learn
