// The application object, the program's main entry, and the resource error.
#pragma once

#include "toolkit/resource_module.h"
#include "toolkit/types.h"

#include <QImage>

#include <exception>
#include <string>

namespace tavro::tk {

class CWnd;

// The one application of the program. It is built before the main entry
// runs, so its constructor touches no window system.
class CWinApp {
  public:
    explicit CWinApp(const ResourceModule& resources);
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    // Called once by the main entry with the display open. Returning false
    // ends the program.
    virtual bool InitInstance();

    // The background and text colour of every dialog and message box.
    void SetDialogBkColor(COLORREF background = RGB(192, 192, 192), COLORREF text = RGB(0, 0, 0));

    // The large image of an icon of the application's module.
    [[nodiscard]] QImage LoadIcon(int id) const;

    HINSTANCE m_hInstance;
    CWnd* m_pMainWnd = nullptr;
};

// The application object, or nullptr before it is built.
CWinApp* AfxGetApp();
// The module the resources are loaded from: the application's.
HINSTANCE AfxGetResourceHandle();
// The name shown where no caption is given: the program's file name.
std::string AfxGetAppName();

// Raised to abandon a dialog's initialisation when a resource is missing. The
// main entry ends the program with a non-zero status when it gets one.
class CResourceException : public std::exception {
  public:
    [[nodiscard]] const char* what() const noexcept override;
};
[[noreturn]] void AfxThrowResourceException();

// The main entry: opens the display, then runs the application. Where no
// display can be opened it says so in one line and returns non-zero.
int AfxWinMain(int argc, char** argv);

// The part of the main entry after the display is open: sets the fixed look,
// calls InitInstance and gives the program's exit status. A resource error or
// running out of memory ends it with a failure status; the latter says so in
// one line.
int AfxRunApplication();

} // namespace tavro::tk
