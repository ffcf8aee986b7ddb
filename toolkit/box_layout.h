// How the toolkit's message boxes follow the desktop where Qt's own box
// does not: buttons with icons only where the platform's dialogs show them,
// and the text of a box without an icon as far from the left edge as from
// the right.
#pragma once

class QMessageBox;
class QStyle;
class QWidget;

namespace tavro::tk {

// Whether the buttons of the platform's own dialogs carry icons. Qt's GNOME
// themes ask for them, but GTK's dialogs show none: where the buttons are
// laid out the GNOME way, they go without.
[[nodiscard]] bool PlatformButtonsHaveIcons(const QStyle& style);

// Takes the icons off the standard buttons inside `window` unless the
// platform's dialogs show them.
void FollowPlatformButtonIcons(QWidget& window);

// Qt keeps an indent for the missing icon, so the text of a box without
// one sits about 30 px from the left and 10 px from the right; this drops
// the indent, leaving the box's own margin on both sides.
void CentreTextWithoutIcon(QMessageBox& box);

} // namespace tavro::tk
