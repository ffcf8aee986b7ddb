// The program icon at every size it is carried in, laid on the title bars of
// light and dark desktops: each digit must stand out from the bar, measured
// from the pixels as the WCAG contrast ratio (relative luminance of sRGB).
#include "res/pictures.h"
#include "res/pictures/drawing.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <string>
#include <vector>

namespace {

namespace drawing = tavro::res::drawing;
using tavro::res::IconImage;

// Title bars: Adwaita's and Breeze's light ones and white, their dark ones and black.
struct Bar {
    const char* name;
    QColor colour;
};
constexpr Bar kLightBars[] = {
    {"white", QColor(255, 255, 255)},
    {"Adwaita", QColor(235, 235, 235)},
    {"Breeze", QColor(222, 224, 226)},
};
constexpr Bar kDarkBars[] = {
    {"black", QColor(0, 0, 0)},
    {"Adwaita dark", QColor(48, 48, 48)},
    {"Breeze dark", QColor(49, 54, 59)},
};

// WCAG's ratio for graphical objects.
constexpr double kLeastContrast = 3.0;

double Channel(int value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(QColor colour) {
    return 0.2126 * Channel(colour.red()) + 0.7152 * Channel(colour.green()) +
           0.0722 * Channel(colour.blue());
}

double Contrast(QColor a, QColor b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QImage OnBar(const QImage& icon, QColor bar) {
    QImage laid(icon.size(), QImage::Format_RGB32);
    laid.fill(bar);
    QPainter painter(&laid);
    painter.drawImage(0, 0, icon);
    return laid;
}

const QColor kDigitColours[] = {QColor(255, 255, 255), QColor(128, 128, 128), QColor(0, 255, 0),
                                QColor(255, 255, 0), QColor(0, 255, 255)};

struct Carried {
    std::string name;
    QImage icon;
};

// Every size the program carries: the window's icons at both scales and the
// desktop themes' pictures.
std::vector<Carried> CarriedIcons() {
    std::vector<Carried> icons = {
        {"window small", IconImage(false)},
        {"window large", IconImage(true)},
        {"window small at scale 2", IconImage(false, 2)},
        {"window large at scale 2", IconImage(true, 2)},
    };
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        icons.push_back({"theme " + std::to_string(size), drawing::DrawThemeIcon(size)});
    }
    return icons;
}

// The pixels of the icon, laid on the bar, that the bar shows through: the
// ground and every pixel too close to the bar's colour, reached from the
// ground or the icon's edge without crossing a pixel that stands out.
std::vector<bool> BarShowsThrough(const QImage& icon, QColor bar) {
    const QImage laid = OnBar(icon, bar);
    const int width = icon.width();
    const auto index = [width](QPoint at) {
        return static_cast<std::size_t>(at.y() * width + at.x());
    };
    const auto faint = [&](QPoint at) {
        return Contrast(laid.pixelColor(at), bar) < kLeastContrast;
    };
    std::vector<bool> reached(static_cast<std::size_t>(width * icon.height()), false);
    std::deque<QPoint> front;
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < width; ++x) {
            const QPoint at(x, y);
            const bool edge = x == 0 || y == 0 || x == width - 1 || y == icon.height() - 1;
            if ((qAlpha(icon.pixel(at)) == 0 || edge) && faint(at)) {
                reached[index(at)] = true;
                front.push_back(at);
            }
        }
    }
    while (!front.empty()) {
        const QPoint at = front.front();
        front.pop_front();
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint next = at + step;
            if (icon.rect().contains(next) && !reached[index(next)] && faint(next)) {
                reached[index(next)] = true;
                front.push_back(next);
            }
        }
    }
    return reached;
}

// A digit reads on a bar when the bar nowhere runs into it: each pixel of
// the digit's own colour either stands out from the bar itself (the
// digit's colour on a dark bar) or is walled off from it by pixels that do
// (the ring on a light bar), at WCAG's 3:1 for graphical objects.
void ExpectEveryDigitReads(const Carried& carried, const Bar& bar) {
    SCOPED_TRACE(carried.name + " on " + bar.name);
    const QImage icon = carried.icon.convertToFormat(QImage::Format_ARGB32);
    const std::vector<bool> reached = BarShowsThrough(icon, bar.colour);
    for (const QColor colour : kDigitColours) {
        int pixels = 0;
        int lost = 0;
        for (int y = 0; y < icon.height(); ++y) {
            for (int x = 0; x < icon.width(); ++x) {
                if (qAlpha(icon.pixel(x, y)) == 255 && icon.pixelColor(x, y) == colour) {
                    ++pixels;
                    lost += reached[static_cast<std::size_t>(y * icon.width() + x)] ? 1 : 0;
                }
            }
        }
        EXPECT_GT(pixels, 0) << "no digit in " << colour.name().toStdString();
        EXPECT_EQ(lost, 0) << lost << " of " << pixels << " pixels of the digit in "
                           << colour.name().toStdString() << " run into the bar";
    }
}

TEST(IconContrast, EveryDigitReadsOnLightTitleBars) {
    for (const Carried& carried : CarriedIcons()) {
        for (const Bar& bar : kLightBars) {
            ExpectEveryDigitReads(carried, bar);
        }
    }
}

TEST(IconContrast, EveryDigitReadsOnDarkTitleBars) {
    for (const Carried& carried : CarriedIcons()) {
        for (const Bar& bar : kDarkBars) {
            ExpectEveryDigitReads(carried, bar);
        }
    }
}

// The ring is one colour at every size: the darkest pixel of each size is
// the same black, and it is the colour of the pixels just outside the digits.
TEST(IconContrast, EverySizeIsRingedInTheSameBlack) {
    for (const Carried& carried : CarriedIcons()) {
        SCOPED_TRACE(carried.name);
        const QImage icon = carried.icon.convertToFormat(QImage::Format_ARGB32);
        int edge = 0;
        int black = 0;
        for (int y = 0; y < icon.height(); ++y) {
            for (int x = 0; x < icon.width(); ++x) {
                const QRgb pixel = icon.pixel(x, y);
                if (qAlpha(pixel) != 255) {
                    continue;
                }
                const auto clear = [&icon](int px, int py) {
                    return !icon.rect().contains(px, py) || qAlpha(icon.pixel(px, py)) < 255;
                };
                if (clear(x - 1, y) || clear(x + 1, y) || clear(x, y - 1) || clear(x, y + 1)) {
                    ++edge;
                    black += qRed(pixel) + qGreen(pixel) + qBlue(pixel) == 0 ? 1 : 0;
                }
            }
        }
        ASSERT_GT(edge, 0);
        EXPECT_GE(black * 10, edge * 9) << black << " black of " << edge << " edge pixels";
    }
}

} // namespace
