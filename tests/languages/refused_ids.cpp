// Compiled over the nine-language table, the quiz dialog's ids must refuse
// it: the ninth arrow would take Score's id.
#include "res/resource.h"
