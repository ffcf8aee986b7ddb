// Pictures on screens with more than one device pixel to a pixel of the
// window: there the module's double-size picture is drawn in the place of the
// picture at its own size. At a device pixel ratio of 1 nothing changes.
#pragma once

#include "toolkit/resource_module.h"

#include <QImage>
#include <QPainter>
#include <QRect>

#include <functional>
#include <utility>

namespace tavro::tk {

// Whether a device with this ratio draws the double-size pictures. Above 2,
// they are scaled up from the double size, never from the single one.
[[nodiscard]] bool DrawsDoubleSize(qreal devicePixelRatio);
[[nodiscard]] bool DrawsDoubleSize(const QPainter& painter);

// The device pixel ratio of the application's finest screen.
[[nodiscard]] qreal ScreenPixelRatio();

// An icon as the application's screens want it: where they draw double-size
// pictures and the module has one, the double-size icon, marked with a device
// pixel ratio of 2 so that it still takes the icon's place and size.
[[nodiscard]] QImage LoadScreenIcon(const ResourceModule& module, int id, bool large);

// A double-size picture, either there from the start (drawn into, or none)
// or fetched from its module when first needed: screens that draw no
// double-size pictures never need it, and the module may have to unpack it.
class DoubleSizePicture {
  public:
    DoubleSizePicture() = default;
    explicit DoubleSizePicture(QImage image) : image_(std::move(image)) {}
    explicit DoubleSizePicture(std::function<QImage()> fetch) : fetch_(std::move(fetch)) {}

    // The picture, fetched on the first call; null where there is none.
    [[nodiscard]] QImage& Get() const;

  private:
    mutable std::function<QImage()> fetch_;
    mutable QImage image_;
};

// Where the painter draws double-size pictures and `doubled` is not null:
// copies what lies under the `source` rectangle of the picture at its own size
// (in that picture's pixels) from `doubled` onto `target`, and returns true.
// Otherwise draws nothing and returns false; the caller draws the picture at
// its own size as ever.
bool DrawDoubleSize(QPainter& painter, const QRect& target, const DoubleSizePicture& doubled,
                    const QRect& source);

} // namespace tavro::tk
