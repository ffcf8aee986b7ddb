// Buttons that a C++ object takes over: it draws an owner-drawn control and
// hears when the control gains or loses the focus.
#pragma once

#include "toolkit/scaled_picture.h"
#include "toolkit/wnd.h"

#include <QImage>
#include <QPainter>
#include <QRect>

#include <string_view>

namespace tavro::tk {

class CButton : public CWnd {
  public:
    ~CButton() override;

    // Takes over the control with this id of the dialog; false if it has none.
    bool SubclassDlgItem(int id, CWnd* parent);

    // What a drawing of the control needs to know.
    struct DrawItemState {
        QPainter& painter;
        QRect rect;
        bool pressed = false;
        bool focused = false;
        bool disabled = false;
    };

  protected:
    friend class DialogWindow;
    friend class OwnerDrawnButton;

    // Draws an owner-drawn control; the default draws nothing.
    virtual void DrawItem(const DrawItemState& state);
    // The control got the focus from `previous` (nullptr: from outside the dialog).
    virtual void OnSetFocus(CWnd* previous);
    // The control lost the focus to `next` (nullptr: to outside the dialog).
    virtual void OnKillFocus(CWnd* next);

  private:
    void Detach();
};

// A button drawn from bitmaps of the application's module: one each for
// idle, pressed, focused and disabled.
class CBitmapButton : public CButton {
  public:
    // Loads the named bitmaps; an empty name means none of that kind. False
    // if a named bitmap cannot be loaded.
    bool LoadBitmaps(std::string_view up, std::string_view down = {}, std::string_view focus = {},
                     std::string_view disabled = {});
    // Resizes the control to the up bitmap, keeping its top-left corner.
    void SizeToContent();

  protected:
    void DrawItem(const DrawItemState& state) override;

  private:
    // A bitmap and, where the module has one, its double-size twin.
    struct Bitmap {
        QImage image;
        DoubleSizePicture doubled;
    };

    [[nodiscard]] const Bitmap& BitmapFor(const DrawItemState& state) const;

    Bitmap up_;
    Bitmap down_;
    Bitmap focus_;
    Bitmap disabled_;
};

} // namespace tavro::tk
