#include "toolkit/menu_accessible.h"

#include "toolkit/accessible.h"
#include "toolkit/cp1252.h"
#include "toolkit/dialog_window.h"
#include "toolkit/menu.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTimer>

#include <optional>

namespace tavro::tk {
namespace {

// An item's text up to the key it names after a tab.
QString CaptionWithKey(const QString& text) {
    return text.section(QLatin1Char('\t'), 0, 0);
}

// The caption as said: no mnemonic marks, "&&" read as "&".
QString Said(const QString& text) {
    QString said;
    const QString caption = CaptionWithKey(text);
    for (qsizetype at = 0; at < caption.size(); ++at) {
        if (caption[at] == QLatin1Char('&') && at + 1 < caption.size()) {
            ++at;
        }
        said.append(caption[at]);
    }
    return said;
}

// A menu that a dialog window of the toolkit shows: the window menu and its
// submenus. Known from the parents given at construction, before any screen
// reader can ask.
bool IsWindowMenu(const QMenu* menu) {
    const QWidget* above = menu;
    while (qobject_cast<const QMenu*>(above) != nullptr) {
        above = above->parentWidget();
    }
    return dynamic_cast<const DialogWindow*>(above) != nullptr;
}

// The window menu whose item `action` is.
QMenu* OwnerOf(QAction* action) {
    for (QObject* shownIn : action->associatedObjects()) {
        auto* menu = qobject_cast<QMenu*>(shownIn);
        if (menu != nullptr && IsWindowMenu(menu) && menu->actions().contains(action)) {
            return menu;
        }
    }
    return nullptr;
}

// A window menu: its children are its items, read through the interface
// below; Qt's own menu would not count an item among its children unless
// its role were a plain menu item's.
class WindowMenu : public QAccessibleWidget {
  public:
    explicit WindowMenu(QMenu* menu) : QAccessibleWidget(menu, QAccessible::PopupMenu) {}

    [[nodiscard]] int childCount() const override {
        return static_cast<int>(Menu()->actions().size());
    }
    [[nodiscard]] QAccessibleInterface* child(int index) const override {
        const QList<QAction*> items = Menu()->actions();
        return index >= 0 && index < items.size()
                   ? QAccessible::queryAccessibleInterface(items[index])
                   : nullptr;
    }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr ? static_cast<int>(Menu()->actions().indexOf(
                                      qobject_cast<QAction*>(child->object())))
                                : -1;
    }
    [[nodiscard]] QAccessibleInterface* childAt(int x, int y) const override {
        QAction* item = Menu()->actionAt(Menu()->mapFromGlobal(QPoint(x, y)));
        return item != nullptr ? QAccessible::queryAccessibleInterface(item) : nullptr;
    }
    // A submenu hangs from the item that opens it, the window menu from its
    // window.
    [[nodiscard]] QAccessibleInterface* parent() const override {
        QAction* opener = Menu()->menuAction();
        if (opener != nullptr && OwnerOf(opener) != nullptr) {
            return QAccessible::queryAccessibleInterface(opener);
        }
        return QAccessible::queryAccessibleInterface(Menu()->parentWidget());
    }
    // The window menu is named after its window, as its title bar shows it.
    [[nodiscard]] QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) {
            const QString title = Said(Menu()->title());
            const QWidget* above = Menu()->parentWidget();
            return title.isEmpty() && qobject_cast<const QMenu*>(above) == nullptr
                       ? above->windowTitle().simplified()
                       : title;
        }
        return QAccessibleWidget::text(kind);
    }

  private:
    [[nodiscard]] QMenu* Menu() const { return static_cast<QMenu*>(widget()); }
};

// Lets the arrow keys stop on greyed items; draws as the style it stands
// over, which it is made from.
class ReaderMenuStyle : public QProxyStyle {
  public:
    explicit ReaderMenuStyle(QObject* owner)
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {
        setParent(owner);
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* answer) const override {
        if (hint == SH_Menu_AllowActiveAndDisabled) {
            return 1;
        }
        return QProxyStyle::styleHint(hint, option, widget, answer);
    }
};

// Kept by the owner (the dialog window), which outlives every menu it shows.
QStyle* ReaderMenuStyleOf(QObject* owner) {
    for (QObject* child : owner->children()) {
        if (auto* style = dynamic_cast<ReaderMenuStyle*>(child)) {
            return style;
        }
    }
    return new ReaderMenuStyle(owner);
}

