// The Help text shown while any of the learner's choices is on: where the
// window menu is and what it holds. Without them Help says what it always
// said.
#pragma once

#include <string>

namespace tavro {

// Windows-1252, as every text of the dialog.
std::string LearnerHelpText();

} // namespace tavro
