// The window-menu items of the stored choices, made and checked from their
// rows (learn/choices.h): a flag is one item with a check mark, a limit a
// submenu of its limits with the chosen one checked.
#pragma once

#include "learn/choices.h"
#include "toolkit/types.h"

#include <optional>

namespace tavro {

namespace tk {
class CMenu;
} // namespace tk

tk::UINT CheckOf(bool on);

// Appends the item of a choice that has one.
void AppendChoiceItem(tk::CMenu& menu, const learn::MenuItem& item, learn::ChoiceType type);
// Checks the item (or the limit's item) as `value` has it.
void CheckChoiceItem(tk::CMenu& menu, const learn::MenuItem& item, learn::ChoiceType type,
                     int value);
// The limit whose item has `command`, if one of the choice's has.
std::optional<int> LimitChosen(const learn::MenuItem& item, tk::UINT command);

} // namespace tavro
