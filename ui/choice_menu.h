// The window-menu items of the stored choices, made and checked from their
// rows (learn/choices.h): a flag is one item with a check mark, a limit or a
// rate a submenu of its values with the chosen one checked.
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
// The value whose item has `command`, if one of the choice's has.
std::optional<int> LimitChosen(const learn::MenuItem& item, tk::UINT command,
                               learn::ChoiceType type);

} // namespace tavro
