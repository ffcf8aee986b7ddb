// The patterns of telling the time that a clock time exercises, typed from
// how each language's authority says the time (the same references as the
// clock's phrases), the phrase each time is said with beside it:
//  English:    Merriam-Webster, "past", "to", "quarter" ("half past two",
//              "ten to six", "a quarter to four").
//  German:     Deutsche Welle, Learn German, "Uhrzeit: informell (2)"
//              ("Viertel nach", "fünf vor halb vier", "halb vier" = 3:30).
//  Dutch:      Nederlandse Taalunie, Taaladvies, "Acht uur zeventien /
//              zeventien over acht / dertien voor halfnegen".
//  Swedish:    Språkrådet, Språktidningen, "Halv tio i stället för halv över
//              nio"; SAOL, "kvart".
//  French:     Académie française, Dictionnaire (9th ed.), "heure",
//              "quart", "demi", "midi", "minuit".
//  Spanish:    RAE, Ortografía básica de la lengua española, 7.3.5.1.
//  Italian:    Treccani, Vocabolario, "ora", "quarto"; Accademia della
//              Crusca, "Che ora è? / Che ore sono?".
//  Portuguese: Ciberdúvidas da Língua Portuguesa, "A leitura das horas",
//              "Meio-dia e meia".
#include "engine/adaptive_draw.h"
#include "engine/pattern_memory.h"
#include "engine/patterns.h"
#include "engine/phrases/times.h"
#include "engine/time_kinds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

using tavro::Kind;
using tavro::Language;
using tavro::fsrs::Rating;

constexpr Kind kClock = Kind::ClockTime;

constexpr long long At(int hour, int minute) {
    return hour * 60LL + minute;
}

std::set<std::string> AsSet(const std::vector<std::string_view>& ids) {
    return {ids.begin(), ids.end()};
}

std::string TimeText(long long minuteOfDay) {
    return std::to_string(minuteOfDay / 60) + ":" + std::to_string(minuteOfDay % 60 / 10) +
           std::to_string(minuteOfDay % 10);
}

struct ClockCase {
    Language language;
    long long time;
    const char* said; // the phrase the reference gives for it
    std::set<std::string> patterns;
};

void PrintTo(const ClockCase& c, std::ostream* out) {
    *out << static_cast<int>(c.language) << " " << TimeText(c.time) << " " << c.said;
}

class ClockTimePatterns : public ::testing::TestWithParam<ClockCase> {};

TEST_P(ClockTimePatterns, AreTheWaysItsPhraseTellsTheTime) {
    const ClockCase& c = GetParam();
    const std::vector<std::string_view> ids = tavro::PatternsOf(c.language, kClock, c.time);
    EXPECT_EQ(AsSet(ids), c.patterns) << TimeText(c.time) << " " << c.said;
    EXPECT_EQ(AsSet(ids).size(), ids.size()) << "a pattern named twice";
}

INSTANTIATE_TEST_SUITE_P(
    English, ClockTimePatterns,
    ::testing::Values(
        ClockCase{tavro::kEnglish, At(3, 0), "three o'clock", {"en.clock.oclock"}},
        ClockCase{tavro::kEnglish, At(12, 0), "twelve o'clock", {"en.clock.oclock"}},
        ClockCase{tavro::kEnglish, At(0, 0), "twelve o'clock", {"en.clock.oclock"}},
        ClockCase{tavro::kEnglish, At(3, 5), "five past three", {"en.clock.past"}},
        ClockCase{tavro::kEnglish,
                  At(3, 15),
                  "quarter past three",
                  {"en.clock.past", "en.clock.quarter"}},
        ClockCase{tavro::kEnglish, At(15, 25), "twenty-five past three", {"en.clock.past"}},
        ClockCase{tavro::kEnglish, At(3, 30), "half past three", {"en.clock.half"}},
        ClockCase{tavro::kEnglish, At(3, 35), "twenty-five to four", {"en.clock.to"}},
        ClockCase{
            tavro::kEnglish, At(3, 45), "quarter to four", {"en.clock.to", "en.clock.quarter"}},
        ClockCase{tavro::kEnglish, At(23, 55), "five to twelve", {"en.clock.to"}}));

