/*
 * Connects C++ button objects to controls of a dialog and draws bitmap buttons. A button is
 * attached through its parent's dialog window and detached at the latest when it is destroyed. The
 * bitmap variant loads up to four pictures, then picks one at each drawing from the state it is
 * handed.
 */
#include "toolkit/button.h"

#include "toolkit/app.h"
#include "toolkit/dialog_window.h"
#include "toolkit/scaled_picture.h"

#include <string>

namespace tavro::tk {

CButton::~CButton() {
    Detach();
}

bool CButton::SubclassDlgItem(int id, CWnd* parent) {
    DialogWindow* window = parent != nullptr ? DialogWindow::Of(parent->GetSafeHwnd()) : nullptr;
    return window != nullptr && window->Attach(id, *this);
}

void CButton::Detach() {
    if (DialogWindow* window = DialogWindow::Of(m_hWnd)) {
        window->Detach(*this);
    }
    m_hWnd = nullptr;
}

void CButton::DrawItem(const DrawItemState&) {}

void CButton::OnSetFocus(CWnd*) {}

void CButton::OnKillFocus(CWnd*) {}

bool CBitmapButton::LoadBitmaps(std::string_view up, std::string_view down, std::string_view focus,
                                std::string_view disabled) {
    const HINSTANCE module = AfxGetResourceHandle();
    const auto load = [module](std::string_view name) {
        if (name.empty() || module == nullptr) {
            return Bitmap{};
        }
        return Bitmap{module->LoadBitmap(name),
                      DoubleSizePicture([module, name = std::string(name)] {
                          return module->LoadDoubleSizeBitmap(name);
                      })};
    };
    up_ = load(up);
    down_ = load(down);
    focus_ = load(focus);
    disabled_ = load(disabled);
    // Only the bitmaps at their own size must be there.
    const auto failed = [](std::string_view name, const Bitmap& bitmap) {
        return !name.empty() && bitmap.image.isNull();
    };
    // An empty up name also gives false. Whatever did load stays in place even then.
    return !failed(up, up_) && !failed(down, down_) && !failed(focus, focus_) &&
           !failed(disabled, disabled_) && !up.empty();
}

void CBitmapButton::SizeToContent() {
    if (m_hWnd != nullptr && !up_.image.isNull()) {
        m_hWnd->resize(up_.image.size());
    }
}

// Pressed goes before focused, focused before disabled. A missing bitmap passes the choice on:
// pressed and focused without a down bitmap gives the focus bitmap.
const CBitmapButton::Bitmap& CBitmapButton::BitmapFor(const DrawItemState& state) const {
    if (state.pressed && !down_.image.isNull()) {
        return down_;
    }
    if (state.focused && !focus_.image.isNull()) {
        return focus_;
    }
    if (state.disabled && !disabled_.image.isNull()) {
        return disabled_;
    }
    return up_;
}

void CBitmapButton::DrawItem(const DrawItemState& state) {
    const Bitmap& bitmap = BitmapFor(state);
    // The place has the bitmap's own size, not the control's, so nothing is stretched to fit.
    const QRect place(state.rect.topLeft(), bitmap.image.size());
    if (!DrawDoubleSize(state.painter, place, bitmap.doubled, bitmap.image.rect())) {
        state.painter.drawImage(state.rect.topLeft(), bitmap.image);
    }
}

} // namespace tavro::tk
