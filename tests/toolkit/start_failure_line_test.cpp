// The one line a failed start says, from Qt's messages as Qt 6 words them.
#include "toolkit/start_failure.h"

#include <gtest/gtest.h>

#include <string>

namespace tavro::tk {
namespace {

// Replays messages Qt leaves behind when it cannot start, and checks the single line
// StartFailureLine makes of them. A row supplies the earlier messages, the fatal one and the
// display names; the whole result is compared, closing newline included. All rows but the last two
// share this fatal text, so there the cause has to come from the earlier messages and the
// displays. The plugin names listed here reappear in the line UnknownPlugin expects, so the two
// must change together.
const QString kQtFatal = QStringLiteral(
    "This application failed to start because no Qt platform plugin could be initialized. "
    "Reinstalling the application may fix this problem.\n\nAvailable platform plugins are: "
    "minimal, offscreen, xcb.\n");

// In the display rows this sentence follows a more exact message, and the expected line reports
// that one instead. Only in PluginFoundButNotStarted does it stand alone, and then the plugin's
// name is all there is to tell.
QString PluginNotStarted(const char* plugin) {
    return QStringLiteral("Could not load the Qt platform plugin \"%1\" in \"\" even though it "
                          "was found.")
        .arg(QLatin1String(plugin));
}

const DisplayNames kNoDisplays{};
// The third member is left at its default, which has to count as a display that listens:
// WaylandMissingWithX11 expects the advice to use :5, while the row that passes false expects
// "nothing listens at display :65534". The Wayland name is empty, and the expected text then says
// "wayland-0".
const DisplayNames kX11Only{QStringLiteral(":5"), QString()};

// The messages in earlier stand in the order Qt gave them, so a Wayland attempt comes before the
// X11 one that followed it. An empty fatal means Qt stopped without a word.
struct LineRow {
    const char* name;
    QStringList earlier;
    QString fatal;
    DisplayNames displays;
    std::string line;
};

// The display message decides between two wordings: with nothing after "display " the line says
// DISPLAY is not set, with ":65534" after it the message is quoted whole. A fatal text of another
// kind is cut at its first line break and ends in a full stop, so "Could not find DRM
// device!\nmore" becomes "Could not find DRM device."
const LineRow kLines[] = {
    {"WaylandPluginMissing",
     {QStringLiteral("Could not find the Qt platform plugin \"wayland\" in \"\"")},
     kQtFatal,
     kX11Only,
     "Tavro cannot start: no Qt platform plugin \"wayland\" could be loaded (install "
     "qt6-wayland, or run with QT_QPA_PLATFORM=xcb to use display :5).\n"},
    {"WaylandPluginMissingWithoutX11",
     {QStringLiteral("Could not find the Qt platform plugin \"wayland\" in \"\"")},
     kQtFatal,
     kNoDisplays,
     "Tavro cannot start: no Qt platform plugin \"wayland\" could be loaded (install "
     "qt6-wayland).\n"},
    {"UnknownPlugin",
     {QStringLiteral("Could not find the Qt platform plugin \"nosuch\" in \"\"")},
     kQtFatal,
     kNoDisplays,
     "Tavro cannot start: no Qt platform plugin \"nosuch\" could be loaded (there are: minimal, "
     "offscreen, xcb; run with QT_QPA_PLATFORM=xcb).\n"},
    {"NoDisplaySet",
     {QStringLiteral("could not connect to display "), PluginNotStarted("xcb")},
     kQtFatal,
     kNoDisplays,
     "Tavro cannot start: no display could be opened (DISPLAY is not set).\n"},
    {"DisplayNotThere",
     {QStringLiteral("could not connect to display :65534"), PluginNotStarted("xcb")},
     kQtFatal,
     {QStringLiteral(":65534"), QString()},
     "Tavro cannot start: no display could be opened (could not connect to display :65534).\n"},
    // Only the Wayland platform was tried (the user named it).
    {"WaylandRefusedWithoutX11",
     {QStringLiteral("Failed to create wl_display (Connection refused)"),
      PluginNotStarted("wayland")},
     kQtFatal,
     {QString(), QStringLiteral("wayland-7")},
     "Tavro cannot start: the Wayland display \"wayland-7\" could not be reached (Connection "
     "refused; DISPLAY is not set).\n"},
    {"WaylandMissingWithX11",
     {QStringLiteral("Failed to create wl_display (No such file or directory)"),
      PluginNotStarted("wayland")},
     kQtFatal,
     kX11Only,
     "Tavro cannot start: the Wayland display \"wayland-0\" could not be reached (No such file "
     "or directory; run with QT_QPA_PLATFORM=xcb to use display :5).\n"},
    {"WaylandMissingWithX11NotListening",
     {QStringLiteral("Failed to create wl_display (No such file or directory)"),
      PluginNotStarted("wayland")},
     kQtFatal,
     {QStringLiteral(":65534"), QString(), false},
     "Tavro cannot start: the Wayland display \"wayland-0\" could not be reached (No such file "
     "or directory; nothing listens at display :65534).\n"},
    // Qt tried Wayland, then X11: both are named, and nothing is advised.
    {"DeadWaylandSocketAndNoDisplay",
     {QStringLiteral("Failed to create wl_display (Connection refused)"),
      PluginNotStarted("wayland"), QStringLiteral("could not connect to display "),
      PluginNotStarted("xcb")},
     kQtFatal,
     {QString(), QStringLiteral("wayland-7")},
     "Tavro cannot start: no display could be opened (the Wayland display \"wayland-7\" could not "
     "be reached: Connection refused; DISPLAY is not set).\n"},
    {"MissingWaylandSocketAndX11Unreachable",
     {QStringLiteral("Failed to create wl_display (No such file or directory)"),
      PluginNotStarted("wayland"), QStringLiteral("could not connect to display :65534"),
      PluginNotStarted("xcb")},
     kQtFatal,
     {QStringLiteral(":65534"), QStringLiteral("wayland-7")},
     "Tavro cannot start: no display could be opened (the Wayland display \"wayland-7\" could not "
     "be reached: No such file or directory; could not connect to display :65534).\n"},
    {"PluginFoundButNotStarted",
     {PluginNotStarted("xcb")},
     kQtFatal,
     kNoDisplays,
     "Tavro cannot start: the Qt platform plugin \"xcb\" could not be started.\n"},
    {"AnyOtherFatalMessagePassedOn",
     {},
     QStringLiteral("Could not find DRM device!\nmore"),
     kNoDisplays,
     "Tavro cannot start: Could not find DRM device.\n"},
    {"NothingSaid",
     {},
     QString(),
     kNoDisplays,
     "Tavro cannot start: Qt stopped without saying why.\n"},
};

// The fixture has the same name as the function under test, and inside the test body the plain
// name means this class.
class StartFailureLine : public testing::TestWithParam<LineRow> {};

TEST_P(StartFailureLine, NamesTheCauseInOneLine) {
    // The tk:: is needed to reach the function; without it the name would find the fixture and the
    // call would not compile.
    EXPECT_EQ(tk::StartFailureLine(GetParam().earlier, GetParam().fatal, GetParam().displays),
              GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(QtMessages, StartFailureLine, testing::ValuesIn(kLines),
                         [](const testing::TestParamInfo<LineRow>& info) {
                             // The row's name ends the full test name, as in
                             // QtMessages/StartFailureLine.NamesTheCauseInOneLine/NoDisplaySet, so
                             // one row can be run alone with a filter.
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace tavro::tk
