// Inside the toolkit: the Qt window of a running dialog and its controls.
#pragma once

#include "toolkit/button.h"
#include "toolkit/dialog.h"
#include "toolkit/dialog_template.h"
#include "toolkit/dialog_units.h"
#include "toolkit/menu.h"

#include <QAbstractButton>
#include <QDialog>
#include <QImage>

#include <memory>
#include <vector>

class QRadioButton;

namespace tavro::tk {

// A button that draws nothing itself: the CButton attached to it draws it.
class OwnerDrawnButton : public QAbstractButton {
  public:
    using QAbstractButton::QAbstractButton;

    void Attach(CButton* button) { attached_ = button; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

  private:
    CButton* attached_ = nullptr;
};

class DialogWindow : public QDialog {
  public:
    DialogWindow(CDialog& owner, const DialogTemplate& dialogTemplate, QWidget* parent);
    ~DialogWindow() override;

    // The dialog window that a widget of the toolkit belongs to, or nullptr.
    static DialogWindow* Of(const QWidget* widget);

    int RunModal();
    void FocusFirstTabStop();

    // The handle of a widget of this dialog: the dialog's own, a control's,
    // or the CButton that took the control over.
    [[nodiscard]] CWnd* WndOf(const QWidget* widget) const;
    [[nodiscard]] CWnd* DlgItem(int id) const;
    [[nodiscard]] QWidget* ControlWidget(int id) const;
    // The radio buttons of the group that starts with control firstId.
    [[nodiscard]] std::vector<QRadioButton*> RadioGroup(int firstId) const;

    bool Attach(int id, CButton& button);
    void Detach(CButton& button);

    [[nodiscard]] CMenu* SystemMenu();
    void SetIcon(const QImage& icon, bool bigIcon);

    // A control's notification, routed to the dialog's handlers.
    void Command(int id, int notification);
    void SystemCommand(UINT id);
    void PopUpWindowMenu(const QPoint& globalPosition);
    // The part of the window being painted, while a paint runs; else nullptr.
    [[nodiscard]] const QRegion* PaintRegion() const { return paintRegion_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Control {
        int id;
        unsigned style;
        QWidget* widget;
        std::unique_ptr<CWnd> handle;
        CButton* attached = nullptr;
    };

    void CreateControls(const DialogTemplate& dialogTemplate, BaseUnits units);
    void PlaceOnScreen();
    void BuildSystemMenu(unsigned style);
    void TrackFocus(QWidget* previous, QWidget* next);
    void EnterPressed();
    // Runs the window-menu item whose key this is; returns whether there was one.
    bool ChoseItemByKey(const QKeyEvent& key);
    void ConfirmChoice(UINT id);
    [[nodiscard]] const Control* Find(int id) const;
    [[nodiscard]] const Control* Find(const QWidget* widget) const;
    Control* Find(int id);

    CDialog& owner_;
    std::vector<Control> controls_;
    bool hasSystemMenu_ = false;
    CMenu systemMenu_;
    QImage bigIcon_;
    QImage smallIcon_;
    const QRegion* paintRegion_ = nullptr;
};

// Fixes a window's size, so far as the platform lets a window keep one.
void HoldWindowSize(QWidget& window, QSize size);

// When a modal window closes, its owner becomes the active window again and
// is repainted.
void ReturnToOwner(QWidget* owner);

// Builds the widget of one control of a template.
QWidget* CreateControl(const ControlTemplate& control, DialogWindow& dialog, BaseUnits units);

} // namespace tavro::tk
