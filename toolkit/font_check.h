// Whether the faces the dialogs are laid out for can be shown: the layout
// has the widths of Arial, which Liberation Sans shares; another face cuts
// or overflows texts.
#pragma once

#include <optional>
#include <string>

namespace tavro::tk {

// One line for standard error naming the face that stands in and the
// package to install, or nothing where the faces resolve to the ones the
// layout was made with. Needs the display open.
std::optional<std::string> FontWarning();

} // namespace tavro::tk
