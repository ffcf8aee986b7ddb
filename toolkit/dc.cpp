#include "dc.h"

#include "cp1252.h"
#include "dialog_window.h"

#include <QFontMetrics>

#include <algorithm>
#include <utility>

namespace tavro::tk {
namespace {

QColor ColourOf(COLORREF colour) {
    return {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

QString FaceOf(std::string_view face) {
    return QString::fromLatin1(face.data(), static_cast<qsizetype>(face.size()));
}

// Blanks at the end draw nothing but their background.
QStringView WithoutTrailingBlanks(QStringView text) {
    while (!text.isEmpty() && text.back() == QLatin1Char(' ')) {
        text.chop(1);
    }
    return text;
}

int CellHeightAt(const QString& face, int pixelSize) {
    QFont font(face);
    font.setPixelSize(pixelSize);
    return QFontMetrics(font).height();
}

} // namespace

int GetSystemMetrics(int index) {
    return index == SM_CXICON || index == SM_CYICON ? 32 : 0;
}

int PixelSizeForCellHeight(const QString& face, int cellHeight) {
    // Measuring a face at a size is slow; each pair is measured once.
    static std::map<std::pair<QString, int>, int> known;
    const auto key = std::make_pair(face, cellHeight);
    if (const auto found = known.find(key); found != known.end()) {
        return found->second;
    }
    int size = 1;
    while (size < cellHeight && CellHeightAt(face, size + 1) <= cellHeight) {
        ++size;
    }
    known.emplace(key, size);
    return size;
}

bool CBitmap::LoadBitmap(HINSTANCE module, int id) {
    image_ = module != nullptr ? module->LoadBitmap(id) : QImage();
    return !image_.isNull();
}

bool CBitmap::CreateCompatibleBitmap(CDC*, int width, int height) {
    image_ = QImage(width, height, QImage::Format_RGB32);
    image_.fill(Qt::white);
    return !image_.isNull();
}

bool CFont::CreateFont(int height, int, int, int, int weight, BYTE italic, BYTE underline,
                       BYTE strikeOut, BYTE, BYTE, BYTE, BYTE, BYTE pitchAndFamily,
                       std::string_view face) {
    const QString family = FaceOf(face);
    font_ = QFont(family);
    if (height > 0) {
        font_.setPixelSize(PixelSizeForCellHeight(family, height));
    } else if (height < 0) {
        font_.setPixelSize(-height);
    }
    if (weight > 0) {
        font_.setWeight(static_cast<QFont::Weight>(weight));
    }
    font_.setItalic(italic != 0);
    font_.setUnderline(underline != 0);
    font_.setStrikeOut(strikeOut != 0);
    if ((pitchAndFamily & 0xF0) == FF_SWISS) {
        font_.setStyleHint(QFont::SansSerif);
    }
    created_ = true;
    metrics_.reset();
    laidOut_.clear();
    return true;
}

void CFont::DeleteObject() {
    created_ = false;
    metrics_.reset();
    laidOut_.clear();
}

const QFontMetrics& CFont::Metrics() const {
    if (!metrics_.has_value()) {
        metrics_.emplace(font_);
    }
    return *metrics_;
}

const CFont::LaidOutText& CFont::LayOut(std::string_view text) const {
    const std::string key(text);
    if (const auto kept = laidOut_.find(key); kept != laidOut_.end()) {
        return kept->second;
    }
    if (laidOut_.size() >= kKeptTexts) {
        laidOut_.clear();
    }
    const QString characters = DecodeCp1252(text);
    LaidOutText laid;
    laid.advance = Metrics().horizontalAdvance(characters);
    const QStringView drawn = WithoutTrailingBlanks(characters);
    laid.hasGlyphs = !drawn.isEmpty();
    if (laid.hasGlyphs) {
        laid.glyphs.setText(drawn.toString());
        laid.glyphs.setTextFormat(Qt::PlainText);
        laid.glyphs.prepare(QTransform(), font_);
    }
    return laidOut_.emplace(key, std::move(laid)).first->second;
}

CDC::CDC() = default;

CDC::~CDC() {
    End();
}

void CDC::Begin(QPaintDevice* device) {
    painter_ = std::make_unique<QPainter>(device);
    fallbackFont_ = painter_->font();
}

void CDC::End() {
    if (painter_ != nullptr) {
        painter_->end();
        painter_.reset();
    }
}

bool CDC::CreateCompatibleDC(CDC*) {
    return true;
}

void CDC::DeleteDC() {
    End();
    bitmap_ = nullptr;
    font_ = nullptr;
}

CBitmap* CDC::SelectObject(CBitmap* bitmap) {
    End();
    return std::exchange(bitmap_, bitmap);
}

CFont* CDC::SelectObject(CFont* font) {
    return std::exchange(font_, font);
}

COLORREF CDC::SetTextColor(COLORREF colour) {
    return std::exchange(textColour_, colour);
}

COLORREF CDC::SetBkColor(COLORREF colour) {
    return std::exchange(backgroundColour_, colour);
}

UINT CDC::SetTextAlign(UINT) {
    return TA_TOP | TA_LEFT;
}

QPainter* CDC::Painter() {
    // A memory context starts drawing into its bitmap when first drawn on.
    if (painter_ == nullptr && bitmap_ != nullptr && !bitmap_->image_.isNull()) {
        Begin(&bitmap_->image_);
    }
    return painter_.get();
}

bool CDC::TextOut(int x, int y, std::string_view text) {
    QPainter* painter = Painter();
    if (painter == nullptr) {
        return false;
    }
    if (font_ == nullptr) {
        return TextOutInFallbackFont(*painter, x, y, text);
    }
    const CFont::LaidOutText& laid = font_->LayOut(text);
    painter->fillRect(QRect(x, y, laid.advance, font_->Metrics().height()),
                      ColourOf(backgroundColour_));
    if (laid.hasGlyphs) {
        painter->setFont(font_->Font());
        painter->setPen(ColourOf(textColour_));
        painter->drawStaticText(QPointF(x, y), laid.glyphs);
    }
    return true;
}

// Text drawn before any font is selected, in the context's own font.
bool CDC::TextOutInFallbackFont(QPainter& painter, int x, int y, std::string_view text) {
    const QString characters = DecodeCp1252(text);
    painter.setFont(fallbackFont_);
    const QFontMetrics metrics = painter.fontMetrics();
    painter.fillRect(QRect(x, y, metrics.horizontalAdvance(characters), metrics.height()),
                     ColourOf(backgroundColour_));
    const QStringView drawn = WithoutTrailingBlanks(characters);
    if (!drawn.isEmpty()) {
        painter.setPen(ColourOf(textColour_));
        painter.drawText(QPointF(x, y + metrics.ascent()), drawn.toString());
    }
    return true;
}

bool CDC::StretchBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY,
                     int sourceWidth, int sourceHeight, DWORD rasterOperation) {
    QPainter* painter = Painter();
    if (painter == nullptr || source == nullptr || source->bitmap_ == nullptr ||
        rasterOperation != SRCCOPY) {
        return false;
    }
    source->End(); // what the source drew must be in its bitmap
    painter->drawImage(QRect(x, y, width, height), source->bitmap_->image_,
                       QRect(sourceX, sourceY, sourceWidth, sourceHeight));
    return true;
}

bool CDC::DrawIcon(int x, int y, const QImage& icon) {
    QPainter* painter = Painter();
    if (painter == nullptr || icon.isNull()) {
        return false;
    }
    painter->drawImage(x, y, icon);
    return true;
}

CPaintDC::CPaintDC(CWnd* window) {
    QWidget* widget = window != nullptr ? window->GetSafeHwnd() : nullptr;
    const DialogWindow* dialog = DialogWindow::Of(widget);
    if (dialog != nullptr && dialog == widget && dialog->PaintRegion() != nullptr) {
        region_ = *dialog->PaintRegion();
        window_ = widget->rect();
        for (const QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->isVisible()) {
                underControls_ += child->geometry();
            }
        }
        Begin(widget);
    }
}

CPaintDC::~CPaintDC() {
    End();
}

// What lies under a control is never seen, so it need not be repainted.
bool CPaintDC::Repaints(const QRect& area) const {
    const QRegion seen = QRegion(area.intersected(window_)) - underControls_;
    return (seen - region_).isEmpty();
}

} // namespace tavro::tk
