#include "tests/support/quiz_driver.h"

#include "res/dialogs.h"
#include "res/resource.h"
#include "toolkit/app.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QWindow>

#include <algorithm>

namespace tavro::test {

void ThenEndWithEscape(UiScript& script) {
    script.Then("end the quiz", ActiveQuizWindow,
                [] { PressKey(QApplication::focusWidget(), Qt::Key_Escape); });
}

void ThenChooseMenuPath(UiScript& script, const std::vector<QString>& path) {
    script.Then("the quiz", ActiveQuizWindow,
                [] { PressKey(Control(IDC_ANSWER), Qt::Key_F10, Qt::ShiftModifier); });
    for (const QString& item : path) {
        script.Then(
            item.toStdString(),
            [item] {
                const std::vector<QString> items = ShownMenu();
                return std::find(items.begin(), items.end(), item) != items.end();
            },
            [item] { ClickMenuItem(item); });
    }
}

const Drill& TheDrill() {
    return QuizDialog()->GetDrill();
}

int AskedLanguage() {
    const CQuizDlg* dialog = QuizDialog();
    const std::optional<Question> question =
        dialog != nullptr ? dialog->GetDrill().Current() : std::nullopt;
    return question ? question->number.language : -1;
}

void ThenChooseLanguage(UiScript& script, int language) {
    script.Then("the quiz", ActiveQuizWindow,
                [language] { ClickControl(LanguageButtonOf(language)); });
    script.Then(
        "the question", [language] { return AskedLanguage() == language; }, [] {});
}

int RunWithScript(UiScript& script) {
    script.Start();
    return tk::AfxRunApplication();
}

CQuizDlg* QuizDialog() {
    const tk::CWinApp* application = tk::AfxGetApp();
    return application != nullptr ? dynamic_cast<CQuizDlg*>(application->m_pMainWnd) : nullptr;
}

QWidget* ActiveQuizWindow() {
    CQuizDlg* dialog = QuizDialog();
    QWidget* window = dialog != nullptr ? dialog->GetSafeHwnd() : nullptr;
    const bool ready = window != nullptr && window->isVisible() && window->isActiveWindow() &&
                       QApplication::activeModalWidget() == window &&
                       QApplication::activePopupWidget() == nullptr;
    return ready ? window : nullptr;
}

QWidget* Control(int id) {
    CQuizDlg* dialog = QuizDialog();
    tk::CWnd* control = dialog != nullptr ? dialog->GetDlgItem(id) : nullptr;
    return control != nullptr ? control->GetSafeHwnd() : nullptr;
}

int FocusedControlId() {
    for (const tk::ControlTemplate& control : res::QuizDialog.controls) {
        if (control.id > 0 && Control(control.id) == QApplication::focusWidget()) {
            return control.id;
        }
    }
    return 0;
}

QMessageBox* ActiveMessageBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    return box != nullptr && box->isVisible() ? box : nullptr;
}

QDialog* ActiveDialogTitled(const QString& title) {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    return dialog != nullptr && dialog->isVisible() && dialog->windowTitle() == title ? dialog
                                                                                      : nullptr;
}

ShownBox Describe(const QMessageBox& box) {
    ShownBox shown{
        box.windowTitle(), box.text(), box.icon(), {}, box.palette().color(QPalette::Window)};
    for (const QAbstractButton* button : box.buttons()) {
        shown.buttons.push_back(button->text().remove(QLatin1Char('&')));
    }
    return shown;
}

std::vector<QString> ShownMenu() {
    std::vector<QString> items;
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        for (const QAction* action : menu->actions()) {
            items.push_back(action->isSeparator() ? QStringLiteral("-") : action->text());
        }
    }
    return items;
}

bool MenuOpen() {
    return !ShownMenu().empty();
}

namespace {

// The texts of the open popup menu's items for which `holds` is true.
std::vector<QString> MenuItemsWhere(bool (*holds)(const QAction&)) {
    std::vector<QString> items;
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        for (const QAction* action : menu->actions()) {
            if (!action->isSeparator() && holds(*action)) {
                items.push_back(action->text());
            }
        }
    }
    return items;
}

} // namespace

std::vector<QString> CheckedItems() {
    return MenuItemsWhere([](const QAction& action) { return action.isChecked(); });
}

std::vector<QString> DisabledItems() {
    return MenuItemsWhere([](const QAction& action) { return !action.isEnabled(); });
}

void CloseMenu() {
    QApplication::activePopupWidget()->close();
}

void ClickMenuItem(const QString& text) {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) {
        return;
    }
    for (QAction* action : menu->actions()) {
        if (action->text() == text) {
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
            return;
        }
    }
}

// Through the window, as the window system delivers it, so that Qt turns the
// right click into a context-menu request.
void ClickRight(QWidget* widget, QPoint position) {
    QWidget* window = widget->window();
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, widget->mapTo(window, position));
}

void ClickControl(int id) {
    QWidget* control = Control(id);
    QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
}

void TypeAnswer(const std::string& text) {
    QTest::keyClicks(Control(IDC_ANSWER), QString::fromStdString(text));
}

std::string CurrentNumber() {
    const std::optional<Question> question = TheDrill().Current();
    return question ? std::string(question->number.digits) : std::string();
}

std::string WrongAnswer() {
    return CurrentNumber() == "1" ? "2" : "1";
}

void PressKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(widget, static_cast<Qt::Key>(key), modifiers);
}

QImage Drawn(QWidget* widget) {
    return widget->grab().toImage();
}

bool SamePixels(const QImage& first, const QImage& second) {
    return first.convertToFormat(QImage::Format_RGB32) ==
           second.convertToFormat(QImage::Format_RGB32);
}

} // namespace tavro::test
