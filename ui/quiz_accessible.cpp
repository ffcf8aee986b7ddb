#include "quiz_accessible.h"

#include "accessible.h"
#include "resource.h"
#include "wnd.h"

#include <QAbstractButton>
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

// The directions panel's three lines, as its picture shows them.
QString DirectionLines() {
    return QStringList{QStringLiteral("(1)  Select a language"),
                       QStringLiteral("(2)  Enter the number displayed using only digits 0 thru "
                                      "9  (no commas)"),
                       QStringLiteral("(3)  Click the \"Score\" button")}
        .join(QLatin1Char('\n'));
}

QWidget* ControlOf(const tk::CWnd& dialog, int id) {
    tk::CWnd* control = dialog.GetDlgItem(id);
    return control != nullptr ? control->GetSafeHwnd() : nullptr;
}

// The language button's caption as shown, without the mnemonic's '&'.
QString LanguageName(const tk::CWnd& dialog, int language) {
    auto* button = qobject_cast<QAbstractButton*>(ControlOf(dialog, IDC_LANG_ENGLISH + language));
    return button != nullptr ? QString(button->text()).remove(QLatin1Char('&')) : QString();
}

void NameArrows(const tk::CWnd& dialog) {
    for (int language = 0; language < kLanguageCount; ++language) {
        tk::NameControl(ControlOf(dialog, IDC_ARROW_ENGLISH + language),
                        LanguageName(dialog, language),
                        QStringLiteral("Arrow under the flag of the language being asked"));
    }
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
    tk::SetAccessibleRole(ControlOf(dialog, IDC_LINE2), QAccessible::Separator);
}

// A painted line with its own copy of the words, which the paint's may
// not outlive.
struct KeptLine {
    std::string text;
    PaintedLine line;
};

// Hands the lines over with a way to measure them; blank runs have nothing
// to read.
void Show(tk::PaintedText* text, const PaintedBlock& block, const PaintTools& tools) {
    if (text == nullptr) {
        return;
    }
    std::vector<std::string> lines;
    std::vector<KeptLine> kept;
    for (const PaintedLine& line : block) {
        if (!line.wipes) {
            lines.emplace_back(line.text);
            kept.push_back({std::string(line.text), line});
        }
    }
    text->Show(std::move(lines), [kept = std::move(kept), &tools] {
        QRect area;
        for (const KeptLine& keptLine : kept) {
            PaintedLine line = keptLine.line;
            line.text = keptLine.text;
            area |= tools.TextArea(line);
        }
        return area;
    });
}

} // namespace

void QuizReaderTexts::Expose(tk::CWnd& dialog) {
    NameArrows(dialog);
    NamePictureButtons(dialog);
    QWidget* window = dialog.GetSafeHwnd();
    question_ = new tk::PaintedText(window, kQuestionDescription); // owned by the window
    feedback_ = new tk::PaintedText(window, kFeedbackDescription);
}

void QuizReaderTexts::QuestionPainted(const PaintedBlock& question, const PaintTools& tools) {
    Show(question_, question, tools);
}

void QuizReaderTexts::FeedbackPainted(const PaintedBlock& feedback, const PaintTools& tools) {
    Show(feedback_, feedback, tools);
}

} // namespace tavro
