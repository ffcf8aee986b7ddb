#include "tests/support/ui_script.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

namespace tavro::test {
namespace {

// Long enough for a sanitizer build on a busy machine; only a broken program
// ever waits this long.
constexpr std::chrono::seconds kStallLimit{30};

// What a user would see in front when a step never comes: the open popup,
// the modal window and the active window, each by its class and title.
std::string InFront() {
    const auto describe = [](const QWidget* widget) {
        if (widget == nullptr) {
            return std::string("none");
        }
        return std::string(widget->metaObject()->className()) + " \"" +
               widget->windowTitle().toStdString() + "\"" +
               (widget->isVisible() ? "" : " (hidden)");
    };
    return "popup " + describe(QApplication::activePopupWidget()) + ", modal " +
           describe(QApplication::activeModalWidget()) + ", active " +
           describe(QApplication::activeWindow());
}

} // namespace

UiScript::UiScript() {
    poller_.setInterval(5);
    QObject::connect(&poller_, &QTimer::timeout, [this] { Poll(); });
}

UiScript::~UiScript() {
    poller_.stop();
}

UiScript& UiScript::Then(std::string name, Condition until, Action act) {
    steps_.push_back({std::move(name), std::move(until), std::move(act)});
    return *this;
}

UiScript& UiScript::Wait(std::chrono::milliseconds duration) {
    return Then(
        "a pause",
        [this, duration] { return std::chrono::steady_clock::now() - waitingSince_ >= duration; },
        [] {});
}

void UiScript::Start() {
    waitingSince_ = std::chrono::steady_clock::now();
    poller_.start();
}

void UiScript::Poll() {
    if (stalled_) {
        Unwind();
        return;
    }
    if (Finished()) {
        RefuseUnexpectedWindows();
        return;
    }
    GiveTheFocusBack();
    Step& step = steps_[next_];
    if (step.until()) {
        ++next_;
        waitingSince_ = std::chrono::steady_clock::now();
        // Run outside the poll: the action may open a modal loop of its own,
        // inside which the next steps must still be polled.
        QTimer::singleShot(0, [action = step.act] { action(); });
        return;
    }
    if (std::chrono::steady_clock::now() - waitingSince_ > kStallLimit) {
        ADD_FAILURE() << "the step \"" << step.name << "\" never came (waited "
                      << kStallLimit.count() << " s; in front: " << InFront() << ")";
        stalled_ = true;
    }
}

// On a desktop the window manager gives the focus back to the window in
// front once a menu over it closes. Qt's offscreen platform has none, and
// when a menu closes before its own activation has been handled (a busy
// machine) no window is left active: the modal window in front is made
// active again, as a desktop would.
void UiScript::GiveTheFocusBack() {
    QWidget* modal = QApplication::activeModalWidget();
    if (QApplication::activeWindow() == nullptr && QApplication::activePopupWidget() == nullptr &&
        modal != nullptr && modal->isVisible()) {
        modal->activateWindow();
    }
}

// Once every step has run, only the quiz dialog itself may be in front: a
// box or dialog that no step waited for fails the test and is closed.
void UiScript::RefuseUnexpectedWindows() {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || !dialog->isVisible() || dialog->windowTitle() == mainTitle_) {
        return;
    }
    QString text = dialog->windowTitle();
    if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
        text += QStringLiteral(": ") + box->text();
    }
    ADD_FAILURE() << "a window no step expected: " << text.toStdString();
    dialog->done(0);
}

// Closes popups and modal windows until the program's loops have all ended.
void UiScript::Unwind() {
    if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
    } else if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        dialog->done(0);
    }
}

} // namespace tavro::test
