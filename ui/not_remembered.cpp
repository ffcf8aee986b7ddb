#include "ui/not_remembered.h"

#include "toolkit/wnd.h"

#include <string>
#include <string_view>

namespace tavro {
namespace {

constexpr std::string_view kNotRemembered =
    "Your choice holds for this run, but it cannot be remembered: ";
constexpr std::string_view kUnused =
    "Your stored choices are not used, and choices made now cannot be remembered: ";

} // namespace

void NotRememberedNotice::Tell(const Status& stored, tk::CWnd& dialog) {
    if (stored || told_) {
        return;
    }
    told_ = true;
    const std::string text = std::string(kNotRemembered) + stored.Error().message + ".";
    dialog.MessageBox(text, "Tavro", tk::MB_OK | tk::MB_ICONEXCLAMATION);
}

void NotRememberedNotice::TellUnused(const Status& usable, tk::CWnd& dialog) {
    if (usable || told_) {
        return;
    }
    told_ = true;
    const std::string text = std::string(kUnused) + usable.Error().message + ".";
    dialog.MessageBox(text, "Tavro", tk::MB_OK | tk::MB_ICONEXCLAMATION);
}

} // namespace tavro