class WindowMenuItem : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    WindowMenuItem(QMenu* owner, QAction* action) : owner_(owner), action_(action) {}

    [[nodiscard]] bool isValid() const override { return owner_ != nullptr && action_ != nullptr; }
    [[nodiscard]] QObject* object() const override { return action_; }
    [[nodiscard]] QWindow* window() const override { return owner_->windowHandle(); }
    [[nodiscard]] QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(owner_);
    }
    [[nodiscard]] QAccessibleInterface* child(int index) const override {
        return index == 0 && action_->menu() != nullptr
                   ? QAccessible::queryAccessibleInterface(action_->menu())
                   : nullptr;
    }
    [[nodiscard]] int childCount() const override { return action_->menu() != nullptr ? 1 : 0; }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && action_->menu() != nullptr && child->object() == action_->menu()
                   ? 0
                   : -1;
    }
    [[nodiscard]] QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    [[nodiscard]] QString text(QAccessible::Text kind) const override {
        switch (kind) {
        case QAccessible::Name:
            return Said(action_->text());
        case QAccessible::Accelerator:
            return action_->text().section(QLatin1Char('\t'), 1);
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    [[nodiscard]] QRect rect() const override {
        const QRect place = owner_->actionGeometry(action_);
        return {owner_->mapToGlobal(place.topLeft()), place.size()};
    }
    // An item with a check mark is a check box, the role that carries the
    // check state to Orca; an item that opens a submenu is a menu.
    [[nodiscard]] QAccessible::Role role() const override {
        if (action_->isSeparator()) {
            return QAccessible::Separator;
        }
        if (action_->menu() != nullptr) {
            return QAccessible::PopupMenu;
        }
        return action_->isCheckable() ? QAccessible::CheckBox : QAccessible::MenuItem;
    }
    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = !owner_->isVisible() || !action_->isVisible();
        state.focusable = !action_->isSeparator();
        state.focused = owner_->activeAction() == action_;
        state.disabled = action_->isSeparator() || !action_->isEnabled();
        state.checkable = action_->isCheckable();
        state.checked = action_->isChecked();
        state.hasPopup = action_->menu() != nullptr;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    // A greyed item offers nothing; a submenu's item opens it; any other
    // item is chosen as Enter on it chooses it, so that the menu's caller
    // hears of the choice.
    [[nodiscard]] QStringList actionNames() const override {
        if (action_->isSeparator() || !action_->isEnabled()) {
            return {};
        }
        return {action_->menu() != nullptr ? showMenuAction() : pressAction()};
    }
    void doAction(const QString& name) override {
        if (!actionNames().contains(name)) {
            return;
        }
        owner_->setActiveAction(action_);
        if (name == pressAction()) {
            // After the reader has its answer: choosing ends the menu's loop.
            QTimer::singleShot(0, owner_, [owner = owner_] {
                QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                QCoreApplication::sendEvent(owner, &enter);
            });
        }
    }
    [[nodiscard]] QStringList keyBindingsForAction(const QString& name) const override {
        const QString mnemonic = QKeySequence::mnemonic(CaptionWithKey(action_->text()))
                                     .toString(QKeySequence::PortableText)
                                     .section(QLatin1Char('+'), -1);
        return actionNames().contains(name) && !mnemonic.isEmpty() ? QStringList{mnemonic}
                                                                   : QStringList{};
    }

  private:
    QPointer<QMenu> owner_;
    QPointer<QAction> action_;
};

// A submenu whose items all carry check marks offers one choice among them.
bool IsChoiceAmong(const CMenu& menu) {
    for (const CMenu::Item& item : menu.Items()) {
        if (item.flags != MF_STRING || !item.checkable) {
            return false;
        }
    }
    return true;
}

std::optional<QString> ConfirmationIn(const CMenu& menu, unsigned id, const QString& within) {
    for (const CMenu::Item& item : menu.Items()) {
        if (item.popup != nullptr) {
            if (auto said = ConfirmationIn(*item.popup, id, Said(DecodeCp1252(item.text)))) {
                return said;
            }
        } else if (item.flags == MF_STRING && item.id == id) {
            const QString caption = Said(DecodeCp1252(item.text));
            if (!item.checkable) {
                return QString();
            }
            if (item.checked && !within.isEmpty() && IsChoiceAmong(menu)) {
                return within + QStringLiteral(": ") + caption;
            }
            return caption + (item.checked ? QStringLiteral(": on") : QStringLiteral(": off"));
        }
    }
    return std::nullopt;
}

// Tells a screen reader where the focus is in a window menu at the two moves
// Qt leaves unsaid: a menu opened (Qt's start of a popup menu is no AT-SPI
// event, and no item is chosen yet), and a submenu closed by Escape, which
// hands the focus back to the item that opened it, still chosen in its menu.
class MenuFocusTeller : public QObject {
  public:
    explicit MenuFocusTeller(QMenu& menu) : QObject(&menu) { menu.installEventFilter(this); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* menu = static_cast<QMenu*>(watched);
        if (event->type() == QEvent::Show) {
            // Once it is on the screen and before any item is chosen in it.
            QTimer::singleShot(0, menu, [menu] {
                if (menu->isVisible() && menu->activeAction() == nullptr) {
                    QAccessibleEvent opened(menu, QAccessible::Focus);
                    QAccessible::updateAccessibility(&opened);
                }
            });
        } else if (event->type() == QEvent::Hide) {
            TellOpenerFocused(menu);
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    static void TellOpenerFocused(QMenu* submenu) {
        QAction* opener = submenu->menuAction();
        QMenu* above = opener != nullptr ? OwnerOf(opener) : nullptr;
        if (above == nullptr || !above->isVisible() || above->activeAction() != opener) {
            return;
        }
        QAccessibleEvent back(above, QAccessible::Focus);
        back.setChild(static_cast<int>(above->actions().indexOf(opener)));
        QAccessible::updateAccessibility(&back);
    }
};

} // namespace

void PrepareWindowMenu(QMenu& menu, QObject* styleOwner) {
    if (ScreenReaderRuns() && styleOwner != nullptr) {
        menu.setStyle(ReaderMenuStyleOf(styleOwner));
        new MenuFocusTeller(menu);
    }
}

QAccessibleInterface* WindowMenuInterface(QObject* object) {
    if (auto* menu = qobject_cast<QMenu*>(object); menu != nullptr && IsWindowMenu(menu)) {
        return new WindowMenu(menu);
    }
    auto* action = qobject_cast<QAction*>(object);
    QMenu* owner = action != nullptr ? OwnerOf(action) : nullptr;
    return owner != nullptr ? new WindowMenuItem(owner, action) : nullptr;
}

QString ChoiceConfirmation(const CMenu& menu, unsigned id) {
    return ConfirmationIn(menu, id, {}).value_or(QString());
}

} // namespace tavro::tk
