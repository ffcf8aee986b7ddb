// The lines of the exported answers, made without Qt: the export on
// SQLite's own interface and the one through Qt SQL write the same bytes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tavro::progress {

// The file's first line; the kind comes last, so that a reader of the
// columns before it reads them where they always were.
inline constexpr std::string_view kCsvHeader =
    "answered_at,language,number,typed,verdict,seconds,up_to,steady,review,kind\n";
// The stored columns each line is made of, in the order AnswerRow takes them.
inline constexpr char kCsvColumns[] =
    "answered_at_ms, language, number, typed, right, seconds, up_to, steady, review, kind";

// One stored answer as the export reads it; `typed` is UTF-8.
struct AnswerRow {
    std::int64_t answeredAtMs = 0;
    int language = 0;
    int number = 0;
    std::string_view typed;
    int right = 0;
    double seconds = 0;
    std::int64_t upTo = 0;
    std::int64_t steady = 0;
    std::int64_t review = 0;
    int kind = 0;
    // Where not empty, the moment and the seconds as written elsewhere, for
    // the rare values below that these functions do not write.
    std::string_view answeredAtText;
    std::string_view secondsText;
};

// The moment as ISO 8601 in UTC with milliseconds, "2026-07-25T17:20:01.000Z";
// false, and nothing written, for a year beyond four digits.
bool AppendAnsweredAt(std::string& line, std::int64_t milliseconds);
// The seconds rounded to three decimals; false, and nothing written, where
// they do not fit a line.
bool AppendSeconds(std::string& line, double seconds);
// A cell as CSV quotes it; a cell that a spreadsheet would take for a
// formula is kept as text.
void AppendCsvCell(std::string& line, std::string_view utf8);
void AppendNumber(std::string& line, std::int64_t number);
// The option of the kind stored under `code`, or an empty name.
std::string_view KindOfCode(int code);

// The answer's line; false, and nothing written, where its moment or its
// seconds need the texts of the row and it has none.
bool AppendCsvLine(std::string& line, const AnswerRow& row);

} // namespace tavro::progress
