#include "dc.h"

#include "cp1252.h"
#include "dialog_window.h"
#include "scaled_picture.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>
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

struct TextColours {
    QColor text;
    QColor background;
};

// The cell of the whole text in the background colour, then the text up to
// its last character that is not a blank, with the top of its cell at y.
void DrawPlainText(QPainter& surface, QPoint topLeft, const QString& characters,
                   const QFontMetrics& metrics, const TextColours& colours, int advance = -1) {
    const int width = advance >= 0 ? advance : metrics.horizontalAdvance(characters);
    surface.fillRect(QRect(topLeft, QSize(width, metrics.height())), colours.background);
    const QStringView drawn = WithoutTrailingBlanks(characters);
    if (!drawn.isEmpty()) {
        surface.setPen(colours.text);
        surface.drawText(QPointF(topLeft.x(), topLeft.y() + metrics.ascent()), drawn.toString());
    }
}

// Whether an image drawn on the surface lands pixel for pixel: no scaling,
// at most a shift by whole pixels.
bool DrawsPixelForPixel(const QPainter& surface) {
    const QTransform& transform = surface.transform();
    return surface.device() != nullptr && surface.device()->devicePixelRatio() == 1 &&
           transform.type() <= QTransform::TxTranslate &&
           transform.dx() == std::floor(transform.dx()) &&
           transform.dy() == std::floor(transform.dy());
}

// Whether any ink of the text falls outside its cell: such ink is blended
// with whatever lies under it, so its cell alone cannot stand for it.
bool InkLeavesTheCell(const QFont& font, const QString& characters, QSize cell) {
    const QFontMetrics metrics(font);
    const int margin = metrics.height();
    QImage ink(cell + QSize(2 * margin, 2 * margin), QImage::Format_ARGB32_Premultiplied);
    ink.fill(Qt::transparent);
    QPainter painter(&ink);
    painter.setFont(font);
    DrawPlainText(painter, {margin, margin}, characters, metrics,
                  {.text = Qt::black, .background = Qt::transparent}, cell.width());
    painter.end();
    const QRect inside(QPoint(margin, margin), cell);
    for (int y = 0; y < ink.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(ink.constScanLine(y));
        for (int x = 0; x < ink.width(); ++x) {
            if (qAlpha(line[x]) != 0 && !inside.contains(x, y)) {
                return true;
            }
        }
    }
    return false;
}

// The text's cell as DrawPlainText draws it, to be copied by later paints; a
// null image where copying it would not draw the same.
QImage CellAsDrawn(const QFont& font, const QString& characters, int advance,
                   const TextColours& colours) {
    const QFontMetrics metrics(font);
    const QSize size(advance, metrics.height());
    if (advance <= 0 || WithoutTrailingBlanks(characters).isEmpty() ||
        InkLeavesTheCell(font, characters, size)) {
        return {};
    }
    QImage cell(size, QImage::Format_RGB32);
    QPainter painter(&cell);
    painter.setFont(font);
    DrawPlainText(painter, {0, 0}, characters, metrics, colours, advance);
    return cell;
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
    doubled_ = module != nullptr ? module->LoadDoubleSizeBitmap(id) : QImage();
    return !image_.isNull();
}

