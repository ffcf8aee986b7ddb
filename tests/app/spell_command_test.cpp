// tavro --spell, run as the program itself with no display to open: the
// words of every kind in every language against the reference phrases of
// the words tests (tests/learn/kind_references.h), the word tables' words
// for the original's numbers, and every kind of mistake refused in one line
// with status 2.
#include "tests/learn/date_references.h"
#include "tests/learn/kind_references.h"
#include "tests/learn/phone_references.h"
#include "tests/learn/price_references.h"

#include "engine/drill.h"
#include "engine/kinds.h"
#include "learn/language_tags.h"
#include "speller/languages.h"
#include "toolkit/cp1252.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

namespace tavro {
namespace {

struct Ran {
    int status = -1;
    std::string out;
    std::string err;
};

// The program with the arguments, where no display could be opened.
Ran RunProgram(const std::vector<std::string>& arguments) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"}) {
        environment.remove(QString::fromLatin1(name));
    }
    QStringList list;
    for (const std::string& argument : arguments) {
        list << QString::fromStdString(argument);
    }
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TAVRO_PROGRAM), list);
    if (!process.waitForFinished(60'000) || process.exitStatus() != QProcess::NormalExit) {
        return {};
    }
    return {process.exitCode(), process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

// The value as the command line takes it: a time of day "15:45", written
// here by the clock's own reckoning; any other value in its digits ("-3").
std::string ValueArgument(Kind kind, int value) {
    if (kind == Kind::ClockTime || kind == Kind::Time24) {
        const std::string minutes = std::to_string(value % 60);
        return std::to_string(value / 60) + ":" + (minutes.size() == 1 ? "0" : "") + minutes;
    }
    return std::to_string(value);
}

std::vector<std::string> SpellArguments(Language language, Kind kind, int value) {
    return {"--spell", std::string(learn::LanguageCode(language)), "--kind",
            std::string(FactsOf(kind).option), ValueArgument(kind, value)};
}

void ExpectPrinted(const Ran& run, std::string_view words) {
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, std::string(words) + "\n");
    EXPECT_EQ(run.err, "");
}

// The first, a middle and the last phrase of each table: the traps and the
// long phrases among them.
TEST(SpellCommand, PrintsEachKindsWordsInEveryLanguageAsTheReferencesGiveThem) {
    for (const kind_references::ReferenceTable& table : kind_references::kTables) {
        const std::size_t count = table.phrases.size();
        for (const std::size_t row : {std::size_t{0}, count / 2, count - 1}) {
            const kind_references::Phrase& phrase = table.phrases[row];
            SCOPED_TRACE(std::string(table.source) + ": " + std::to_string(phrase.value));
            ExpectPrinted(RunProgram(SpellArguments(table.language, table.kind, phrase.value)),
                          phrase.words);
        }
    }
}

// How the command line names a value of a phrase kind: a date and a price
// written free of any language (2024-03-21, 03-21, 3.50), a phone number
// as its country writes it, with the country's fixed leading digits, in
// the language table's order (the numbers the references' comments write).
constexpr std::string_view kPhoneLeads[] = {"21", "0151", "6", "06", "34", "08", "06", "2"};
static_assert(std::size(kPhoneLeads) == kLanguageCount, "a language without its phone numbers");

std::string TwoDigits(int value) {
    return {static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
}

std::string PhraseArgument(Kind kind, Language language, int value) {
    switch (kind) {
    case Kind::Date: {
        const std::string monthDay = TwoDigits(value / 100 % 100) + "-" + TwoDigits(value % 100);
        return value < 10'000 ? monthDay : std::to_string(value / 10'000) + "-" + monthDay;
    }
    case Kind::Price:
        return std::to_string(value / 100) + "." + TwoDigits(value % 100);
    default: {
        const std::string drawn = std::to_string(value);
        return std::string(kPhoneLeads[language]) + std::string(8 - drawn.size(), '0') + drawn;
    }
    }
}

// The first, a middle and the last phrase of each table of dates, prices
// and phone numbers.
TEST(SpellCommand, PrintsDatesPricesAndPhoneNumbersAsTheReferencesGiveThem) {
    for (const auto& tables :
         {std::span<const kind_references::ReferenceTable>(kind_references::kDateTables),
          std::span<const kind_references::ReferenceTable>(kind_references::kPriceTables),
          std::span<const kind_references::ReferenceTable>(kind_references::kPhoneTables)}) {
        for (const kind_references::ReferenceTable& table : tables) {
            const std::size_t count = table.phrases.size();
            for (const std::size_t row : {std::size_t{0}, count / 2, count - 1}) {
                const kind_references::Phrase& phrase = table.phrases[row];
                const std::string argument =
                    PhraseArgument(table.kind, table.language, phrase.value);
                SCOPED_TRACE(std::string(table.source) + ": " + argument);
                ExpectPrinted(
                    RunProgram({"--spell", std::string(learn::LanguageCode(table.language)),
                                "--kind", std::string(FactsOf(table.kind).option), argument}),
                    phrase.words);
            }
        }
    }
    // A phone number's blanks and separators, or its drawn digits alone.
    ExpectPrinted(RunProgram({"--spell", "fr", "--kind", "phone", "+33 6 12 34 56 78"}),
                  "Zéro six, douze, trente-quatre, cinquante-six, soixante-dix-huit");
    ExpectPrinted(RunProgram({"--spell", "en", "--kind", "phone", "23456789"}),
                  "Two one two, three four five, six seven eight nine");
}

// The word tables' own words for 21, odd spellings and small first letters
// included (tests/speller/), in the language table's order.
constexpr std::string_view kTablesTwentyOne[] = {
    "Twenty one", "Ein und zwanzig", "Veintiuno",    "Vingt et un",
    "Ventuno",    "tjugoett",        "éénentwintig", "vinte e um",
};
static_assert(std::size(kTablesTwentyOne) == kLanguageCount, "a language without its 21");

// Without --kind, and with --kind numbers, a number's words are the word
// table's as the drill asks them, their closing blanks left out.
TEST(SpellCommand, ANumbersWordsAreTheWordTablesAsTheDrillShowsThem) {
    for (int index = 0; index < kLanguageCount; ++index) {
        const auto language = static_cast<Language>(index);
        const std::string code(learn::LanguageCode(language));
        SCOPED_TRACE(code);
        ExpectPrinted(RunProgram({"--spell", code, "21"}), kTablesTwentyOne[index]);
        ExpectPrinted(RunProgram({"--spell", code, "--kind", "numbers", "21"}),
                      kTablesTwentyOne[index]);
        for (const int value : {0, LargestNumberIn(language)}) {
            Drill drill;
            std::string words(drill.AskNumber(language, value).words);
            words.erase(words.find_last_not_of(' ') + 1);
            ExpectPrinted(RunProgram({"--spell", code, std::to_string(value)}),
                          tk::DecodeCp1252(words).toStdString());
        }
    }
}

// The codes the command line names the languages by: the table's own, each
// naming its language alone.
TEST(SpellCommand, EveryLanguageHasACodeOfItsOwn) {
    for (int language = 0; language < kLanguageCount; ++language) {
        const std::string_view code = learn::LanguageCode(language);
        EXPECT_EQ(code.size(), 2U) << code;
        EXPECT_EQ(learn::LanguageOfCode(code), static_cast<Language>(language)) << code;
    }
    EXPECT_FALSE(learn::LanguageOfCode("").has_value());
    EXPECT_FALSE(learn::LanguageOfCode("p").has_value());
}

struct Mistake {
    std::vector<std::string> arguments;
    std::string named; // what the one line says
};

// Every mistake: one line on standard error, nothing on standard output,
// status 2.
TEST(SpellCommand, RefusesEachMistakeInOneLineWithStatusTwo) {
    const std::vector<Mistake> mistakes = {
        {{"--spell", "xx", "21"}, "language en, de, es, fr, it, sv, nl or pt, not 'xx'."},
        {{"--spell", "", "21"}, "not ''."},
        {{"--spell", "EN", "21"}, "not 'EN'."},
        {{"--spell", "pt_PT", "21"}, "not 'pt_PT'."},
        {{"--spell", "en"}, "--spell en takes digits from 0 to 32767 as --kind numbers."},
        {{"--spell", "en", ""}, "--spell en takes digits"},
        {{"--spell", "en", "abc"}, "not 'abc'."},
        {{"--spell", "en", "+21"}, "not '+21'."},
        {{"--spell", "en", "2 1"}, "not '2 1'."},
        {{"--spell", "en", "1e3"}, "not '1e3'."},
        {{"--spell", "en", "21.0"}, "not '21.0'."},
        {{"--spell", "en", "99999999999999999999"}, "not '99999999999999999999'."},
        {{"--spell", "en", "32768"}, "from 0 to 32767 as --kind numbers, not '32768'."},
        {{"--spell", "de", "1000"}, "from 0 to 999 as --kind numbers, not '1000'."},
        {{"--spell", "en", "--kind", "ordinal", "0"}, "from 1 to 1000 as --kind ordinal, not '0'."},
        {{"--spell", "en", "--kind", "ordinal", "1001"}, "not '1001'."},
        {{"--spell", "en", "--kind", "year", "1099"}, "from 1100 to 2099 as --kind year"},
        {{"--spell", "en", "--kind", "year", "2100"}, "not '2100'."},
        {{"--spell", "en", "--kind", "big", "999"}, "from 1000 to 999999999 as --kind big"},
        {{"--spell", "en", "--kind", "big", "1000000000"}, "not '1000000000'."},
        {{"--spell", "en", "--kind", "bogus", "21"}, "--kind takes numbers, "},
        {{"--spell", "en", "--kind", "bogus", "21"}, ", not 'bogus'."},
        {{"--spell", "en", "21", "22"}, "unexpected argument '22'."},
        {{"--spell", "de", "--kind", "time", "25:00"}, "such as 0:00, not '25:00'."},
        {{"--spell", "de", "--kind", "time", "15:47"}, "not '15:47'."},
        {{"--spell", "de", "--kind", "time24", "15.45"}, "not '15.45'."},
        {{"--spell", "de", "--kind", "time24", "24:00"}, "not '24:00'."},
        {{"--spell", "fr", "--kind", "temperature", "-31"}, "not '-31'."},
        {{"--spell", "fr", "--kind", "temperature", "46"}, "no words for 46 as temperature in fr."},
        {{"--spell", "en", "--kind", "temperature", "114"}, "not '114'."},
        {{"--spell", "en", "--kind", "temperature", "3.5"}, "not '3.5'."},
        // A long value comes back cut.
        {{"--spell", "en", std::string(100'000, '7')},
         "not '" + std::string(80, '7') + "[... 99920 more bytes left out]'."},
        {{"--spell", std::string(100'000, 'e'), "21"}, "[... 99920 more bytes left out]'."},
        {{"--spell", "en", "--bogus", "21"}, "unknown option '--bogus'."},
        {{"--spell", "de", "--kind", "date", "2024-02-30"}, "such as 01-01, not '2024-02-30'."},
        {{"--spell", "de", "--kind", "date", "2023-02-29"}, "not '2023-02-29'."},
        {{"--spell", "de", "--kind", "date", "21.03.2024"}, "not '21.03.2024'."},
        {{"--spell", "en", "--kind", "date", "20240321"}, "not '20240321'."},
        {{"--spell", "fr", "--kind", "price", "3.505"}, "not '3.505'."},
        {{"--spell", "fr", "--kind", "price", "0"}, "not '0'."},
        {{"--spell", "fr", "--kind", "price", "100.01"}, "not '100.01'."},
        {{"--spell", "fr", "--kind", "phone", "061234567"}, "not '061234567'."},
        {{"--spell", "fr", "--kind", "phone", "0712345678"}, "not '0712345678'."},
        {{"--spell", "en", "--kind", "phone", "2113456789"}, "not '2113456789'."},
        {{"--spell", "de", "--kind", "phone", "0151 1234567x"}, "not '0151 1234567x'."},
    };
    for (const Mistake& mistake : mistakes) {
        std::string shown;
        for (const std::string& argument : mistake.arguments) {
            shown += "'" + argument + "' ";
        }
        SCOPED_TRACE(shown);
        const Ran run = RunProgram(mistake.arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.rfind("tavro: ", 0), 0U) << run.err;
        EXPECT_NE(run.err.find(mistake.named), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    }
}

} // namespace
} // namespace tavro
