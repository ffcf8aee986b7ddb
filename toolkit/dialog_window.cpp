#include "toolkit/dialog_window.h"

#include "toolkit/accessible.h"
#include "toolkit/box_layout.h"
#include "toolkit/box_window.h"
#include "toolkit/cp1252.h"
#include "toolkit/menu_accessible.h"
#include "toolkit/mnemonic.h"
#include "toolkit/palette.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace tavro::tk {
namespace {

Qt::WindowFlags FlagsOf(unsigned style) {
    Qt::WindowFlags flags = ((style & kAppWindow) != 0 ? Qt::Window : Qt::Dialog) |
                            Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint;
    if ((style & kCaption) != 0) {
        flags |= Qt::WindowTitleHint;
    }
    if ((style & kSystemMenu) != 0) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    }
    if ((style & kMinimizeBox) != 0) {
        flags |= Qt::WindowMinimizeButtonHint;
    }
    if ((style & kMaximizeBox) != 0) {
        flags |= Qt::WindowMaximizeButtonHint;
    }
    return flags;
}

bool OpensWindowMenu(const QKeyEvent& key) {
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    return (key.key() == Qt::Key_Menu && modifiers == Qt::NoModifier) ||
           (key.key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier);
}

// The key that an item's text names after a tab, if any.
QKeySequence KeyOfItem(const CMenu::Item& item) {
    const std::size_t tab = item.text.find('\t');
    if (item.flags == MF_SEPARATOR || tab == std::string::npos) {
        return {};
    }
    return QKeySequence(DecodeCp1252(std::string_view(item.text).substr(tab + 1)),
                        QKeySequence::PortableText);
}

// The items of `from` into `menu`, submenus included; the window keeps
// what the menus share.
void AddMenuItems(QMenu& menu, const CMenu& from, QWidget* window) {
    for (const CMenu::Item& item : from.Items()) {
        if (item.flags == MF_SEPARATOR) {
            menu.addSeparator();
        } else if (item.popup != nullptr) {
            QMenu* submenu = menu.addMenu(DecodeCp1252(item.text));
            ApplyDialogPalette(submenu);
            PrepareWindowMenu(*submenu, window);
            AddMenuItems(*submenu, *item.popup, window);
        } else {
            QAction* action = menu.addAction(DecodeCp1252(item.text));
            action->setData(item.id);
            action->setCheckable(item.checkable);
            action->setChecked(item.checked);
            action->setEnabled(!item.grayed);
        }
    }
}

bool IsEnter(const QKeyEvent& key) {
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

bool OnWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// Whether the compositor draws the window's frame: Qt then reports no frame
// margins of its own, where its title bar (the bradient decoration) has them.
bool CompositorDrawsFrame(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    return handle != nullptr && handle->handle() != nullptr && handle->frameMargins().isNull();
}

} // namespace

// Qt's Wayland plugin (6.4) draws its own title bar with a maximize button
// where the compositor draws none (weston), and answers that maximize of a
// window whose size is fixed with a surface of the fixed size, which the
// compositor takes for a protocol error and ends the program. There the
// window may grow instead: its controls and painting keep their size and
// place, and the rest of a larger surface shows the background. Where the
// compositor draws the frame (KWin), a least size equal to the largest keeps
// maximize out of its title bar and its window menu.
void HoldWindowSize(QWidget& window, QSize size) {
    if (!OnWayland()) {
        window.setFixedSize(size);
        return;
    }
    window.setMinimumSize(size);
    window.resize(size);
    if (CompositorDrawsFrame(window)) {
        window.setMaximumSize(size);
    }
}

DialogWindow::DialogWindow(CDialog& owner, const DialogTemplate& dialogTemplate, QWidget* parent)
    : QDialog(parent), owner_(owner) {
    InstallAccessibleInterfaces();
    setWindowFlags(FlagsOf(dialogTemplate.style));
    setWindowTitle(DecodeCp1252(dialogTemplate.title));
    const QFont font = DialogFont(dialogTemplate.fontFace, dialogTemplate.fontPoints);
    setFont(font);
    const BaseUnits units = BaseUnitsOf(dialogTemplate, font);
    HoldWindowSize(*this, MapDialogSize(dialogTemplate.width, dialogTemplate.height, units));
    CreateControls(dialogTemplate, units);
    ApplyDialogPalette(this);
    BuildSystemMenu(dialogTemplate.style);
    installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &DialogWindow::TrackFocus);
}