bool CBitmap::CreateCompatibleBitmap(CDC* dc, int width, int height) {
    image_ = QImage(width, height, QImage::Format_RGB32);
    image_.fill(Qt::white);
    doubled_ = QImage();
    if (dc != nullptr ? dc->DrawsDoubleSize() : tk::DrawsDoubleSize(ScreenPixelRatio())) {
        doubled_ = QImage(width * 2, height * 2, QImage::Format_RGB32);
        doubled_.fill(Qt::white);
        doubled_.setDevicePixelRatio(2.0);
    }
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

CFont::LaidOutText& CFont::LayOut(std::string_view text) const {
    std::string key(text);
    if (const auto kept = laidOut_.find(key); kept != laidOut_.end()) {
        return kept->second;
    }
    if (laidOut_.size() >= kKeptTexts) {
        laidOut_.clear();
    }
    LaidOutText laid;
    laid.characters = DecodeCp1252(text);
    laid.advance = Metrics().horizontalAdvance(laid.characters);
    return laidOut_.emplace(std::move(key), std::move(laid)).first->second;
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
    for (std::unique_ptr<QPainter>* painter : {&painter_, &doubleSizePainter_}) {
        if (*painter != nullptr) {
            (*painter)->end();
            painter->reset();
        }
    }
}

bool CDC::CreateCompatibleDC(CDC* dc) {
    drawsDoubleSize_ =
        dc != nullptr ? dc->DrawsDoubleSize() : tk::DrawsDoubleSize(ScreenPixelRatio());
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

QPainter* CDC::DoubleSizePainter() {
    if (doubleSizePainter_ == nullptr && bitmap_ != nullptr && !bitmap_->doubled_.isNull()) {
        doubleSizePainter_ = std::make_unique<QPainter>(&bitmap_->doubled_);
    }
    return doubleSizePainter_.get();
}

bool CDC::TextOut(int x, int y, std::string_view text) {
    QPainter* painter = Painter();
    if (painter == nullptr) {
        return false;
    }
    DrawTextOn(*painter, x, y, text);
    if (QPainter* doubled = DoubleSizePainter()) {
        DrawTextOn(*doubled, x, y, text);
    }
    return true;
}

void CDC::DrawTextOn(QPainter& surface, int x, int y, std::string_view text) {
    const TextColours colours{.text = ColourOf(textColour_),
                              .background = ColourOf(backgroundColour_)};
    if (font_ == nullptr) {
        surface.setFont(fallbackFont_);
        DrawPlainText(surface, {x, y}, DecodeCp1252(text), surface.fontMetrics(), colours);
        return;
    }
    CFont::LaidOutText& laid = font_->LayOut(text);
    const bool cellFits = laid.cellText == textColour_ && laid.cellBackground == backgroundColour_;
    const bool pixelForPixel = DrawsPixelForPixel(surface);
    if (pixelForPixel && cellFits && !laid.cell.isNull()) {
        surface.drawImage(x, y, laid.cell);
        return;
    }
    surface.setFont(font_->Font());
    DrawPlainText(surface, {x, y}, laid.characters, font_->Metrics(), colours, laid.advance);
    if (pixelForPixel && ++laid.timesDrawn == 2) {
        laid.cell = CellAsDrawn(font_->Font(), laid.characters, laid.advance, colours);
        laid.cellText = textColour_;
        laid.cellBackground = backgroundColour_;
    }
}

bool CDC::StretchBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY,
                     int sourceWidth, int sourceHeight, DWORD rasterOperation) {
    QPainter* painter = Painter();
    if (painter == nullptr || source == nullptr || source->bitmap_ == nullptr ||
        rasterOperation != SRCCOPY) {
        return false;
    }
    source->End(); // what the source drew must be in its bitmap
    const QRect target(x, y, width, height);
    const QRect from(sourceX, sourceY, sourceWidth, sourceHeight);
    const CBitmap& bitmap = *source->bitmap_;
    for (QPainter* surface : {painter, DoubleSizePainter()}) {
        if (surface != nullptr && !DrawDoubleSize(*surface, target, bitmap.doubled_, from)) {
            surface->drawImage(target, bitmap.image_, from);
        }
    }
    return true;
}

bool CDC::DrawIcon(int x, int y, const QImage& icon) {
    QPainter* painter = Painter();
    if (painter == nullptr || icon.isNull()) {
        return false;
    }
    for (QPainter* surface : {painter, DoubleSizePainter()}) {
        if (surface != nullptr) {
            surface->drawImage(x, y, icon);
        }
    }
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
        drawsDoubleSize_ = tk::DrawsDoubleSize(widget->devicePixelRatioF());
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
