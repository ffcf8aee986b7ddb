#include "menu.h"

namespace tavro::tk {

bool CMenu::AppendMenu(UINT flags, UINT id, std::string_view text) {
    if ((flags & MF_SEPARATOR) != 0) {
        items_.push_back({.flags = MF_SEPARATOR, .id = 0, .text = {}});
    } else {
        items_.push_back({.flags = MF_STRING, .id = id, .text = std::string(text)});
    }
    return true;
}

} // namespace tavro::tk
