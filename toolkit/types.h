// The values that pass between the dialogs and the toolkit: colours, command
// and result ids, message-box flags, window-show codes, system commands, menu
// flags and control notifications.
#pragma once

#include <cstdint>

namespace tavro::tk {

using UINT = unsigned int;

// A colour as 0x00bbggrr.
using COLORREF = std::uint32_t;

constexpr COLORREF RGB(int red, int green, int blue) {
    return static_cast<COLORREF>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}
constexpr int GetRValue(COLORREF colour) {
    return static_cast<int>(colour & 0xFF);
}
constexpr int GetGValue(COLORREF colour) {
    return static_cast<int>((colour >> 8) & 0xFF);
}
constexpr int GetBValue(COLORREF colour) {
    return static_cast<int>((colour >> 16) & 0xFF);
}

// Commands of the dialog keyboard and results of dialogs and message boxes.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// Message boxes: the buttons in the low four bits, the icon in the next four.
inline constexpr UINT MB_OK = 0x00;
inline constexpr UINT MB_YESNO = 0x04;
inline constexpr UINT MB_ICONEXCLAMATION = 0x30;
inline constexpr UINT MB_TYPEMASK = 0x0F;
inline constexpr UINT MB_ICONMASK = 0xF0;

// Showing and hiding a window.
inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOW = 5;

// System commands of the window menu and the title bar.
inline constexpr UINT SC_MINIMIZE = 0xF020;
inline constexpr UINT SC_CLOSE = 0xF060;
inline constexpr UINT SC_RESTORE = 0xF120;

// Menu item kinds.
inline constexpr UINT MF_STRING = 0x000;
inline constexpr UINT MF_ENABLED = 0x000;
inline constexpr UINT MF_GRAYED = 0x001;
inline constexpr UINT MF_UNCHECKED = 0x000;
inline constexpr UINT MF_CHECKED = 0x008;
inline constexpr UINT MF_POPUP = 0x010;
inline constexpr UINT MF_SEPARATOR = 0x800;

// Control notifications.
inline constexpr int BN_CLICKED = 0;
inline constexpr int EN_CHANGE = 0x300;

} // namespace tavro::tk
