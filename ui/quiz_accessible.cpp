#include "ui/quiz_accessible.h"

#include "learn/language_tags.h"
#include "res/resource.h"
#include "toolkit/accessible.h"
#include "toolkit/cp1252.h"
#include "toolkit/key_watch.h"
#include "toolkit/wnd.h"
#include "ui/spoken_score.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QObject>
#include <QStringList>
#include <QWidget>

#include <string>
#include <string_view>
#include <utility>

namespace tavro {
namespace {

const QString kQuestionDescription = QStringLiteral("Question");
const QString kFeedbackDescription = QStringLiteral("Feedback");

struct PictureName {
    int controlId;
    QString name;
    QString description;
};

const QString kSelectLanguage = QStringLiteral("(1)  Select a language");
const QString kEnterNumber =
    QStringLiteral("(2)  Enter the number displayed using only digits 0 thru 9  (no commas)");
const QString kClickScore = QStringLiteral("(3)  Click the \"Score\" button");

// The directions panel's three lines, as its picture shows them.
QString DirectionLines() {
    return QStringList{kSelectLanguage, kEnterNumber, kClickScore}.join(QLatin1Char('\n'));
}

QWidget* ControlOf(const tk::CWnd& dialog, int id) {
    tk::CWnd* control = dialog.GetDlgItem(id);
    return control != nullptr ? control->GetSafeHwnd() : nullptr;
}

QString LanguageCaption(const tk::CWnd& dialog, int language) {
    auto* button = qobject_cast<QAbstractButton*>(ControlOf(dialog, LanguageButtonOf(language)));
    return button != nullptr ? button->text() : QString();
}

// The language button's caption as shown, without the mnemonic's '&'.
QString LanguageName(const tk::CWnd& dialog, int language) {
    return LanguageCaption(dialog, language).remove(QLatin1Char('&'));
}

// The arrow shows which language is asked; pressing it does nothing, so it
// is a picture, not a button.
void NameArrows(const tk::CWnd& dialog) {
    for (int language = 0; language < kLanguageCount; ++language) {
        QWidget* arrow = ControlOf(dialog, ArrowOf(language));
        tk::NameControl(arrow,
                        QStringLiteral("%1 is being asked").arg(LanguageName(dialog, language)),
                        QStringLiteral("Arrow under the flag of the language being asked"));
        tk::SetAccessibleRole(arrow, QAccessible::Graphic);
    }
}

// What the window says when it appears: the directions, with the keys that
// choose a language, since the language buttons have no tab stop. While a
// screen reader listens, Enter in the answer box scores.
QString HowToBegin(const tk::CWnd& dialog) {
    QStringList keys;
    for (int language = 0; language < kLanguageCount; ++language) {
        const QString caption = LanguageCaption(dialog, language);
        keys.append(tk::MnemonicKey(caption) + QLatin1Char(' ') + LanguageName(dialog, language));
    }
    return QStringLiteral("Directions: %1: %2. %3. %4, or press Tab, then Enter.")
        .arg(kSelectLanguage, keys.join(QStringLiteral(", ")), kEnterNumber, kClickScore);
}

QString KeyName(int key) {
    return QKeySequence(key).toString(QKeySequence::PortableText);
}

// The keys that choose each language, in plain words that a reader says
// without a sign spelt out: "Alt and E English, D Deutsch, ...".
QString LanguageKeys(const tk::CWnd& dialog) {
    QStringList keys;
    for (int language = 0; language < kLanguageCount; ++language) {
        const QString key = tk::MnemonicKey(LanguageCaption(dialog, language));
        keys.append(key.mid(key.lastIndexOf(QLatin1Char('+')) + 1) + QLatin1Char(' ') +
                    LanguageName(dialog, language));
    }
    return QStringLiteral("Alt and %1.").arg(keys.join(QStringLiteral(", ")));
}

// The same while a reader listens, as short as it can be: each word of it
// is heard before the first question can be asked. The keys of every
// language are a key away.
QString HowToBeginListening() {
    return QStringLiteral("Alt and a letter choose a language, %1 lists them. Enter scores, %2 "
                          "says the score.")
        .arg(KeyName(kLanguageKeysKey), KeyName(kFullScoreKey));
}

// Said when the window first appears, not each time it is activated again;
// the Directions button keeps the directions for a reader's review.
void DescribeHowToBegin(const tk::CWnd& dialog) {
    tk::DescribeUntilLeft(dialog.GetSafeHwnd(),
                          [listening = HowToBeginListening(), alone = HowToBegin(dialog)] {
                              return tk::ScreenReaderRuns() ? listening : alone;
                          });
}

void NamePictureButtons(const tk::CWnd& dialog) {
    const PictureName names[] = {
        {IDC_SCORE, QStringLiteral("Score"), QStringLiteral("Scores the answer in the box")},
        {IDC_QUIT, QStringLiteral("Exit"),
         QStringLiteral("Ends the quiz with a summary of scores")},
        {IDC_GENERAL_HELP, QStringLiteral("Help"), QStringLiteral("General help")},
        {IDC_DIRECTIONS, QStringLiteral("Directions"), DirectionLines()},
        {IDC_FOCUS, QStringLiteral("Score the answer"),
         QStringLiteral("Enter here scores the answer")},
    };
    for (const PictureName& picture : names) {
        tk::NameControl(ControlOf(dialog, picture.controlId), picture.name, picture.description);
    }
    QWidget* line = ControlOf(dialog, IDC_LINE2);
    tk::NameControl(line, QStringLiteral("Line above the feedback"));
    tk::SetAccessibleRole(line, QAccessible::Separator);
}

// The language as a BCP 47 tag, "pt-PT" for ICU's "pt_PT".
QString LanguageTag(int language) {
    return QString::fromLatin1(learn::SpellOutLocale(language))
        .replace(QLatin1Char('_'), QLatin1Char('-'));
}

// Lines as a reader says them in one breath: each ends a sentence.
QString Sentences(const QString& lines) {
    QStringList said;
    for (const QString& line : lines.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const bool ended = line.endsWith(QLatin1Char('.')) || line.endsWith(QLatin1Char('!'));
        said.append(ended ? line : line + QLatin1Char('.'));
    }
    return said.join(QLatin1Char(' '));
}

// The program's own words as its voice says them.
const QString kProgramLanguage = QStringLiteral("en-US");

// What a reader is given instead of the painted signs: the score in words,
// or the line's own words for them.
QString SpokenInstead(const PaintedLine& line, const ScoreBook* book) {
    if (!line.spoken.empty()) {
        return tk::DecodeCp1252(line.spoken);
    }
    return line.score && book != nullptr ? SpokenScore(*book) : QString();
}

// A painted line with its own copy of the words, which the paint's may
// not outlive.
struct KeptLine {
    std::string text;
    PaintedLine line;
};

// Hands the lines over with a way to measure them; blank runs have nothing
// to read. The number's words carry their language, the rest is English.
// True if the words shown changed.
bool Show(tk::PaintedText* text, const PaintedBlock& block, const PaintTools& tools, int language,
          const ScoreBook* book) {
    if (text == nullptr) {
        return false;
    }
    std::vector<tk::ReadableLine> lines;
    std::vector<KeptLine> kept;
    for (const PaintedLine& line : block) {
        if (!line.wipes && !line.silent) {
            const QString tag =
                line.spelled && language >= 0 ? LanguageTag(language) : QStringLiteral("en");
            lines.push_back({std::string(line.text), tag, SpokenInstead(line, book)});
            kept.push_back({std::string(line.text), line});
        }
    }
    return text->Show(std::move(lines), [kept = std::move(kept), &tools](std::size_t at) {
        if (at >= kept.size()) {
            return QRect();
        }
        PaintedLine line = kept[at].line;
        line.text = kept[at].text;
        return tools.TextArea(line);
    });
}

} // namespace

void QuizReaderTexts::Expose(tk::CWnd& dialog) {
    NameArrows(dialog);
    NamePictureButtons(dialog);
    QWidget* window = dialog.GetSafeHwnd();
    DescribeHowToBegin(dialog);
    // Owned by the window.
    question_ = new tk::PaintedText(window, kQuestionDescription, QuestionArea());
    feedback_ = new tk::PaintedText(window, kFeedbackDescription, FeedbackArea());
    announcer_ = new tk::Announcer(window);
    for (int language = 0; language < kLanguageCount; ++language) {
        languageNames_[language] = LanguageName(dialog, language);
    }
    languageKeys_ = LanguageKeys(dialog);
    tk::WatchKeys(window, [this](int key) { KeyPressed(key); });
}

namespace {

// Keys that only change another key: pressed on their way to one, they cut
// nothing short. Control is not among them: alone, it is the key that
// stops a screen reader's speech, and it stops the voice's verdict too.
bool IsModifier(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Alt || key == Qt::Key_Meta ||
           key == Qt::Key_AltGr || key == Qt::Key_Super_L || key == Qt::Key_Super_R;
}

} // namespace

void QuizReaderTexts::KeyPressed(int key) {
    if (IsModifier(key) || !tk::ScreenReaderRuns()) {
        return;
    }
    if (VoiceSpeaks()) {
        voice_->CutShort();
    }
    if (key == kLanguageKeysKey) {
        SayNote(languageKeys_);
    } else if (key == kFullScoreKey && book_ != nullptr) {
        SayNote(SpokenScore(*book_) + QLatin1Char('.'));
    }
}

void QuizReaderTexts::SayNote(const QString& words) {
    if (VoiceSpeaks()) {
        voice_->SayNote(words);
    } else if (announcer_ != nullptr) {
        announcer_->Announce(words);
    }
}

// A question is said once, when it is first painted, even if its words are
// those of the question before.
void QuizReaderTexts::QuestionPainted(const PaintedBlock& question, const PaintTools& tools,
                                      int language, bool wordsShown) {
    Show(question_, question, tools, wordsShown ? language : -1, book_);
    if (questionAsked_ && question_ != nullptr && !ending_) {
        questionToSay_ = question_->Text();
        namedLanguage_.clear();
        // A language chosen anew is named first: the focus passes its button
        // too briefly for a reader to say it.
        if (language != saidLanguage_ && language >= 0 && language < kLanguageCount) {
            namedLanguage_ = languageNames_[language] + QStringLiteral(" selected.");
            questionToSay_->prepend(namedLanguage_ + QLatin1Char('\n'));
            saidLanguage_ = language;
        }
    }
    questionAsked_ = false;
}

void QuizReaderTexts::FeedbackPainted(const PaintedBlock& feedback, const PaintTools& tools,
                                      int language) {
    const bool changed = Show(feedback_, feedback, tools, language, book_);
    if (VoiceSpeaks()) {
        SayThroughVoice(changed);
        return;
    }
    QStringList said;
    if (changed) {
        said.append(Sentences(feedback_->Text()));
    }
    if (questionToSay_) {
        said.append(Sentences(*questionToSay_));
        questionToSay_.reset();
    }
    said.removeAll(QString());
    if (announcer_ != nullptr && !said.isEmpty()) {
        announcer_->Announce(said.join(QLatin1Char(' ')));
    }
}

bool QuizReaderTexts::VoiceSpeaks() const {
    return voice_ != nullptr && feedback_ != nullptr && voice_->SpeaksForReader();
}

// The reader's queue is the voice's: the verdict cuts in before the key's
// and the focus's echo, and the next question follows it before them; a
// question alone waits its turn. The announcer says nothing, so that
// nothing is heard twice.
void QuizReaderTexts::SayThroughVoice(bool feedbackChanged) {
    const bool verdict = feedbackChanged && !feedback_->Text().isEmpty();
    if (verdict) {
        voice_->SayVerdict(questionToSay_.has_value());
    }
    if (questionToSay_) {
        if (!namedLanguage_.isEmpty()) {
            voice_->SayWords(namedLanguage_, kProgramLanguage, verdict);
        }
        voice_->SayQuestion(verdict);
        questionToSay_.reset();
    }
    if (verdict) {
        voice_->SayVerdictEnd();
    }
}

} // namespace tavro
