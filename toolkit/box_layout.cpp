#include "toolkit/box_layout.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QIcon>
#include <QMessageBox>
#include <QStyle>
#include <QWidget>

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

void CentreOverOwner(QWidget& window) {
    const QWidget* owner =
        window.parentWidget() != nullptr ? window.parentWidget()->window() : nullptr;
    if (owner == nullptr || !owner->isVisible() || owner->isMinimized()) {
        return;
    }
    const QPoint ownerTopLeft = owner->mapToGlobal(QPoint(0, 0));
    const QSize room = owner->size() - window.size();
    // setGeometry places the client area, where move() would place the frame.
    window.setGeometry(
        QRect(ownerTopLeft + QPoint(room.width() / 2, room.height() / 2), window.size()));
}

} // namespace tavro::tk
