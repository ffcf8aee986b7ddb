// German words for the kinds said as phrases: how the language tells the time,
// says a temperature, a date, a price and a phone number. Each rule names
// the grammar, style guide or language authority it follows, so that a
// speaker of the language can check it against its source.
#include "engine/phrase_kind.h"

namespace tavro {

// Clock times, times on the 24-hour clock and temperatures.


// (end of the times and temperatures)

// Dates, prices and phone numbers.


// (end of the dates, prices and phone numbers)

} // namespace tavro
