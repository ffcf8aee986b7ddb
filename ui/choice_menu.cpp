#include "ui/choice_menu.h"

#include "toolkit/menu.h"

namespace tavro {

tk::UINT CheckOf(bool on) {
    return on ? tk::MF_CHECKED : tk::MF_UNCHECKED;
}

void AppendChoiceItem(tk::CMenu& menu, const learn::MenuItem& item, learn::ChoiceType type) {
    if (item.command == 0) {
        return;
    }
    if (type == learn::ChoiceType::Flag) {
        menu.AppendMenu(tk::MF_STRING, item.command, item.text);
        return;
    }
    tk::CMenu& limits = menu.AppendPopup(item.text);
    for (std::size_t index = 0; index < learn::kUpToLimits.size(); ++index) {
        limits.AppendMenu(tk::MF_STRING, learn::LimitCommand(item, index),
                          learn::kUpToLimits[index].menuText);
    }
}

void CheckChoiceItem(tk::CMenu& menu, const learn::MenuItem& item, learn::ChoiceType type,
                     int value) {
    if (item.command == 0) {
        return;
    }
    if (type == learn::ChoiceType::Flag) {
        menu.CheckMenuItem(item.command, CheckOf(value != 0));
        return;
    }
    for (std::size_t index = 0; index < learn::kUpToLimits.size(); ++index) {
        menu.CheckMenuItem(learn::LimitCommand(item, index),
                           CheckOf(learn::kUpToLimits[index].value == value));
    }
}

std::optional<int> LimitChosen(const learn::MenuItem& item, tk::UINT command) {
    if (item.command == 0) {
        return std::nullopt;
    }
    for (std::size_t index = 0; index < learn::kUpToLimits.size(); ++index) {
        if (learn::LimitCommand(item, index) == command) {
            return learn::kUpToLimits[index].value;
        }
    }
    return std::nullopt;
}

} // namespace tavro
