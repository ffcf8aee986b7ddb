// The written answers of each kind, compared with the style guides' forms
// (not with the code's): which forms score right, which near misses score
// wrong, the form the feedback shows and the hint. Text is Windows-1252
// ("\xBA" is º, "\xAA" is ª, "\xA0" a no-break space).
//
// References: The Chicago Manual of Style, 17th ed., 9.6 (English 1st, 2nd,
// 3rd, 11th-13th); Duden, Die deutsche Rechtschreibung, D 82 (German "21.");
// RAE, Ortografía de la lengua española (2010), 8.2.3.2 ("21.º", the
// feminine "21.ª" is another word) and 4.2.1.1a (groups of three by a space
// or a point); Lexique des règles typographiques en usage à l'Imprimerie
// nationale ("1er", "2e", "21e"; "21ème" and "21è" wrong); Treccani,
// "numerali ordinali" (Italian "21º"); Språkrådet, Svenska skrivregler 12.5
// ("1:a", "2:a", "3:e", "11:e", "21:a") and 12.2 (a space between groups);
// Taalunie, Taaladvies "Rangtelwoorden in cijfers" ("21e", "21ste", "2de",
// "8ste"); CLDR number symbols (group separators: en ",", de/it/nl ".", fr
// and sv a no-break space, es and pt ".", " ").
#include "engine/drill.h"
#include "engine/kind_answer.h"
#include "engine/review_queue.h"
#include "engine/up_to_draw.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace tavro {
namespace {

struct Forms {
    Language language;
    int value;
    std::vector<std::string> right;
    std::vector<std::string> wrong;
};

const std::vector<Forms> kOrdinals = {
    {kEnglish, 21, {"21", "21st", " 21st "}, {"21th", "21nd", "21rd", "21 st", "021st", "21."}},
    {kEnglish, 11, {"11", "11th"}, {"11st", "11nd"}},
    {kEnglish, 12, {"12th"}, {"12nd"}},
    {kEnglish, 13, {"13th"}, {"13rd"}},
    {kEnglish, 102, {"102nd"}, {"102th"}},
    {kEnglish, 111, {"111th"}, {"111st"}},
    {kGerman, 21, {"21", "21."}, {"21st", "21:a", "21e", "2 1.", "21.."}},
    {kSpanish, 21, {"21", "21.\xBA", "21\xBA"}, {"21.\xAA", "21\xAA", "21o", "21.", "21e"}},
    {kFrench, 21, {"21", "21e"}, {"21\xE8me", "21\xE8", "21er", "21eme", "21."}},
    {kFrench, 1, {"1", "1er"}, {"1e", "1\xE8re", "1re"}},
    {kItalian, 21, {"21", "21\xBA"}, {"21.\xBA", "21\xAA", "21o", "21."}},
    {kSwedish, 21, {"21", "21:a"}, {"21:e", "21a", "21.", "21:A"}},
    {kSwedish, 11, {"11:e"}, {"11:a"}},
    {kSwedish, 12, {"12:e"}, {"12:a"}},
    {kSwedish, 2, {"2:a"}, {"2:e"}},
    {kSwedish, 3, {"3:e"}, {"3:a"}},
    {kDutch, 21, {"21", "21e", "21ste"}, {"21de", "21st", "21.", "21:e"}},
    {kDutch, 2, {"2e", "2de"}, {"2ste"}},
    {kDutch, 8, {"8e", "8ste"}, {"8de"}},
    {kDutch, 20, {"20e", "20ste"}, {"20de"}},
    {kDutch, 100, {"100e", "100ste"}, {"100de"}},
    {kPortuguese, 21, {"21", "21.\xBA", "21\xBA"}, {"21.\xAA", "21o", "21."}},
};

const std::vector<Forms> kBigNumbers = {
    {kEnglish,
     1234567,
     {"1234567", "1,234,567", " 1,234,567 "},
     {"1.234.567", "1 234 567", "1,234,56", "12,34,567", "1,2345,67", "01,234,567", "1,234 567",
      "1 234567"}},
    {kGerman, 1234567, {"1234567", "1.234.567"}, {"1,234,567", "1 234 567", "1.234.56"}},
    {kSpanish,
     1234567,
     {"1234567", "1.234.567", "1 234 567",
      "1\xA0"
      "234\xA0"
      "567"},
     {"1,234,567", "12.34.567"}},
    {kFrench,
     1234567,
     {"1234567", "1 234 567",
      "1\xA0"
      "234\xA0"
      "567"},
     {"1.234.567", "1,234,567", "12 34 567"}},
    {kItalian, 1234567, {"1234567", "1.234.567"}, {"1 234 567", "1,234,567"}},
    {kSwedish,
     1234567,
     {"1234567", "1 234 567",
      "1\xA0"
      "234\xA0"
      "567"},
     {"1.234.567", "1,234,567"}},
    {kDutch, 1234567, {"1234567", "1.234.567"}, {"1,234,567", "1 234 567"}},
    {kPortuguese, 1234567, {"1234567", "1 234 567", "1.234.567"}, {"1,234,567", "1 2 34 567"}},
};

const std::vector<Forms> kYears = {
    {kEnglish, 1999, {"1999", " 1999"}, {"1,999", "1 999", "01999", "1999th", "19 99"}},
    {kGerman, 1905, {"1905"}, {"1.905", "1905."}},
    {kFrench, 2001, {"2001"}, {"2 001", "2001e"}},
};

void ExpectForms(Kind kind, const std::vector<Forms>& table) {
    for (const Forms& forms : table) {
        for (const std::string& right : forms.right) {
            EXPECT_TRUE(AcceptsAnswer(kind, forms.language, forms.value, right))
                << kLanguages[forms.language].name << " " << forms.value << " '" << right << "'";
        }
        for (const std::string& wrong : forms.wrong) {
            EXPECT_FALSE(AcceptsAnswer(kind, forms.language, forms.value, wrong))
                << kLanguages[forms.language].name << " " << forms.value << " '" << wrong << "'";
        }
    }
}

// A row said as a phrase answers in its phrase's forms, and no other does:
// a row with one but not the other would score nothing right.
TEST(KindAnswers, PhraseKindsAndOnlyThoseAnswerAsPhrases) {
    EXPECT_TRUE(detail::PhraseKindsAnswerAsPhrases());
    for (const KindFacts& row : kKinds) {
        EXPECT_EQ(row.phrase != nullptr, row.answers == AnswerForm::Phrase) << row.option;
    }
}

TEST(KindAnswers, OrdinalsScoreTheStyleGuidesForms) {
    ExpectForms(Kind::Ordinal, kOrdinals);
}

TEST(KindAnswers, BigNumbersScoreTheLanguagesGroupSeparators) {
    ExpectForms(Kind::Big, kBigNumbers);
}

TEST(KindAnswers, YearsScoreTheirDigitsAlone) {
    ExpectForms(Kind::Year, kYears);
}

TEST(KindAnswers, AnotherValuesFormsAreWrong) {
    EXPECT_FALSE(AcceptsAnswer(Kind::Ordinal, kEnglish, 21, "22nd"));
    EXPECT_FALSE(AcceptsAnswer(Kind::Ordinal, kEnglish, 21, "2st"));
    EXPECT_FALSE(AcceptsAnswer(Kind::Big, kGerman, 1234567, "1.234.568"));
    EXPECT_FALSE(AcceptsAnswer(Kind::Ordinal, kGerman, 21, ""));
}

// The feedback's form is the first the guides give; the hint shows it.
TEST(KindAnswers, TheWrittenAnswerAndTheHint) {
    struct Case {
        Kind kind;
        Language language;
        int value;
        std::string written;
    };
    const std::vector<Case> cases = {
        {Kind::Ordinal, kEnglish, 21, "21st"},
        {Kind::Ordinal, kEnglish, 12, "12th"},
        {Kind::Ordinal, kGerman, 21, "21."},
        {Kind::Ordinal, kSpanish, 21, "21.\xBA"},
        {Kind::Ordinal, kFrench, 1, "1er"},
        {Kind::Ordinal, kFrench, 21, "21e"},
        {Kind::Ordinal, kItalian, 21, "21\xBA"},
        {Kind::Ordinal, kSwedish, 21, "21:a"},
        {Kind::Ordinal, kSwedish, 13, "13:e"},
        {Kind::Ordinal, kDutch, 21, "21e"},
        {Kind::Ordinal, kPortuguese, 21, "21.\xBA"},
        {Kind::Big, kEnglish, 1234567, "1,234,567"},
        {Kind::Big, kGerman, 999999999, "999.999.999"},
        {Kind::Big, kFrench, 1234, "1 234"},
        {Kind::Year, kDutch, 1905, "1905"},
        {Kind::Numbers, kEnglish, 47, "47"},
    };
    for (const Case& expected : cases) {
        EXPECT_EQ(WrittenAnswer(expected.kind, expected.language, expected.value), expected.written)
            << expected.value;
    }
    EXPECT_EQ(HintOf(Kind::Ordinal, kEnglish), "Type the number: 21 or 21st");
    EXPECT_EQ(HintOf(Kind::Ordinal, kSwedish), "Type the number: 21 or 21:a");
    EXPECT_EQ(HintOf(Kind::Year, kGerman), "Type the year: 1999");
    EXPECT_EQ(HintOf(Kind::Big, kGerman), "Type the digits: 1234567 or 1.234.567");
    EXPECT_EQ(HintOf(Kind::Numbers, kGerman), "");
}

// A kind's question is scored by its forms, its feedback holds its words and
// its written answer; the original's number source is not drawn from.
TEST(KindDrill, AKindsQuestionIsScoredAndItsFeedbackHoldsItsWords) {
    Drill drill;
    const Question asked = drill.AskKind(kSwedish, Kind::Ordinal, 21, "Tjugof\xF6rsta");
    EXPECT_EQ(asked.number.kind, Kind::Ordinal);
    EXPECT_EQ(asked.number.digits, "21");
    EXPECT_EQ(drill.Score("21:a"), CheckOutcome::Right);
    drill.AskKind(kSwedish, Kind::Ordinal, 21, "Tjugof\xF6rsta");
    EXPECT_EQ(drill.Score("21:e"), CheckOutcome::Wrong);
    EXPECT_EQ(drill.LastFeedback().answeredWords.View(), "Tjugof\xF6rsta");
    EXPECT_EQ(drill.LastFeedback().correctAnswerLine.View(), "The correct answer was 21:a");
    EXPECT_EQ(drill.Book().totalAttempts, 2);
    EXPECT_EQ(drill.Book().totalRight, 1);
    ASSERT_TRUE(drill.AnsweredWrongly());
    EXPECT_EQ(drill.AnsweredWrongly()->kind, Kind::Ordinal);
    const Question big = drill.AskKind(kGerman, Kind::Big, 999999999, "Neunhundert\x85");
    EXPECT_EQ(big.number.digits, "999999999");
    EXPECT_EQ(drill.Score("999.999.999"), CheckOutcome::Right);
}

TEST(KindDraws, RangesAndUpTo) {
    EXPECT_EQ(RangeOf(Kind::Ordinal, 0).first, 1);
    EXPECT_EQ(RangeOf(Kind::Ordinal, 0).last, 100);
    EXPECT_EQ(RangeOf(Kind::Ordinal, 10).last, 10);
    EXPECT_EQ(RangeOf(Kind::Ordinal, 1000).last, 1000);
    EXPECT_EQ(RangeOf(Kind::Ordinal, 10000).last, 1000);
    EXPECT_EQ(RangeOf(Kind::Year, 10).first, 1100);
    EXPECT_EQ(RangeOf(Kind::Year, 10).last, 2099);
    EXPECT_EQ(RangeOf(Kind::Big, 100).last, 1000);
    EXPECT_EQ(RangeOf(Kind::Big, 0).last, 999999999);
    UpToDraw draw(7);
    std::set<int> digitCounts;
    for (int drawn = 0; drawn < 2000; ++drawn) {
        const int value = draw.NextOf(Kind::Big, 0);
        ASSERT_GE(value, 1000);
        ASSERT_LE(value, 999999999);
        digitCounts.insert(static_cast<int>(std::to_string(value).size()));
        const int ordinal = draw.NextOf(Kind::Ordinal, 10);
        ASSERT_GE(ordinal, 1);
        ASSERT_LE(ordinal, 10);
    }
    // Every count of digits from four to nine comes up.
    EXPECT_EQ(digitCounts, (std::set<int>{4, 5, 6, 7, 8, 9}));
}

// A missed ordinal is due only as an ordinal, and the numbers' questions do
// not count it down.
TEST(KindQueue, AMissIsDueAsItsOwnKindOnly) {
    ReviewQueue queue;
    queue.Asked(kFrench, 21, Kind::Ordinal);
    queue.Scored(kFrench, 21, false, Kind::Ordinal);
    for (int other = 0; other < ReviewQueue::kWaitAfterMiss; ++other) {
        queue.Asked(kFrench, 5 + other, Kind::Numbers);
    }
    EXPECT_FALSE(queue.Due(kFrench, Kind::Ordinal));
    EXPECT_FALSE(queue.Due(kFrench, Kind::Numbers));
    for (int other = 0; other < ReviewQueue::kWaitAfterMiss; ++other) {
        queue.Asked(kFrench, 40 + other, Kind::Ordinal);
    }
    EXPECT_EQ(queue.Due(kFrench, Kind::Ordinal), 21);
    EXPECT_FALSE(queue.Due(kFrench, Kind::Numbers));
    EXPECT_FALSE(queue.Due(kFrench, Kind::Year));
    // The number 21 of the original's numbers is another item.
    queue.Scored(kFrench, 21, false, Kind::Numbers);
    EXPECT_EQ(queue.Items().size(), 2U);
}

} // namespace
} // namespace tavro
