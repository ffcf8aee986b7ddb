// A window's menu: text items with command ids, separators, and submenus
// (MF_POPUP items that open a menu of their own). A text item
// may name a key after a tab ("Say it a&gain\tCtrl+R"): the key then chooses
// the item anywhere in the window, as it says.
#pragma once

#include "toolkit/types.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tavro::tk {

// The items a dialog's window menu begins with: Minimize where the dialog has
// a minimize box, then Close.
inline constexpr std::string_view kMinimizeItem = "Mi&nimize";
inline constexpr std::string_view kCloseItem = "&Close";

class CMenu {
  public:
    struct Item {
        UINT flags = MF_STRING;
        UINT id = 0;
        std::string text;       // Windows-1252, '&' before the mnemonic
        bool checkable = false; // given a check state by CheckMenuItem
        bool checked = false;
        bool grayed = false;                    // shown but not choosable (MF_GRAYED)
        std::shared_ptr<CMenu> popup = nullptr; // the submenu of an MF_POPUP item
    };

    // A separator (MF_SEPARATOR) or a text item with its command id.
    bool AppendMenu(UINT flags, UINT id = 0, std::string_view text = {});
    // Shows (MF_CHECKED) or hides (MF_UNCHECKED) the check mark of the item
    // with this command id; returns whether there is such an item.
    bool CheckMenuItem(UINT id, UINT check);
    // Appends an item that opens a submenu, and returns the submenu to fill.
    CMenu& AppendPopup(std::string_view text);
    // Greys (MF_GRAYED) or enables (MF_ENABLED) the item with this command
    // id; returns whether there is such an item.
    bool EnableMenuItem(UINT id, UINT enable);
    // Gives the item another text; returns whether there is such an item.
    bool SetMenuItemText(UINT id, std::string_view text);

    [[nodiscard]] const std::vector<Item>& Items() const { return items_; }

  private:
    // The text item with this command id, in this menu or a submenu.
    Item* Find(UINT id);

    std::vector<Item> items_;
};

} // namespace tavro::tk
