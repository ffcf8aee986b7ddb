// The About box: the program's icon, name and version.
#pragma once

#include "toolkit/dialog.h"

namespace tavro {

class CAboutDlg : public tk::CDialog {
  public:
    CAboutDlg();
    ~CAboutDlg() override;
};

} // namespace tavro
