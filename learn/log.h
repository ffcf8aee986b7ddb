// The log of the learner's options: what the learner need not act on, such
// as a settings file that is ignored. Qt writes it on standard error, each
// line after the category's name, "tavro: ".
#pragma once

#include <QLoggingCategory>

namespace tavro::learn {

Q_DECLARE_LOGGING_CATEGORY(learnLog)

} // namespace tavro::learn
