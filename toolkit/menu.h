// A window's menu: text items with command ids, and separators. A text item
// may name a key after a tab ("Say it a&gain\tCtrl+R"): the key then chooses
// the item anywhere in the window, as it says.
#pragma once

#include "types.h"

#include <string>
#include <string_view>
#include <vector>

namespace tavro::tk {

class CMenu {
  public:
    struct Item {
        UINT flags = MF_STRING;
        UINT id = 0;
        std::string text;       // Windows-1252, '&' before the mnemonic
        bool checkable = false; // given a check state by CheckMenuItem
        bool checked = false;
        bool grayed = false; // shown, but cannot be chosen
    };

    // A separator (MF_SEPARATOR) or a text item with its command id.
    bool AppendMenu(UINT flags, UINT id = 0, std::string_view text = {});
    // Shows (MF_CHECKED) or hides (MF_UNCHECKED) the check mark of the item
    // with this command id; returns whether there is such an item.
    bool CheckMenuItem(UINT id, UINT check);
    // Lets the item be chosen (MF_ENABLED) or shows it disabled (MF_GRAYED);
    // returns whether there is such an item.
    bool EnableMenuItem(UINT id, UINT enable);
    // Gives the item another text; returns whether there is such an item.
    bool SetMenuItemText(UINT id, std::string_view text);

    [[nodiscard]] const std::vector<Item>& Items() const { return items_; }

  private:
    Item* Find(UINT id);

    std::vector<Item> items_;
};

} // namespace tavro::tk
