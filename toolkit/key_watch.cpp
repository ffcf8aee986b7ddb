#include "toolkit/key_watch.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

#include <utility>

namespace tavro::tk {
namespace {

// Watches the application, since a key goes to the control with the focus
// and a window's own filter would not see it.
class KeyWatch : public QObject {
  public:
    KeyWatch(QWidget* window, std::function<void(int)> pressed)
        : QObject(window), window_(window), pressed_(std::move(pressed)) {
        qApp->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            auto* widget = qobject_cast<QWidget*>(watched);
            // A key goes to the control with the focus first; one it leaves
            // goes on to the control's parents, and is heard only once.
            QWidget* first = QApplication::focusWidget();
            const bool firstStop = widget != nullptr && (first == nullptr || widget == first);
            if (firstStop && widget->window() == window_) {
                pressed_(static_cast<QKeyEvent*>(event)->key());
            }
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    QWidget* window_;
    std::function<void(int)> pressed_;
};

} // namespace

void WatchKeys(QWidget* window, std::function<void(int key)> pressed) {
    if (window != nullptr && qApp != nullptr) {
        new KeyWatch(window, std::move(pressed));
    }
}

} // namespace tavro::tk
