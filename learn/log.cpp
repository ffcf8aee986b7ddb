#include "learn/log.h"

namespace tavro::learn {

// Named after the program, so that its lines read as they always did.
Q_LOGGING_CATEGORY(learnLog, "tavro")

} // namespace tavro::learn
