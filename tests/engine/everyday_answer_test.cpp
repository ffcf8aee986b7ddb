// The written answers of dates, prices and phone numbers, compared with the
// style guides' forms (not with the code's): which forms score right,
// which near misses score wrong, the form the feedback shows and the hint,
// and the values the command line names. Text is Windows-1252 ("\x80" is
// the euro sign, "\x96" an en dash, "\xA0" a no-break space).
//
// References. Dates: The Gregg Reference Manual (11th ed.), 409 (3/21,
// 03/21/2024); Duden, Die deutsche Rechtschreibung, D 79, and DIN 5008
// (21.3., 21.03.2024, 2024-03-21); RAE, Ortografía de la lengua española
// (2010), 4.2.4.5.3 (21/3/2024, 21-3-2024, 21.3.2024); Imprimerie
// nationale, "Dates" (21/03/2024, 21.03.2024); Treccani, "date" (21/3/2024);
// Svenska skrivregler 12.6 (2024-03-21, 21/3 2024, 21/3); Taaladvies "Datum
// in cijfers" (21-3-2024, 21/3/2024, 21.3.2024); Ciberdúvidas, "A escrita
// das datas" (21/03/2024, 21-03-2024). Prices: Chicago Manual of Style
// 9.21 ($3.50); DIN 5008 and Duden D 87 (3,50 €, 3,- €); Ortografía 2010,
// 4.2.4.2 (3,50 €); Imprimerie nationale, "Monnaies"; Svenska skrivregler
// 12.4 (3,50 kr, 3:50, 29:-); Taaladvies "Bedragen" (€ 3,50, € 3,-).
// Phone numbers: NANPA and Gregg 454 ((212) 345-6789); DIN 5008 (0151
// 12345678); Ortografía 2010, 4.2.4.5.4 (612 34 56 78); Imprimerie
// nationale, "Téléphone" (06 12 34 56 78); Svenska skrivregler 12.5
// (08-123 456 78); Taaladvies "Telefoonnummers" (06-12345678); ANACOM; the
// countries' calling codes (ITU-T E.164 list).
#include "engine/kind_answer.h"
#include "engine/kinds.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace tavro {
namespace {

struct Forms {
    Kind kind;
    Language language;
    int value;
    std::vector<std::string> right;
    std::vector<std::string> wrong;
};

void PrintTo(const Forms& forms, std::ostream* out) {
    *out << FactsOf(forms.kind).option << " " << forms.language << " " << forms.value;
}

const std::vector<Forms> kDates = {
    {Kind::Date,
     kEnglish,
     321,
     {"03/21", "3/21", " 3/21 "},
     {"21/3", "21.3.", "3-21", "03/21/2024", "3/22", "321"}},
    {Kind::Date,
     kEnglish,
     20240321,
     {"03/21/2024", "3/21/2024"},
     {"21/03/2024", "3/21", "3/21/24", "2024-03-21"}},
    {Kind::Date, kEnglish, 102, {"1/2", "01/02"}, {"2/1", "02/01"}},
    {Kind::Date,
     kGerman,
     321,
     {"21.3.", "21.03."},
     {"21.3", "3.21.", "21/3", "21.3.2024", "21..3."}},
    {Kind::Date,
     kGerman,
     20240321,
     {"21.3.2024", "21.03.2024", "2024-03-21"},
     {"21.3.24", "21.3.", "2024-3-21", "21.3.2025"}},
    {Kind::Date, kGerman, 301, {"1.3.", "01.03."}, {"3.1.", "1.3"}},
    {Kind::Date, kSpanish, 321, {"21/3", "21/03", "21-3"}, {"3/21", "21.3.", "21/3/2024"}},
    {Kind::Date,
     kSpanish,
     20240321,
     {"21/3/2024", "21/03/2024", "21-3-2024", "21.3.2024"},
     {"3/21/2024", "21/3/24", "2024/3/21"}},
    {Kind::Date, kFrench, 321, {"21/03", "21/3"}, {"03/21", "21.3.", "21/03/2024"}},
    {Kind::Date,
     kFrench,
     20240321,
     {"21/03/2024", "21/3/2024", "21.03.2024"},
     {"03/21/2024", "21/03/24"}},
    {Kind::Date, kItalian, 321, {"21/3", "21/03"}, {"3/21", "21.3."}},
    {Kind::Date,
     kItalian,
     20240308,
     {"8/3/2024", "08/03/2024", "8-3-2024", "8.3.2024"},
     {"3/8/2024", "8/3/24"}},
    {Kind::Date, kSwedish, 321, {"21/3", "21/03"}, {"3/21", "21.3."}},
    {Kind::Date,
     kSwedish,
     20240321,
     {"2024-03-21", "21/3 2024"},
     {"2024-3-21", "21/3/2024", "24-03-21"}},
    {Kind::Date, kDutch, 321, {"21-3", "21-03", "21/3"}, {"3-21", "21.3."}},
    {Kind::Date,
     kDutch,
     20240321,
     {"21-3-2024", "21-03-2024", "21/3/2024", "21.3.2024"},
     {"3-21-2024", "21-3-24"}},
    {Kind::Date, kPortuguese, 321, {"21/03", "21/3"}, {"03/21", "21.3."}},
    {Kind::Date,
     kPortuguese,
     20240321,
     {"21/03/2024", "21/3/2024", "21-03-2024", "21.03.2024", "2024-03-21"},
     {"03/21/2024", "21/03/24"}},
};

const std::vector<Forms> kPrices = {
    {Kind::Price,
     kEnglish,
     350,
     {"3.50", "$3.50", "$ 3.50", "3,50", "3.50 USD"},
     {"3.5", "3.505", "350", "$3.5", "3.50 \x80", "$$3.50", "03.50"}},
    {Kind::Price, kEnglish, 300, {"3", "$3", "3.00", "$3.00"}, {"3.", "3,-", "3.0"}},
    {Kind::Price, kEnglish, 50, {"0.50", "$0.50"}, {".5", "0.5", "50"}},
    {Kind::Price,
     kGerman,
     350,
     {"3,50", "3,50 \x80", "3,50\x80", "3.50", "3,50 EUR", "\x80 3,50"},
     {"3,5", "3,505", "3,50 $", "3 50", "3,50 \x80 \x80"}},
    {Kind::Price, kGerman, 300, {"3", "3,00", "3,- \x80", "3,\x96 \x80", "3,-"}, {"3,0", "3,--"}},
    {Kind::Price, kGerman, 50, {"0,50", "0,50 \x80", "0.50"}, {",50", "50", "0,5"}},
    {Kind::Price, kSpanish, 350, {"3,50 \x80", "3,50", "3.50"}, {"3,5 \x80", "3,50 kr"}},
    {Kind::Price,
     kFrench,
     2121,
     {"21,21 \x80", "21,21\x80", "21.21"},
     {"21,2 \x80", "2121", "21,12 \x80"}},
    {Kind::Price,
     kItalian,
     100,
     {"1 \x80", "1,00 \x80", "\x80 1,00", "1"},
     {"1,0", "1,- \x80", "0,01"}},
    {Kind::Price,
     kSwedish,
     350,
     {"3,50 kr", "3:50 kr", "3:50", "3,50", "3.50 SEK"},
     {"3,5 kr", "3,50 \x80", "3;50"}},
    {Kind::Price, kSwedish, 2900, {"29:-", "29 kr", "29,00 kr", "29"}, {"29:", "29,- kr"}},
    {Kind::Price,
     kDutch,
     350,
     {"\x80 3,50", "3,50", "3.50 \x80",
      "\x80"
      "3,50"},
     {"\x80 3,5", "\x80 3,505"}},
    {Kind::Price, kDutch, 300, {"\x80 3,-", "\x80 3,00", "3"}, {"\x80 3,0"}},
    {Kind::Price,
     kPortuguese,
     10000,
     {"100,00 \x80", "100 \x80", "100.00"},
     {"100,0 \x80", "10000", "100,01 \x80"}},
};

const std::vector<Forms> kPhones = {
    {Kind::Phone,
     kEnglish,
     23456789,
     {"(212) 345-6789", "212-345-6789", "2123456789", "212.345.6789", "+1 212 345 6789"},
     {"(212) 345-678", "345-6789", "(212) 345-6788", "+44 212 345 6789", "212-345-6789x"}},
    {Kind::Phone,
     kGerman,
     12345678,
     {"0151 12345678", "015112345678", "0151/12345678", "+49 151 12345678", "0049 151 12345678",
      "0151 123 456 78"},
     {"151 12345678", "+49 0151 12345678", "0151 1234567", "0152 12345678"}},
    {Kind::Phone,
     kSpanish,
     12005678,
     {"612 00 56 78", "612 005 678", "612005678", "+34 612 00 56 78"},
     {"612 00 56 7", "612 0 56 78", "+34 0612 00 56 78", "61200567"}},
    {Kind::Phone,
     kFrench,
     12345678,
     {"06 12 34 56 78", "0612345678", "06.12.34.56.78", "06-12-34-56-78", "+33 6 12 34 56 78",
      "0033 6 12 34 56 78"},
     {"6 12 34 56 78", "06 12 34 56 87", "+33 06 12 34 56 78", "06 12 34 56 78 9",
      "O6 12 34 56 78"}},
    {Kind::Phone, kFrench, 123456, {"06 00 12 34 56"}, {"06 12 34 56", "06 0 12 34 56"}},
    {Kind::Phone,
     kItalian,
     71234567,
     {"347 123 4567", "3471234567", "+39 347 123 4567"},
     {"0347 123 4567", "347 123 456"}},
    {Kind::Phone,
     kSwedish,
     12345678,
     {"08-123 456 78", "0812345678", "08 123 456 78", "+46 8 123 456 78"},
     {"8-123 456 78", "08-123 456 7", "+46 08 123 456 78"}},
    {Kind::Phone,
     kDutch,
     12345678,
     {"06-12345678", "06 12 34 56 78", "0612345678", "+31 6 12345678"},
     {"6-12345678", "06-1234567", "+31 06 12345678"}},
    {Kind::Phone,
     kPortuguese,
     12345678,
     {"212 345 678", "212345678", "+351 212 345 678"},
     {"21 234 567", "0212 345 678"}},
};

class EverydayAnswers : public testing::TestWithParam<Forms> {};

TEST_P(EverydayAnswers, ScoreTheStyleGuidesFormsAndNotTheNearMisses) {
    const Forms& forms = GetParam();
    for (const std::string& right : forms.right) {
        EXPECT_TRUE(AcceptsAnswer(forms.kind, forms.language, forms.value, right)) << right;
    }
    for (const std::string& wrong : forms.wrong) {
        EXPECT_FALSE(AcceptsAnswer(forms.kind, forms.language, forms.value, wrong)) << wrong;
    }
}

INSTANTIATE_TEST_SUITE_P(Dates, EverydayAnswers, testing::ValuesIn(kDates));
INSTANTIATE_TEST_SUITE_P(Prices, EverydayAnswers, testing::ValuesIn(kPrices));
INSTANTIATE_TEST_SUITE_P(Phones, EverydayAnswers, testing::ValuesIn(kPhones));

struct Shown {
    Kind kind;
    Language language;
    int value;
    std::string written;
};

// The form the feedback shows, the first the hint names.
TEST(EverydayAnswers, TheWrittenAnswerIsTheFormTheHintAsksFor) {
    const std::vector<Shown> rows = {
        {Kind::Date, kEnglish, 321, "03/21"},
        {Kind::Date, kEnglish, 20240321, "03/21/2024"},
        {Kind::Date, kGerman, 301, "1.3."},
        {Kind::Date, kGerman, 20241224, "24.12.2024"},
        {Kind::Date, kSpanish, 20240321, "21/3/2024"},
        {Kind::Date, kFrench, 301, "01/03"},
        {Kind::Date, kItalian, 808, "8/8"},
        {Kind::Date, kSwedish, 20240301, "2024-03-01"},
        {Kind::Date, kSwedish, 301, "1/3"},
        {Kind::Date, kDutch, 20240321, "21-3-2024"},
        {Kind::Date, kPortuguese, 20240301, "01/03/2024"},
        {Kind::Price, kEnglish, 350, "$3.50"},
        {Kind::Price, kEnglish, 5, "$0.05"},
        {Kind::Price, kGerman, 350, "3,50 \x80"},
        {Kind::Price, kSpanish, 100, "1,00 \x80"},
        {Kind::Price, kSwedish, 350, "3,50 kr"},
        {Kind::Price, kDutch, 350, "\x80 3,50"},
        {Kind::Price, kPortuguese, 10000, "100,00 \x80"},
        {Kind::Phone, kEnglish, 2000000, "(210) 200-0000"},
        {Kind::Phone, kGerman, 12345678, "0151 12345678"},
        {Kind::Phone, kSpanish, 12005678, "612 00 56 78"},
        {Kind::Phone, kFrench, 123456, "06 00 12 34 56"},
        {Kind::Phone, kItalian, 71234567, "347 123 4567"},
        {Kind::Phone, kSwedish, 12345678, "08-123 456 78"},
        {Kind::Phone, kDutch, 12345678, "06-12345678"},
        {Kind::Phone, kPortuguese, 12345678, "212 345 678"},
    };
    for (const Shown& row : rows) {
        const std::string written = WrittenAnswer(row.kind, row.language, row.value);
        EXPECT_EQ(written, row.written) << row.language << " " << row.value;
        EXPECT_TRUE(AcceptsAnswer(row.kind, row.language, row.value, written)) << written;
    }
    EXPECT_EQ(HintOf(Kind::Date, kEnglish), "Type the date: 03/21 or 03/21/2024");
    EXPECT_EQ(HintOf(Kind::Date, kGerman), "Type the date: 21.3. or 21.3.2024");
    EXPECT_EQ(HintOf(Kind::Date, kSwedish), "Type the date: 21/3 or 2024-03-21");
    EXPECT_EQ(HintOf(Kind::Price, kEnglish), "Type the price: $3.50");
    EXPECT_EQ(HintOf(Kind::Price, kFrench), "Type the price: 3,50 \x80");
    EXPECT_EQ(HintOf(Kind::Phone, kFrench), "Type the phone number: 06 23 45 67 89");
    EXPECT_EQ(HintOf(Kind::Phone, kEnglish), "Type the phone number: (212) 345-6789");
}

// The values the command line and the kept progress write free of any
// language, and those that are none of the kind's.
TEST(EverydayValues, TheNeutralTextsAndTheValuesTheyName) {
    const PhraseKind& date = *FactsOf(Kind::Date).phrase;
    const PhraseKind& price = *FactsOf(Kind::Price).phrase;
    const PhraseKind& phone = *FactsOf(Kind::Phone).phrase;
    const struct {
        const PhraseKind* kind;
        std::string text;
        int value;
    } named[] = {
        {&date, "2024-03-21", 20240321},
        {&date, "03-21", 321},
        {&date, "02-29", 229},
        {&date, "2024-02-29", 20240229},
        {&date, "1900-01-01", 19000101},
        {&date, "2099-12-31", 20991231},
        {&price, "3.50", 350},
        {&price, "0.01", 1},
        {&price, "3", 300},
        {&price, "100.00", 10000},
        {&phone, "23456789", 23456789},
        {&phone, "02000000", 2000000},
    };
    for (const auto& row : named) {
        EXPECT_EQ(row.kind->ValueOfNeutral(row.text), row.value) << row.text;
    }
    EXPECT_EQ(date.NeutralText(20240321), "2024-03-21");
    EXPECT_EQ(date.NeutralText(301), "03-01");
    EXPECT_EQ(price.NeutralText(350), "3.50");
    EXPECT_EQ(price.NeutralText(5), "0.05");
    EXPECT_EQ(phone.NeutralText(2000000), "02000000");
    const struct {
        const PhraseKind* kind;
        std::string text;
    } refused[] = {
        {&date, "2024-02-30"}, {&date, "1900-02-29"}, {&date, "2023-02-29"}, {&date, "1899-12-31"},
        {&date, "2100-01-01"}, {&date, "2024-13-01"}, {&date, "00-10"},      {&date, "3-21"},
        {&date, "2024-3-21"},  {&date, "21.03."},     {&date, "03-21 "},     {&date, "20240321"},
        {&date, ""},           {&price, "3.505"},     {&price, "3.5"},       {&price, "0"},
        {&price, "0.00"},      {&price, "100.01"},    {&price, "03.50"},     {&price, "-3.50"},
        {&price, "3,50"},      {&price, ""},          {&price, "1e2"},       {&phone, "12345678"},
        {&phone, "21345678"},  {&phone, "2345678"},   {&phone, "123456789"}, {&phone, "2345678a"},
        {&phone, ""},
    };
    for (const auto& row : refused) {
        EXPECT_FALSE(row.kind->ValueOfNeutral(row.text).has_value()) << row.text;
    }
    // A phone number as its country writes it, in its language.
    EXPECT_EQ(phone.ValueOfText(kFrench, "06 12 34 56 78"), 12345678);
    EXPECT_EQ(phone.ValueOfText(kFrench, "+33612345678"), 12345678);
    EXPECT_EQ(phone.ValueOfText(kGerman, "015112345678"), 12345678);
    EXPECT_EQ(phone.ValueOfText(kEnglish, "(212) 345-6789"), 23456789);
    EXPECT_FALSE(phone.ValueOfText(kEnglish, "(211) 345-6789").has_value());
    EXPECT_FALSE(phone.ValueOfText(kFrench, "0712345678").has_value());
    EXPECT_FALSE(phone.ValueOfText(kFrench, "061234567").has_value());
    EXPECT_EQ(date.ValueOfText(kGerman, "2024-03-21"), 20240321);
}

// Every date drawn is a day of the calendar, half of them with a year, no
// two indices the same value; the first and the last day are met.
TEST(EverydayDraws, EveryIndexOfADateIsADayOnceWithItsYearAndOnceWithout) {
    const KindFacts& facts = FactsOf(Kind::Date);
    std::set<int> seen;
    int withYear = 0;
    for (int index = facts.first; index <= facts.last; ++index) {
        const int value = facts.phrase->ValueAt(index);
        const std::string text = facts.phrase->NeutralText(value);
        ASSERT_EQ(facts.phrase->ValueOfNeutral(text), value) << index << " " << text;
        withYear += value >= 10'000 ? 1 : 0;
        if (value >= 10'000) {
            ASSERT_TRUE(seen.insert(value).second) << text;
        }
    }
    EXPECT_EQ(withYear * 2, facts.last - facts.first + 1);
    EXPECT_EQ(seen.size(), 73'049U);
    EXPECT_EQ(*seen.begin(), 19000101);
    EXPECT_EQ(*seen.rbegin(), 20991231);
    EXPECT_TRUE(seen.contains(20000229));
    EXPECT_FALSE(seen.contains(19000229));
}

// Every price from a cent to a hundred, each once.
TEST(EverydayDraws, EveryPriceIsACentToAHundred) {
    const KindFacts& facts = FactsOf(Kind::Price);
    EXPECT_EQ(facts.phrase->ValueAt(facts.first), 1);
    EXPECT_EQ(facts.phrase->ValueAt(facts.last), 10'000);
}

// Every phone number drawn is one every country's plan has: the ends of
// the range and each of its blocks of a million.
TEST(EverydayDraws, EveryPhoneNumberDrawnIsOneOfEveryCountrysPlan) {
    const KindFacts& facts = FactsOf(Kind::Phone);
    std::set<int> seen;
    for (int index = facts.first; index <= facts.last; index += 1'000'000) {
        for (const int step : {0, 1, 999'999}) {
            const int value = facts.phrase->ValueAt(index + step);
            ASSERT_TRUE(seen.insert(value).second) << value;
            for (int language = 0; language < kLanguageCount; ++language) {
                const std::string written =
                    WrittenAnswer(Kind::Phone, static_cast<Language>(language), value);
                ASSERT_TRUE(
                    AcceptsAnswer(Kind::Phone, static_cast<Language>(language), value, written))
                    << language << " " << written;
                ASSERT_EQ(facts.phrase->ValueOfText(static_cast<Language>(language), written),
                          value)
                    << written;
            }
        }
    }
    EXPECT_EQ(seen.size(), 72U * 3U);
    EXPECT_EQ(facts.phrase->ValueAt(facts.first), 2'000'000);
    EXPECT_EQ(facts.phrase->ValueAt(facts.last), 99'999'999);
}

} // namespace
} // namespace tavro