DialogWindow::~DialogWindow() {
    for (Control& control : controls_) {
        if (control.attached != nullptr) {
            control.attached->m_hWnd = nullptr;
        }
    }
}

DialogWindow* DialogWindow::Of(const QWidget* widget) {
    return widget != nullptr ? dynamic_cast<DialogWindow*>(widget->window()) : nullptr;
}

void DialogWindow::CreateControls(const DialogTemplate& dialogTemplate, BaseUnits units) {
    QWidget* previous = nullptr;
    for (const ControlTemplate& control : dialogTemplate.controls) {
        QWidget* widget = CreateControl(control, *this, units);
        auto handle = std::make_unique<CWnd>();
        handle->m_hWnd = widget;
        controls_.push_back({control.id, control.style, widget, std::move(handle)});
        widget->installEventFilter(this);
        // Template order is the tab order, and the first control lies on top.
        if (previous != nullptr) {
            setTabOrder(previous, widget);
        }
        NameByLabel(previous, widget);
        widget->lower();
        previous = widget;
    }
}

void DialogWindow::BuildSystemMenu(unsigned style) {
    hasSystemMenu_ = (style & kSystemMenu) != 0;
    if (!hasSystemMenu_) {
        return;
    }
    if ((style & kMinimizeBox) != 0) {
        systemMenu_.AppendMenu(MF_STRING, SC_MINIMIZE, kMinimizeItem);
        systemMenu_.AppendMenu(MF_SEPARATOR);
    }
    systemMenu_.AppendMenu(MF_STRING, SC_CLOSE, kCloseItem);
}

int DialogWindow::RunModal() {
    if (parentWidget() == nullptr && !testAttribute(Qt::WA_Moved)) {
        PlaceOnScreen();
    }
    if (OnWayland()) {
        // Qt knows who draws the frame once the window is on the screen.
        QTimer::singleShot(0, this, [this] { HoldWindowSize(*this, minimumSize()); });
    }
    return exec();
}

// A window with an owner (the About box) opens centred over it.
void DialogWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (parentWidget() != nullptr) {
        OfferNoMinimize(*this);
        CentreOverOwner(*this);
    }
}

// Qt centres a window that has no owner a little above the middle, allowing
// for a guessed title bar, but keeps only its client area inside the screen:
// a window nearly as tall as the screen (a small screen, or a large scale
// factor) opens at the very top with its title bar off the screen. Such a
// window is placed by its frame instead, centred with the room Qt guesses for
// a title bar; elsewhere Qt's place stays.
void DialogWindow::PlaceOnScreen() {
    const QScreen* shown = screen();
    if (shown == nullptr) {
        return;
    }
    constexpr int kFrameSide = 10;
    constexpr int kTitleRoom = 40;
    const QRect desk = shown->availableGeometry();
    const int centredTop = desk.top() + (desk.height() - height()) / 2 - kTitleRoom;
    if (centredTop >= desk.top() + kTitleRoom) {
        return;
    }
    // move() places the frame: its top then lies on the screen.
    const int x = std::max(desk.left() + (desk.width() - width()) / 2 - kFrameSide, desk.left());
    const int y = desk.top() + std::max((desk.height() - height() - kTitleRoom) / 2, 0);
    move(x, y);
}

