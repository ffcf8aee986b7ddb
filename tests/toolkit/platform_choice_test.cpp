// The platform the program asks Qt for, from the session's environment: X11
// through Xwayland on GNOME's Wayland session, Qt's own choice elsewhere,
// and the user's QT_QPA_PLATFORM always.
#include "toolkit/platform_choice.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tavro::tk {
namespace {

// Hands ChosenPlatform one described session at a time and compares the platform it picks. Each
// row of kChoices pairs a session with either a platform list or std::nullopt, which stands for
// making no request and leaving the choice to Qt or the user. The rows mostly differ from
// GnomeWayland in one or two settings, so a failing name points at the condition that broke.
struct ChoiceRow {
    const char* name;
    SessionEnvironment session;
    std::optional<QString> platform;
};

// These strings are built at start-up in the order they are defined, and kChoices copies them, so
// they must stay above the table.
const QString kWayland = QStringLiteral("wayland");
const QString kX11 = QStringLiteral("x11");
const QString kGnome = QStringLiteral("GNOME");
const QString kSocket = QStringLiteral("wayland-0");
const QString kXwayland = QStringLiteral(":0");
// Qt tries the platforms in such a list from left to right, so Wayland remains the fallback if xcb
// cannot start.
const std::optional<QString> kXwaylandFirst = QStringLiteral("xcb;wayland");

// The session values go by position: the user's own choice, session type, desktop names, Wayland
// display, X display. Reordering the fields of SessionEnvironment would silently change what the
// rows mean.
const ChoiceRow kChoices[] = {
    {"GnomeWayland", {{}, kWayland, kGnome, kSocket, kXwayland}, kXwaylandFirst},
    {"GnomeAmongOtherDesktopNames",
     {{}, kWayland, QStringLiteral("ubuntu:GNOME"), kSocket, kXwayland},
     kXwaylandFirst},
    {"GnomeInLowerCase",
     {{}, kWayland, QStringLiteral("gnome"), kSocket, kXwayland},
     kXwaylandFirst},
    {"GnomeWaylandDisplayWithoutSessionType", {{}, {}, kGnome, kSocket, kXwayland}, kXwaylandFirst},
    {"GnomeSessionTypeWithoutWaylandDisplay",
     {{}, kWayland, kGnome, {}, kXwayland},
     kXwaylandFirst},
    // Nothing to go through: Wayland it is.
    {"GnomeWaylandWithoutXwayland", {{}, kWayland, kGnome, kSocket, {}}, std::nullopt},
    {"GnomeOnX11", {{}, kX11, kGnome, {}, kXwayland}, std::nullopt},
    {"KdeWayland", {{}, kWayland, QStringLiteral("KDE"), kSocket, kXwayland}, std::nullopt},
    {"GnomeFlashbackIsNotGnome",
     {{}, kWayland, QStringLiteral("GNOME-Flashback"), kSocket, kXwayland},
     std::nullopt},
    {"NoDesktopNamed", {{}, kWayland, {}, kSocket, kXwayland}, std::nullopt},
    {"UserChoseWayland", {kWayland, kWayland, kGnome, kSocket, kXwayland}, std::nullopt},
    {"UserChoseXcb", {QStringLiteral("xcb"), kWayland, kGnome, kSocket, kXwayland}, std::nullopt},
};

class PlatformChoice : public testing::TestWithParam<ChoiceRow> {};

TEST_P(PlatformChoice, FitsTheDesktop) {
    // A std::nullopt row is met only by no value at all; an empty string would fail it.
    EXPECT_EQ(ChosenPlatform(GetParam().session), GetParam().platform);
}

INSTANTIATE_TEST_SUITE_P(Sessions, PlatformChoice, testing::ValuesIn(kChoices),
                         [](const testing::TestParamInfo<ChoiceRow>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace tavro::tk
