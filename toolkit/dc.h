// Drawing: device contexts over a window's paint or a bitmap in memory, with
// bitmaps, fonts by face and cell height, colours and text placed at pixels.
#pragma once

#include "toolkit/glyph_cells.h"
#include "toolkit/resource_module.h"
#include "toolkit/scaled_picture.h"
#include "toolkit/types.h"
#include "toolkit/wnd.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QRegion>

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace tavro::tk {

using DWORD = std::uint32_t;
using BYTE = std::uint8_t;

inline constexpr DWORD SRCCOPY = 0x00CC0020;
inline constexpr UINT TA_TOP = 0;
inline constexpr UINT TA_LEFT = 0;
inline constexpr int FW_NORMAL = 400;
inline constexpr BYTE ANSI_CHARSET = 0;
inline constexpr BYTE OUT_DEFAULT_PRECIS = 0;
inline constexpr BYTE CLIP_DEFAULT_PRECIS = 0;
inline constexpr BYTE DEFAULT_QUALITY = 0;
inline constexpr BYTE DEFAULT_PITCH = 0;
inline constexpr BYTE FF_SWISS = 0x20;
inline constexpr int SM_CXICON = 11;
inline constexpr int SM_CYICON = 12;

// The system's measures: here only the icon's width and height.
int GetSystemMetrics(int index);

class CDC;

// A bitmap holds its picture at its own size and, where the screen draws
// double-size pictures, also at double size; drawing into the bitmap draws
// into both, and drawing it onto such a screen copies the double size.
class CBitmap {
  public:
    // The bitmap with this resource number of the module, with the module's
    // double-size picture where it has one.
    bool LoadBitmap(HINSTANCE module, int id);
    // A blank bitmap to draw into; at double size too where `dc` (or the
    // screen, for none) draws double-size pictures.
    bool CreateCompatibleBitmap(CDC* dc, int width, int height);
    [[nodiscard]] QSize GetSize() const { return image_.size(); }
    [[nodiscard]] const QImage& Image() const { return image_; }

  private:
    friend class CDC;
    QImage image_;
    DoubleSizePicture doubled_;
};

class CFont {
  public:
    // A positive height is the character cell height in pixels (ascent plus
    // descent), a negative one the em height; width 0 keeps the face's own
    // proportions. Escapement, precisions and quality have no effect here.
    bool CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                    BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision,
                    BYTE clipPrecision, BYTE quality, BYTE pitchAndFamily, std::string_view face);
    [[nodiscard]] const QFont& Font() const { return font_; }
    [[nodiscard]] const QFontMetrics& Metrics() const;
    // Windows-1252 text in this font, laid out once and kept for the paints
    // after (see glyph_cells.h).
    using LaidOutText = tk::LaidOutText;
    [[nodiscard]] LaidOutText& LayOut(std::string_view text) const;

  private:
    QFont font_;
    mutable std::optional<QFontMetrics> metrics_;
    mutable LaidOutTexts laidOut_;
};

class CDC {
  public:
    CDC();
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // A context in memory, drawing into the bitmap selected into it. It draws
    // double-size pictures where `dc` (or the screen, for none) does.
    bool CreateCompatibleDC(CDC* dc);
    void DeleteDC();

    // Each returns what was selected before, or nullptr.
    CBitmap* SelectObject(CBitmap* bitmap);
    CFont* SelectObject(CFont* font);

    COLORREF SetTextColor(COLORREF colour);
    COLORREF SetBkColor(COLORREF colour);
    UINT SetTextAlign(UINT alignment);

    // Windows-1252 text with its top-left corner at (x, y); the cell behind
    // every character, blanks included, is filled with the background colour.
    bool TextOut(int x, int y, std::string_view text);
    // Copies the source rectangle of the bitmap in `source` onto the
    // destination rectangle, shrinking or stretching it pixel by pixel.
    bool StretchBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY,
                    int sourceWidth, int sourceHeight, DWORD rasterOperation);
    bool DrawIcon(int x, int y, const QImage& icon);

    // Whether bitmaps drawn through this context show their double size.
    [[nodiscard]] bool DrawsDoubleSize() const { return drawsDoubleSize_; }

  protected:
    void Begin(QPaintDevice* device);
    void End();
    QPainter* Painter();
    // The painter of the selected bitmap's double size, or nullptr.
    QPainter* DoubleSizePainter();

    bool drawsDoubleSize_ = false;

  private:
    // Draws text at a position on one surface.
    void DrawTextOn(QPainter& surface, int x, int y, std::string_view text);

    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<QPainter> doubleSizePainter_;
    CBitmap* bitmap_ = nullptr;
    CFont* font_ = nullptr;
    QFont fallbackFont_;
    COLORREF textColour_ = RGB(0, 0, 0);
    COLORREF backgroundColour_ = RGB(255, 255, 255);
};

// The context of a window's paint: drawing is clipped to the part of the
// window being painted.
class CPaintDC : public CDC {
  public:
    explicit CPaintDC(CWnd* window);
    ~CPaintDC() override;

    // Whether this paint repaints every pixel of the area that lies in the
    // window and is not covered by a control.
    [[nodiscard]] bool Repaints(const QRect& area) const;

  private:
    QRegion region_;
    QRect window_;
    QRegion underControls_;
};

} // namespace tavro::tk
