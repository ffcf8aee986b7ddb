// The widgets of the template's control kinds.
#include "toolkit/app.h"
#include "toolkit/cp1252.h"
#include "toolkit/dialog_window.h"
#include "toolkit/scaled_picture.h"

#include <QFontMetricsF>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace tavro::tk {
namespace {

QString CaptionOf(const ControlTemplate& control) {
    return DecodeCp1252(control.caption);
}

// Tab stops take the focus from the keyboard; other controls only by a
// click or their mnemonic.
Qt::FocusPolicy FocusPolicyOf(const ControlTemplate& control) {
    return (control.style & kTabStop) != 0 ? Qt::StrongFocus : Qt::ClickFocus;
}

void ReportClicks(QAbstractButton* button, DialogWindow& dialog, int id) {
    QObject::connect(button, &QAbstractButton::clicked, &dialog,
                     [&dialog, id] { dialog.Command(id, BN_CLICKED); });
}

// The caption as shown: "&&" is an ampersand, a single "&" marks the mnemonic.
QString ShownCaption(const QString& caption) {
    QString shown;
    for (qsizetype index = 0; index < caption.size(); ++index) {
        if (caption[index] == QLatin1Char('&') && index + 1 < caption.size()) {
            ++index;
        }
        shown += caption[index];
    }
    return shown;
}

// On a screen with more device pixels to each pixel, glyphs are placed by
// their advances at that resolution, which hinting makes a little wider than
// the advances the template was laid out with: a radio button whose caption
// just fits would lose its last letter. It grows by the difference; at a
// ratio of 1 nothing changes.
void WidenForDeviceText(QWidget& widget, const QString& caption) {
    const qreal ratio = widget.devicePixelRatioF();
    if (ratio <= 1.0 || caption.isEmpty()) {
        return;
    }
    const QString text = ShownCaption(caption);
    QFont device = widget.font();
    if (device.pixelSize() > 0) {
        device.setPixelSize(qRound(device.pixelSize() * ratio));
    } else {
        device.setPointSizeF(device.pointSizeF() * ratio);
    }
    const qreal logical = QFontMetricsF(widget.font()).horizontalAdvance(text);
    const qreal atDevice = QFontMetricsF(device).horizontalAdvance(text) / ratio;
    const int extra = static_cast<int>(std::ceil(atDevice - logical));
    if (extra > 0) {
        widget.resize(widget.width() + extra, widget.height());
    }
}

QWidget* MakeRadioButton(const ControlTemplate& control, DialogWindow& dialog) {
    auto* button = new QRadioButton(CaptionOf(control), &dialog);
    button->setAutoExclusive(true);
    ReportClicks(button, dialog, control.id);
    return button;
}

QWidget* MakeStaticText(const ControlTemplate& control, DialogWindow& dialog) {
    auto* label = new QLabel(CaptionOf(control), &dialog);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

QWidget* MakeEditBox(const ControlTemplate& control, DialogWindow& dialog) {
    auto* edit = new QLineEdit(&dialog);
    edit->setFrame((control.style & kBorder) != 0);
    const int id = control.id;
    QObject::connect(edit, &QLineEdit::textChanged, &dialog,
                     [&dialog, id] { dialog.Command(id, EN_CHANGE); });
    return edit;
}

// A frame whose title stands on its top line, the line broken behind the
// text, as the Windows dialog manager draws group boxes: an etched line, a
// shadow with a highlight just inside it.
class TitledFrame : public QGroupBox {
  public:
    using QGroupBox::QGroupBox;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QFontMetrics metrics = fontMetrics();
        const QRect frame = rect().adjusted(0, metrics.height() / 2, -1, -1);
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawRect(frame.adjusted(0, 0, -1, -1));
        painter.setPen(palette().color(QPalette::Light));
        painter.drawRect(frame.adjusted(1, 1, 0, 0));
        const QRect titleArea = TitleArea(metrics);
        painter.fillRect(titleArea, palette().color(QPalette::Window));
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(titleArea, Qt::AlignCenter | Qt::TextShowMnemonic, title());
    }

  private:
    // The title with a blank's room on either side of it.
    [[nodiscard]] QRect TitleArea(const QFontMetrics& metrics) const {
        const int gap = metrics.horizontalAdvance(QLatin1Char(' ')) / 2;
        const int width = metrics.horizontalAdvance(title()) + 2 * gap;
        const int left = (alignment() & Qt::AlignHCenter) != 0 ? (this->width() - width) / 2
                                                               : metrics.averageCharWidth();
        return {left, 0, width, metrics.height()};
    }
};

QWidget* MakeGroupBox(const ControlTemplate& control, DialogWindow& dialog) {
    auto* box = new TitledFrame(CaptionOf(control), &dialog);
    box->setAlignment((control.style & kCentered) != 0 ? Qt::AlignHCenter : Qt::AlignLeft);
    return box;
}

QWidget* MakeOwnerDrawButton(const ControlTemplate& control, DialogWindow& dialog) {
    auto* button = new OwnerDrawnButton(&dialog);
    ReportClicks(button, dialog, control.id);
    return button;
}

QWidget* MakePushButton(const ControlTemplate& control, DialogWindow& dialog) {
    auto* button = new QPushButton(CaptionOf(control), &dialog);
    button->setDefault((control.style & kDefaultButton) != 0);
    ReportClicks(button, dialog, control.id);
    return button;
}

// The icon is shown at its own size at the control's top-left corner.
QWidget* MakeStaticIcon(const ControlTemplate& control, DialogWindow& dialog) {
    auto* label = new QLabel(&dialog);
    const HINSTANCE module = AfxGetResourceHandle();
    if (module != nullptr) {
        const QImage icon = LoadScreenIcon(*module, control.iconId, true);
        label->setPixmap(QPixmap::fromImage(icon));
        label->setFixedSize(icon.deviceIndependentSize().toSize());
    }
    return label;
}

QWidget* MakeWidget(const ControlTemplate& control, DialogWindow& dialog) {
    switch (control.kind) {
    case ControlKind::RadioButton:
        return MakeRadioButton(control, dialog);
    case ControlKind::StaticText:
        return MakeStaticText(control, dialog);
    case ControlKind::EditBox:
        return MakeEditBox(control, dialog);
    case ControlKind::GroupBox:
        return MakeGroupBox(control, dialog);
    case ControlKind::OwnerDrawButton:
        return MakeOwnerDrawButton(control, dialog);
    case ControlKind::PushButton:
        return MakePushButton(control, dialog);
    case ControlKind::StaticIcon:
        return MakeStaticIcon(control, dialog);
    }
    return new QWidget(&dialog);
}

bool TakesFocus(ControlKind kind) {
    return kind != ControlKind::StaticText && kind != ControlKind::GroupBox &&
           kind != ControlKind::StaticIcon;
}

} // namespace

