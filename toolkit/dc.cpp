#include "toolkit/dc.h"

#include "toolkit/cp1252.h"
#include "toolkit/dialog_window.h"
#include "toolkit/fonts.h"
#include "toolkit/scaled_picture.h"

#include <QFontMetrics>

#include <memory>
#include <utility>

namespace tavro::tk {
namespace {

QColor ColourOf(COLORREF colour) {
    return {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

QString FaceOf(std::string_view face) {
    return QString::fromLatin1(face.data(), static_cast<qsizetype>(face.size()));
}

} // namespace

int GetSystemMetrics(int index) {
    return index == SM_CXICON || index == SM_CYICON ? 32 : 0;
}

bool CBitmap::LoadBitmap(HINSTANCE module, int id) {
    image_ = module != nullptr ? module->LoadBitmap(id) : QImage();
    doubled_ = module != nullptr
                   ? DoubleSizePicture([module, id] { return module->LoadDoubleSizeBitmap(id); })
                   : DoubleSizePicture();
    return !image_.isNull();
}

bool CBitmap::CreateCompatibleBitmap(CDC* dc, int width, int height) {
    image_ = QImage(width, height, QImage::Format_RGB32);
    image_.fill(Qt::white);
    doubled_ = DoubleSizePicture();
    if (dc != nullptr ? dc->DrawsDoubleSize() : tk::DrawsDoubleSize(ScreenPixelRatio())) {
        QImage doubled(width * 2, height * 2, QImage::Format_RGB32);
        doubled.fill(Qt::white);
        doubled.setDevicePixelRatio(2.0);
        doubled_ = DoubleSizePicture(std::move(doubled));
    }
    return !image_.isNull();
}

bool CFont::CreateFont(int height, int, int, int, int weight, BYTE italic, BYTE underline,
                       BYTE strikeOut, BYTE, BYTE, BYTE, BYTE, BYTE pitchAndFamily,
                       std::string_view face) {
    QFont font(FaceOf(face));
    if (weight > 0) {
        font.setWeight(static_cast<QFont::Weight>(weight));
    }
    font.setItalic(italic != 0);
    font.setUnderline(underline != 0);
    font.setStrikeOut(strikeOut != 0);
    if ((pitchAndFamily & 0xF0) == FF_SWISS) {
        font.setStyleHint(QFont::SansSerif);
    }
    // The cell height is measured in the font as it will draw.
    if (height > 0) {
        font.setPixelSize(PixelSizeForCellHeight(font, height));
    } else if (height < 0) {
        font.setPixelSize(-height);
    }
    font_ = SharedFont(font);
    metrics_.reset();
    laidOut_.Clear();
    return true;
}

const QFontMetrics& CFont::Metrics() const {
    if (!metrics_.has_value()) {
        metrics_.emplace(font_);
    }
    return *metrics_;
}

CFont::LaidOutText& CFont::LayOut(std::string_view text) const {
    return laidOut_.LayOut(text, Metrics());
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
    if (doubleSizePainter_ == nullptr && bitmap_ != nullptr && !bitmap_->doubled_.Get().isNull()) {
        doubleSizePainter_ = std::make_unique<QPainter>(&bitmap_->doubled_.Get());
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
    DrawLaidOutText(surface, {x, y}, font_->LayOut(text), font_->Font(), font_->Metrics(), colours);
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
