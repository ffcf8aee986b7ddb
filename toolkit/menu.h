// A window's menu: text items with command ids, and separators.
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
        std::string text; // Windows-1252, '&' before the mnemonic
    };

    // A separator (MF_SEPARATOR) or a text item with its command id.
    bool AppendMenu(UINT flags, UINT id = 0, std::string_view text = {});

    [[nodiscard]] const std::vector<Item>& Items() const { return items_; }

  private:
    std::vector<Item> items_;
};

} // namespace tavro::tk
