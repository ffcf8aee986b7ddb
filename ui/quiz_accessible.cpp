#include "quiz_accessible.h"

#include "accessible.h"
#include "quiz_dlg.h"
#include "resource.h"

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

QWidget* ControlOf(const CQuizDlg& dialog, int id) {
    tk::CWnd* control = dialog.GetDlgItem(id);
    return control != nullptr ? control->GetSafeHwnd() : nullptr;
}

// The language button's caption as shown, without the mnemonic's '&'.
QString LanguageName(const CQuizDlg& dialog, int language) {
    auto* button = qobject_cast<QAbstractButton*>(ControlOf(dialog, IDC_LANG_ENGLISH + language));
    return button != nullptr ? QString(button->text()).remove(QLatin1Char('&')) : QString();
}

void NameArrows(const CQuizDlg& dialog) {
    for (int language = 0; language < kLanguageCount; ++language) {
        tk::NameControl(ControlOf(dialog, IDC_ARROW_ENGLISH + language),
                        LanguageName(dialog, language),
                        QStringLiteral("Arrow under the flag of the language being asked"));
    }
}

void NamePictureButtons(const CQuizDlg& dialog) {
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

tk::PaintedText* PaintedTextOf(const CQuizDlg& dialog, const QString& description) {
    for (tk::PaintedText* text : tk::PaintedTextsOf(dialog.GetSafeHwnd())) {
        if (text->Description() == description) {
            return text;
        }
    }
    return nullptr;
}

// A placed text that keeps its own copy of the words.
struct KeptPlace {
    std::string text;
    const tk::CFont* font;
    QPoint at;
};

// Hands the lines over; they are measured only if a screen reader asks where.
void Show(tk::PaintedText* text, const std::vector<PlacedText>& placed) {
    if (text == nullptr) {
        return;
    }
    std::vector<std::string> lines;
    std::vector<KeptPlace> kept;
    for (const PlacedText& place : placed) {
        lines.emplace_back(place.text);
        kept.push_back({std::string(place.text), place.font, place.at});
    }
    text->Show(std::move(lines), [kept = std::move(kept)] {
        QRect area;
        for (const KeptPlace& place : kept) {
            area |= PlacedText{place.text, place.font, place.at}.Area();
        }
        return area;
    });
}

} // namespace

void ExposeQuizDialog(CQuizDlg& dialog) {
    NameArrows(dialog);
    NamePictureButtons(dialog);
    QWidget* window = dialog.GetSafeHwnd();
    new tk::PaintedText(window, kQuestionDescription); // owned by the window
    new tk::PaintedText(window, kFeedbackDescription);
}

void QuestionPainted(CQuizDlg& dialog, const PlacedText& question) {
    Show(PaintedTextOf(dialog, kQuestionDescription), {question});
}

void FeedbackPainted(CQuizDlg& dialog, const std::vector<PlacedText>& feedback) {
    Show(PaintedTextOf(dialog, kFeedbackDescription), feedback);
}

} // namespace tavro
