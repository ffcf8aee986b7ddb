#include "ui/about_dlg.h"

#include "res/resource.h"

namespace tavro {

// No parent of its own: the quiz dialog, the application's main window,
// owns it.
CAboutDlg::CAboutDlg() : tk::CDialog(IDD_ABOUT) {}

CAboutDlg::~CAboutDlg() = default;

} // namespace tavro
