// The written answers of clock times, 24-hour times and temperatures,
// compared with the style guides' forms (not with the code's): which forms
// score right, which near misses score wrong, the form the feedback shows
// and the hint. Text is Windows-1252 ("\xB0" is the degree sign, "\xA0" a
// no-break space). Times are minutes of the day.
//
// References: The Chicago Manual of Style (17th ed.), "Time of day" ("3:45
// p.m.", the 24-hour "15:45"); Duden, "Uhrzeit" ("15.45 Uhr" or "15:45
// Uhr"), "Grad" ("-3 °C"); RAE, Ortografía de la lengua española (2010),
// VIII 5.1 ("15:45" or "15.45", "17:48 h", never a comma; midnight "00:00 h"
// or "24:00 h"); Lexique des règles typographiques en usage à l'Imprimerie
// nationale ("15 h 45", "15 h"); Treccani, "ora" ("15.45", "15:45");
// Språkrådet, Svenska skrivregler ("kl. 15.45", the colon in international
// use); Taalunie, Taaladvies "8h30 / 8u.30 / 8.30 u. / 8.30 uur";
// Ciberdúvidas ("15h45", "15:45").
#include "engine/kind_answer.h"
#include "engine/kinds.h"
#include "engine/up_to_draw.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace tavro {
namespace {

constexpr int At(int hour, int minute) {
    return hour * 60 + minute;
}

struct Forms {
    Kind kind;
    Language language;
    int value;
    std::vector<std::string> right;
    std::vector<std::string> wrong;
};

// The clock's phrases say no half of the day, so both are right, except
// where the phrase says it (French "midi", Portuguese "meia-noite"); the
// coming hour of "Viertel vor vier" or "halb vier" is the classic miss.
const std::vector<Forms> kClockTimes = {
    {Kind::ClockTime,
     kEnglish,
     At(15, 45),
     {"3:45", "15:45", "03:45", "3:45 pm", "3:45 p.m.", "3:45 am", "3:45PM"},
     {"4:45", "3:40", "3.45", "345", "3:45 pm pm", "15:45 pm", "3:4", "3:450"}},
    {Kind::ClockTime, kEnglish, At(0, 0), {"12:00", "0:00", "00:00", "12 am", "24:00"}, {"0:12"}},
    {Kind::ClockTime,
     kGerman,
     At(15, 45),
     {"3:45", "15:45", "3.45", "15.45", "15.45 Uhr", "15:45Uhr", "03.45"},
     {"4:45", "16:45", "15,45", "15 45", "Uhr", "3:45 pm"}},
    {Kind::ClockTime, kGerman, At(3, 30), {"3:30", "15:30", "3.30 Uhr"}, {"4:30", "16:30", "3:03"}},
    {Kind::ClockTime, kGerman, At(12, 0), {"12:00", "0:00", "12 Uhr"}, {"12", "12:0"}},
    {Kind::ClockTime, kSpanish, At(13, 0), {"1:00", "13:00", "13.00", "13:00 h"}, {"13,00"}},
    {Kind::ClockTime,
     kFrench,
     At(12, 0),
     {"12 h", "12h", "12 h 00", "12:00", "12h00"},
     {"0 h", "0:00"}},
    {Kind::ClockTime, kFrench, At(0, 30), {"0 h 30", "00h30", "0:30"}, {"12 h 30", "12:30"}},
    {Kind::ClockTime,
     kFrench,
     At(3, 45),
     {"3 h 45", "15 h 45", "15h45", "15:45",
      "15\xA0h\xA0"
      "45"},
     {"4 h 45", "15.45", "15 h 4", "h 45"}},
    {Kind::ClockTime, kItalian, At(12, 0), {"12:00", "12.00"}, {"0:00", "24:00"}},
    {Kind::ClockTime, kItalian, At(13, 15), {"1:15", "13:15", "13.15"}, {"1:45"}},
    {Kind::ClockTime,
     kSwedish,
     At(3, 35),
     {"3.35", "15.35", "kl. 15.35", "kl 3.35", "15:35"},
     {"4.35", "3.25", "kl."}},
    {Kind::ClockTime,
     kDutch,
     At(3, 40),
     {"3.40", "15.40", "15.40 uur", "15.40 u.", "3:40"},
     {"4.40", "3.20", "4.10"}},
    {Kind::ClockTime, kPortuguese, At(0, 0), {"0h", "0h00", "00:00", "24:00"}, {"12h", "12:00"}},
    {Kind::ClockTime,
     kPortuguese,
     At(3, 45),
     {"3h45", "15h45", "15:45", "15 h 45"},
     {"4h45", "15.45", "3h4"}},
};

// The 24-hour clock says its hour: the other half is wrong.
const std::vector<Forms> kTimes24 = {
    {Kind::Time24, kEnglish, At(15, 45), {"15:45", "3:45 pm"}, {"3:45", "15.45", "3:45 am"}},
    {Kind::Time24, kGerman, At(15, 45), {"15:45", "15.45", "15.45 Uhr"}, {"3:45", "3.45"}},
    {Kind::Time24, kGerman, At(0, 5), {"0:05", "00:05", "0.05 Uhr"}, {"12:05", "0:5"}},
    {Kind::Time24, kSpanish, At(0, 0), {"0:00", "00:00", "24:00", "00:00 h"}, {"12:00"}},
    {Kind::Time24, kFrench, At(21, 1), {"21 h 01", "21h01", "21:01"}, {"9 h 01", "21 h 1"}},
    {Kind::Time24, kItalian, At(9, 5), {"9:05", "09.05"}, {"21:05", "9,05"}},
    {Kind::Time24, kSwedish, At(18, 25), {"18.25", "kl. 18.25", "18:25"}, {"6.25", "18,25"}},
    {Kind::Time24, kDutch, At(8, 17), {"8.17", "8.17 uur", "08:17"}, {"20.17", "8.71"}},
    {Kind::Time24, kPortuguese, At(15, 0), {"15h", "15h00", "15:00"}, {"3h", "15"}},
};

// The minus matters; the scale letter is the language's.
const std::vector<Forms> kTemperatures = {
    {Kind::Temperature,
     kGerman,
     -3,
     {"-3", "-3\xB0",
      "-3 \xB0"
      "C",
      "-3\xB0"
      "C",
      " -3 "},
     {"3", "+3",
      "-3 \xB0"
      "F",
      "-3 C", "-30", "--3", "-03"}},
    {Kind::Temperature,
     kFrench,
     21,
     {"21", "+21",
      "21 \xB0"
      "C",
      "+21\xB0"},
     {"-21", "12", "21 C"}},
    {Kind::Temperature,
     kFrench,
     0,
     {"0", "0 \xB0"
           "C"},
     {"-0", "+0", "00"}},
    {Kind::Temperature,
     kEnglish,
     72,
     {"72",
      "72\xB0"
      "F",
      "72 \xB0"
      "F",
      "72\xB0"},
     {"72 \xB0"
      "C",
      "22", "-72"}},
    {Kind::Temperature,
     kSpanish,
     -1,
     {"-1", "-1 \xB0"
            "C"},
     {"1", "-11"}},
};

class TimeAnswers : public testing::TestWithParam<Forms> {};

TEST_P(TimeAnswers, TakeTheLanguagesWrittenFormsAndRefuseNearMisses) {
    const Forms& forms = GetParam();
    for (const std::string& right : forms.right) {
        EXPECT_TRUE(AcceptsAnswer(forms.kind, forms.language, forms.value, right)) << right;
    }
    for (const std::string& wrong : forms.wrong) {
        EXPECT_FALSE(AcceptsAnswer(forms.kind, forms.language, forms.value, wrong)) << wrong;
    }
}

std::vector<Forms> AllForms() {
    std::vector<Forms> all = kClockTimes;
    all.insert(all.end(), kTimes24.begin(), kTimes24.end());
    all.insert(all.end(), kTemperatures.begin(), kTemperatures.end());
    return all;
}

INSTANTIATE_TEST_SUITE_P(Written, TimeAnswers, testing::ValuesIn(AllForms()));

struct Shown {
    Kind kind;
    Language language;
    int value;
    std::string written;
};

// The form the feedback shows: each language's own way of writing a time
// (the colon, the period, "h"), English on the 12-hour clock where the
// phrase says no half of the day; degrees with their scale.
TEST(TimeAnswers, TheFeedbackWritesTheLanguagesForm) {
    const std::vector<Shown> shown = {
        {Kind::ClockTime, kEnglish, At(15, 45), "3:45"},
        {Kind::ClockTime, kEnglish, At(0, 5), "12:05"},
        {Kind::ClockTime, kGerman, At(15, 45), "15:45"},
        {Kind::ClockTime, kSwedish, At(3, 5), "3.05"},
        {Kind::ClockTime, kDutch, At(15, 40), "15.40"},
        {Kind::ClockTime, kFrench, At(12, 0), "12 h"},
        {Kind::ClockTime, kFrench, At(15, 45), "15 h 45"},
        {Kind::ClockTime, kPortuguese, At(0, 0), "0h"},
        {Kind::Time24, kEnglish, At(15, 45), "15:45"},
        {Kind::Time24, kPortuguese, At(9, 5), "9h05"},
        {Kind::Temperature, kGerman, -3,
         "-3 \xB0"
         "C"},
        {Kind::Temperature, kEnglish, 72,
         "72\xB0"
         "F"},
    };
    for (const Shown& one : shown) {
        EXPECT_EQ(WrittenAnswer(one.kind, one.language, one.value), one.written) << one.value;
        EXPECT_TRUE(AcceptsAnswer(one.kind, one.language, one.value, one.written)) << one.written;
    }
    EXPECT_EQ(HintOf(Kind::ClockTime, kSwedish), "Type the time: 3.45 or 15.45");
    EXPECT_EQ(HintOf(Kind::ClockTime, kFrench), "Type the time: 3 h 45 or 15 h 45");
    EXPECT_EQ(HintOf(Kind::Time24, kDutch), "Type the time: 15.45");
    EXPECT_EQ(HintOf(Kind::Temperature, kEnglish), "Type the temperature: -3 or -3\xB0"
                                                   "F");
}

// The values as the command line writes them, and what it refuses.
TEST(TimeAnswers, NeutralTextsGoBothWaysAndBadOnesAreRefused) {
    const PhraseKind& clock = *FactsOf(Kind::ClockTime).phrase;
    const PhraseKind& time24 = *FactsOf(Kind::Time24).phrase;
    const PhraseKind& temperature = *FactsOf(Kind::Temperature).phrase;
    EXPECT_EQ(clock.ValueOfNeutral("15:45"), At(15, 45));
    EXPECT_EQ(clock.ValueOfNeutral("0:05"), At(0, 5));
    EXPECT_EQ(clock.NeutralText(At(15, 45)), "15:45");
    EXPECT_EQ(time24.ValueOfNeutral("23:59"), At(23, 59));
    EXPECT_EQ(temperature.ValueOfNeutral("-3"), -3);
    EXPECT_EQ(temperature.NeutralText(-3), "-3");
    // Not a time of day, not on the clock's five-minute steps, not a
    // whole degree within the scales asked.
    for (const char* bad : {"25:00", "24:00", "15:60", "15:4", "1545", "15.45", "", ":45", "x"}) {
        EXPECT_FALSE(time24.ValueOfNeutral(bad).has_value()) << bad;
        EXPECT_FALSE(clock.ValueOfNeutral(bad).has_value()) << bad;
    }
    EXPECT_FALSE(clock.ValueOfNeutral("15:47").has_value());
    for (const char* bad : {"-31", "114", "-0", "+3", "3.5", "03", "", "-"}) {
        EXPECT_FALSE(temperature.ValueOfNeutral(bad).has_value()) << bad;
    }
}

// English draws the same temperatures as the others, said in Fahrenheit:
// -30 °C is -22 °F, 0 °C 32 °F, 37 °C 98.6, so 99 °F, 45 °C 113 °F (the
// conversion of NIST, Special Publication 811, B.8: t/°F = 1.8 t/°C + 32).
TEST(TimeAnswers, EnglishAsksTheSameTemperaturesInFahrenheit) {
    const std::vector<std::pair<int, int>> celsiusToFahrenheit = {{-30, -22}, {-18, 0}, {0, 32},
                                                                  {20, 68},   {37, 99}, {45, 113}};
    for (const auto& [celsius, fahrenheit] : celsiusToFahrenheit) {
        EXPECT_EQ(KindValueAt(Kind::Temperature, kEnglish, celsius), fahrenheit) << celsius;
        EXPECT_EQ(KindValueAt(Kind::Temperature, kGerman, celsius), celsius);
    }
    UpToDraw draw(7);
    std::set<int> clockMinutes;
    for (int question = 0; question < 2000; ++question) {
        const int minute = draw.NextOf(Kind::ClockTime, kGerman, 0);
        EXPECT_EQ(minute % 5, 0) << minute;
        EXPECT_GE(minute, 0);
        EXPECT_LT(minute, 24 * 60);
        clockMinutes.insert(minute);
        const int degrees = draw.NextOf(Kind::Temperature, kEnglish, 0);
        EXPECT_GE(degrees, -22);
        EXPECT_LE(degrees, 113);
    }
    // Both halves of the day are met.
    EXPECT_TRUE(clockMinutes.count(At(3, 45)) + clockMinutes.count(At(15, 45)) > 0);
    EXPECT_GT(*clockMinutes.rbegin(), At(12, 0));
}

} // namespace
} // namespace tavro
