// The ids of the program's resources, controls and menu commands. A
// language's flag and controls are named in the language table
// (speller/languages.h); the names here are tied to its rows.
#pragma once

#include "speller/languages.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace tavro {

// Dialog templates, strings and icons.
inline constexpr int IDD_ABOUT = 100;
inline constexpr int IDS_ABOUT = 101;
inline constexpr int IDD_QUIZ_DIALOG = 102;
inline constexpr int IDI_QUIZ = 128;
// String IDS_ABOUT, the About item of the quiz dialog's window menu.
inline constexpr std::string_view kAboutItem = "&About Tavro";

// The flags, one bitmap per language from English on.
inline constexpr int IDB_FIRST_FLAG = kLanguages[kEnglish].flagPicture;

// Controls of the quiz dialog.
inline constexpr int IDC_LANG_ENGLISH = kLanguages[kEnglish].languageButton;
inline constexpr int IDC_LANG_GERMAN = kLanguages[kGerman].languageButton;
inline constexpr int IDC_LANG_SPANISH = kLanguages[kSpanish].languageButton;
inline constexpr int IDC_LANG_FRENCH = kLanguages[kFrench].languageButton;
inline constexpr int IDC_LANG_ITALIAN = kLanguages[kItalian].languageButton;
inline constexpr int IDC_LANG_SWEDISH = kLanguages[kSwedish].languageButton;
inline constexpr int IDC_LANG_DUTCH = kLanguages[kDutch].languageButton;
inline constexpr int IDC_LANG_PORTUGUESE = kLanguages[kPortuguese].languageButton;
inline constexpr int IDC_ANSWER = 1009;
inline constexpr int IDC_GENERAL_HELP = 1020;
inline constexpr int IDC_ARROW_ENGLISH = kLanguages[kEnglish].arrowButton;
inline constexpr int IDC_ARROW_GERMAN = kLanguages[kGerman].arrowButton;
inline constexpr int IDC_ARROW_SPANISH = kLanguages[kSpanish].arrowButton;
inline constexpr int IDC_ARROW_FRENCH = kLanguages[kFrench].arrowButton;
inline constexpr int IDC_ARROW_ITALIAN = kLanguages[kItalian].arrowButton;
inline constexpr int IDC_ARROW_SWEDISH = kLanguages[kSwedish].arrowButton;
inline constexpr int IDC_ARROW_DUTCH = kLanguages[kDutch].arrowButton;
inline constexpr int IDC_ARROW_PORTUGUESE = kLanguages[kPortuguese].arrowButton;
inline constexpr int IDC_SCORE = 1030;
inline constexpr int IDC_QUIT = 1031;
inline constexpr int IDC_DIRECTIONS = 1032;
// Drawn by nothing: Enter while it has the focus scores the answer.
inline constexpr int IDC_FOCUS = 1034;
inline constexpr int IDC_LINE2 = 1035;

// The About item of the quiz dialog's window menu.
inline constexpr unsigned IDM_ABOUT = 16;

// The radio button and the arrow of a language index.
constexpr int LanguageButtonOf(int language) {
    return kLanguages[static_cast<std::size_t>(language)].languageButton;
}
constexpr int ArrowOf(int language) {
    return kLanguages[static_cast<std::size_t>(language)].arrowButton;
}

namespace detail {

// The quiz dialog's controls that are not a language's, then each
// language's radio button and arrow.
constexpr auto QuizControlIds() {
    constexpr std::array kOwnControls = {IDC_ANSWER,     IDC_GENERAL_HELP, IDC_SCORE, IDC_QUIT,
                                         IDC_DIRECTIONS, IDC_FOCUS,        IDC_LINE2};
    std::array<int, kOwnControls.size() + 2 * kLanguages.size()> ids{};
    std::size_t next = 0;
    for (const int id : kOwnControls) {
        ids[next++] = id;
    }
    for (const LanguageFacts& language : kLanguages) {
        ids[next++] = language.languageButton;
        ids[next++] = language.arrowButton;
    }
    return ids;
}

template <std::size_t N> constexpr bool AllDiffer(const std::array<int, N>& ids) {
    for (std::size_t one = 0; one < N; ++one) {
        for (std::size_t other = one + 1; other < N; ++other) {
            if (ids[one] == ids[other]) {
                return false;
            }
        }
    }
    return true;
}

} // namespace detail

// A command or a control lookup by id would reach the wrong control.
static_assert(detail::AllDiffer(detail::QuizControlIds()),
              "two controls of the quiz dialog share an id");

} // namespace tavro
