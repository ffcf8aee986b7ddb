// Tells the learner why a choice made in the window menu cannot be
// remembered: once a run, not at every change, since the choice holds for
// the run all the same.
#pragma once

#include "engine/result.h"

namespace tavro {

namespace tk {
class CWnd;
} // namespace tk

class NotRememberedNotice {
  public:
    // Says why `stored` failed, the first time one does.
    void Tell(const Status& stored, tk::CWnd& dialog);
    // Says why the stored choices are not used, where `usable` failed; a
    // choice that then cannot be remembered is not told again.
    void TellUnused(const Status& usable, tk::CWnd& dialog);

  private:
    bool told_ = false;
};

} // namespace tavro
