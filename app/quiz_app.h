// The application: runs the quiz dialog once and ends when it closes.
#pragma once

#include "app.h"

namespace tavro {

class CQuizApp : public tk::CWinApp {
  public:
    // The program's own built-in resources.
    CQuizApp();
    // Resources from elsewhere: tests use this to make a picture fail.
    explicit CQuizApp(const tk::ResourceModule& resources);
    ~CQuizApp() override;

    bool InitInstance() override;
};

} // namespace tavro