INSTANTIATE_TEST_SUITE_P(
    German, ClockTimePatterns,
    ::testing::Values(
        ClockCase{tavro::kGerman, At(3, 0), "drei Uhr", {"de.clock.uhr"}},
        ClockCase{tavro::kGerman, At(13, 0), "ein Uhr", {"de.clock.uhr"}},
        ClockCase{tavro::kGerman, At(3, 10), "zehn nach drei", {"de.clock.nach"}},
        ClockCase{
            tavro::kGerman, At(3, 15), "Viertel nach drei", {"de.clock.nach", "de.clock.viertel"}},
        ClockCase{tavro::kGerman, At(3, 20), "zwanzig nach drei", {"de.clock.nach"}},
        ClockCase{tavro::kGerman,
                  At(3, 25),
                  "f\xFCnf vor halb vier",
                  {"de.clock.halb", "de.clock.around-half"}},
        ClockCase{tavro::kGerman, At(3, 30), "halb vier", {"de.clock.halb"}},
        ClockCase{tavro::kGerman, At(12, 30), "halb eins", {"de.clock.halb"}},
        ClockCase{tavro::kGerman,
                  At(15, 35),
                  "f\xFCnf nach halb vier",
                  {"de.clock.halb", "de.clock.around-half"}},
        ClockCase{tavro::kGerman, At(3, 40), "zwanzig vor vier", {"de.clock.vor"}},
        ClockCase{
            tavro::kGerman, At(3, 45), "Viertel vor vier", {"de.clock.vor", "de.clock.viertel"}},
        ClockCase{tavro::kGerman, At(3, 55), "f\xFCnf vor vier", {"de.clock.vor"}}));

INSTANTIATE_TEST_SUITE_P(
    Dutch, ClockTimePatterns,
    ::testing::Values(
        ClockCase{tavro::kDutch, At(3, 0), "drie uur", {"nl.clock.uur"}},
        ClockCase{tavro::kDutch, At(3, 10), "tien over drie", {"nl.clock.over"}},
        ClockCase{tavro::kDutch, At(3, 15), "kwart over drie", {"nl.clock.over", "nl.clock.kwart"}},
        ClockCase{tavro::kDutch,
                  At(8, 20),
                  "tien voor halfnegen",
                  {"nl.clock.half", "nl.clock.around-half"}},
        ClockCase{tavro::kDutch,
                  At(3, 25),
                  "vijf voor halfvier",
                  {"nl.clock.half", "nl.clock.around-half"}},
        ClockCase{tavro::kDutch, At(3, 30), "halfvier", {"nl.clock.half"}},
        ClockCase{tavro::kDutch, At(12, 30), "halfeen", {"nl.clock.half"}},
        ClockCase{tavro::kDutch,
                  At(8, 40),
                  "tien over halfnegen",
                  {"nl.clock.half", "nl.clock.around-half"}},
        ClockCase{tavro::kDutch, At(3, 45), "kwart voor vier", {"nl.clock.voor", "nl.clock.kwart"}},
        ClockCase{tavro::kDutch, At(3, 50), "tien voor vier", {"nl.clock.voor"}}));

INSTANTIATE_TEST_SUITE_P(
    Swedish, ClockTimePatterns,
    ::testing::Values(
        ClockCase{tavro::kSwedish, At(3, 0), "klockan tre", {"sv.clock.klockan"}},
        ClockCase{tavro::kSwedish, At(3, 5), "fem \xF6ver tre", {"sv.clock.over"}},
        ClockCase{
            tavro::kSwedish, At(3, 15), "kvart \xF6ver tre", {"sv.clock.over", "sv.clock.kvart"}},
        ClockCase{tavro::kSwedish, At(3, 20), "tjugo \xF6ver tre", {"sv.clock.over"}},
        ClockCase{tavro::kSwedish,
                  At(3, 25),
                  "fem i halv fyra",
                  {"sv.clock.halv", "sv.clock.around-half"}},
        ClockCase{tavro::kSwedish, At(9, 30), "halv tio", {"sv.clock.halv"}},
        ClockCase{tavro::kSwedish,
                  At(3, 35),
                  "fem \xF6ver halv fyra",
                  {"sv.clock.halv", "sv.clock.around-half"}},
        ClockCase{tavro::kSwedish, At(3, 40), "tjugo i fyra", {"sv.clock.i"}},
        ClockCase{tavro::kSwedish, At(3, 45), "kvart i fyra", {"sv.clock.i", "sv.clock.kvart"}},
        ClockCase{tavro::kSwedish, At(3, 55), "fem i fyra", {"sv.clock.i"}}));

INSTANTIATE_TEST_SUITE_P(
    French, ClockTimePatterns,
    ::testing::Values(
        ClockCase{tavro::kFrench, At(3, 0), "trois heures", {"fr.clock.heures"}},
        ClockCase{tavro::kFrench, At(13, 0), "une heure", {"fr.clock.heures"}},
        ClockCase{tavro::kFrench, At(12, 0), "midi", {"fr.clock.midi"}},
        ClockCase{tavro::kFrench, At(0, 0), "minuit", {"fr.clock.minuit"}},
        ClockCase{tavro::kFrench, At(3, 10), "trois heures dix", {"fr.clock.minutes"}},
        ClockCase{tavro::kFrench,
                  At(3, 15),
                  "trois heures et quart",
                  {"fr.clock.minutes", "fr.clock.quart"}},
        ClockCase{tavro::kFrench, At(2, 30), "deux heures et demie", {"fr.clock.demie"}},
        ClockCase{tavro::kFrench, At(12, 30), "midi et demi", {"fr.clock.demie", "fr.clock.midi"}},
        ClockCase{tavro::kFrench,
                  At(3, 45),
                  "quatre heures moins le quart",
                  {"fr.clock.moins", "fr.clock.quart"}},
        ClockCase{tavro::kFrench,
                  At(11, 45),
                  "midi moins le quart",
                  {"fr.clock.moins", "fr.clock.quart", "fr.clock.midi"}},
        ClockCase{tavro::kFrench, At(0, 10), "minuit dix", {"fr.clock.minutes", "fr.clock.minuit"}},
        ClockCase{tavro::kFrench,
                  At(23, 40),
                  "minuit moins vingt",
                  {"fr.clock.moins", "fr.clock.minuit"}}));

