// The patterns each language's grammar says a number calls on, typed from
// the grammars named beside each table (the same ones the pattern tables
// cite): which words a number's words are made of.
//  English: Huddleston and Pullum, The Cambridge Grammar of the English
//           Language (2002), ch. 5 §7.
//  German:  Duden, Die Grammatik (2016), §§ 511-513.
//  French:  Grevisse and Goosse, Le Bon Usage (2016), §§ 596-599.
//  Spanish: RAE, Ortografía de la lengua española (2010), § 4.2.4.1; Nueva
//           gramática (2009), § 21.2.
//  Italian: Serianni, Grammatica italiana (1989), VI §§ 1-8.
//  Swedish: Svenska Akademiens språklära (2003), § 5.5.
//  Dutch:   Algemene Nederlandse Spraakkunst (1997), § 6.2.
//  Portuguese: Cunha and Cintra, Nova Gramática do Português Contemporâneo
//           (1984), ch. 12.
#include "engine/patterns.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using tavro::Kind;
using tavro::Language;

struct Case {
    Language language;
    Kind kind;
    long long value;
    std::set<std::string> patterns;
};

std::set<std::string> AsSet(const std::vector<std::string_view>& ids) {
    return {ids.begin(), ids.end()};
}

class PatternsOfValue : public ::testing::TestWithParam<Case> {};

TEST_P(PatternsOfValue, AreTheGrammarsPatterns) {
    const Case& c = GetParam();
    const std::vector<std::string_view> ids = tavro::PatternsOf(c.language, c.kind, c.value);
    EXPECT_EQ(AsSet(ids), c.patterns);
    EXPECT_EQ(AsSet(ids).size(), ids.size()) << "a pattern named twice";
}

constexpr Kind N = Kind::Numbers;

INSTANTIATE_TEST_SUITE_P(
    English, PatternsOfValue,
    ::testing::Values(
        Case{tavro::kEnglish, N, 7, {"en.units"}},
        Case{tavro::kEnglish, N, 12, {"en.eleven-twelve"}},
        Case{tavro::kEnglish, N, 14, {"en.teens"}},
        Case{tavro::kEnglish, N, 40, {"en.tens", "en.forty"}},
        Case{tavro::kEnglish, N, 47, {"en.units", "en.tens", "en.forty", "en.tens-then-units"}},
        Case{tavro::kEnglish, N, 115, {"en.teens", "en.hundreds"}},
        Case{tavro::kEnglish, N, 2305, {"en.units", "en.hundreds", "en.thousands"}},
        Case{tavro::kEnglish,
             N,
             32767,
             {"en.units", "en.tens", "en.tens-then-units", "en.hundreds", "en.thousands"}},
        Case{tavro::kEnglish,
             Kind::Ordinal,
             21,
             {"en.units", "en.tens", "en.tens-then-units", "en.ordinals"}},
        // Years as two numbers of hundreds: nineteen eighty-four, twenty
        // twenty-one; but two thousand five.
        Case{tavro::kEnglish,
             Kind::Year,
             1984,
             {"en.units", "en.teens", "en.tens", "en.tens-then-units", "en.year-hundreds"}},
        Case{tavro::kEnglish, Kind::Year, 2005, {"en.units", "en.thousands"}},
        Case{tavro::kEnglish,
             Kind::Year,
             2021,
             {"en.units", "en.tens", "en.tens-then-units", "en.year-hundreds"}},
        Case{tavro::kEnglish, Kind::Big, 3'000'000, {"en.units", "en.millions"}}));

INSTANTIATE_TEST_SUITE_P(
    German, PatternsOfValue,
    ::testing::Values(
        Case{tavro::kGerman, N, 1, {"de.units"}}, Case{tavro::kGerman, N, 11, {"de.elf-zwoelf"}},
        Case{tavro::kGerman, N, 17, {"de.teens", "de.sech-sieb"}},
        Case{tavro::kGerman, N, 30, {"de.tens", "de.dreissig"}},
        Case{tavro::kGerman, N, 21, {"de.units", "de.tens", "de.units-before-tens", "de.ein-und"}},
        Case{
            tavro::kGerman, N, 74, {"de.units", "de.sech-sieb", "de.tens", "de.units-before-tens"}},
        Case{tavro::kGerman, N, 100, {"de.hundreds"}},
        Case{
            tavro::kGerman, N, 999, {"de.units", "de.tens", "de.units-before-tens", "de.hundreds"}},
        Case{tavro::kGerman,
             Kind::Big,
             1016,
             {"de.units", "de.teens", "de.sech-sieb", "de.thousands"}},
        Case{tavro::kGerman,
             Kind::Year,
             1984,
             {"de.units", "de.teens", "de.tens", "de.units-before-tens", "de.year-hundreds"}}));

