// The ids of the program's resources, controls and menu commands.
#pragma once

namespace tavro {

// Dialog templates, strings and icons.
inline constexpr int IDD_ABOUT = 100;
inline constexpr int IDS_ABOUT = 101;
inline constexpr int IDD_QUIZ_DIALOG = 102;
inline constexpr int IDI_QUIZ = 128;

// The flags, one bitmap per language from English on.
inline constexpr int IDB_FIRST_FLAG = 129;

// Controls of the quiz dialog. A language's radio button is
// IDC_LANG_ENGLISH + language and its arrow IDC_ARROW_ENGLISH + language.
inline constexpr int IDC_LANG_ENGLISH = 1000;
inline constexpr int IDC_LANG_GERMAN = 1001;
inline constexpr int IDC_LANG_SPANISH = 1002;
inline constexpr int IDC_LANG_FRENCH = 1003;
inline constexpr int IDC_LANG_ITALIAN = 1004;
inline constexpr int IDC_LANG_SWEDISH = 1005;
inline constexpr int IDC_LANG_DUTCH = 1006;
inline constexpr int IDC_LANG_PORTUGUESE = 1007;
inline constexpr int IDC_ANSWER = 1009;
inline constexpr int IDC_GENERAL_HELP = 1020;
inline constexpr int IDC_ARROW_ENGLISH = 1022;
inline constexpr int IDC_ARROW_GERMAN = 1023;
inline constexpr int IDC_ARROW_SPANISH = 1024;
inline constexpr int IDC_ARROW_FRENCH = 1025;
inline constexpr int IDC_ARROW_ITALIAN = 1026;
inline constexpr int IDC_ARROW_SWEDISH = 1027;
inline constexpr int IDC_ARROW_DUTCH = 1028;
inline constexpr int IDC_ARROW_PORTUGUESE = 1029;
inline constexpr int IDC_SCORE = 1030;
inline constexpr int IDC_QUIT = 1031;
inline constexpr int IDC_DIRECTIONS = 1032;
// Drawn by nothing: Enter while it has the focus scores the answer.
inline constexpr int IDC_FOCUS = 1034;
inline constexpr int IDC_LINE2 = 1035;

// The About item of the quiz dialog's window menu.
inline constexpr unsigned IDM_ABOUT = 16;

} // namespace tavro
