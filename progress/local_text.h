// Names and system messages as bytes, shown as UTF-8 text: the bytes as
// they are where they are UTF-8, each byte that starts no UTF-8 character
// shown as U+FFFD, as Qt decodes the system's 8-bit text. Needs no Qt, so
// that the export can run without it.
#pragma once

#include <string>
#include <string_view>

namespace tavro::progress {

std::string LocalTextAsUtf8(std::string_view bytes);

// Whether `bytes` is UTF-8 throughout (no byte LocalTextAsUtf8 replaces).
bool IsUtf8(std::string_view bytes);

} // namespace tavro::progress
