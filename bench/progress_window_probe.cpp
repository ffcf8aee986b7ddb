// Opens My progress once over the file named by its first argument, on the
// day given by its second (yyyy-mm-dd), offscreen, from the call to the
// painted window. Under callgrind (started with --collect-atstart=no) only
// that open is counted; the application's own start, and a first window
// over the same file that loads what Qt loads once per program (fonts,
// styles, the charts' code), are not.
#include "progress/progress_window.h"

#include <QApplication>
#include <QDate>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#endif

#include <cstdio>
#include <cstdlib>

namespace {

void OpenAndPaint(const QString& path, QDate today) {
    const std::unique_ptr<QDialog> window =
        tavro::progress::MakeProgressWindow(nullptr, path, today);
    window->show();
    window->repaint();
    QApplication::processEvents();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s PROGRESS-FILE YYYY-MM-DD\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QDate today = QDate::fromString(QString::fromLatin1(argv[2]), Qt::ISODate);
    const QString path = QString::fromLocal8Bit(argv[1]);
    OpenAndPaint(path, today);
    CALLGRIND_TOGGLE_COLLECT;
    OpenAndPaint(path, today);
    CALLGRIND_TOGGLE_COLLECT;
    return 0;
}
