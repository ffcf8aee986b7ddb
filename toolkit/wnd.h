// A window: a handle on a widget that the toolkit made, for the dialog
// itself or one of its controls. The widget belongs to the dialog's window;
// the handle only names it and is empty while there is no window.
#pragma once

#include "toolkit/types.h"

#include <QImage>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <optional>
#include <string_view>

namespace tavro::tk {

class CMenu;

class CWnd {
  public:
    CWnd() = default;
    virtual ~CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    // The widget, or nullptr while there is no window.
    [[nodiscard]] QWidget* GetSafeHwnd() const { return m_hWnd.data(); }
    // The dialog of a control; nullptr for a dialog.
    [[nodiscard]] CWnd* GetParent() const;
    // The control of a dialog by id, or nullptr.
    [[nodiscard]] CWnd* GetDlgItem(int id) const;

    // The client area, with (0, 0) at its top-left corner.
    [[nodiscard]] QRect GetClientRect() const;
    // Makes the client area at least this wide and high; a fixed-size window
    // stays fixed at its new size.
    void EnsureClientSize(int width, int height);

    // SW_HIDE or SW_SHOW.
    void ShowWindow(int command);
    [[nodiscard]] bool IsIconic() const;
    void SetFocus();
    // Asks for a repaint of the whole window. The toolkit's windows paint
    // their own background, so erasing or not looks the same.
    void Invalidate(bool erase = true);
    // The window's big icon, or its small one.
    void SetIcon(const QImage& icon, bool bigIcon);
    // The window's own menu, or nullptr for a window without one.
    [[nodiscard]] CMenu* GetSystemMenu(bool revert) const;
    // Runs the system command once the window's modal loop takes its next
    // turn, as posting WM_SYSCOMMAND does: from the initialisation, that is
    // after the window has appeared.
    void PostSysCommand(UINT id);

    // A message box owned by this window's dialog; returns the button chosen.
    // Without a caption it shows the application's name.
    int MessageBox(std::string_view text, std::optional<std::string_view> caption = std::nullopt,
                   UINT type = MB_OK);
    // The same box, whose text a screen reader reads as `spoken`: words
    // where the text shows figures in columns and signs.
    int MessageBox(std::string_view text, std::string_view caption, UINT type,
                   const QString& spoken);

  protected:
    QPointer<QWidget> m_hWnd;

  private:
    int ShowMessageBox(std::string_view text, std::optional<std::string_view> caption, UINT type,
                       const QString& spoken);

    friend class DialogWindow;
    friend class CButton;
};

} // namespace tavro::tk