INSTANTIATE_TEST_SUITE_P(
    Spanish, ClockTimePatterns,
    ::testing::Values(
        ClockCase{tavro::kSpanish, At(12, 0), "las doce en punto", {"es.clock.en-punto"}},
        ClockCase{tavro::kSpanish, At(1, 0), "la una en punto", {"es.clock.en-punto"}},
        ClockCase{tavro::kSpanish, At(2, 10), "las dos y diez", {"es.clock.y"}},
        ClockCase{tavro::kSpanish, At(3, 20), "las tres y veinte", {"es.clock.y"}},
        ClockCase{
            tavro::kSpanish, At(5, 15), "las cinco y cuarto", {"es.clock.y", "es.clock.cuarto"}},
        ClockCase{tavro::kSpanish, At(3, 30), "las tres y media", {"es.clock.media"}},
        ClockCase{tavro::kSpanish,
                  At(7, 45),
                  "las ocho menos cuarto",
                  {"es.clock.menos", "es.clock.cuarto"}},
        ClockCase{tavro::kSpanish, At(12, 50), "la una menos diez", {"es.clock.menos"}}));

INSTANTIATE_TEST_SUITE_P(
    Italian, ClockTimePatterns,
    ::testing::Values(
        ClockCase{tavro::kItalian, At(3, 0), "le tre", {"it.clock.hour"}},
        ClockCase{tavro::kItalian, At(12, 0), "mezzogiorno", {"it.clock.mezzogiorno"}},
        ClockCase{tavro::kItalian, At(0, 0), "mezzanotte", {"it.clock.mezzanotte"}},
        ClockCase{tavro::kItalian, At(3, 10), "le tre e dieci", {"it.clock.e"}},
        ClockCase{
            tavro::kItalian, At(3, 15), "le tre e un quarto", {"it.clock.e", "it.clock.quarto"}},
        ClockCase{tavro::kItalian, At(3, 30), "le tre e mezza", {"it.clock.mezza"}},
        ClockCase{tavro::kItalian,
                  At(12, 30),
                  "mezzogiorno e mezza",
                  {"it.clock.mezza", "it.clock.mezzogiorno"}},
        ClockCase{tavro::kItalian,
                  At(3, 45),
                  "le quattro meno un quarto",
                  {"it.clock.meno", "it.clock.quarto"}},
        ClockCase{tavro::kItalian,
                  At(23, 50),
                  "mezzanotte meno dieci",
                  {"it.clock.meno", "it.clock.mezzanotte"}}));

INSTANTIATE_TEST_SUITE_P(
    Portuguese, ClockTimePatterns,
    ::testing::Values(
        ClockCase{tavro::kPortuguese, At(3, 0), "tr\xEAs horas", {"pt.clock.horas"}},
        ClockCase{tavro::kPortuguese, At(12, 0), "meio-dia", {"pt.clock.meio-dia"}},
        ClockCase{tavro::kPortuguese, At(0, 0), "meia-noite", {"pt.clock.meia-noite"}},
        ClockCase{tavro::kPortuguese,
                  At(3, 15),
                  "tr\xEAs e um quarto",
                  {"pt.clock.e", "pt.clock.quarto"}},
        ClockCase{tavro::kPortuguese, At(3, 30), "tr\xEAs e meia", {"pt.clock.meia"}},
        ClockCase{tavro::kPortuguese,
                  At(12, 30),
                  "meio-dia e meia",
                  {"pt.clock.meia", "pt.clock.meio-dia"}},
        ClockCase{tavro::kPortuguese,
                  At(3, 45),
                  "um quarto para as quatro",
                  {"pt.clock.para", "pt.clock.quarto"}},
        ClockCase{tavro::kPortuguese, At(0, 40), "vinte para a uma", {"pt.clock.para"}},
        ClockCase{tavro::kPortuguese,
                  At(11, 40),
                  "vinte para o meio-dia",
                  {"pt.clock.para", "pt.clock.meio-dia"}}));

// The patterns follow the words the program says: in every language, for
// every clock time of the day, each pattern is there exactly where the
// phrase has the words the pattern is about.
struct Marker {
    std::string_view id;
    bool (*inPhrase)(std::string_view phrase);
};

