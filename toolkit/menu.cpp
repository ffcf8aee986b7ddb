/*
 * Keeps a window's menu as a tree: a flat list of items, where a popup item holds another menu.
 * The changing calls look up a command id with Find, alter the stored item in place and report
 * false if nothing matched.
 */
#include "toolkit/menu.h"

namespace tavro::tk {

bool CMenu::AppendMenu(UINT flags, UINT id, std::string_view text) {
    if ((flags & MF_SEPARATOR) != 0) {
        // Separators carry id 0, but Find matches only MF_STRING items, so looking up 0 never
        // lands on one.
        items_.push_back({.flags = MF_SEPARATOR, .id = 0, .text = {}});
    } else {
        items_.push_back({.flags = MF_STRING, .id = id, .text = std::string(text)});
    }
    return true;
}

bool CMenu::CheckMenuItem(UINT id, UINT check) {
    Item* item = Find(id);
    if (item == nullptr) {
        return false;
    }
    item->checkable = true;
    item->checked = (check & MF_CHECKED) != 0;
    return true;
}

CMenu& CMenu::AppendPopup(std::string_view text) {
    items_.push_back({.flags = MF_POPUP, .id = 0, .text = std::string(text)});
    items_.back().popup = std::make_shared<CMenu>();
    // The submenu lives on the heap, so this reference stays good when items_ grows and moves its
    // items.
    return *items_.back().popup;
}

bool CMenu::EnableMenuItem(UINT id, UINT enable) {
    Item* item = Find(id);
    if (item == nullptr) {
        return false;
    }
    item->grayed = (enable & MF_GRAYED) != 0;
    return true;
}

CMenu::Item* CMenu::Find(UINT id) {
    for (Item& item : items_) {
        // Depth first in item order: with duplicate ids, the first one met wins.
        if (item.flags == MF_STRING && item.id == id) {
            return &item;
        }
        if (item.popup != nullptr) {
            if (Item* inner = item.popup->Find(id)) {
                return inner;
            }
        }
    }
    return nullptr;
}

bool CMenu::SetMenuItemText(UINT id, std::string_view text) {
    Item* item = Find(id);
    if (item != nullptr) {
        item->text = text;
    }
    return item != nullptr;
}

} // namespace tavro::tk
