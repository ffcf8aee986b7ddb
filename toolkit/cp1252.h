// Windows-1252 text, as the engine and the resources hold it, to and from the
// Unicode that Qt shows.
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace tavro::tk {

// Every byte becomes its Windows-1252 character. The five bytes the code page
// leaves unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the C1 controls of
// the same value, as Windows' own conversion does.
QString DecodeCp1252(std::string_view bytes);

// Every character that Windows-1252 can hold becomes its byte; any other
// character becomes '?'.
std::string EncodeCp1252(const QString& text);

} // namespace tavro::tk