bool Has(std::string_view phrase, std::string_view word) {
    return phrase.find(word) != std::string_view::npos;
}
bool EndsWith(std::string_view phrase, std::string_view end) {
    return phrase.size() >= end.size() && phrase.substr(phrase.size() - end.size()) == end;
}

struct LanguageMarkers {
    Language language;
    std::vector<Marker> markers;
};

const std::vector<LanguageMarkers>& AllMarkers() {
    static const std::vector<LanguageMarkers> kMarkers = {
        {tavro::kEnglish,
         {{"en.clock.oclock", [](std::string_view p) { return Has(p, "o'clock"); }},
          {"en.clock.past", [](std::string_view p) { return Has(p, "past") && !Has(p, "half"); }},
          {"en.clock.to", [](std::string_view p) { return Has(p, " to "); }},
          {"en.clock.quarter", [](std::string_view p) { return Has(p, "quarter"); }},
          {"en.clock.half", [](std::string_view p) { return Has(p, "half"); }}}},
        {tavro::kGerman,
         {{"de.clock.uhr", [](std::string_view p) { return Has(p, "Uhr"); }},
          {"de.clock.nach", [](std::string_view p) { return Has(p, "nach") && !Has(p, "halb"); }},
          {"de.clock.vor", [](std::string_view p) { return Has(p, "vor") && !Has(p, "halb"); }},
          {"de.clock.viertel", [](std::string_view p) { return Has(p, "Viertel"); }},
          {"de.clock.halb", [](std::string_view p) { return Has(p, "halb"); }},
          {"de.clock.around-half",
           [](std::string_view p) {
               return Has(p, "halb") && (Has(p, "vor") || Has(p, "nach"));
           }}}},
        {tavro::kDutch,
         {{"nl.clock.uur", [](std::string_view p) { return Has(p, "uur"); }},
          {"nl.clock.over", [](std::string_view p) { return Has(p, "over") && !Has(p, "half"); }},
          {"nl.clock.voor", [](std::string_view p) { return Has(p, "voor") && !Has(p, "half"); }},
          {"nl.clock.kwart", [](std::string_view p) { return Has(p, "kwart"); }},
          {"nl.clock.half", [](std::string_view p) { return Has(p, "half"); }},
          {"nl.clock.around-half",
           [](std::string_view p) {
               return Has(p, "half") && (Has(p, "voor") || Has(p, "over"));
           }}}},
        {tavro::kSwedish,
         {{"sv.clock.klockan", [](std::string_view p) { return Has(p, "klockan"); }},
          {"sv.clock.over",
           [](std::string_view p) { return Has(p, "\xF6ver") && !Has(p, "halv"); }},
          {"sv.clock.i", [](std::string_view p) { return Has(p, " i ") && !Has(p, "halv"); }},
          {"sv.clock.kvart", [](std::string_view p) { return Has(p, "kvart"); }},
          {"sv.clock.halv", [](std::string_view p) { return Has(p, "halv"); }},
          {"sv.clock.around-half",
           [](std::string_view p) {
               return Has(p, "halv") && (Has(p, " i ") || Has(p, "\xF6ver"));
           }}}},
        {tavro::kFrench,
         {{"fr.clock.heures",
           [](std::string_view p) { return EndsWith(p, "heure") || EndsWith(p, "heures"); }},
          {"fr.clock.minutes",
           [](std::string_view p) {
               const bool alone =
                   EndsWith(p, "heure") || EndsWith(p, "heures") || p == "midi" || p == "minuit";
               return !alone && !Has(p, "moins") && !EndsWith(p, " et demie") &&
                      !EndsWith(p, " et demi");
           }},
          {"fr.clock.moins", [](std::string_view p) { return Has(p, "moins"); }},
          {"fr.clock.quart", [](std::string_view p) { return Has(p, "quart"); }},
          {"fr.clock.demie", [](std::string_view p) { return Has(p, "et demi"); }},
          {"fr.clock.midi", [](std::string_view p) { return Has(p, "midi"); }},
          {"fr.clock.minuit", [](std::string_view p) { return Has(p, "minuit"); }}}},
        {tavro::kSpanish,
         {{"es.clock.en-punto", [](std::string_view p) { return Has(p, "en punto"); }},
          {"es.clock.y", [](std::string_view p) { return Has(p, " y ") && !Has(p, "media"); }},
          {"es.clock.menos", [](std::string_view p) { return Has(p, "menos"); }},
          {"es.clock.cuarto", [](std::string_view p) { return Has(p, "cuarto"); }},
          {"es.clock.media", [](std::string_view p) { return Has(p, "y media"); }}}},
        {tavro::kItalian,
         {{"it.clock.hour",
           [](std::string_view p) {
               return !Has(p, " e ") && !Has(p, "meno") && !Has(p, "mezzogiorno") &&
                      !Has(p, "mezzanotte");
           }},
          {"it.clock.e",
           [](std::string_view p) { return Has(p, " e ") && !EndsWith(p, " e mezza"); }},
          {"it.clock.meno", [](std::string_view p) { return Has(p, "meno"); }},
          {"it.clock.quarto", [](std::string_view p) { return Has(p, "quarto"); }},
          {"it.clock.mezza", [](std::string_view p) { return EndsWith(p, " e mezza"); }},
          {"it.clock.mezzogiorno", [](std::string_view p) { return Has(p, "mezzogiorno"); }},
          {"it.clock.mezzanotte", [](std::string_view p) { return Has(p, "mezzanotte"); }}}},
        {tavro::kPortuguese,
         {{"pt.clock.horas",
           [](std::string_view p) { return EndsWith(p, "hora") || EndsWith(p, "horas"); }},
          {"pt.clock.e",
           [](std::string_view p) {
               return Has(p, " e ") && !Has(p, "para") && !EndsWith(p, " e meia");
           }},
          {"pt.clock.para", [](std::string_view p) { return Has(p, "para"); }},
          {"pt.clock.quarto", [](std::string_view p) { return Has(p, "quarto"); }},
          {"pt.clock.meia", [](std::string_view p) { return EndsWith(p, " e meia"); }},
          {"pt.clock.meio-dia", [](std::string_view p) { return Has(p, "meio-dia"); }},
          {"pt.clock.meia-noite", [](std::string_view p) { return Has(p, "meia-noite"); }}}},
    };
    return kMarkers;
}

