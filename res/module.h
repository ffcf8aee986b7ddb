// The program's own module: everything it shows is built in.
#pragma once

#include "toolkit/resource_module.h"

namespace tavro::res {

const tk::ResourceModule& ProgramModule();

} // namespace tavro::res
