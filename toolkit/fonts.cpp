#include "toolkit/fonts.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QRawFont>
#include <QString>

#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>

namespace tavro::tk {
namespace {

// The size at which a face is measured: an odd prime, at which design units
// seldom scale to whole pixels, so that the way its sizes round shows.
constexpr int kProbePixelSize = 97;
constexpr std::int64_t kOnePixel = 64; // sizes are kept in 1/64 pixels

// A face's ascent and descent in its design units, and whether its sizes
// round them up to whole pixels (as the rasteriser does for some faces).
struct DesignMetrics {
    std::int64_t unitsPerEm = 0;
    std::int64_t ascent = 0;
    std::int64_t descent = 0;
    bool roundedUp = false;
};

// Design units at a pixel size in 1/64 pixels, rounded as the rasteriser
// rounds them: first the scale in 16.16 fixed point, then the product.
std::int64_t Scaled(std::int64_t units, int pixelSize, std::int64_t unitsPerEm) {
    const std::int64_t scale = (pixelSize * kOnePixel * 65536 + unitsPerEm / 2) / unitsPerEm;
    return (units * scale + 0x8000) >> 16;
}

std::int64_t UpToWholePixel(std::int64_t scaled) {
    return (scaled + kOnePixel - 1) / kOnePixel * kOnePixel;
}

std::int64_t NearestWholePixel(std::int64_t scaled) {
    return (scaled + kOnePixel / 2) / kOnePixel * kOnePixel;
}

std::int64_t AtSize(const DesignMetrics& face, std::int64_t units, int pixelSize) {
    const std::int64_t scaled = Scaled(units, pixelSize, face.unitsPerEm);
    return face.roundedUp ? UpToWholePixel(scaled) : scaled;
}

// Ascent and descent are each rounded to whole pixels, then added.
int CellHeight(const DesignMetrics& face, int pixelSize) {
    return static_cast<int>(NearestWholePixel(AtSize(face, face.ascent, pixelSize)) / kOnePixel +
                            NearestWholePixel(AtSize(face, face.descent, pixelSize)) / kOnePixel);
}

std::int64_t InSixtyFourths(qreal pixels) {
    return std::llround(pixels * static_cast<qreal>(kOnePixel));
}

// Whether a measured metric is the scaled one (kept to 1/64 pixel or to
// whole pixels: either rounds to the same cell).
bool IsScaled(std::int64_t measured, std::int64_t scaled) {
    return measured == scaled || measured == NearestWholePixel(scaled);
}

// Reads the design metrics from the face at its em size, where a metric in
// pixels is its value in design units, and checks them against the face
// measured at the probe size. None where the face does not scale them (a
// bitmap face, or one that rounds in some other way).
std::optional<DesignMetrics> MeasureDesignMetrics(QFont font) {
    font.setPixelSize(kProbePixelSize);
    QRawFont raw = QRawFont::fromFont(font);
    if (!raw.isValid() || raw.unitsPerEm() < 1) {
        return std::nullopt;
    }
    const std::int64_t probeAscent = InSixtyFourths(raw.ascent());
    const std::int64_t probeDescent = InSixtyFourths(raw.descent());
    DesignMetrics face{.unitsPerEm = std::llround(raw.unitsPerEm())};
    // A copy of the same face at another size, without looking it up again.
    raw.setPixelSize(static_cast<qreal>(face.unitsPerEm));
    if (!raw.isValid()) {
        return std::nullopt;
    }
    face.ascent = std::llround(raw.ascent());
    face.descent = std::llround(raw.descent());
    const std::int64_t ascent = Scaled(face.ascent, kProbePixelSize, face.unitsPerEm);
    const std::int64_t descent = Scaled(face.descent, kProbePixelSize, face.unitsPerEm);
    if (IsScaled(probeAscent, ascent) && IsScaled(probeDescent, descent)) {
        return face;
    }
    if (probeAscent == UpToWholePixel(ascent) && probeDescent == UpToWholePixel(descent)) {
        face.roundedUp = true;
        return face;
    }
    return std::nullopt;
}

// The key of a face: the font with everything but its size.
QString FaceKey(QFont font) {
    font.setPixelSize(kProbePixelSize);
    return font.key();
}

const std::optional<DesignMetrics>& DesignMetricsOf(const QFont& font) {
    static std::map<QString, std::optional<DesignMetrics>> measured;
    const QString key = FaceKey(font);
    if (const auto found = measured.find(key); found != measured.end()) {
        return found->second;
    }
    return measured.emplace(key, MeasureDesignMetrics(font)).first->second;
}

template <typename CellHeightAt> int LargestSizeWithin(int cellHeight, CellHeightAt cellHeightAt) {
    int size = 1;
    while (size < cellHeight && cellHeightAt(size + 1) <= cellHeight) {
        ++size;
    }
    return size;
}

using SharedFonts = std::map<QString, QFont>;

SharedFonts*& TheSharedFonts() {
    static SharedFonts* fonts = nullptr;
    return fonts;
}

// Fonts must not outlive the application object, whose font caches they use.
void ForgetSharedFonts() {
    delete TheSharedFonts();
    TheSharedFonts() = nullptr;
}

} // namespace

int PixelSizeForCellHeight(const QFont& font, int cellHeight) {
    const std::optional<DesignMetrics>& face = DesignMetricsOf(font);
    if (!face.has_value()) {
        return PixelSizeByMeasuring(font, cellHeight);
    }
    return LargestSizeWithin(cellHeight, [&](int size) { return CellHeight(*face, size); });
}

bool SizesByArithmetic(const QFont& font) {
    return DesignMetricsOf(font).has_value();
}

int PixelSizeByMeasuring(const QFont& font, int cellHeight) {
    // Measuring a face at a size is slow; each pair is measured once.
    static std::map<std::pair<QString, int>, int> known;
    const auto key = std::make_pair(FaceKey(font), cellHeight);
    if (const auto found = known.find(key); found != known.end()) {
        return found->second;
    }
    const int size = LargestSizeWithin(cellHeight, [&](int candidate) {
        QFont sized(font);
        sized.setPixelSize(candidate);
        return QFontMetrics(sized).height();
    });
    known.emplace(key, size);
    return size;
}

QFont SharedFont(const QFont& font) {
    if (QCoreApplication::instance() == nullptr) {
        return font;
    }
    SharedFonts*& fonts = TheSharedFonts();
    if (fonts == nullptr) {
        fonts = new SharedFonts;
        qAddPostRoutine(ForgetSharedFonts);
    }
    return fonts->try_emplace(font.key(), font).first->second;
}

} // namespace tavro::tk
