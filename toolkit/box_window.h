// What a box's window tells the window manager so that it offers no
// Minimize for the box, as the original's boxes had none: a box hidden on
// its own would leave its owner blocked behind a window that is not there.
#pragma once

class QWidget;

namespace tavro::tk {

// Marks `box`, a window with an owner, as one that the window manager keeps
// with its owner and does not minimize on its own. Window managers decide
// differently:
// - GNOME (both sessions) offers no Minimize for a transient dialog already.
// - KWin on X11 offers Minimize for every normal or dialog window that takes
//   the keyboard, and reads no Motif function hints; it offers none for a
//   utility window. There the box's window type becomes utility first (with
//   dialog after it, for window managers that know no utility windows); its
//   frame, focus and place stay those of a dialog.
// - KWin on Wayland makes every transient toplevel minimizable, and weston's
//   boxes carry Qt's own title bar, which always draws Minimize: no request
//   of the program's changes either, so nothing is done there.
// Does nothing for a window without an owner (the quiz keeps its Minimize).
void OfferNoMinimize(QWidget& box);

// What a box that is not the toolkit's own (My progress) is given: the
// platform's button icons (box_layout.h) and no Minimize.
void FollowDesktopAsBox(QWidget& box);

} // namespace tavro::tk
