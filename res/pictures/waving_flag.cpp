// Sets a flat flag waving on a pole: the cloth is shifted up and down along a
// sine wave that grows from the pole outward, and shaded with the wave's slope.
#include "res/pictures/drawing.h"
#include "res/pictures/flat_flags.h"
#include "res/pictures/paint_helpers.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tavro::res::drawing {
namespace {

constexpr int kWidth = 68;
constexpr int kHeight = 50;
constexpr double kClothLeft = 4.0;
constexpr double kClothTop = 4.0;
constexpr double kClothLength = 60.0;
// The flat flag is drawn this many times larger, then sampled.
constexpr int kDetail = 8;
// Sub-samples per pixel along each axis.
constexpr int kSubSamples = 4;

constexpr double kWaveLength = 36.0;
constexpr double kWaveHeight = 1.8;
constexpr double kShadeDepth = 0.10;

struct Wave {
    double lift;  // vertical shift in pixels
    double light; // brightness factor
};

// The cloth is held still at the pole and free toward the fly.
Wave WaveAt(double along) {
    const double freedom = std::clamp(along / 14.0, 0.0, 1.0);
    const double ease = freedom * freedom * (3 - 2 * freedom);
    const double phase = 2 * std::numbers::pi * along / kWaveLength;
    return {kWaveHeight * ease * std::sin(phase), 1.0 - kShadeDepth * ease * std::cos(phase)};
}

QImage DrawFlatCloth(const FlatFlag& flag, const QSizeF& cloth, int detail) {
    QImage image(static_cast<int>(std::ceil(cloth.width() * detail)),
                 static_cast<int>(std::ceil(cloth.height() * detail)),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(detail, detail);
    painter.setClipRect(QRectF(QPointF(0, 0), cloth));
    flag.paint(painter, cloth);
    return image;
}

struct Sum {
    double red = 0, green = 0, blue = 0, cover = 0;
};

// Adds the cloth at (x, y), in pixels of the flag at scale 1; the flat cloth
// holds `detail` of its pixels to each of those.
void AddSample(Sum& sum, const QImage& flat, const QSizeF& cloth, int detail, double x, double y) {
    const double along = x - kClothLeft;
    if (along < 0 || along >= cloth.width()) {
        return;
    }
    const Wave wave = WaveAt(along);
    const double down = y - kClothTop - wave.lift;
    if (down < 0 || down >= cloth.height()) {
        return;
    }
    const QRgb texel = flat.pixel(std::min(static_cast<int>(along * detail), flat.width() - 1),
                                  std::min(static_cast<int>(down * detail), flat.height() - 1));
    sum.red += qRed(texel) * wave.light;
    sum.green += qGreen(texel) * wave.light;
    sum.blue += qBlue(texel) * wave.light;
    sum.cover += qAlpha(texel) / 255.0;
}

QRgb Blend(const Sum& sum, QColor ground) {
    constexpr double kCount = kSubSamples * kSubSamples;
    const double uncovered = 1.0 - sum.cover / kCount;
    auto channel = [&](double premultiplied, int groundValue) {
        return std::clamp(
            static_cast<int>(std::lround(premultiplied / kCount + groundValue * uncovered)), 0,
            255);
    };
    return qRgb(channel(sum.red, ground.red()), channel(sum.green, ground.green()),
                channel(sum.blue, ground.blue()));
}

void PaintWavingCloth(QImage& image, const QImage& flat, const QSizeF& cloth, int scale) {
    const int detail = kDetail * scale;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            Sum sum;
            for (int sy = 0; sy < kSubSamples; ++sy) {
                for (int sx = 0; sx < kSubSamples; ++sx) {
                    AddSample(sum, flat, cloth, detail, (x + (sx + 0.5) / kSubSamples) / scale,
                              (y + (sy + 0.5) / kSubSamples) / scale);
                }
            }
            image.setPixel(x, y, Blend(sum, kDialogGrey));
        }
    }
}

// A rounded metal pole at the hoist with a gilt ball on top.
void PaintPole(QImage& image, int scale) {
    QPainter painter(&image);
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF pole(1, 3, 3, kHeight - 3);
    QLinearGradient metal(pole.topLeft(), pole.topRight());
    metal.setColorAt(0.0, QColor(110, 110, 110));
    metal.setColorAt(0.4, QColor(240, 240, 240));
    metal.setColorAt(1.0, QColor(100, 100, 100));
    painter.fillRect(pole, metal);
    QRadialGradient gilt(QPointF(2.0, 1.8), 2.4);
    gilt.setColorAt(0.0, QColor(255, 240, 150));
    gilt.setColorAt(1.0, QColor(180, 130, 10));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gilt);
    painter.drawEllipse(QPointF(2.5, 2.4), 2.2, 2.2);
}

} // namespace

QImage DrawFlag(int language, int scale) {
    const FlatFlag& flag = FlatFlagOf(language);
    const QSizeF cloth(kClothLength, kClothLength / flag.aspect);
    QImage image = Canvas(kWidth * scale, kHeight * scale, kDialogGrey);
    PaintWavingCloth(image, DrawFlatCloth(flag, cloth, kDetail * scale), cloth, scale);
    PaintPole(image, scale);
    return image;
}

} // namespace tavro::res::drawing