void DialogWindow::FocusFirstTabStop() {
    for (const Control& control : controls_) {
        if ((control.style & kTabStop) != 0 && !control.widget->isHidden() &&
            control.widget->isEnabled()) {
            control.widget->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

const DialogWindow::Control* DialogWindow::Find(int id) const {
    for (const Control& control : controls_) {
        if (control.id == id) {
            return &control;
        }
    }
    return nullptr;
}

DialogWindow::Control* DialogWindow::Find(int id) {
    return const_cast<Control*>(std::as_const(*this).Find(id));
}

const DialogWindow::Control* DialogWindow::Find(const QWidget* widget) const {
    for (const Control& control : controls_) {
        if (control.widget == widget) {
            return &control;
        }
    }
    return nullptr;
}

CWnd* DialogWindow::WndOf(const QWidget* widget) const {
    if (widget == this) {
        return &owner_;
    }
    const Control* control = Find(widget);
    if (control == nullptr) {
        return nullptr;
    }
    return control->attached != nullptr ? control->attached : control->handle.get();
}

CWnd* DialogWindow::DlgItem(int id) const {
    const Control* control = Find(id);
    return control != nullptr ? WndOf(control->widget) : nullptr;
}

QWidget* DialogWindow::ControlWidget(int id) const {
    const Control* control = Find(id);
    return control != nullptr ? control->widget : nullptr;
}

std::vector<QRadioButton*> DialogWindow::RadioGroup(int firstId) const {
    std::vector<QRadioButton*> group;
    const Control* first = Find(firstId);
    if (first == nullptr) {
        return group;
    }
    for (const Control* control = first; control != controls_.data() + controls_.size();
         ++control) {
        if (control != first && (control->style & kGroup) != 0) {
            break;
        }
        if (auto* radio = dynamic_cast<QRadioButton*>(control->widget)) {
            group.push_back(radio);
        }
    }
    return group;
}

bool DialogWindow::Attach(int id, CButton& button) {
    Control* found = Find(id);
    auto* ownerDrawn = found != nullptr ? dynamic_cast<OwnerDrawnButton*>(found->widget) : nullptr;
    if (ownerDrawn == nullptr) {
        return false;
    }
    button.Detach();
    if (found->attached != nullptr) {
        found->attached->m_hWnd = nullptr; // the control changes hands
    }
    found->attached = &button;
    ownerDrawn->Attach(&button);
    button.m_hWnd = ownerDrawn;
    ownerDrawn->update();
    return true;
}

void DialogWindow::Detach(CButton& button) {
    for (Control& control : controls_) {
        if (control.attached == &button) {
            control.attached = nullptr;
            static_cast<OwnerDrawnButton*>(control.widget)->Attach(nullptr);
            control.widget->update();
        }
    }
    button.m_hWnd = nullptr;
}

CMenu* DialogWindow::SystemMenu() {
    return hasSystemMenu_ ? &systemMenu_ : nullptr;
}

void DialogWindow::SetIcon(const QImage& icon, bool bigIcon) {
    (bigIcon ? bigIcon_ : smallIcon_) = icon;
    QIcon windowIcon;
    for (const QImage* image : {&bigIcon_, &smallIcon_}) {
        if (!image->isNull()) {
            windowIcon.addPixmap(QPixmap::fromImage(*image));
        }
    }
    setWindowIcon(windowIcon);
}

void DialogWindow::Command(int id, int notification) {
    owner_.OnCommand(id, notification);
}

void DialogWindow::SystemCommand(UINT id) {
    owner_.OnSysCommand(id, 0);
}

void DialogWindow::PopUpWindowMenu(const QPoint& globalPosition) {
    if (!hasSystemMenu_) {
        return;
    }
    LeaveWindow(this);
    QMenu menu(this);
    ApplyDialogPalette(&menu);
    PrepareWindowMenu(menu, this);
    AddMenuItems(menu, systemMenu_, this);
    if (const QAction* chosen = menu.exec(globalPosition)) {
        const UINT id = chosen->data().toUInt();
        SystemCommand(id);
        ConfirmChoice(id);
    }
}

// A screen reader's user hears what the item chosen now is, since the menu
// that showed its check mark is gone.
void DialogWindow::ConfirmChoice(UINT id) {
    Announcer* announcer = AnnouncerOf(this);
    const QString confirmation = ChoiceConfirmation(systemMenu_, id);
    if (announcer != nullptr && !confirmation.isEmpty()) {
        announcer->Announce(confirmation);
    }
}

void DialogWindow::TrackFocus(QWidget* previous, QWidget* next) {
    const Control* lost = Find(previous);
    if (lost != nullptr && lost->attached != nullptr) {
        lost->attached->OnKillFocus(WndOf(next));
    }
    const Control* gained = Find(next);
    if (gained != nullptr && gained->attached != nullptr) {
        gained->attached->OnSetFocus(WndOf(previous));
    }
}

void DialogWindow::paintEvent(QPaintEvent* event) {
    paintRegion_ = &event->region();
    owner_.OnPaint();
    paintRegion_ = nullptr;
}

// Enter presses the push button that has the focus, else the default push
// button, else raises the OK command.
void DialogWindow::EnterPressed() {
    if (auto* focused = dynamic_cast<QPushButton*>(focusWidget()); focused != nullptr) {
        focused->click();
        return;
    }
    for (const Control& control : controls_) {
        auto* button = dynamic_cast<QPushButton*>(control.widget);
        if (button != nullptr && button->isDefault() && button->isVisible()) {
            button->click();
            return;
        }
    }
    Command(IDOK, BN_CLICKED);
}

// Only keys that the focused control did not take come here: a bare letter
// is then a mnemonic.
void DialogWindow::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::NoModifier && event->key() == Qt::Key_Escape) {
        Command(IDCANCEL, BN_CLICKED);
    } else if (modifiers == Qt::NoModifier && IsEnter(*event)) {
        EnterPressed();
    } else if (!PressMnemonic(*this, *event)) {
        QWidget::keyPressEvent(event);
    }
}

// The window's close button is the Close system command.
void DialogWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    SystemCommand(SC_CLOSE);
}