// The clock's phrases need no spelled-out numbers.
class NoSpellOut final : public tavro::SpellOut {
  public:
    [[nodiscard]] std::string Spell(Language /*language*/, std::string_view /*ruleSet*/,
                                    long long /*value*/) const override {
        return {};
    }
    [[nodiscard]] std::string MonthName(Language /*language*/, int /*month*/) const override {
        return {};
    }
};

TEST(ClockTimePatterns, FollowTheWordsEveryTimeOfTheDayIsSaidWith) {
    const NoSpellOut spellOut;
    for (const LanguageMarkers& language : AllMarkers()) {
        std::set<std::string> marked;
        for (const Marker& marker : language.markers) {
            marked.insert(std::string(marker.id));
        }
        std::set<std::string> tableIds;
        for (const tavro::ClockPatternRow& row : tavro::ClockPatternsOf(language.language)) {
            tableIds.insert(std::string(row.id));
        }
        ASSERT_EQ(tableIds, marked) << "language " << static_cast<int>(language.language);
        for (long long time = 0; time < 24 * 60; time += tavro::ClockTimeKind::kStep) {
            const std::string phrase =
                tavro::kClockTimeKind.Words(language.language, static_cast<int>(time), spellOut);
            ASSERT_FALSE(phrase.empty()) << TimeText(time);
            std::set<std::string> expected;
            for (const Marker& marker : language.markers) {
                if (marker.inPhrase(phrase)) {
                    expected.insert(std::string(marker.id));
                }
            }
            EXPECT_EQ(AsSet(tavro::PatternsOf(language.language, kClock, time)), expected)
                << TimeText(time) << " \"" << phrase << "\"";
        }
    }
}

// The words of an hour of the day in a language's clock phrases.
std::vector<std::string_view> HourWordsOf(Language language, int hourOfDay) {
    const tavro::times::ClockWords& clock = tavro::times::RulesOf(language)->clock;
    const tavro::times::HourWords* words =
        &clock.hours[static_cast<std::size_t>((hourOfDay + 11) % 12)];
    if (hourOfDay == 12 && !clock.noon.plain.empty()) {
        words = &clock.noon;
    } else if (hourOfDay == 0 && !clock.midnight.plain.empty()) {
        words = &clock.midnight;
    }
    std::vector<std::string_view> said = {words->plain, words->whole};
    if (!words->governed.empty()) {
        said.push_back(words->governed);
    }
    return said;
}

// A time with a pattern naming the coming hour is said with that hour's
// words ("halb vier" at 3:30), every other with its own hour's ("half past
// three"), in every language, at every time of the day: an answer an hour
// off points to the pattern that names the hour it slipped from.
TEST(ClockTimePatterns, NameTheHourTheirPhrasesSay) {
    const NoSpellOut spellOut;
    for (int language = 0; language < tavro::kLanguageCount; ++language) {
        const auto lang = static_cast<Language>(language);
        for (long long time = 0; time < 24 * 60; time += tavro::ClockTimeKind::kStep) {
            const std::vector<std::string_view> ids = tavro::PatternsOf(lang, kClock, time);
            const bool coming = std::any_of(
                tavro::ClockPatternsOf(lang).begin(), tavro::ClockPatternsOf(lang).end(),
                [&ids](const tavro::ClockPatternRow& row) {
                    return row.hour == tavro::HourNamed::Coming &&
                           std::find(ids.begin(), ids.end(), row.id) != ids.end();
                });
            const int hour = static_cast<int>(time / 60 + (coming ? 1 : 0)) % 24;
            const std::string phrase =
                tavro::kClockTimeKind.Words(lang, static_cast<int>(time), spellOut);
            const std::vector<std::string_view> words = HourWordsOf(lang, hour);
            EXPECT_TRUE(std::any_of(words.begin(), words.end(),
                                    [&phrase](std::string_view w) { return Has(phrase, w); }))
                << language << " " << TimeText(time) << " \"" << phrase << "\" names no "
                << words.front();
        }
    }
}

