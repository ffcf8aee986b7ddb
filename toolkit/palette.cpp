#include "toolkit/palette.h"

#include <QApplication>
#include <QColor>
#include <QPalette>
#include <QWidget>

namespace tavro::tk {
namespace {

// The colours of every dialog, message box and menu of the program.
QPalette& DialogPalette() {
    // Built on first use, so it exists only once something asks for it; until a look is set it is
    // a default palette.
    static QPalette palette;
    return palette;
}

// The light grey look of Qt's Fusion style, kept here rather than asked of
// the style: under a desktop theme the style answers with the theme's colours.
struct RoleColours {
    // The table below fills these by position: active, disabled, inactive. QPalette's own group
    // order differs, hence the named groups in LightLook.
    QPalette::ColorRole role;
    QColor active;
    QColor disabled;
    QColor inactive;
};

const RoleColours kLightLook[] = {
    {QPalette::WindowText, {0, 0, 0}, {190, 190, 190}, {0, 0, 0}},
    {QPalette::Button, {239, 239, 239}, {239, 239, 239}, {239, 239, 239}},
    {QPalette::Light, {255, 255, 255}, {255, 255, 255}, {255, 255, 255}},
    {QPalette::Midlight, {202, 202, 202}, {202, 202, 202}, {202, 202, 202}},
    {QPalette::Dark, {159, 159, 159}, {190, 190, 190}, {159, 159, 159}},
    {QPalette::Mid, {184, 184, 184}, {184, 184, 184}, {184, 184, 184}},
    {QPalette::Text, {0, 0, 0}, {190, 190, 190}, {0, 0, 0}},
    {QPalette::BrightText, {255, 255, 255}, {255, 255, 255}, {255, 255, 255}},
    {QPalette::ButtonText, {0, 0, 0}, {190, 190, 190}, {0, 0, 0}},
    {QPalette::Base, {255, 255, 255}, {239, 239, 239}, {255, 255, 255}},
    {QPalette::Window, {239, 239, 239}, {239, 239, 239}, {239, 239, 239}},
    {QPalette::Shadow, {118, 118, 118}, {177, 177, 177}, {118, 118, 118}},
    {QPalette::Highlight, {48, 140, 198}, {145, 145, 145}, {48, 140, 198}},
    {QPalette::HighlightedText, {255, 255, 255}, {255, 255, 255}, {255, 255, 255}},
    {QPalette::Link, {0, 0, 255}, {0, 0, 255}, {0, 0, 255}},
    {QPalette::LinkVisited, {255, 0, 255}, {255, 0, 255}, {255, 0, 255}},
    {QPalette::AlternateBase, {247, 247, 247}, {247, 247, 247}, {247, 247, 247}},
    {QPalette::NoRole, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
    {QPalette::ToolTipBase, {255, 255, 220}, {255, 255, 220}, {255, 255, 220}},
    {QPalette::ToolTipText, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
    {QPalette::PlaceholderText, {0, 0, 0, 128}, {0, 0, 0, 128}, {0, 0, 0, 128}},
};

// Every role of every group set, so that none of them is left to a theme.
QPalette LightLook() {
    QPalette palette;
    for (const RoleColours& colours : kLightLook) {
        palette.setColor(QPalette::Active, colours.role, colours.active);
        palette.setColor(QPalette::Disabled, colours.role, colours.disabled);
        palette.setColor(QPalette::Inactive, colours.role, colours.inactive);
    }
    return palette;
}

// The application's palette stays the desktop's, for the windows the
// original did not have (My progress), which follow the desktop.
void UseDialogPalette(const QPalette& palette) {
    DialogPalette() = palette;
}

QColor ColorOf(COLORREF colour) {
    return {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

} // namespace

void UseLightDialogPalette() {
    UseDialogPalette(LightLook());
}

void SetDialogColours(COLORREF background, COLORREF text) {
    // Works on a copy of the current palette, so the other roles keep their colours.
    QPalette palette = DialogPalette();
    palette.setColor(QPalette::Window, ColorOf(background));
    // Without a group, setColor sets active, disabled and inactive alike: disabled window text
    // takes this colour too, in place of the table's 190 grey.
    palette.setColor(QPalette::WindowText, ColorOf(text));
    UseDialogPalette(palette);
}

void ApplyDialogPalette(QWidget* window) {
    window->setPalette(DialogPalette());
    // Searches at every depth, but only among widgets that exist now. A later SetDialogColours
    // needs another call here to reach them, since a widget's own palette outranks the
    // application's.
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        widget->setPalette(DialogPalette());
    }
}

} // namespace tavro::tk
