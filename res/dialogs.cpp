#include "res/dialogs.h"

#include "res/resource.h"
#include "toolkit/types.h"

#include <array>

namespace tavro::res {
namespace {

using tk::ControlKind;
using tk::ControlTemplate;
using enum tk::ControlStyle;

constexpr unsigned kArrowStyle = kTabStop;

// Both dialogs were laid out where their 10-point fonts measured 7 x 16
// pixels. No size of Liberation Sans, which stands in for Arial here, gives
// that (13 px measures 8 x 15), and the pictures painted at fixed pixels meet
// the controls only at these units, so the templates keep them.
constexpr int kWindowsBaseUnitX = 7;
constexpr int kWindowsBaseUnitY = 16;

// In template order, which is the tab order. Captions are Windows-1252
// (\347 is c-cedilla).
constexpr std::array<ControlTemplate, 25> kQuizControls = {{
    {IDC_LANG_ENGLISH, ControlKind::RadioButton, kGroup, {43, 86, 39, 10}, "&English"},
    {IDC_LANG_GERMAN, ControlKind::RadioButton, kNoStyle, {91, 86, 43, 10}, "&Deutsch"},
    {IDC_LANG_SPANISH, ControlKind::RadioButton, kNoStyle, {143, 86, 42, 10}, "Esp&a\xF1ol"},
    {IDC_LANG_FRENCH, ControlKind::RadioButton, kNoStyle, {198, 86, 43, 10}, "&Fran\347ais"},
    {IDC_LANG_ITALIAN, ControlKind::RadioButton, kNoStyle, {43, 99, 39, 10}, "&Italiano"},
    {IDC_LANG_SWEDISH, ControlKind::RadioButton, kNoStyle, {91, 99, 43, 10}, "S&venska"},
    {IDC_LANG_DUTCH, ControlKind::RadioButton, kNoStyle, {143, 99, 52, 10}, "D&utch"},
    {IDC_LANG_PORTUGUESE, ControlKind::RadioButton, kNoStyle, {198, 99, 45, 10}, "&Portugu\xEAs"},
    {-1, ControlKind::StaticText, kGroup, {6, 144, 72, 11}, "What is the number?"},
    {IDC_ANSWER, ControlKind::EditBox, kBorder | kTabStop | kAutoHScroll, {81, 144, 101, 12}, ""},
    {IDC_FOCUS, ControlKind::OwnerDrawButton, kTabStop, {195, 145, 31, 15}, ""},
    {-1, ControlKind::GroupBox, kCentered, {3, 74, 288, 39}, "[ Please Select a Language ]"},
    {IDC_GENERAL_HELP, ControlKind::OwnerDrawButton, kTabStop, {244, 143, 32, 21}, ""},
    {IDC_ARROW_ENGLISH, ControlKind::OwnerDrawButton, kArrowStyle, {14, 19, 12, 11}, ""},
    {IDC_ARROW_GERMAN, ControlKind::OwnerDrawButton, kArrowStyle, {50, 19, 12, 11}, ""},
    {IDC_ARROW_SPANISH, ControlKind::OwnerDrawButton, kArrowStyle, {89, 19, 12, 11}, ""},
    {IDC_ARROW_FRENCH, ControlKind::OwnerDrawButton, kArrowStyle, {126, 19, 12, 11}, ""},
    {IDC_ARROW_ITALIAN, ControlKind::OwnerDrawButton, kArrowStyle, {163, 19, 12, 11}, ""},
    {IDC_ARROW_SWEDISH, ControlKind::OwnerDrawButton, kArrowStyle, {201, 19, 12, 11}, ""},
    {IDC_ARROW_DUTCH, ControlKind::OwnerDrawButton, kArrowStyle, {238, 19, 12, 11}, ""},
    {IDC_ARROW_PORTUGUESE, ControlKind::OwnerDrawButton, kArrowStyle, {274, 19, 12, 11}, ""},
    {IDC_SCORE, ControlKind::OwnerDrawButton, kTabStop, {81, 160, 101, 18}, ""},
    {IDC_QUIT, ControlKind::OwnerDrawButton, kTabStop, {238, 198, 51, 19}, ""},
    {IDC_DIRECTIONS, ControlKind::OwnerDrawButton, kTabStop, {2, 30, 284, 24}, ""},
    {IDC_LINE2, ControlKind::OwnerDrawButton, kTabStop, {0, 180, 71, 6}, ""},
}};

// The template lays out eight language buttons, in two rows of four, and
// an arrow under each of the eight flags.
static_assert(kLanguageCount == 8, "the quiz dialog is laid out for eight languages");

// The radio group gives the checked button's place in the template, which
// the dialog takes for the language: the buttons stand in the table's order.
constexpr bool LanguageButtonsInTableOrder() {
    int language = 0;
    for (const ControlTemplate& control : kQuizControls) {
        if (control.kind != ControlKind::RadioButton) {
            continue;
        }
        if (language == kLanguageCount || control.id != LanguageButtonOf(language)) {
            return false;
        }
        ++language;
    }
    return language == kLanguageCount;
}
static_assert(LanguageButtonsInTableOrder(),
              "the quiz dialog's language buttons are not the table's, in its order");

constexpr bool HasControl(int id) {
    for (const ControlTemplate& control : kQuizControls) {
        if (control.id == id) {
            return true;
        }
    }
    return false;
}
constexpr bool EveryLanguageHasItsArrow() {
    for (int language = 0; language < kLanguageCount; ++language) {
        if (!HasControl(ArrowOf(language))) {
            return false;
        }
    }
    return true;
}
static_assert(EveryLanguageHasItsArrow(), "a language has no arrow in the quiz dialog");

constexpr std::array<ControlTemplate, 5> kAboutControls = {{
    {-1, ControlKind::StaticIcon, kNoStyle, {11, 17, 20, 20}, "", IDI_QUIZ},
    {-1, ControlKind::StaticText, kNoPrefix | kGroup, {43, 14, 88, 8}, "Tavro    Version 2.0"},
    {-1, ControlKind::StaticText, kGroup, {43, 27, 110, 8}, "Copyright the Tavro developers"},
    {tk::IDOK, ControlKind::PushButton, kDefaultButton | kGroup | kTabStop, {149, 7, 32, 14}, "OK"},
    {-1, ControlKind::StaticText, kGroup, {43, 41, 105, 13}, "Comments: the project page"},
}};

} // namespace

const tk::DialogTemplate QuizDialog = {
    .id = IDD_QUIZ_DIALOG,
    .width = 295,
    .height = 222,
    .style = tk::kCaption | tk::kSystemMenu | tk::kMinimizeBox | tk::kMaximizeBox |
             tk::kModalFrame | tk::kAppWindow,
    .title = "Tavro 2.0 ",
    .fontFace = "Arial",
    .fontPoints = 10,
    .controls = kQuizControls,
    .baseUnitX = kWindowsBaseUnitX,
    .baseUnitY = kWindowsBaseUnitY,
};

const tk::DialogTemplate AboutDialog = {
    .id = IDD_ABOUT,
    .width = 188,
    .height = 61,
    .style = tk::kCaption | tk::kSystemMenu | tk::kModalFrame,
    .title = "About Tavro",
    .fontFace = "MS Sans Serif",
    .fontPoints = 10,
    .controls = kAboutControls,
    .baseUnitX = kWindowsBaseUnitX,
    .baseUnitY = kWindowsBaseUnitY,
};

} // namespace tavro::res
