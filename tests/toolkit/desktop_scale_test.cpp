// The scale the program draws at on GNOME's Wayland session, through
// Xwayland: GNOME's scale for X programs where nothing else gives one, never
// on top of Xft.dpi (which Qt scales by itself), and the user's own choice
// always.
#include "toolkit/desktop_scale.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace tavro::tk {
namespace {

struct ScaleRow {
    const char* name;
    bool throughXwayland;
    bool qtScaleNamed;
    const char* gdkScale;
    std::optional<int> xftDpi;
    int gnomeScale;
    std::optional<QString> factor;
    bool asksGnome; // whether the session bus is asked at all
};

void PrintTo(const ScaleRow& row, std::ostream* out) {
    *out << row.name;
}

constexpr std::optional<int> kNoXftDpi = std::nullopt;
const std::optional<QString> kNone = std::nullopt;
const std::optional<QString> kTwo = QStringLiteral("2");

const ScaleRow kScales[] = {
    {"GnomeAtScaleTwo", true, false, "", kNoXftDpi, 2, kTwo, true},
    {"GnomeAtScaleThree", true, false, "", kNoXftDpi, 3, QStringLiteral("3"), true},
    // Scale 1 leaves Qt as it is: the window stays what it always was.
    {"GnomeAtScaleOne", true, false, "", kNoXftDpi, 1, kNone, true},
    // The settings daemon's Xft.dpi already scales the window in Qt.
    {"XftDpiOfScaleTwo", true, false, "", 192, 2, kNone, false},
    {"XftDpiOfScaleOne", true, false, "", 96, 2, kNone, false},
    {"GdkScaleTwo", true, false, "2", kNoXftDpi, 1, kTwo, false},
    {"GdkScaleOneAtGnomeScaleTwo", true, false, "1", kNoXftDpi, 2, kNone, false},
    {"GdkScaleNotANumber", true, false, "two", kNoXftDpi, 2, kNone, false},
    {"UserChoseQtScale", true, true, "", kNoXftDpi, 2, kNone, false},
    {"UserChoseQtScaleOverGdkScale", true, true, "2", kNoXftDpi, 2, kNone, false},
    // Off GNOME's Wayland session the desktop's scale reaches Qt itself.
    {"NotThroughXwayland", false, false, "", kNoXftDpi, 2, kNone, false},
    {"NotThroughXwaylandWithGdkScale", false, false, "2", kNoXftDpi, 2, kNone, false},
};

class DesktopScale : public testing::TestWithParam<ScaleRow> {};

TEST_P(DesktopScale, ScalesOnceWhereNothingElseDoes) {
    const ScaleRow& row = GetParam();
    bool askedGnome = false;
    const XwaylandScaleFacts facts{.throughXwayland = row.throughXwayland,
                                   .qtScaleNamed = row.qtScaleNamed,
                                   .gdkScale = QString::fromLatin1(row.gdkScale),
                                   .xftDpi = [&row] { return row.xftDpi; },
                                   .gnomeScale =
                                       [&row, &askedGnome] {
                                           askedGnome = true;
                                           return row.gnomeScale;
                                       }};
    EXPECT_EQ(ChosenScaleFactor(facts), row.factor);
    EXPECT_EQ(askedGnome, row.asksGnome);
}

INSTANTIATE_TEST_SUITE_P(Sessions, DesktopScale, testing::ValuesIn(kScales),
                         [](const testing::TestParamInfo<ScaleRow>& info) {
                             return std::string(info.param.name);
                         });

struct ResourcesRow {
    const char* name;
    const char* resources;
    std::optional<int> dpi;
};

// As xrdb and GNOME's settings daemon write the root window's resources.
const ResourcesRow kResources[] = {
    {"Alone", "Xft.dpi:\t192\n", 192},
    {"AmongOthers", "Xcursor.size:\t48\nXft.antialias:\t1\nXft.dpi:\t120\nXft.hinting:\t1\n", 120},
    {"WithoutNewline", "Xft.dpi:\t96", 96},
    {"LastOneWins", "Xft.dpi:\t96\nXft.dpi:\t192\n", 192},
    {"NotANumberKeepsTheOneBefore", "Xft.dpi:\t144\nXft.dpi:\tlarge\n", 144},
    {"Absent", "Xft.antialias:\t1\nXcursor.theme:\tAdwaita\n", std::nullopt},
    {"Empty", "", std::nullopt},
    {"Zero", "Xft.dpi:\t0\n", std::nullopt},
    {"Negative", "Xft.dpi:\t-96\n", std::nullopt},
    // Qt reads the name only as xrdb writes it, with a tab.
    {"SpaceInsteadOfTab", "Xft.dpi: 192\n", std::nullopt},
    {"OtherResourceOfTheSamePrefix", "Xft.dpiScale:\t2\n", std::nullopt},
    {"IndentedIsAnotherName", " Xft.dpi:\t192\n", std::nullopt},
};

void PrintTo(const ResourcesRow& row, std::ostream* out) {
    *out << row.name;
}

class XftDpi : public testing::TestWithParam<ResourcesRow> {};

TEST_P(XftDpi, ReadAsQtReadsIt) {
    EXPECT_EQ(XftDpiIn(QString::fromLatin1(GetParam().resources)), GetParam().dpi);
}

INSTANTIATE_TEST_SUITE_P(Resources, XftDpi, testing::ValuesIn(kResources),
                         [](const testing::TestParamInfo<ResourcesRow>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace tavro::tk
