#include "toolkit/dialog_units.h"

#include "toolkit/fonts.h"

#include <QFontMetrics>
#include <QString>

#include <cstdint>

namespace tavro::tk {

int MulDiv(int a, int b, int c) {
    const std::int64_t product = static_cast<std::int64_t>(a) * b;
    const std::int64_t half = (c < 0 ? -c : c) / 2;
    const bool negative = (product < 0) != (c < 0);
    const std::int64_t magnitude = ((product < 0 ? -product : product) + half) / (c < 0 ? -c : c);
    return static_cast<int>(negative ? -magnitude : magnitude);
}

namespace {

// Windows shows the old "MS Sans Serif" bitmap face in a scalable face with
// Arial's measures; a desktop's default sans face would be wider.
std::string_view ScalableFace(std::string_view face) {
    return face == "MS Sans Serif" ? "Arial" : face;
}

} // namespace

QFont DialogFont(std::string_view face, int points) {
    const std::string_view scalable = ScalableFace(face);
    QFont font(QString::fromLatin1(scalable.data(), static_cast<qsizetype>(scalable.size())));
    font.setPixelSize(MulDiv(points, kLogicalDpi, 72));
    return SharedFont(font);
}

BaseUnits BaseUnitsOf(const QFont& font) {
    const QFontMetrics metrics(font);
    const int alphabetWidth = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return {.x = (alphabetWidth / 26 + 1) / 2, .y = metrics.height()};
}

BaseUnits BaseUnitsOf(const DialogTemplate& dialogTemplate, const QFont& font) {
    if (dialogTemplate.baseUnitX > 0 && dialogTemplate.baseUnitY > 0) {
        return {.x = dialogTemplate.baseUnitX, .y = dialogTemplate.baseUnitY};
    }
    return BaseUnitsOf(font);
}

QRect MapDialogRect(const DialogRect& rect, BaseUnits units) {
    const int left = MulDiv(rect.x, units.x, 4);
    const int top = MulDiv(rect.y, units.y, 8);
    const int right = MulDiv(rect.x + rect.width, units.x, 4);
    const int bottom = MulDiv(rect.y + rect.height, units.y, 8);
    return {left, top, right - left, bottom - top};
}

QSize MapDialogSize(int width, int height, BaseUnits units) {
    return {MulDiv(width, units.x, 4), MulDiv(height, units.y, 8)};
}

} // namespace tavro::tk
