// The About box: the program's icon, name and version.
#pragma once

#include "dialog.h"

namespace tavro {

class CAboutDlg : public tk::CDialog {
  public:
    CAboutDlg();
    ~CAboutDlg() override;
};

} // namespace tavro
