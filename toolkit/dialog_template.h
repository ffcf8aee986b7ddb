// A dialog template: the dialog's frame and its controls as data, laid out in
// dialog units of the dialog's font. The controls' order is their tab order
// and their stacking order (the first lies on top).
#pragma once

#include <span>
#include <string_view>

namespace tavro::tk {

// A rectangle in dialog units: x and width in quarters of the font's average
// character width, y and height in eighths of its height.
struct DialogRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

enum class ControlKind {
    RadioButton,     // automatic radio button
    StaticText,      // left-aligned text that wraps at word boundaries
    EditBox,         // single-line edit box
    GroupBox,        // a frame with a title
    OwnerDrawButton, // a button that something attached to it draws
    PushButton,      // a button with a caption
    StaticIcon,      // an icon from the resources, shown at its own size
};

// Control styles, combined with |.
enum ControlStyle : unsigned {
    kNoStyle = 0,
    kGroup = 1U << 0,         // starts a group (radio groups and arrow-key moves)
    kTabStop = 1U << 1,       // Tab stops at the control
    kDefaultButton = 1U << 2, // the push button that Enter presses
    kCentered = 1U << 3,      // a group box's title in the middle
    kNoPrefix = 1U << 4,      // '&' is shown as it is
    kBorder = 1U << 5,        // a frame around an edit box
    kAutoHScroll = 1U << 6,   // an edit box scrolls sideways as text is typed
};

struct ControlTemplate {
    int id = -1;
    ControlKind kind = ControlKind::StaticText;
    unsigned style = kNoStyle;
    DialogRect rect;
    std::string_view caption; // Windows-1252
    int iconId = 0;           // the icon of a StaticIcon
};

// Window styles of the dialog's frame, combined with |.
enum WindowStyle : unsigned {
    kPlainFrame = 0,
    kCaption = 1U << 0,
    kSystemMenu = 1U << 1,
    kMinimizeBox = 1U << 2,
    kMaximizeBox = 1U << 3,
    kModalFrame = 1U << 4,
    kAppWindow = 1U << 5, // shown in the task bar
};

struct DialogTemplate {
    int id = 0;
    int width = 0; // the client area, in dialog units
    int height = 0;
    unsigned style = kPlainFrame;
    std::string_view title; // Windows-1252
    std::string_view fontFace;
    int fontPoints = 0;
    std::span<const ControlTemplate> controls;
    // The font's base units (average character width and height, in pixels)
    // where they are known for the template; zero: measure the font.
    int baseUnitX = 0;
    int baseUnitY = 0;
};

} // namespace tavro::tk
