// What an export that wrote its file says, whichever export wrote it.
#pragma once

#include <cstdint>
#include <string>

namespace tavro {

// "tavro: wrote 3 answers to /home/ada/progress.csv" on standard error.
void SayWritten(std::int64_t answers, const std::string& csvFile);

} // namespace tavro
