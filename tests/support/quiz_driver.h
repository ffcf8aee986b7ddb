// What a test needs to find and work the program's windows while they run.
#pragma once

#include "tests/support/ui_script.h"
#include "ui/quiz_dlg.h"

#include <QColor>
#include <QImage>
#include <QMessageBox>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <ostream>
#include <string>
#include <vector>

// Readable QStrings in test failures.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace tavro::test {

// The running quiz dialog, or nullptr.
CQuizDlg* QuizDialog();
// The quiz dialog's window once it is shown and has the focus, or nullptr.
QWidget* ActiveQuizWindow();
// A control of the running quiz dialog, or nullptr.
QWidget* Control(int id);

// The running dialog's drill; only while the quiz dialog exists.
const Drill& TheDrill();
// The language of the question on the screen, or -1 before the first (or
// without a running dialog).
int AskedLanguage();
// Adds the steps that click a language's button and wait for its question.
void ThenChooseLanguage(UiScript& script, int language);

// Adds the step that ends the quiz with Escape once its window is active.
void ThenEndWithEscape(UiScript& script);

// Opens the window menu from the answer box and goes down its submenus to
// the last item of `path`, which it chooses.
void ThenChooseMenuPath(UiScript& script, const std::vector<QString>& path);
// Starts the script and runs the program under it; returns the exit status.
int RunWithScript(UiScript& script);

// The id of the quiz dialog's control that has the focus, or 0.
int FocusedControlId();

// The message box or dialog in front, or nullptr.
QMessageBox* ActiveMessageBox();
QDialog* ActiveDialogTitled(const QString& title);

// What a message box showed.
struct ShownBox {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    std::vector<QString> buttons;
    QColor background;
};
ShownBox Describe(const QMessageBox& box);

// The window menu as shown: item texts, "-" for a separator.
std::vector<QString> ShownMenu();
// Whether a popup menu is open.
bool MenuOpen();
// The texts of the open popup menu's checked items, and of those that
// cannot be chosen.
std::vector<QString> CheckedItems();
std::vector<QString> DisabledItems();
// Closes the open popup menu.
void CloseMenu();
// Chooses an item of the open popup menu with the mouse.
void ClickMenuItem(const QString& text);

void ClickRight(QWidget* widget, QPoint position);
// A left click in the middle of a control of the quiz dialog.
void ClickControl(int id);
// Types text into the answer box, key by key.
void TypeAnswer(const std::string& text);
// The number of the question on the screen, and a wrong answer to it.
std::string CurrentNumber();
std::string WrongAnswer();
void PressKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// The widget as it is drawn on the screen.
QImage Drawn(QWidget* widget);
// The same pixels, whatever the two images' formats.
bool SamePixels(const QImage& first, const QImage& second);

} // namespace tavro::test
