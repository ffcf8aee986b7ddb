// What a screen reader is told once an item of a window menu is chosen.
#include "toolkit/menu.h"
#include "toolkit/menu_accessible.h"

#include <gtest/gtest.h>

#include <string>

namespace tavro::tk {
namespace {

// Builds a nested window menu in a given check state, asks ChoiceConfirmation about one command
// id, and compares the words it returns. Each row of the suite brings the state, the id and the
// expected words, and MenuWith turns the state into a menu. The menu already stands as it does
// after the choice, so nothing is toggled here. An empty expected string means the item gets no
// confirmation.
constexpr UINT kSpeak = 0x20;
constexpr UINT kSayAgain = 0x30;
constexpr UINT kKeepProgress = 0x170;
constexpr UINT kUpTo10 = 0x100;
constexpr UINT kUpTo100 = 0x110;

// A window menu like the quiz's: a flag, a command with a key, and a
// submenu holding a submenu of limits, a flag and a command.
CMenu MenuWith(bool speak, bool keepProgress, UINT limitChosen) {
    CMenu menu;
    menu.AppendMenu(MF_STRING, kSpeak, "&Speak each number");
    menu.AppendMenu(MF_STRING, kSayAgain, "Say it a&gain\tCtrl+R");
    CMenu& practice = menu.AppendPopup("&Practice");
    CMenu& limits = practice.AppendPopup("&Numbers up to");
    limits.AppendMenu(MF_STRING, kUpTo10, "1&0");
    limits.AppendMenu(MF_STRING, kUpTo100, "&100");
    practice.AppendMenu(MF_STRING, kKeepProgress, "&Keep my progress");
    practice.AppendMenu(MF_SEPARATOR);
    practice.AppendMenu(MF_STRING, 0x180, "My p&rogress\x85");
    // Both flags get this call even when off. AppendMenu adds them with the same MF_STRING as the
    // plain commands, yet FlagTurnedOff expects "off" where PlainCommand expects nothing.
    menu.CheckMenuItem(kSpeak, speak ? MF_CHECKED : MF_UNCHECKED);
    // The call goes to the outer menu although the item sits in the practice submenu, so
    // FlagInASubmenu also relies on the id being found one level down.
    menu.CheckMenuItem(kKeepProgress, keepProgress ? MF_CHECKED : MF_UNCHECKED);
    for (const UINT limit : {kUpTo10, kUpTo100}) {
        menu.CheckMenuItem(limit, limit == limitChosen ? MF_CHECKED : MF_UNCHECKED);
    }
    return menu;
}

struct ConfirmationRow {
    const char* name;
    bool speak;
    bool keepProgress;
    UINT limit;
    UINT chosen;
    const char* said;
};

// GoogleTest finds this overload through the row's namespace and prints the name instead of the
// struct's raw bytes.
void PrintTo(const ConfirmationRow& row, std::ostream* out) {
    *out << row.name;
}

class Confirmation : public testing::TestWithParam<ConfirmationRow> {};

TEST_P(Confirmation, SaysWhatTheChosenItemNowIs) {
    const ConfirmationRow& row = GetParam();
    const CMenu menu = MenuWith(row.speak, row.keepProgress, row.limit);
    // The expected words carry no ampersands: "&100" under "&Numbers up to" is read as "Numbers up
    // to: 100", the submenu's title first.
    EXPECT_EQ(ChoiceConfirmation(menu, row.chosen).toStdString(), row.said);
}

INSTANTIATE_TEST_SUITE_P(
    Items, Confirmation,
    testing::Values(
        ConfirmationRow{"FlagTurnedOn", true, false, kUpTo10, kSpeak, "Speak each number: on"},
        ConfirmationRow{"FlagTurnedOff", false, false, kUpTo10, kSpeak, "Speak each number: off"},
        ConfirmationRow{"FlagInASubmenu", false, true, kUpTo10, kKeepProgress,
                        "Keep my progress: on"},
        ConfirmationRow{"OneOfSeveral", false, false, kUpTo100, kUpTo100, "Numbers up to: 100"},
        ConfirmationRow{"PlainCommand", false, false, kUpTo10, kSayAgain, ""},
        ConfirmationRow{"CommandWithoutCheck", false, false, kUpTo10, 0x180, ""},
        ConfirmationRow{"NoSuchItem", false, false, kUpTo10, 0x999, ""}),
    [](const testing::TestParamInfo<ConfirmationRow>& info) {
        // GoogleTest accepts only unique names of letters, digits and underscores here, so a new
        // row's name must keep to that.
        return std::string(info.param.name);
    });

} // namespace
} // namespace tavro::tk
