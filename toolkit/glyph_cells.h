// Text laid out once and kept from paint to paint, as most lines of a window
// repeat themselves: its letters, its advance and, once it has been drawn a
// second time, its cell as drawn, which later paints copy instead of drawing
// the glyphs again.
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QString>

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

namespace tavro::tk {

struct TextColours {
    QColor text;
    QColor background;

    friend bool operator==(const TextColours&, const TextColours&) = default;
};

// Windows-1252 text in one font as it is kept: its characters and advance,
// and its cell with the colours the cell was drawn in (a null cell until
// one is kept, or where copying a cell would not draw the same).
struct LaidOutText {
    QString characters;
    int advance = 0;
    int timesDrawn = 0;
    QImage cell;
    TextColours cellColours;
};

// The texts laid out in one font.
class LaidOutTexts {
  public:
    [[nodiscard]] LaidOutText& LayOut(std::string_view text, const QFontMetrics& metrics);
    void Clear() { texts_.clear(); }

  private:
    // Enough for every line a window shows at once, with room for change.
    static constexpr std::size_t kKeptTexts = 32;

    std::unordered_map<std::string, LaidOutText> texts_;
};

// The cell of the whole text in the background colour, then the text up to
// its last character that is not a blank, with the top of its cell at the
// top left. A negative advance is measured.
void DrawPlainText(QPainter& surface, QPoint topLeft, const QString& characters,
                   const QFontMetrics& metrics, const TextColours& colours, int advance = -1);

// Draws laid-out text in `font`: copies its kept cell where that lands pixel
// for pixel in the same colours, else draws it plainly and, on its second
// such drawing, keeps its cell for the paints after.
void DrawLaidOutText(QPainter& surface, QPoint topLeft, LaidOutText& laid, const QFont& font,
                     const QFontMetrics& metrics, const TextColours& colours);

} // namespace tavro::tk
