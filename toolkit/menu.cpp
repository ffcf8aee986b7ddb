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

bool CMenu::CheckMenuItem(UINT id, UINT check) {
    for (Item& item : items_) {
        if (item.flags != MF_SEPARATOR && item.id == id) {
            item.checkable = true;
            item.checked = (check & MF_CHECKED) != 0;
            return true;
        }
    }
    return false;
}

} // namespace tavro::tk
