// Slips forgiven: blanks around an answer, the language's digit groups and
// leading zeros are read as the number they write; an answer that writes no
// number is not scored. Text is Windows-1252 ("\xA0" a no-break space).
//
// The digit groups of each language are those its authorities write: CLDR
// number symbols (group separator: en ",", de, it and nl ".", fr and sv a
// no-break space, es and pt "."), beside the space that the style guides
// allow: RAE, Ortografía de la lengua española (2010), 4.2.1.1a (Spanish
// groups by a space or a point); Lexique des règles typographiques en usage
// à l'Imprimerie nationale (French groups by a space); Språkrådet, Svenska
// skrivregler 12.2 (Swedish groups by a space); Portuguese NP 9 (a space).
// A separator of another language is no group separator in this one: a
// French "6.935" or an English "6 935" is not a number written in it.
#include "engine/drill.h"
#include "engine/kind_answer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tavro {
namespace {

// Each language's forms of 6935 (or, where a form is a slip of any
// language, of another number): what each is read as, or nothing.
struct SlipRow {
    Language language;
    std::string typed;
    std::optional<std::string> readAs;
};

void PrintTo(const SlipRow& row, std::ostream* out) {
    *out << LanguageName(row.language) << " '" << row.typed << "'";
}

const std::vector<SlipRow> kSlips = {
    // Blanks around the answer, in every language.
    {kEnglish, "522 ", "522"},
    {kGerman, " 522", "522"},
    {kFrench, "\t522 \t", "522"},
    {kDutch, "  522  ", "522"},
    // Leading zeros.
    {kEnglish, "072", "72"},
    {kSpanish, "0072", "72"},
    {kItalian, "000", "0"},
    {kSwedish, "0", "0"},
    {kPortuguese, " 007 ", "7"},
    // English: a comma between groups of three (CLDR en).
    {kEnglish, "6,935", "6935"},
    {kEnglish, "12,345", "12345"},
    {kEnglish, "06,935", "6935"},
    {kEnglish, "6.935", std::nullopt},
    {kEnglish, "6 935", std::nullopt},
    // German, Italian, Dutch: a point (CLDR de, it, nl).
    {kGerman, "6.935", "6935"},
    {kItalian, "6.935", "6935"},
    {kDutch, "32.767", "32767"},
    {kGerman, "6,935", std::nullopt},
    {kDutch, "6 935", std::nullopt},
    // Spanish: a point or a space (CLDR es; RAE 2010, 4.2.1.1a).
    {kSpanish, "6.935", "6935"},
    {kSpanish, "6 935", "6935"},
    {kSpanish,
     "6\xA0"
     "935",
     "6935"},
    {kSpanish, "6,935", std::nullopt},
    // French and Swedish: a space, the no-break one too (CLDR fr, sv;
    // Imprimerie nationale; Svenska skrivregler 12.2).
    {kFrench, "6 935", "6935"},
    {kFrench,
     "6\xA0"
     "935",
     "6935"},
    {kSwedish, "6 935", "6935"},
    {kFrench, "6.935", std::nullopt},
    {kSwedish, "6,935", std::nullopt},
    // Portuguese: a space or a point (NP 9; CLDR pt).
    {kPortuguese, "6 935", "6935"},
    {kPortuguese, "6.935", "6935"},
    {kPortuguese, "6,935", std::nullopt},
    // Groups that are not of three, or separators out of place.
    {kEnglish, "69,35", std::nullopt},
    {kEnglish, "6935,", std::nullopt},
    {kEnglish, ",935", std::nullopt},
    {kEnglish, "6,,935", std::nullopt},
    {kGerman, "6.93.5", std::nullopt},
    {kFrench, "6  935", std::nullopt},
    {kSpanish, "6.935 123", std::nullopt},
    {kEnglish, "0006,935", std::nullopt},
    // Anything else that is no number.
    {kEnglish, "12a", std::nullopt},
    {kGerman, "a12", std::nullopt},
    {kEnglish, "", std::nullopt},
    {kFrench, "   ", std::nullopt},
    {kEnglish, "+120", std::nullopt},
    {kEnglish, "-120", std::nullopt},
    {kGerman, "1 2", std::nullopt},
    {kItalian, "12.", std::nullopt},
    {kSwedish, "sex", std::nullopt},
};

class ForgivenSlips : public testing::TestWithParam<SlipRow> {};

TEST_P(ForgivenSlips, AreReadAsTheNumberTheyWrite) {
    EXPECT_EQ(ForgivenDigits(GetParam().language, GetParam().typed), GetParam().readAs);
    // The original's numbers take nothing but the number read.
    EXPECT_EQ(ForgivenAnswer(Kind::Numbers, GetParam().language, GetParam().typed),
              GetParam().readAs);
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, ForgivenSlips, testing::ValuesIn(kSlips));

// A kind written with marks keeps them: its written form of the number it
// starts with is scored as typed (right or wrong), a slip of digits is
// forgiven, and a text that is no form of any number is not scored.
// Ordinal marks: The Chicago Manual of Style, 9.6 (21st, 22nd); Duden D 82
// (21.); Språkrådet, Svenska skrivregler 12.5 (21:a).
struct KindRow {
    Kind kind;
    Language language;
    std::string typed;
    std::optional<std::string> readAs;
};

void PrintTo(const KindRow& row, std::ostream* out) {
    *out << FactsOf(row.kind).option << " " << LanguageName(row.language) << " '" << row.typed
         << "'";
}

class ForgivenKindAnswers : public testing::TestWithParam<KindRow> {};

TEST_P(ForgivenKindAnswers, KeepTheKindsWrittenForms) {
    EXPECT_EQ(ForgivenAnswer(GetParam().kind, GetParam().language, GetParam().typed),
              GetParam().readAs);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ForgivenKindAnswers,
                         testing::Values(KindRow{Kind::Ordinal, kEnglish, " 21st ", "21st"},
                                         KindRow{Kind::Ordinal, kEnglish, "22nd", "22nd"},
                                         KindRow{Kind::Ordinal, kEnglish, "021", "21"},
                                         KindRow{Kind::Ordinal, kEnglish, "21a", std::nullopt},
                                         KindRow{Kind::Ordinal, kEnglish, "12nd", std::nullopt},
                                         KindRow{Kind::Ordinal, kGerman, "21.", "21."},
                                         KindRow{Kind::Ordinal, kSwedish, "21:a", "21:a"},
                                         KindRow{Kind::Ordinal, kSwedish, "21:x", std::nullopt},
                                         KindRow{Kind::Year, kEnglish, " 1990", "1990"},
                                         KindRow{Kind::Year, kGerman, "1990a", std::nullopt},
                                         KindRow{Kind::Big, kGerman, "1.234.567", "1234567"},
                                         KindRow{Kind::Big, kFrench, "1 234 567 ", "1234567"},
                                         KindRow{Kind::Big, kEnglish, "1,234,567", "1234567"},
                                         KindRow{Kind::Big, kEnglish, "1.234.567", std::nullopt}));

// Draws that repeat the same scripted values, under a clock that stands still.
DrawSource ScriptedDraws() {
    return {
        .clock = [] { return std::time_t{1'700'000'000}; },
        .seed = [](std::uint32_t) {},
        .draw = [next = 0]() mutable { return (next++ * 7919 + 13) % 32768; },
    };
}

// A forgiven slip is scored as the number: right, counted, and the
// feedback is a right answer's.
TEST(ForgivingDrill, ScoresASlipAsTheNumberItWrites) {
    Drill drill(ScriptedDraws());
    const std::string asked(drill.Ask(kEnglish).number.digits);
    EXPECT_EQ(drill.ScoreForgiving(" 0" + asked + " "), CheckOutcome::Right);
    EXPECT_EQ(drill.Book().totalRight, 1);
    EXPECT_EQ(drill.Book().totalAttempts, 1);
    EXPECT_EQ(drill.LastFeedback().scoreLine.View(), "[1 : 1]  (Overall: 100.00%)");
    EXPECT_EQ(drill.Refusal(), "");
}

// An answer that is no number is not scored: the score book, the feedback
// and the question stay, and a line asks for digits until the next answer
// is scored.
TEST(ForgivingDrill, RefusesWhatIsNoNumberWithoutScoringIt) {
    Drill drill(ScriptedDraws());
    drill.Ask(kGerman);
    ASSERT_EQ(drill.ScoreForgiving("1"), CheckOutcome::Wrong);
    const std::string asked(drill.Ask(kGerman).number.digits);
    const std::string scoreLine(drill.LastFeedback().scoreLine.View());
    const std::string correctLine(drill.LastFeedback().correctAnswerLine.View());

    EXPECT_EQ(drill.ScoreForgiving("12a"), std::nullopt);
    EXPECT_EQ(drill.Book().totalAttempts, 1);
    EXPECT_EQ(drill.Book().attempts[kGerman], 1);
    EXPECT_EQ(drill.LastFeedback().result, FeedbackResult::Wrong);
    EXPECT_EQ(drill.LastFeedback().scoreLine.View(), scoreLine);
    EXPECT_EQ(drill.LastFeedback().correctAnswerLine.View(), correctLine);
    EXPECT_EQ(drill.Current()->number.digits, asked);
    EXPECT_EQ(drill.Refusal(), "Not a number: \"12a\". Please type the number in digits.");

    EXPECT_EQ(drill.ScoreForgiving(asked), CheckOutcome::Right);
    EXPECT_EQ(drill.Refusal(), "");
    EXPECT_EQ(drill.Book().totalAttempts, 2);
}

// A new question takes the line away too: it asked about the last one.
TEST(ForgivingDrill, ANewQuestionTakesTheRefusalAway) {
    Drill drill(ScriptedDraws());
    drill.Ask(kFrench);
    EXPECT_EQ(drill.ScoreForgiving("douze"), std::nullopt);
    EXPECT_NE(drill.Refusal(), "");
    drill.Ask(kFrench);
    EXPECT_EQ(drill.Refusal(), "");
}

// Answered in words, the answer is words: nothing is refused for not being
// digits, and the words are scored as words.
TEST(ForgivingDrill, WordsAreScoredAsWords) {
    Drill drill(ScriptedDraws());
    drill.AskInWords(kGerman, Kind::Numbers, 24, "24", "vierundzwanzig");
    EXPECT_EQ(drill.ScoreForgiving("vierundzwanzig"), CheckOutcome::Right);
    drill.AskInWords(kGerman, Kind::Numbers, 24, "24", "vierundzwanzig");
    EXPECT_EQ(drill.ScoreForgiving("zwanzig"), CheckOutcome::Wrong);
    EXPECT_EQ(drill.Refusal(), "");
    EXPECT_EQ(drill.Book().totalAttempts, 2);
}

// Without the option nothing is forgiven: a blank is a wrong answer, as it
// always was.
TEST(ForgivingDrill, TheOriginalScoringForgivesNothing) {
    Drill drill(ScriptedDraws());
    const std::string asked(drill.Ask(kEnglish).number.digits);
    EXPECT_EQ(drill.Score(asked + " "), CheckOutcome::Wrong);
    EXPECT_EQ(drill.Score("12a"), CheckOutcome::Wrong);
    EXPECT_EQ(drill.Book().totalAttempts, 2);
}

} // namespace
} // namespace tavro
