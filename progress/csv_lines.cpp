#include "progress/csv_lines.h"

#include "engine/answer_check.h"
#include "engine/kind_answer.h"
#include "engine/kinds.h"
#include "speller/languages.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

namespace tavro::progress {
namespace {

// The name of the language stored under `code`, or an empty name.
std::string_view NameOfStoredCode(int code) {
    const std::optional<Language> language = LanguageOfStoredCode(code);
    return language ? std::string_view(LanguageName(*language)) : std::string_view();
}

// `value` in at least `width` digits, zeros in front.
void AppendPadded(std::string& line, std::int64_t value, int width) {
    std::array<char, 24> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    const auto count = static_cast<int>(written.ptr - digits.data());
    line.append(static_cast<std::size_t>(std::max(0, width - count)), '0');
    line.append(digits.data(), written.ptr);
}

// The answer's value as people write it: a time "15:45", a temperature
// "-3", not the minutes or degrees it is stored as; a number, or a kind no
// row has, as stored.
void AppendValue(std::string& line, int value, int kindCode) {
    const std::optional<Kind> kind = KindOfStoredCode(kindCode);
    if (kind && FactsOf(*kind).phrase != nullptr) {
        line += ValueText(*kind, value);
    } else {
        AppendNumber(line, value);
    }
}

} // namespace

void AppendNumber(std::string& line, std::int64_t number) {
    std::array<char, 24> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), number);
    line.append(digits.data(), written.ptr);
}

std::string_view KindOfCode(int code) {
    const std::optional<Kind> kind = KindOfStoredCode(code);
    return kind ? FactsOf(*kind).option : std::string_view();
}

// The calendar date is found from the days since 1970 by H. Hinnant's
// civil_from_days ("chrono-Compatible Low-Level Date Algorithms"), which
// formats a million answers in a fraction of what QDateTime takes.
bool AppendAnsweredAt(std::string& line, std::int64_t milliseconds) {
    constexpr std::int64_t kDay = 86'400'000;
    // Past this a day count no longer fits the arithmetic below.
    constexpr std::int64_t kFarthest = std::int64_t{1} << 52;
    if (milliseconds > kFarthest || milliseconds < -kFarthest) {
        return false;
    }
    const std::int64_t days =
        milliseconds >= 0 ? milliseconds / kDay : -((-milliseconds + kDay - 1) / kDay);
    const std::int64_t inDay = milliseconds - days * kDay;
    const std::int64_t z = days + 719'468;
    const std::int64_t era = (z >= 0 ? z : z - 146'096) / 146'097;
    const std::int64_t dayOfEra = z - era * 146'097;
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    const std::int64_t day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    const std::int64_t month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    const std::int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    if (year < 0 || year > 9999) {
        return false;
    }
    AppendPadded(line, year, 4);
    line += '-';
    AppendPadded(line, month, 2);
    line += '-';
    AppendPadded(line, day, 2);
    line += 'T';
    AppendPadded(line, inDay / 3'600'000, 2);
    line += ':';
    AppendPadded(line, inDay / 60'000 % 60, 2);
    line += ':';
    AppendPadded(line, inDay / 1000 % 60, 2);
    line += '.';
    AppendPadded(line, inDay % 1000, 3);
    line += 'Z';
    return true;
}

bool AppendSeconds(std::string& line, double seconds) {
    std::array<char, 64> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), seconds,
                                       std::chars_format::fixed, 3);
    if (written.ec != std::errc()) {
        return false;
    }
    line.append(digits.data(), written.ptr);
    return true;
}

void AppendCsvCell(std::string& line, std::string_view utf8) {
    line += '"';
    if (!utf8.empty() &&
        std::string_view("=+-@\t\r").find(utf8.front()) != std::string_view::npos) {
        line += '\'';
    }
    for (const char c : utf8) {
        line += c;
        if (c == '"') {
            line += '"';
        }
    }
    line += '"';
}

bool AppendCsvLine(std::string& line, const AnswerRow& row) {
    const std::size_t start = line.size();
    if (!row.answeredAtText.empty()) {
        line += row.answeredAtText;
    } else if (!AppendAnsweredAt(line, row.answeredAtMs)) {
        return false;
    }
    line += ',';
    line += NameOfStoredCode(row.language);
    line += ',';
    AppendValue(line, row.number, row.kind);
    line += ',';
    AppendCsvCell(line, row.typed);
    line += row.right != 0 ? ",right," : ",wrong,";
    if (!row.secondsText.empty()) {
        line += row.secondsText;
    } else if (!AppendSeconds(line, row.seconds)) {
        line.resize(start);
        return false;
    }
    line += ',';
    if (row.upTo == 0) {
        line += "all";
    } else {
        AppendNumber(line, row.upTo);
    }
    line += ',';
    AppendNumber(line, row.steady);
    line += ',';
    AppendNumber(line, row.review);
    line += ',';
    line += KindOfCode(row.kind);
    line += '\n';
    return true;
}

} // namespace tavro::progress
