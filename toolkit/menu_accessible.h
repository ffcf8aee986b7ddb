// The window menu as screen readers meet it. Qt 6.4 gives its menu items
// over AT-SPI no checkable state, reads a submenu's item as a plain item and
// passes greyed items by; Orca then says nothing of an unchecked option,
// never "menu" for a submenu, and never reaches what cannot be chosen.
#pragma once

#include <QString>

class QAccessibleInterface;
class QMenu;
class QObject;

namespace tavro::tk {

class CMenu;

// While a screen reader listens, the arrow keys also stop on the greyed
// items of a window menu (the menu of a dialog window, or its submenu),
// which are said to be greyed; without one the menu moves as Qt's always
// did. `styleOwner` keeps what the menus share, and outlives them.
void PrepareWindowMenu(QMenu& menu, QObject* styleOwner);

// The interface of a window menu, whose children are its items, or of one
// of its items: a check box where it has a check mark, on or off; a menu
// where it opens a submenu; greyed where it cannot be chosen. Nullptr for
// any other object.
QAccessibleInterface* WindowMenuInterface(QObject* object);

// What a screen reader is told once the item with this command id has been
// chosen: "Keep my progress: on" for an item with a check mark, "Numbers up
// to: 100" for one of a submenu of choices; empty for a plain command.
QString ChoiceConfirmation(const CMenu& menu, unsigned id);

} // namespace tavro::tk
