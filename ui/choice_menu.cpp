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
    tk::CMenu& values = menu.AppendPopup(item.text);
    const std::span<const learn::Limit> choices = learn::ValuesOf(type);
    for (std::size_t index = 0; index < choices.size(); ++index) {
        values.AppendMenu(tk::MF_STRING, learn::LimitCommand(item, index), choices[index].menuText);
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
    const std::span<const learn::Limit> choices = learn::ValuesOf(type);
    for (std::size_t index = 0; index < choices.size(); ++index) {
        menu.CheckMenuItem(learn::LimitCommand(item, index),
                           CheckOf(choices[index].value == value));
    }
}

std::optional<int> LimitChosen(const learn::MenuItem& item, tk::UINT command,
                               learn::ChoiceType type) {
    if (item.command == 0) {
        return std::nullopt;
    }
    const std::span<const learn::Limit> choices = learn::ValuesOf(type);
    for (std::size_t index = 0; index < choices.size(); ++index) {
        if (learn::LimitCommand(item, index) == command) {
            return choices[index].value;
        }
    }
    return std::nullopt;
}

} // namespace tavro
