// The words of every kind of number in every language against the phrases
// of grammars, dictionaries and language authorities
// (tests/learn/kind_references.h names the reference of each table), and
// every value a kind asks spelled in words the window can show.
#include "learn/kind_speller.h"
#include "tests/learn/kind_references.h"

#include "engine/kinds.h"
#include "engine/up_to_draw.h"
#include "speller/languages.h"

#include "toolkit/cp1252.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tavro {
namespace {

using kind_references::Phrase;
using kind_references::ReferenceTable;
using kind_references::TableOf;

// The speller's Windows-1252 as the window decodes it.
std::string Utf8(const std::string& windows1252) {
    return tk::DecodeCp1252(windows1252).toStdString();
}

Kind KindAt(int row) {
    return static_cast<Kind>(row);
}

// The kinds whose words a grammar gives: every kind but the original's
// numbers, whose words are the word tables' own (tests/speller/).
bool HasGrammarWords(Kind kind) {
    return kind != Kind::Numbers;
}

// Every value a phrase kind asks in the language: what each of its
// indexes stands for there.
std::vector<int> ValuesAskedIn(Kind kind, Language language) {
    const KindFacts& facts = FactsOf(kind);
    std::vector<int> values;
    for (int index = facts.first; index <= facts.last; ++index) {
        values.push_back(KindValueAt(kind, language, index));
    }
    return values;
}

TEST(KindWords, EveryKindAndLanguageHasAReferenceTableOfTwelveOrMore) {
    for (int row = 0; row < kKindCount; ++row) {
        if (!HasGrammarWords(KindAt(row))) {
            continue;
        }
        for (int language = 0; language < kLanguageCount; ++language) {
            const ReferenceTable* table = TableOf(KindAt(row), static_cast<Language>(language));
            ASSERT_NE(table, nullptr) << kKinds[static_cast<std::size_t>(row)].name << " in "
                                      << kLanguages[static_cast<std::size_t>(language)].name;
            EXPECT_GE(table->phrases.size(), 12U) << table->source;
            EXPECT_FALSE(table->source.empty());
        }
    }
}

TEST(KindWords, ReferenceValuesLieInTheirKindsRanges) {
    for (const ReferenceTable& table : kind_references::kTables) {
        const KindFacts& facts = FactsOf(table.kind);
        if (facts.phrase != nullptr) {
            const std::vector<int> asked = ValuesAskedIn(table.kind, table.language);
            for (const Phrase& phrase : table.phrases) {
                EXPECT_NE(std::find(asked.begin(), asked.end(), phrase.value), asked.end())
                    << table.source << " " << phrase.words;
            }
            continue;
        }
        for (const Phrase& phrase : table.phrases) {
            EXPECT_GE(phrase.value, facts.first) << table.source << " " << phrase.words;
            EXPECT_LE(phrase.value, std::max(facts.last, facts.lastUpTo))
                << table.source << " " << phrase.words;
        }
    }
}

} // namespace

namespace kind_references {

void PrintTo(const ReferenceTable& table, std::ostream* out) {
    *out << FactsOf(table.kind).name << " in "
         << kLanguages[static_cast<std::size_t>(table.language)].name;
}

} // namespace kind_references

namespace {

class KindWordsOfEachTable : public testing::TestWithParam<ReferenceTable> {};

TEST_P(KindWordsOfEachTable, AreTheReferencesPhrases) {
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

INSTANTIATE_TEST_SUITE_P(References, KindWordsOfEachTable,
                         testing::ValuesIn(kind_references::kTables), TableName);

// Every value of the ordinals and years, and big numbers of every size
// with and without zeros: words the window can show, with no soft hyphen
// and no character Windows-1252 lacks (ICU's substitute is '?').
std::vector<int> ValuesAsked(Kind kind, Language language) {
    const KindFacts& facts = FactsOf(kind);
    if (facts.phrase != nullptr) {
        return ValuesAskedIn(kind, language);
    }
    std::vector<int> values;
    if (kind != Kind::Big) {
        for (int value = facts.first; value <= std::max(facts.last, facts.lastUpTo); ++value) {
            values.push_back(value);
        }
        return values;
    }
    for (int power = 1'000; power <= 100'000'000; power *= 10) {
        for (const int digit : {1, 2, 7, 9}) {
            values.push_back(digit * power);
            values.push_back(digit * power + 1);
            values.push_back(digit * power + 21);
            values.push_back(digit * power + power / 10 * 8 + 81);
        }
    }
    values.push_back(facts.last);
    return values;
}

TEST(KindWords, EveryValueAskedHasWordsTheWindowCanShow) {
    const learn::KindSpeller speller;
    for (int row = 0; row < kKindCount; ++row) {
        if (!HasGrammarWords(KindAt(row))) {
            continue;
        }
        for (int language = 0; language < kLanguageCount; ++language) {
            for (const int value : ValuesAsked(KindAt(row), static_cast<Language>(language))) {
                const std::string words =
                    speller.Words(KindAt(row), static_cast<Language>(language), value);
                SCOPED_TRACE(std::string(kLanguages[static_cast<std::size_t>(language)].name) +
                             " " + std::to_string(value) + ": " + Utf8(words));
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

TEST(KindWords, OutsideItsRangeAKindHasNoWords) {
    const learn::KindSpeller speller;
    for (int row = 0; row < kKindCount; ++row) {
        const KindFacts& facts = kKinds[static_cast<std::size_t>(row)];
        for (int language = 0; language < kLanguageCount; ++language) {
            std::vector<int> outside = {facts.first - 1, std::max(facts.last, facts.lastUpTo) + 1};
            if (facts.phrase != nullptr) {
                // A phrase kind's values: just below and above the language's.
                const std::vector<int> asked =
                    ValuesAskedIn(KindAt(row), static_cast<Language>(language));
                outside = {*std::min_element(asked.begin(), asked.end()) - 1,
                           *std::max_element(asked.begin(), asked.end()) + 1};
            }
            for (const int value : outside) {
                EXPECT_EQ(speller.Words(KindAt(row), static_cast<Language>(language), value), "")
                    << facts.name << " " << value;
            }
        }
    }
}

} // namespace
} // namespace tavro
