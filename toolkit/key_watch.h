// Hears every key pressed in a window, whichever of its controls has the
// focus, before the control does; the key still goes to the control.
#pragma once

#include <functional>

class QWidget;

namespace tavro::tk {

// Calls `pressed` with Qt's key code for each key pressed while a control of
// `window` (or the window itself) has the keyboard; the watch goes with the
// window.
void WatchKeys(QWidget* window, std::function<void(int key)> pressed);

} // namespace tavro::tk
