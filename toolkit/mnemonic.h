// Mnemonics typed without Alt, as in Windows dialogs: while the focus is on
// a control that takes no characters, a bare letter works the control whose
// caption underlines it.
#pragma once

class QKeyEvent;
class QWidget;

namespace tavro::tk {

// Clicks the visible, enabled button of the dialog whose mnemonic is the
// typed character, if the key carries no modifier but Shift. True if it did.
bool PressMnemonic(QWidget& dialog, const QKeyEvent& key);

} // namespace tavro::tk
