// Mnemonics typed without Alt, as in Windows dialogs: while the focus is on
// a control that takes no characters, a bare letter works the control whose
// caption underlines it.
#pragma once

class QAbstractButton;
class QKeyEvent;
class QWidget;

namespace tavro::tk {

// What a mnemonic does to its button, as on Windows: a radio button is
// checked at once, the focus goes to the button, which is then pressed and
// clicked. Checked before the focus comes, a radio button is announced as
// selected, not as the choice it was.
void CheckRadioFirst(QAbstractButton& button);
void ChooseByMnemonic(QAbstractButton& button);

// Clicks the visible, enabled button of the dialog whose mnemonic is the
// typed character, if the key carries no modifier but Shift. True if it did.
bool PressMnemonic(QWidget& dialog, const QKeyEvent& key);

} // namespace tavro::tk