INSTANTIATE_TEST_SUITE_P(
    French, PatternsOfValue,
    ::testing::Values(
        Case{tavro::kFrench, N, 16, {"fr.onze-seize"}},
        Case{tavro::kFrench, N, 18, {"fr.dix-sept"}},
        Case{tavro::kFrench, N, 21, {"fr.units", "fr.tens", "fr.et-un"}},
        // soixante et onze, soixante-dix-sept
        Case{tavro::kFrench, N, 71, {"fr.onze-seize", "fr.et-un", "fr.soixante-dix"}},
        Case{tavro::kFrench, N, 77, {"fr.dix-sept", "fr.soixante-dix"}},
        Case{tavro::kFrench, N, 80, {"fr.quatre-vingts"}},
        Case{tavro::kFrench, N, 81, {"fr.units", "fr.quatre-vingt"}},
        Case{tavro::kFrench, N, 95, {"fr.onze-seize", "fr.quatre-vingt-dix"}},
        Case{tavro::kFrench, N, 200, {"fr.hundreds", "fr.cents"}},
        Case{tavro::kFrench, N, 201, {"fr.units", "fr.hundreds"}},
        // mille, deux mille; deux cent mille but deux cents millions
        Case{tavro::kFrench, N, 1000, {"fr.thousands"}},
        Case{tavro::kFrench, N, 2000, {"fr.units", "fr.thousands"}},
        Case{tavro::kFrench, Kind::Big, 200'000, {"fr.hundreds", "fr.thousands"}},
        Case{tavro::kFrench, Kind::Big, 200'000'000, {"fr.hundreds", "fr.cents", "fr.millions"}},
        // Years as numbers: mille neuf cent quatre-vingt-quatre
        Case{tavro::kFrench,
             Kind::Year,
             1984,
             {"fr.units", "fr.quatre-vingt", "fr.hundreds", "fr.thousands"}}));

INSTANTIATE_TEST_SUITE_P(
    Spanish, PatternsOfValue,
    ::testing::Values(Case{tavro::kSpanish, N, 15, {"es.once-quince"}},
                      Case{tavro::kSpanish, N, 16, {"es.one-word"}},
                      Case{tavro::kSpanish, N, 20, {"es.tens"}},
                      Case{tavro::kSpanish, N, 21, {"es.one-word", "es.tens"}},
                      Case{tavro::kSpanish, N, 31, {"es.units", "es.tens", "es.y"}},
                      Case{tavro::kSpanish, N, 100, {"es.cien"}},
                      Case{tavro::kSpanish, N, 101, {"es.units", "es.ciento"}},
                      Case{tavro::kSpanish, N, 500, {"es.quinientos"}},
                      Case{tavro::kSpanish, N, 700, {"es.quinientos"}},
                      Case{tavro::kSpanish, N, 900, {"es.quinientos"}},
                      Case{tavro::kSpanish, N, 650, {"es.tens", "es.cientos"}},
                      Case{tavro::kSpanish, N, 1000, {"es.thousands"}},
                      Case{tavro::kSpanish, Kind::Big, 100'000, {"es.cien", "es.thousands"}}));

INSTANTIATE_TEST_SUITE_P(
    Italian, PatternsOfValue,
    ::testing::Values(Case{tavro::kItalian, N, 3, {"it.units"}},
                      Case{tavro::kItalian, N, 13, {"it.teens"}},
                      Case{tavro::kItalian, N, 21, {"it.units", "it.tens", "it.elision"}},
                      Case{tavro::kItalian, N, 28, {"it.units", "it.tens", "it.elision"}},
                      Case{tavro::kItalian, N, 23, {"it.units", "it.tens", "it.tre"}},
                      Case{tavro::kItalian, N, 1000, {"it.thousands"}},
                      Case{tavro::kItalian, Kind::Big, 2000, {"it.units", "it.thousands"}}));

INSTANTIATE_TEST_SUITE_P(
    Swedish, PatternsOfValue,
    ::testing::Values(
        Case{tavro::kSwedish, N, 12, {"sv.elva-tolv"}},
        Case{tavro::kSwedish, N, 44, {"sv.units", "sv.tens", "sv.fyrtio", "sv.tens-then-units"}},
        Case{tavro::kSwedish, N, 300, {"sv.hundreds"}},
        // Years from 2000 in thousands: tvåtusentio
        Case{tavro::kSwedish, Kind::Year, 2010, {"sv.units", "sv.thousands"}},
        Case{tavro::kSwedish,
             Kind::Year,
             1984,
             {"sv.units", "sv.teens", "sv.tens", "sv.tens-then-units", "sv.year-hundreds"}}));

INSTANTIATE_TEST_SUITE_P(
    Dutch, PatternsOfValue,
    ::testing::Values(
        Case{tavro::kDutch, N, 11, {"nl.elf-twaalf"}},
        Case{tavro::kDutch, N, 22, {"nl.units", "nl.tens", "nl.units-before-tens", "nl.trema"}},
        Case{tavro::kDutch, N, 24, {"nl.units", "nl.tens", "nl.units-before-tens"}},
        Case{tavro::kDutch, N, 1000, {"nl.thousands"}}));

INSTANTIATE_TEST_SUITE_P(
    Portuguese, PatternsOfValue,
    ::testing::Values(Case{tavro::kPortuguese, N, 15, {"pt.teens"}},
                      Case{tavro::kPortuguese, N, 21, {"pt.units", "pt.tens", "pt.e"}},
                      Case{tavro::kPortuguese, N, 100, {"pt.cem"}},
                      Case{tavro::kPortuguese, N, 101, {"pt.units", "pt.cento"}},
                      Case{tavro::kPortuguese, N, 300, {"pt.duzentos"}},
                      Case{tavro::kPortuguese, N, 400, {"pt.centos"}},
                      Case{tavro::kPortuguese,
                           Kind::Ordinal,
                           21,
                           {"pt.units", "pt.tens", "pt.e", "pt.ordinals"}}));

// Every value of every language's range exercises at least one pattern but
// zero, and every id the tables give is found again by PatternById in its
// own language: the stored ids are what My progress reads back.
TEST(PatternTables, EveryValueHasAPatternAndEveryIdIsFound) {
    for (int language = 0; language < tavro::kLanguageCount; ++language) {
        const auto lang = static_cast<Language>(language);
        for (long long value = 1; value <= 32767; ++value) {
            const auto ids = tavro::PatternsOf(lang, N, value);
            ASSERT_FALSE(ids.empty()) << language << " " << value;
            for (std::string_view id : ids) {
                const auto found = tavro::PatternById(id);
                ASSERT_TRUE(found.has_value()) << id;
                ASSERT_EQ(found->language, lang) << id;
            }
        }
    }
    EXPECT_FALSE(tavro::PatternById("xx.nothing").has_value());
}

struct MissCase {
    Language language;
    long long asked;
    std::optional<long long> answered;
    std::set<std::string> again;
};

class WrongAnswer : public ::testing::TestWithParam<MissCase> {};

TEST_P(WrongAnswer, RatesAgainOnlyWhatItsMistakePointsTo) {
    const MissCase& c = GetParam();
    EXPECT_EQ(AsSet(tavro::PatternsMissed(c.language, N, c.asked, c.answered)), c.again);
}

INSTANTIATE_TEST_SUITE_P(
    Mistakes, WrongAnswer,
    ::testing::Values(
        // tens and units swapped: the order of the two, alone
        MissCase{tavro::kGerman, 74, 47, {"de.units-before-tens"}},
        MissCase{tavro::kGerman, 1274, 1247, {"de.units-before-tens"}},
        MissCase{tavro::kDutch, 36, 63, {"nl.units-before-tens"}},
        MissCase{tavro::kEnglish, 47, 74, {"en.tens-then-units"}},
        MissCase{tavro::kFrench, 47, 74, {"fr.tens"}},
        // 14 for 40 and 40 for 14: the pattern of the number asked
        MissCase{tavro::kEnglish, 14, 40, {"en.teens"}},
        MissCase{tavro::kEnglish, 40, 14, {"en.tens", "en.forty"}},
        // soixante-quinze heard as cinquante-cinq
        MissCase{tavro::kFrench, 75, 55, {"fr.onze-seize", "fr.soixante-dix"}},
        // veinticuatro for cuarenta y dos: Spanish says neither in the
        // other order, so the one-word 16-29 is what differs
        MissCase{tavro::kSpanish, 24, 42, {"es.one-word"}},
        // no pattern apart, or no number at all: all of the asked value
        MissCase{
            tavro::kEnglish, 47, 48, {"en.units", "en.tens", "en.forty", "en.tens-then-units"}},
        MissCase{tavro::kGerman, 17, std::nullopt, {"de.teens", "de.sech-sieb"}}));

// A date's or a price's stored value is yyyymmdd or cents, no number said
// group by group: no pattern of the numbers' tables is hers, and a wrong
// answer rates none. Clock times have their own (clock_patterns_test).
TEST(PatternTables, KindsSaidAsPhrasesHaveNoNumbersPatterns) {
    for (int kind = 0; kind < tavro::kKindCount; ++kind) {
        if (tavro::FactsOf(static_cast<Kind>(kind)).phrase == nullptr ||
            static_cast<Kind>(kind) == Kind::ClockTime) {
            continue;
        }
        for (int language = 0; language < tavro::kLanguageCount; ++language) {
            const auto in = static_cast<Language>(language);
            EXPECT_TRUE(tavro::PatternsOf(in, static_cast<Kind>(kind), 945).empty()) << kind;
            EXPECT_TRUE(tavro::PatternsMissed(in, static_cast<Kind>(kind), 945, 954).empty())
                << kind;
        }
    }
}

TEST(TensAndUnits, SwappedOnlyWhenBothDigitsAreSaidAndNothingElseDiffers) {
    struct Pair {
        long long asked;
        long long answered;
        bool swapped;
    };
    constexpr std::array<Pair, 7> kPairs = {{{74, 47, true},
                                             {1274, 1247, true},
                                             {32767, 32776, true},
                                             {74, 74, false},
                                             {70, 7, false},
                                             {74, 48, false},
                                             {1274, 2147, false}}};
    for (const Pair& p : kPairs) {
        EXPECT_EQ(tavro::TensAndUnitsSwapped(p.asked, p.answered), p.swapped)
            << p.asked << " " << p.answered;
    }
}

} // namespace