TEST(ClockTimePatterns, EveryIdIsFoundInItsLanguageAndNamesOnePattern) {
    std::map<std::string, int> seen;
    for (int language = 0; language < tavro::kLanguageCount; ++language) {
        const auto lang = static_cast<Language>(language);
        const tavro::LanguagePatterns& numbers = tavro::PatternsOfLanguage(lang);
        for (const tavro::PatternRow& row : numbers.rows) {
            ++seen[std::string(row.id)];
        }
        for (const tavro::ClockPatternRow& row : tavro::ClockPatternsOf(lang)) {
            ++seen[std::string(row.id)];
            const auto found = tavro::PatternById(row.id);
            ASSERT_TRUE(found.has_value()) << row.id;
            EXPECT_EQ(found->language, lang) << row.id;
            EXPECT_EQ(found->name, row.name) << row.id;
        }
    }
    for (const auto& [id, times] : seen) {
        EXPECT_EQ(times, 1) << id << " names more than one pattern";
    }
}

TEST(ClockTimePatterns, OnlyClockTimesAmongThePhraseKindsHavePatterns) {
    EXPECT_TRUE(tavro::KindHasPatterns(Kind::Numbers));
    EXPECT_TRUE(tavro::KindHasPatterns(Kind::Year));
    EXPECT_TRUE(tavro::KindHasPatterns(kClock));
    for (const Kind kind :
         {Kind::Time24, Kind::Temperature, Kind::Date, Kind::Price, Kind::Phone}) {
        EXPECT_FALSE(tavro::KindHasPatterns(kind)) << static_cast<int>(kind);
    }
    // A value outside the day is no clock time.
    EXPECT_TRUE(tavro::PatternsOf(tavro::kGerman, kClock, 24 * 60).empty());
    EXPECT_TRUE(tavro::PatternsOf(tavro::kGerman, kClock, -5).empty());
}

// ------------------------------------------------------------ wrong answers

struct ClockMiss {
    Language language;
    long long asked;
    std::optional<long long> answered;
    std::set<std::string> again;
};

void PrintTo(const ClockMiss& c, std::ostream* out) {
    *out << static_cast<int>(c.language) << " " << TimeText(c.asked) << " answered "
         << (c.answered ? TimeText(*c.answered) : std::string("nothing"));
}

class WrongClockTime : public ::testing::TestWithParam<ClockMiss> {};

TEST_P(WrongClockTime, RatesAgainOnlyWhatItsMistakePointsTo) {
    const ClockMiss& c = GetParam();
    EXPECT_EQ(AsSet(tavro::PatternsMissed(c.language, kClock, c.asked, c.answered)), c.again)
        << TimeText(c.asked) << " answered "
        << (c.answered ? TimeText(*c.answered) : std::string("nothing"));
}

INSTANTIATE_TEST_SUITE_P(
    Mistakes, WrongClockTime,
    ::testing::Values(
        // "halb vier" taken for half past four, on either half of the day
        ClockMiss{tavro::kGerman, At(3, 30), At(4, 30), {"de.clock.halb"}},
        ClockMiss{tavro::kGerman, At(3, 30), At(16, 30), {"de.clock.halb"}},
        // "fünf vor halb vier" as 4:25: the half, not the minutes around it
        ClockMiss{tavro::kGerman, At(3, 25), At(4, 25), {"de.clock.halb"}},
        // "Viertel vor vier" heard as "Viertel nach vier", or as 4:45
        ClockMiss{tavro::kGerman, At(3, 45), At(4, 15), {"de.clock.vor"}},
        ClockMiss{tavro::kGerman, At(3, 45), At(4, 45), {"de.clock.vor"}},
        // "Viertel nach drei" as ten past: the quarter
        ClockMiss{tavro::kGerman, At(3, 15), At(3, 10), {"de.clock.viertel"}},
        // an hour earlier does not explain "Viertel vor vier": nothing tells
        // the two apart
        ClockMiss{tavro::kGerman, At(3, 45), At(2, 45), {"de.clock.vor", "de.clock.viertel"}},
        // "fünf vor halb" for "fünf nach halb": both are around the half
        ClockMiss{tavro::kGerman, At(3, 25), At(3, 35), {"de.clock.halb", "de.clock.around-half"}},
        ClockMiss{tavro::kGerman, At(3, 10), At(4, 10), {"de.clock.nach"}},
        ClockMiss{tavro::kGerman, At(3, 45), std::nullopt, {"de.clock.vor", "de.clock.viertel"}},
        ClockMiss{tavro::kDutch, At(3, 20), At(4, 20), {"nl.clock.half"}},
        ClockMiss{tavro::kDutch, At(3, 45), At(4, 15), {"nl.clock.voor"}},
        ClockMiss{tavro::kSwedish, At(3, 30), At(4, 30), {"sv.clock.halv"}},
        ClockMiss{tavro::kSwedish, At(3, 45), At(16, 15), {"sv.clock.i"}},
        // "half past three" read as "halb drei": an hour earlier
        ClockMiss{tavro::kEnglish, At(3, 30), At(2, 30), {"en.clock.half"}},
        ClockMiss{tavro::kEnglish, At(15, 30), At(2, 30), {"en.clock.half"}},
        ClockMiss{tavro::kEnglish, At(3, 40), At(3, 20), {"en.clock.to"}},
        ClockMiss{tavro::kEnglish, At(3, 50), At(4, 50), {"en.clock.to"}},
        ClockMiss{tavro::kFrench, At(3, 45), At(4, 15), {"fr.clock.moins"}},
        ClockMiss{tavro::kFrench, At(3, 30), At(2, 30), {"fr.clock.demie"}},
        ClockMiss{tavro::kFrench, At(12, 0), At(0, 0), {"fr.clock.midi"}},
        ClockMiss{tavro::kSpanish, At(3, 45), At(4, 45), {"es.clock.menos"}},
        ClockMiss{tavro::kItalian, At(3, 30), At(2, 30), {"it.clock.mezza"}},
        ClockMiss{tavro::kPortuguese, At(3, 45), At(4, 15), {"pt.clock.para"}}));

