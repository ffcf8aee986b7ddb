/*
 * Turns a bare letter or digit into a click on the button whose caption marks it. PressMnemonic
 * filters the key, takes the first matching direct child of the dialog, and hands it to
 * ChooseByMnemonic, which checks, focuses and clicks in that order.
 */
#include "toolkit/mnemonic.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QRadioButton>
#include <QWidget>

namespace tavro::tk {
namespace {

// The character after the first single '&' of a caption; "&&" is a plain '&'.
QChar MnemonicOf(const QString& caption) {
    for (qsizetype at = 0; at + 1 < caption.size(); ++at) {
        if (caption[at] != QLatin1Char('&')) {
            continue;
        }
        if (caption[at + 1] != QLatin1Char('&')) {
            return caption[at + 1];
        }
        // Steps over the second '&' of a pair: in "A&&B &C" the pair is passed and 'C' is
        // returned.
        ++at;
    }
    // A null character equals no typed letter or digit, so captions without a mnemonic never
    // match.
    return {};
}

bool IsBareCharacter(const QKeyEvent& key) {
    // The keypad flag is dropped too, so keypad digits count.
    const Qt::KeyboardModifiers modifiers =
        key.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    return modifiers == Qt::NoModifier && key.text().size() == 1 &&
           key.text()[0].isLetterOrNumber();
}

} // namespace

void CheckRadioFirst(QAbstractButton& button) {
    if (qobject_cast<QRadioButton*>(&button) != nullptr && !button.isChecked()) {
        button.setChecked(true);
    }
}

// The same as Qt does for Alt and the letter, the radio button checked first.
void ChooseByMnemonic(QAbstractButton& button) {
    CheckRadioFirst(button);
    if (button.focusPolicy() != Qt::NoFocus) {
        button.setFocus(Qt::ShortcutFocusReason);
    }
    // Returns before the click arrives, which follows a short time later.
    button.animateClick();
}

bool PressMnemonic(QWidget& dialog, const QKeyEvent& key) {
    if (!IsBareCharacter(key)) {
        return false;
    }
    const QChar typed = key.text()[0].toCaseFolded();
    for (QAbstractButton* button :
         dialog.findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly)) {
        if (button->isVisible() && button->isEnabled() &&
            MnemonicOf(button->text()).toCaseFolded() == typed) {
            ChooseByMnemonic(*button);
            return true;
        }
    }
    return false;
}

} // namespace tavro::tk
