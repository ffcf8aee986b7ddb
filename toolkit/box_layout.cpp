#include "toolkit/box_layout.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QIcon>
#include <QMessageBox>
#include <QStyle>

namespace tavro::tk {

bool PlatformButtonsHaveIcons(const QStyle& style) {
    return style.styleHint(QStyle::SH_DialogButtonBox_ButtonsHaveIcons) != 0 &&
           style.styleHint(QStyle::SH_DialogButtonLayout) != QDialogButtonBox::GnomeLayout;
}

void FollowPlatformButtonIcons(QWidget& window) {
    if (PlatformButtonsHaveIcons(*window.style())) {
        return;
    }
    for (QDialogButtonBox* buttons : window.findChildren<QDialogButtonBox*>()) {
        for (QAbstractButton* button : buttons->buttons()) {
            button->setIcon(QIcon());
        }
    }
}

void CentreTextWithoutIcon(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr || box.icon() != QMessageBox::NoIcon) {
        return;
    }
    // The indent is a spacer in the icon's column, and the column's spacing
    // comes on top of it.
    for (int index = grid->count() - 1; index >= 0; --index) {
        if (QSpacerItem* spacer = grid->itemAt(index)->spacerItem(); spacer != nullptr) {
            grid->removeItem(spacer);
            delete spacer;
        }
    }
    grid->setHorizontalSpacing(0);
}

} // namespace tavro::tk
