// The one line a failed start says, from Qt's messages as Qt 6 words them.
#include "toolkit/start_failure.h"

#include <gtest/gtest.h>

#include <string>

namespace tavro::tk {
namespace {

const QString kQtFatal = QStringLiteral(
    "This application failed to start because no Qt platform plugin could be initialized. "
    "Reinstalling the application may fix this problem.\n\nAvailable platform plugins are: "
    "minimal, offscreen, xcb.\n");

struct LineRow {
    const char* name;
    QStringList earlier;
    QString fatal;
    std::string line;
};

const LineRow kLines[] = {
    {"WaylandPluginMissing",
     {QStringLiteral("Could not find the Qt platform plugin \"wayland\" in \"\"")},
     kQtFatal,
     "Tavro cannot start: no Qt platform plugin \"wayland\" could be loaded (install "
     "qt6-wayland, or run with QT_QPA_PLATFORM=xcb).\n"},
    {"UnknownPlugin",
     {QStringLiteral("Could not find the Qt platform plugin \"nosuch\" in \"\"")},
     kQtFatal,
     "Tavro cannot start: no Qt platform plugin \"nosuch\" could be loaded (there are: minimal, "
     "offscreen, xcb; run with QT_QPA_PLATFORM=xcb).\n"},
    {"NoDisplaySet",
     {QStringLiteral("could not connect to display "),
      QStringLiteral("Could not load the Qt platform plugin \"xcb\" in \"\" even though it was "
                     "found.")},
     kQtFatal,
     "Tavro cannot start: no display could be opened (DISPLAY is not set).\n"},
    {"DisplayNotThere",
     {QStringLiteral("could not connect to display :65534"),
      QStringLiteral("Could not load the Qt platform plugin \"xcb\" in \"\" even though it was "
                     "found.")},
     kQtFatal,
     "Tavro cannot start: no display could be opened (could not connect to display :65534).\n"},
    {"WaylandRefused",
     {QStringLiteral("Failed to create wl_display (Connection refused)"),
      QStringLiteral("Could not load the Qt platform plugin \"wayland\" in \"\" even though it "
                     "was found.")},
     kQtFatal,
     "Tavro cannot start: the Wayland display could not be reached (Failed to create wl_display "
     "(Connection refused); run with QT_QPA_PLATFORM=xcb).\n"},
    {"PluginFoundButNotStarted",
     {QStringLiteral("Could not load the Qt platform plugin \"xcb\" in \"\" even though it was "
                     "found.")},
     kQtFatal,
     "Tavro cannot start: the Qt platform plugin \"xcb\" could not be started.\n"},
    {"AnyOtherFatalMessagePassedOn",
     {},
     QStringLiteral("Could not find DRM device!\nmore"),
     "Tavro cannot start: Could not find DRM device.\n"},
    {"NothingSaid", {}, QString(), "Tavro cannot start: Qt stopped without saying why.\n"},
};

class StartFailureLine : public testing::TestWithParam<LineRow> {};

TEST_P(StartFailureLine, NamesTheCauseInOneLine) {
    EXPECT_EQ(tk::StartFailureLine(GetParam().earlier, GetParam().fatal), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(QtMessages, StartFailureLine, testing::ValuesIn(kLines),
                         [](const testing::TestParamInfo<LineRow>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace tavro::tk