void OwnerDrawnButton::paintEvent(QPaintEvent*) {
    if (attached_ == nullptr) {
        return;
    }
    QPainter painter(this);
    attached_->DrawItem({.painter = painter,
                         .rect = rect(),
                         .pressed = isDown(),
                         .focused = hasFocus(),
                         .disabled = !isEnabled()});
}

// Some desktop themes (GNOME's, GTK's) make Enter press the focused button
// too; here Enter always goes on to the dialog, which raises its OK command,
// whatever the theme.
void OwnerDrawnButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->ignore();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void OwnerDrawnButton::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->ignore();
        return;
    }
    QAbstractButton::keyReleaseEvent(event);
}

QWidget* CreateControl(const ControlTemplate& control, DialogWindow& dialog, BaseUnits units) {
    QWidget* widget = MakeWidget(control, dialog);
    const QRect area = MapDialogRect(control.rect, units);
    if (control.kind == ControlKind::StaticIcon) {
        widget->move(area.topLeft());
    } else {
        widget->setGeometry(area);
    }
    if (control.kind == ControlKind::RadioButton) {
        WidenForDeviceText(*widget, CaptionOf(control));
    }
    widget->setFocusPolicy(TakesFocus(control.kind) ? FocusPolicyOf(control) : Qt::NoFocus);
    return widget;
}

} // namespace tavro::tk
