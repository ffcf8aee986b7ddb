// The languages' flags drawn flat, before they are set waving on their poles.
#pragma once

#include <QSizeF>

class QPainter;

namespace tavro::res::drawing {

struct FlatFlag {
    // Fly length over hoist height of the country's flag.
    double aspect;
    // Paints the flag over the rectangle (0, 0) to `size`.
    void (*paint)(QPainter& painter, const QSizeF& size);
};

// The flag of language `language`, 0 English (United States) ... 7 Portuguese.
const FlatFlag& FlatFlagOf(int language);

} // namespace tavro::res::drawing
