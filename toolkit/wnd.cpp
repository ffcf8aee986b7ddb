#include "toolkit/wnd.h"

#include "toolkit/app.h"
#include "toolkit/box_layout.h"
#include "toolkit/box_window.h"
#include "toolkit/cp1252.h"
#include "toolkit/dialog_window.h"
#include "toolkit/palette.h"

#include <QLabel>
#include <QMessageBox>
#include <QTimer>

namespace tavro::tk {
namespace {

QMessageBox::Icon IconOf(UINT type) {
    return (type & MB_ICONMASK) == MB_ICONEXCLAMATION ? QMessageBox::Warning : QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ButtonsOf(UINT type) {
    return (type & MB_TYPEMASK) == MB_YESNO ? (QMessageBox::Yes | QMessageBox::No)
                                            : QMessageBox::StandardButtons(QMessageBox::Ok);
}

// Enter answers a box with its first button, as on Windows (Yes of Yes and
// No), whatever the platform theme would choose.
QMessageBox::StandardButton DefaultOf(UINT type) {
    return (type & MB_TYPEMASK) == MB_YESNO ? QMessageBox::Yes : QMessageBox::Ok;
}

int ResultOf(int button) {
    switch (button) {
    case QMessageBox::Yes:
        return IDYES;
    case QMessageBox::No:
        return IDNO;
    default:
        return IDOK;
    }
}

// The label that shows the text is what a screen reader reads of the box.
void ReadTextAs(QMessageBox& box, const QString& spoken) {
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (label != nullptr && !spoken.isEmpty()) {
        label->setAccessibleName(spoken);
    }
}

// A box that opens centred over the window it belongs to, once it knows its
// size (Qt's box settles it as it is shown).
class OwnedMessageBox : public QMessageBox {
  public:
    using QMessageBox::QMessageBox;

  protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        OfferNoMinimize(*this);
        CentreOverOwner(*this);
    }
};

} // namespace

CWnd::~CWnd() = default;

CWnd* CWnd::GetParent() const {
    const DialogWindow* window = DialogWindow::Of(m_hWnd);
    if (window == nullptr || window == m_hWnd) {
        return nullptr;
    }
    return window->WndOf(window);
}

CWnd* CWnd::GetDlgItem(int id) const {
    const DialogWindow* window = DialogWindow::Of(m_hWnd);
    return window != nullptr && window == m_hWnd ? window->DlgItem(id) : nullptr;
}

QRect CWnd::GetClientRect() const {
    return m_hWnd != nullptr ? m_hWnd->rect() : QRect();
}

void CWnd::EnsureClientSize(int width, int height) {
    if (m_hWnd == nullptr) {
        return;
    }
    const QSize size = m_hWnd->size().expandedTo(QSize(width, height));
    if (m_hWnd->isWindow()) {
        HoldWindowSize(*m_hWnd, size);
    } else {
        m_hWnd->resize(size);
    }
}

void CWnd::ShowWindow(int command) {
    if (m_hWnd != nullptr) {
        m_hWnd->setVisible(command != SW_HIDE);
    }
}

bool CWnd::IsIconic() const {
    return m_hWnd != nullptr && m_hWnd->window()->isMinimized();
}

void CWnd::SetFocus() {
    if (m_hWnd != nullptr) {
        m_hWnd->setFocus(Qt::OtherFocusReason);
    }
}

void CWnd::Invalidate(bool) {
    if (m_hWnd != nullptr) {
        m_hWnd->update();
    }
}

void CWnd::SetIcon(const QImage& icon, bool bigIcon) {
    if (auto* window = DialogWindow::Of(m_hWnd); window != nullptr && window == m_hWnd) {
        window->SetIcon(icon, bigIcon);
    }
}

CMenu* CWnd::GetSystemMenu(bool) const {
    auto* window = DialogWindow::Of(m_hWnd);
    return window != nullptr && window == m_hWnd ? window->SystemMenu() : nullptr;
}

void CWnd::PostSysCommand(UINT id) {
    if (m_hWnd == nullptr) {
        return;
    }
    QTimer::singleShot(0, m_hWnd.data(), [window = m_hWnd, id] {
        if (auto* dialog = DialogWindow::Of(window); dialog != nullptr && dialog == window) {
            dialog->SystemCommand(id);
        }
    });
}

int CWnd::MessageBox(std::string_view text, std::optional<std::string_view> caption, UINT type) {
    return ShowMessageBox(text, caption, type, {});
}

int CWnd::MessageBox(std::string_view text, std::string_view caption, UINT type,
                     const QString& spoken) {
    return ShowMessageBox(text, caption, type, spoken);
}

int CWnd::ShowMessageBox(std::string_view text, std::optional<std::string_view> caption, UINT type,
                         const QString& spoken) {
    QWidget* owner = m_hWnd != nullptr ? m_hWnd->window() : nullptr;
    OwnedMessageBox box(owner);
    box.setWindowTitle(caption.has_value() ? DecodeCp1252(*caption)
                                           : QString::fromStdString(AfxGetAppName()));
    box.setTextFormat(Qt::PlainText);
    box.setText(DecodeCp1252(text));
    ReadTextAs(box, spoken);
    box.setIcon(IconOf(type));
    box.setStandardButtons(ButtonsOf(type));
    box.setDefaultButton(DefaultOf(type));
    FollowPlatformButtonIcons(box);
    CentreTextWithoutIcon(box);
    ApplyDialogPalette(&box);
    const int chosen = box.exec();
    ReturnToOwner(owner);
    return ResultOf(chosen);
}

} // namespace tavro::tk
