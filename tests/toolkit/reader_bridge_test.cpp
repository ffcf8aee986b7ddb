// The first window of the toolkit knows from the start whether a screen
// reader listens. Qt joins the accessibility bus after a round trip on D-Bus;
// a window made and activated before that is never announced, and the
// program would take itself to be alone. Run in a screen reader's session
// (tests/a11y/accessibility_session.sh), in a fresh process each time, so
// that nothing before has given Qt's bridge the time to join.
//
// Usage: tavro_reader_bridge_test listening|alone
//   listening: the desktop says a reader listens (Qt's switch, or the bus's
//              ScreenReaderEnabled set before the start); the bridge has
//              joined once the window's setup is done.
//   alone:     it says none does; the program takes itself to be alone.

#include "toolkit/accessible.h"

#include <QApplication>

#include <cstdio>
#include <string_view>

int main(int argc, char** argv) {
    if (argc != 2 ||
        (std::string_view(argv[1]) != "listening" && std::string_view(argv[1]) != "alone")) {
        std::fputs("usage: tavro_reader_bridge_test listening|alone\n", stderr);
        return 2;
    }
    const bool listening = std::string_view(argv[1]) == "listening";
    QApplication application(argc, argv);
    // What every dialog window of the toolkit does first.
    tavro::tk::InstallAccessibleInterfaces();
    const bool heard = tavro::tk::ScreenReaderRuns();
    if (heard != listening) {
        std::fprintf(stderr, "a screen reader %s, but the first window takes itself to be %s\n",
                     listening ? "listens" : "does not listen", heard ? "heard" : "alone");
        return 1;
    }
    std::printf("the first window takes itself to be %s, as it is\n", heard ? "heard" : "alone");
    return 0;
}
