// Plain stand-ins of the right sizes until the real pictures are drawn.
#include "pictures.h"

#include <QColor>

#include <array>

namespace tavro::res {
namespace {

struct Size {
    std::string_view name;
    int width;
    int height;
};

constexpr std::array<Size, 6> kButtonSizes = {{
    {"UP", 20, 20},
    {"SCORE2", 168, 32},
    {"QUIT2", 71, 31},
    {"ART", 73, 72},
    {"DIREC", 505, 84},
    {"LINE2", 720, 6},
}};

QImage Filled(int width, int height, QColor colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

} // namespace

// Names must match exactly, case included; an unknown one gives a null image.
QImage BitmapByName(std::string_view name) {
    for (const Size& size : kButtonSizes) {
        if (size.name == name) {
            return Filled(size.width, size.height, Qt::darkBlue);
        }
    }
    return {};
}

QImage BitmapById(int id) {
    // Keeps the hue below in range: id 129 gives 0 and id 136 gives 280, under the limit of 359,
    // so the eight ids differ in colour.
    if (id < 129 || id > 136) {
        return {};
    }
    // The size is that of DrawFlag's canvas at scale 1.
    return Filled(68, 50, QColor::fromHsv((id - 129) * 40, 200, 200));
}

QImage IconImage(bool large) {
    const int side = large ? 32 : 16;
    return Filled(side, side, Qt::darkCyan);
}

} // namespace tavro::res
