// How the toolkit's boxes follow the desktop where Qt's own do not: buttons
// with icons only where the platform's dialogs show them, the text of a box
// without an icon as far from the left edge as from the right, and the box
// centred over the window it belongs to.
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

// Places `window` with its client area centred over its owner's, as the
// original's boxes open. Qt centres a box by its frame with a guessed frame
// (at most 10 px of border and 40 px of title bar), which leaves it high and
// left under a title bar like KWin's; the client area is placed instead, and
// the window manager keeps it there. Called once the box has its final size,
// before it is on the screen; compositors that place windows themselves
// (GNOME attaches a modal box to its owner, Wayland has no positions) go on
// doing so.
void CentreOverOwner(QWidget& window);

} // namespace tavro::tk
