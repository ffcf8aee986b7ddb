// Linked into a program for the start-up benchmark: when the program's first
// frame has been painted, it writes the monotonic clock in nanoseconds to
// standard output and ends the process at once. The process's peak memory at
// that moment is what its parent reads back.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {

void ReportAndEnd() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    std::fflush(stdout);
    _exit(0);
}

class FirstFrameProbe : public QObject {
  public:
    using QObject::QObject;

  protected:
    // A paint of a shown top-level window is the first frame; the backing
    // store is flushed before control comes back to the event loop, and
    // only then is the time taken.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen_ && event->type() == QEvent::Paint) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget != nullptr && widget->isWindow() && widget->isVisible()) {
                seen_ = true;
                QTimer::singleShot(0, ReportAndEnd);
            }
        }
        return false;
    }

  private:
    bool seen_ = false;
};

void InstallFirstFrameProbe() {
    QCoreApplication::instance()->installEventFilter(
        new FirstFrameProbe(QCoreApplication::instance()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallFirstFrameProbe)