// A window restored from its minimised state is repainted as a whole.
void DialogWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange) {
        const auto* change = static_cast<QWindowStateChangeEvent*>(event);
        if ((change->oldState() & Qt::WindowMinimized) != 0 && !isMinimized()) {
            update();
        }
    }
    QDialog::changeEvent(event);
}

// A left click on the dialog itself, outside its controls.
void DialogWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        owner_.OnLButtonDown(event->position().toPoint());
    }
    QDialog::mousePressEvent(event);
}

void DialogWindow::contextMenuEvent(QContextMenuEvent* event) {
    PopUpWindowMenu(event->globalPos());
}

// The menu key and Shift+F10 open the window menu wherever the focus is; a
// mnemonic checks its radio button before Qt moves the focus there.
bool DialogWindow::eventFilter(QObject* watched, QEvent* event) {
    const bool menuKey =
        event->type() == QEvent::KeyPress && OpensWindowMenu(*static_cast<QKeyEvent*>(event));
    const bool keyboardMenu =
        event->type() == QEvent::ContextMenu &&
        static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard;
    if (menuKey || keyboardMenu) {
        PopUpWindowMenu(mapToGlobal(QPoint(0, 0)));
        return true;
    }
    if (event->type() == QEvent::KeyPress && ChoseItemByKey(*static_cast<QKeyEvent*>(event))) {
        return true;
    }
    // Alt and the letter: Qt gives the focus, then clicks.
    if (auto* button = qobject_cast<QAbstractButton*>(watched);
        button != nullptr && event->type() == QEvent::Shortcut) {
        CheckRadioFirst(*button);
    }
    return QDialog::eventFilter(watched, event);
}

// Before the control with the focus sees the key, so that it works while
// typing in an edit box too.
bool DialogWindow::ChoseItemByKey(const QKeyEvent& key) {
    if (!hasSystemMenu_) {
        return false;
    }
    const QKeySequence pressed(key.keyCombination());
    for (const CMenu::Item& item : systemMenu_.Items()) {
        const QKeySequence itemKey = KeyOfItem(item);
        if (!itemKey.isEmpty() && itemKey == pressed) {
            // A disabled item's key does nothing, but is not typed either.
            if (!item.grayed) {
                SystemCommand(item.id);
                ConfirmChoice(item.id);
            }
            return true;
        }
    }
    return false;
}

} // namespace tavro::tk