TEST(WrongClockTime, RatesFromTheTimeAsTheLanguageWritesIt) {
    struct Typed {
        Language language;
        const char* typed;
        std::optional<long long> value;
    };
    const Typed cases[] = {
        {tavro::kGerman, "4:30", At(4, 30)},      {tavro::kGerman, "16.30 Uhr", At(16, 30)},
        {tavro::kGerman, "0:05", At(0, 5)},       {tavro::kSwedish, "kl. 15.45", At(15, 45)},
        {tavro::kEnglish, "3:45 pm", At(15, 45)}, {tavro::kFrench, "15 h 45", At(15, 45)},
        {tavro::kFrench, "15 h", At(15, 0)},      {tavro::kGerman, "vier Uhr", std::nullopt},
        {tavro::kGerman, "4:75", std::nullopt},
    };
    for (const Typed& c : cases) {
        EXPECT_EQ(tavro::AnsweredValue(c.language, kClock, c.typed), c.value) << c.typed;
    }
    // Other kinds read the digits as ever.
    EXPECT_EQ(tavro::AnsweredValue(tavro::kGerman, Kind::Numbers, "1 000"), 1000);

    using Ratings = std::map<std::string, Rating>;
    const auto rated = [](Language language, long long asked, const char* typed) {
        const tavro::ScoredAnswer answer{
            .language = language,
            .kind = kClock,
            .asked = asked,
            .right = false,
            .answered = tavro::AnsweredValue(language, kClock, typed),
            .seconds = 3.0,
        };
        Ratings out;
        for (const auto& [id, rating] : tavro::PatternRatings(answer)) {
            out[std::string(id)] = rating;
        }
        return out;
    };
    EXPECT_EQ(rated(tavro::kGerman, At(3, 45), "16:15 Uhr"),
              (Ratings{{"de.clock.vor", Rating::Again}, {"de.clock.viertel", Rating::Good}}));
    EXPECT_EQ(rated(tavro::kGerman, At(3, 25), "4:25"),
              (Ratings{{"de.clock.halb", Rating::Again}, {"de.clock.around-half", Rating::Good}}));
}

// ------------------------------------------------------------ the draw

// A fixture: German clock times, every pattern met a day ago and known but
// for the ones a test makes due.
class ClockDraw : public ::testing::Test {
  protected:
    static constexpr std::int64_t kDay = tavro::kMsPerDay;
    static constexpr std::int64_t kNow = 1'700'000'000'000 + 10 * kDay;

    void KnowAll(std::int64_t at) {
        for (const tavro::ClockPatternRow& row : tavro::ClockPatternsOf(tavro::kGerman)) {
            memory_.Restore(tavro::kGerman, kClock, row.id, {{100.0, 5.0}, at, 0, 3});
        }
    }
    void MakeDue(std::string_view id, double stability, std::int64_t lastAt) {
        memory_.Restore(tavro::kGerman, kClock, id, {{stability, 5.0}, lastAt, 0, 3});
    }
    static bool Exercises(long long value, std::string_view id) {
        const auto ids = tavro::PatternsOf(tavro::kGerman, kClock, value);
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }
    static void ExpectAClockTime(long long value) {
        EXPECT_GE(value, 0);
        EXPECT_LT(value, 24 * 60);
        EXPECT_EQ(value % tavro::ClockTimeKind::kStep, 0) << value;
    }
    tavro::AdaptiveDraw draw_{7};
    tavro::PatternMemory memory_;
};

