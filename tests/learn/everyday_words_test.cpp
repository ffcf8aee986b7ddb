// The words of dates, prices and phone numbers in every language against
// the phrases of grammars, style guides and language authorities
// (tests/learn/date_references.h, price_references.h, phone_references.h
// name the reference of each table), and a spread of every kind's values
// spelled in words the window can show.
#include "learn/kind_speller.h"
#include "tests/learn/date_references.h"
#include "tests/learn/phone_references.h"
#include "tests/learn/price_references.h"

#include "engine/kinds.h"
#include "speller/languages.h"
#include "toolkit/cp1252.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

namespace tavro {
namespace {

using kind_references::Phrase;
using kind_references::ReferenceTable;

std::string Utf8(const std::string& windows1252) {
    return tk::DecodeCp1252(windows1252).toStdString();
}

std::vector<ReferenceTable> EveryTable() {
    std::vector<ReferenceTable> tables;
    for (const std::span<const ReferenceTable> kind :
         {std::span<const ReferenceTable>(kind_references::kDateTables),
          std::span<const ReferenceTable>(kind_references::kPriceTables),
          std::span<const ReferenceTable>(kind_references::kPhoneTables)}) {
        tables.insert(tables.end(), kind.begin(), kind.end());
    }
    return tables;
}

const ReferenceTable* TableOf(Kind kind, Language language) {
    static const std::vector<ReferenceTable> tables = EveryTable();
    for (const ReferenceTable& table : tables) {
        if (table.kind == kind && table.language == language) {
            return &table;
        }
    }
    return nullptr;
}

constexpr Kind kEverydayKinds[] = {Kind::Date, Kind::Price, Kind::Phone};

TEST(EverydayWords, EveryKindAndLanguageHasAReferenceTableOfFifteenOrMore) {
    for (const Kind kind : kEverydayKinds) {
        for (int language = 0; language < kLanguageCount; ++language) {
            const ReferenceTable* table = TableOf(kind, static_cast<Language>(language));
            ASSERT_NE(table, nullptr) << FactsOf(kind).name << " in "
                                      << kLanguages[static_cast<std::size_t>(language)].name;
            EXPECT_GE(table->phrases.size(), 15U) << table->source;
            EXPECT_FALSE(table->source.empty());
        }
    }
}

class EverydayWordsOfEachTable : public testing::TestWithParam<ReferenceTable> {};

TEST_P(EverydayWordsOfEachTable, AreTheReferencesPhrases) {
    const learn::KindSpeller speller;
    const ReferenceTable& table = GetParam();
    for (const Phrase& phrase : table.phrases) {
        EXPECT_EQ(Utf8(speller.Words(table.kind, table.language, phrase.value)), phrase.words)
            << phrase.value << " (" << table.source << ")";
    }
}

std::string TableName(const testing::TestParamInfo<ReferenceTable>& info) {
    const std::string kind(FactsOf(info.param.kind).option);
    const std::string language(kLanguages[static_cast<std::size_t>(info.param.language)].name);
    return language + "_" + kind;
}

INSTANTIATE_TEST_SUITE_P(References, EverydayWordsOfEachTable, testing::ValuesIn(EveryTable()),
                         TableName);

// The indices of a spread of each kind's values: every day of a year
// without and with one, every price, a stride through the phone numbers
// and the ends of every range.
std::vector<int> SpreadOf(Kind kind) {
    const KindFacts& facts = FactsOf(kind);
    std::vector<int> indices;
    const int stride = kind == Kind::Price ? 1 : kind == Kind::Date ? 37 : 99'991;
    for (int index = facts.first; index <= facts.last; index += stride) {
        indices.push_back(index);
    }
    // Every day of 2024, a leap year, with its year and alone.
    if (kind == Kind::Date) {
        for (int index = 2 * 45'290; index < 2 * (45'290 + 366); ++index) {
            indices.push_back(index);
        }
    }
    indices.push_back(facts.last);
    return indices;
}

TEST(EverydayWords, EveryValueOfASpreadHasWordsTheWindowCanShow) {
    const learn::KindSpeller speller;
    for (const Kind kind : kEverydayKinds) {
        const PhraseKind& phrase = *FactsOf(kind).phrase;
        for (int language = 0; language < kLanguageCount; ++language) {
            for (const int index : SpreadOf(kind)) {
                const int value = phrase.ValueAt(index);
                const std::string words =
                    speller.Words(kind, static_cast<Language>(language), value);
                SCOPED_TRACE(std::string(kLanguages[static_cast<std::size_t>(language)].name) +
                             " " + phrase.NeutralText(value) + ": " + Utf8(words));
                ASSERT_FALSE(words.empty());
                EXPECT_EQ(words.find('\xAD'), std::string::npos);
                EXPECT_EQ(words.find('?'), std::string::npos);
                EXPECT_EQ(words.find("  "), std::string::npos);
                EXPECT_NE(words.front(), ' ');
                EXPECT_NE(words.back(), ' ');
            }
        }
    }
}

// A value that is none of the kind's has no words: a date that is no day,
// a price beyond the range, a phone number the country's plan has not.
TEST(EverydayWords, AValueThatIsNoneOfTheKindsHasNoWords) {
    const learn::KindSpeller speller;
    const struct {
        Kind kind;
        int value;
    } rows[] = {
        {Kind::Date, 20230229}, {Kind::Date, 19000229},     {Kind::Date, 20240230},
        {Kind::Date, 20241301}, {Kind::Date, 1300},         {Kind::Date, 0},
        {Kind::Date, 18991231}, {Kind::Date, 21000101},     {Kind::Date, -321},
        {Kind::Price, 0},       {Kind::Price, -350},        {Kind::Price, 10'001},
        {Kind::Phone, -1},      {Kind::Phone, 100'000'000},
    };
    for (const auto& row : rows) {
        for (int language = 0; language < kLanguageCount; ++language) {
            EXPECT_EQ(speller.Words(row.kind, static_cast<Language>(language), row.value), "")
                << FactsOf(row.kind).name << " " << row.value;
        }
    }
    // The area code 211 is no area code, an exchange never begins with 0
    // or 1 (NANPA).
    EXPECT_EQ(speller.Words(Kind::Phone, kEnglish, 12345678), "");
    EXPECT_EQ(speller.Words(Kind::Phone, kEnglish, 21345678), "");
    EXPECT_NE(speller.Words(Kind::Phone, kFrench, 12345678), "");
}

// The month names come from the locale's calendar, as a date says them.
TEST(EverydayWords, TheMonthsAreTheCalendarsNames) {
    const learn::KindSpeller speller;
    // CLDR's wide format names of March and December, as the languages'
    // dictionaries spell them (Duden "März", RAE "marzo", Larousse "mars",
    // Treccani "marzo", SAOL "mars", Van Dale "maart", Priberam "março").
    const struct {
        Language language;
        std::string_view march;
        std::string_view december;
    } rows[] = {
        {kEnglish, "March", "December"},  {kGerman, "März", "Dezember"},
        {kSpanish, "marzo", "diciembre"}, {kFrench, "mars", "décembre"},
        {kItalian, "marzo", "dicembre"},  {kSwedish, "mars", "december"},
        {kDutch, "maart", "december"},    {kPortuguese, "março", "dezembro"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(Utf8(speller.MonthName(row.language, 3)), row.march);
        EXPECT_EQ(Utf8(speller.MonthName(row.language, 12)), row.december);
        EXPECT_EQ(speller.MonthName(row.language, 0), "");
        EXPECT_EQ(speller.MonthName(row.language, 13), "");
    }
}

} // namespace
} // namespace tavro