TEST_F(ClockDraw, AimsAtTheDueHalfAndMixesInKnownOnes) {
    KnowAll(kNow - kDay);
    MakeDue("de.clock.halb", 1.0, kNow - 20 * kDay); // recall far below 0.9
    MakeDue("de.clock.vor", 2.0, kNow - 5 * kDay);   // due too, but better recalled
    int aimedAtHalf = 0;
    std::set<long long> halfTimes;
    constexpr int kDraws = 2000;
    for (int i = 0; i < kDraws; ++i) {
        const tavro::DrawnValue drawn = draw_.Next(tavro::kGerman, kClock, 0, memory_, kNow);
        ExpectAClockTime(drawn.value);
        ASSERT_TRUE(Exercises(drawn.value, drawn.aimedAt))
            << TimeText(drawn.value) << " " << drawn.aimedAt;
        ASSERT_NE(drawn.aimedAt, "de.clock.vor") << "a better recalled due pattern came first";
        if (drawn.aimedAt == "de.clock.halb") {
            EXPECT_EQ(drawn.standing, tavro::PatternStanding::Due);
            ++aimedAtHalf;
            halfTimes.insert(drawn.value);
        } else {
            EXPECT_EQ(drawn.standing, tavro::PatternStanding::Known);
        }
    }
    // About one in five aims at a known pattern.
    const int aimedAtKnown = kDraws - aimedAtHalf;
    EXPECT_GT(aimedAtKnown, kDraws / 5 - kDraws / 20);
    EXPECT_LT(aimedAtKnown, kDraws / 5 + kDraws / 20);
    // The half is asked at every hour, of both halves of the day, and as
    // the minutes around it: 3:25, 3:30, 3:35 and 15:30 alike.
    for (const long long time : {At(3, 25), At(3, 30), At(3, 35), At(15, 30), At(0, 30)}) {
        EXPECT_TRUE(halfTimes.count(time) == 1) << TimeText(time) << " never drawn";
    }
}

TEST_F(ClockDraw, NeverStuckWhenAllAreNewOrAllAreKnown) {
    std::set<std::string> newOnes;
    for (int i = 0; i < 500; ++i) {
        const auto drawn = draw_.Next(tavro::kGerman, kClock, 0, memory_, kNow);
        EXPECT_EQ(drawn.standing, tavro::PatternStanding::New);
        ExpectAClockTime(drawn.value);
        EXPECT_TRUE(Exercises(drawn.value, drawn.aimedAt));
        newOnes.insert(std::string(drawn.aimedAt));
    }
    EXPECT_EQ(newOnes,
              (std::set<std::string>{"de.clock.uhr", "de.clock.nach", "de.clock.vor",
                                     "de.clock.viertel", "de.clock.halb", "de.clock.around-half"}));

    KnowAll(kNow - kDay);
    // Known (recall above 0.9), but the longest unpractised of all.
    MakeDue("de.clock.uhr", 100.0, kNow - 5 * kDay);
    for (int i = 0; i < 20; ++i) {
        const auto drawn = draw_.Next(tavro::kGerman, kClock, 0, memory_, kNow);
        EXPECT_EQ(drawn.standing, tavro::PatternStanding::Known);
        EXPECT_EQ(drawn.aimedAt, "de.clock.uhr");
        EXPECT_EQ(drawn.value % 60, 0) << TimeText(drawn.value);
    }
}

// Noon and midnight are asked where they are words of their own: the draw
// reads the whole day, not one half of it.
TEST_F(ClockDraw, AsksNoonAndMidnightWhereTheyAreDue) {
    memory_.Restore(tavro::kFrench, kClock, "fr.clock.minuit",
                    {{1.0, 5.0}, kNow - 20 * kDay, 0, 3});
    for (const tavro::ClockPatternRow& row : tavro::ClockPatternsOf(tavro::kFrench)) {
        if (row.id != "fr.clock.minuit") {
            memory_.Restore(tavro::kFrench, kClock, row.id, {{100.0, 5.0}, kNow - kDay, 0, 3});
        }
    }
    std::set<long long> minuitTimes;
    for (int i = 0; i < 300; ++i) {
        const auto drawn = draw_.Next(tavro::kFrench, kClock, 0, memory_, kNow);
        if (drawn.aimedAt == "fr.clock.minuit") {
            // minuit, minuit cinq ... minuit et demi, minuit moins vingt-cinq ...
            EXPECT_TRUE(drawn.value <= At(0, 30) || drawn.value >= At(23, 35))
                << TimeText(drawn.value);
            minuitTimes.insert(drawn.value);
        }
    }
    EXPECT_TRUE(minuitTimes.count(At(0, 0)) == 1);
    EXPECT_TRUE(minuitTimes.count(At(23, 45)) == 1);
}

} // namespace
