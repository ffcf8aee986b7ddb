// Each language's patterns of telling the time on the 12-hour clock, as its
// phrases say a time (engine/phrases/<language>.cpp, from the same
// references): the hour alone, the minutes past it and to the coming one,
// the quarters, the half, the minutes counted from the half where the
// language counts so, and noon and midnight where they have words of their
// own. The ids are stored in the progress file and never change (a new
// pattern is a new row).
#include "engine/patterns.h"

#include <array>
#include <cstddef>

namespace tavro {
namespace {

constexpr int kMinutesOfHour = 60;

constexpr int MinuteOf(int minuteOfDay) {
    return minuteOfDay % kMinutesOfHour;
}
constexpr bool MinuteBetween(int minuteOfDay, int low, int high) {
    return MinuteOf(minuteOfDay) >= low && MinuteOf(minuteOfDay) <= high;
}
constexpr bool OnTheHour(int minuteOfDay) {
    return MinuteOf(minuteOfDay) == 0;
}
constexpr bool Quarter(int minuteOfDay) {
    return MinuteOf(minuteOfDay) == 15 || MinuteOf(minuteOfDay) == 45;
}
constexpr bool Half(int minuteOfDay) {
    return MinuteOf(minuteOfDay) == 30;
}

// The hour of the day (0 to 23) a phrase names, where the phrases name the
// coming hour from `comingFrom` minutes on.
constexpr int HourNamed(int minuteOfDay, int comingFrom) {
    const int coming = MinuteOf(minuteOfDay) >= comingFrom ? 1 : 0;
    return (minuteOfDay / kMinutesOfHour + coming) % 24;
}

// French, Italian and Portuguese count to the coming hour from 35 minutes
// on; noon and midnight are words of their own in every phrase naming
// them ("midi moins le quart", "mezzanotte e dieci", "vinte para o
// meio-dia"), and the hour alone is said otherwise only at the other hours.
constexpr int kComingFromHalfPast = 35;
constexpr bool NamesNoon(int minuteOfDay) {
    return HourNamed(minuteOfDay, kComingFromHalfPast) == 12;
}
constexpr bool NamesMidnight(int minuteOfDay) {
    return HourNamed(minuteOfDay, kComingFromHalfPast) == 0;
}
constexpr bool HourAloneNotNoonOrMidnight(int minuteOfDay) {
    return OnTheHour(minuteOfDay) && !NamesNoon(minuteOfDay) && !NamesMidnight(minuteOfDay);
}

// Past the hour to the half, to the coming hour after it: English, French,
// Spanish, Italian, Portuguese.
constexpr bool PastToTheHalf(int minuteOfDay) {
    return MinuteBetween(minuteOfDay, 5, 25);
}
constexpr bool ToAfterTheHalf(int minuteOfDay) {
    return MinuteBetween(minuteOfDay, 35, 55);
}

// Merriam-Webster, "past" ("half past two"), "to" ("ten to six") and
// "quarter" ("a quarter to four"): the minutes past the hour to the half,
// "half past" the hour gone, then the minutes to the coming hour.
constexpr std::array kEnglishClock = {
    ClockPatternRow{"en.clock.oclock", "on the hour: three o'clock", OnTheHour},
    ClockPatternRow{"en.clock.past", "minutes past the hour: ten past three", PastToTheHalf},
    ClockPatternRow{"en.clock.to", "minutes to the coming hour: ten to four", ToAfterTheHalf,
                    HourNamed::Coming},
    ClockPatternRow{"en.clock.quarter", "quarters: quarter past three, quarter to four", Quarter},
    ClockPatternRow{"en.clock.half", "half past three: the hour gone", Half, HourNamed::Gone},
};

// Deutsche Welle, Learn German, "Uhrzeit: informell (2)": "zehn nach drei"
// to twenty past, "halb vier" = 3:30 naming the coming hour, "fünf vor
// halb" and "fünf nach halb" around it, then "zwanzig vor vier";
// "Viertel nach", "Viertel vor"; "drei Uhr" on the hour.
constexpr bool GermanHalb(int minuteOfDay) {
    return MinuteBetween(minuteOfDay, 25, 35);
}
constexpr std::array kGermanClock = {
    ClockPatternRow{"de.clock.uhr", "on the hour: drei Uhr", OnTheHour},
    ClockPatternRow{"de.clock.nach", "nach: minutes past the hour, zehn nach drei",
                    [](int m) { return MinuteBetween(m, 5, 20); }},
    ClockPatternRow{"de.clock.vor", "vor: minutes to the coming hour, zehn vor vier",
                    [](int m) { return MinuteBetween(m, 40, 55); }, HourNamed::Coming},
    ClockPatternRow{"de.clock.viertel", "Viertel nach, Viertel vor", Quarter},
    ClockPatternRow{"de.clock.halb", "halb vier is 3:30: the half names the coming hour",
                    GermanHalb, HourNamed::Coming},
    ClockPatternRow{"de.clock.around-half",
                    "f\xFCnf vor halb, f\xFCnf nach halb: minutes around the half",
                    [](int m) { return MinuteOf(m) == 25 || MinuteOf(m) == 35; }},
};

// Nederlandse Taalunie, Taaladvies, "Acht uur zeventien / zeventien over
// acht / dertien voor halfnegen": "over" the hour to the quarter, "voor
// half" and "over half" from twenty past to twenty to, the half naming the
// coming hour ("halfvier" = 3:30), "voor" the coming hour from the last
// quarter; "kwart over", "kwart voor"; "drie uur" on the hour.
constexpr bool DutchHalf(int minuteOfDay) {
    return MinuteBetween(minuteOfDay, 20, 40);
}
constexpr std::array kDutchClock = {
    ClockPatternRow{"nl.clock.uur", "on the hour: drie uur", OnTheHour},
    ClockPatternRow{"nl.clock.over", "over: minutes past the hour, tien over drie",
                    [](int m) { return MinuteBetween(m, 5, 15); }},
    ClockPatternRow{"nl.clock.voor", "voor: minutes to the coming hour, tien voor vier",
                    [](int m) { return MinuteBetween(m, 45, 55); }, HourNamed::Coming},
    ClockPatternRow{"nl.clock.kwart", "kwart over, kwart voor", Quarter},
    ClockPatternRow{"nl.clock.half", "halfvier is 3:30: the half names the coming hour", DutchHalf,
                    HourNamed::Coming},
    ClockPatternRow{"nl.clock.around-half",
                    "tien voor half, vijf over half: minutes around the half",
                    [](int m) { return DutchHalf(m) && !Half(m); }},
};

// Språkrådet, Språktidningen, "Halv tio i stället för halv över nio": the
// half names the coming hour ("halv fyra" = 3:30), "fem i halv" and "fem
// över halv" around it, "över" the hour to twenty past, "i" the coming
// hour from twenty to; "kvart över", "kvart i" (SAOL, "kvart"); "klockan
// tre" on the hour.
constexpr std::array kSwedishClock = {
    ClockPatternRow{"sv.clock.klockan", "on the hour: klockan tre", OnTheHour},
    ClockPatternRow{"sv.clock.over", "\xF6ver: minutes past the hour, tio \xF6ver tre",
                    [](int m) { return MinuteBetween(m, 5, 20); }},
    ClockPatternRow{"sv.clock.i", "i: minutes to the coming hour, tio i fyra",
                    [](int m) { return MinuteBetween(m, 40, 55); }, HourNamed::Coming},
    ClockPatternRow{"sv.clock.kvart", "kvart \xF6ver, kvart i", Quarter},
    ClockPatternRow{"sv.clock.halv", "halv fyra is 3:30: the half names the coming hour",
                    [](int m) { return MinuteBetween(m, 25, 35); }, HourNamed::Coming},
    ClockPatternRow{"sv.clock.around-half", "fem i halv, fem \xF6ver halv: minutes around the half",
                    [](int m) { return MinuteOf(m) == 25 || MinuteOf(m) == 35; }},
};

// Académie française, Dictionnaire (9th ed.), "heure", "quart", "demi",
// "midi" and "minuit": "trois heures dix", "trois heures et quart", "trois
// heures et demie" of the hour gone, "quatre heures moins le quart" of the
// coming one; "midi" and "minuit" for twelve.
constexpr std::array kFrenchClock = {
    ClockPatternRow{"fr.clock.heures", "on the hour: trois heures", HourAloneNotNoonOrMidnight},
    ClockPatternRow{"fr.clock.minutes", "minutes after the hour: trois heures dix", PastToTheHalf},
    ClockPatternRow{"fr.clock.moins", "moins: the coming hour less, quatre heures moins dix",
                    ToAfterTheHalf, HourNamed::Coming},
    ClockPatternRow{"fr.clock.quart", "et quart, moins le quart", Quarter},
    ClockPatternRow{"fr.clock.demie", "et demie: trois heures et demie, the hour gone", Half,
                    HourNamed::Gone},
    ClockPatternRow{"fr.clock.midi", "midi: noon", NamesNoon},
    ClockPatternRow{"fr.clock.minuit", "minuit: midnight", NamesMidnight},
};

// Real Academia Española, Ortografía básica (2012), 7.3.5.1: "las tres y
// diez", "las tres y media" of the hour gone, "las ocho menos cuarto" of
// the coming one, "las doce en punto" on the hour; twelve is "las doce".
constexpr std::array kSpanishClock = {
    ClockPatternRow{"es.clock.en-punto", "on the hour: las tres en punto", OnTheHour},
    ClockPatternRow{"es.clock.y", "y: minutes past the hour, las tres y diez", PastToTheHalf},
    ClockPatternRow{"es.clock.menos", "menos: the coming hour less, las cuatro menos diez",
                    ToAfterTheHalf, HourNamed::Coming},
    ClockPatternRow{"es.clock.cuarto", "y cuarto, menos cuarto", Quarter},
    ClockPatternRow{"es.clock.media", "y media: las tres y media, the hour gone", Half,
                    HourNamed::Gone},
};

// Treccani, Vocabolario, "ora" and "quarto", and Accademia della Crusca,
// "Che ora è? / Che ore sono?": "le tre e dieci", "le tre e mezza" of the
// hour gone, "le quattro meno un quarto" of the coming one; "mezzogiorno"
// and "mezzanotte" for twelve.
constexpr std::array kItalianClock = {
    ClockPatternRow{"it.clock.hour", "on the hour: le tre", HourAloneNotNoonOrMidnight},
    ClockPatternRow{"it.clock.e", "e: minutes past the hour, le tre e dieci", PastToTheHalf},
    ClockPatternRow{"it.clock.meno", "meno: the coming hour less, le quattro meno dieci",
                    ToAfterTheHalf, HourNamed::Coming},
    ClockPatternRow{"it.clock.quarto", "e un quarto, meno un quarto", Quarter},
    ClockPatternRow{"it.clock.mezza", "e mezza: le tre e mezza, the hour gone", Half,
                    HourNamed::Gone},
    ClockPatternRow{"it.clock.mezzogiorno", "mezzogiorno: noon", NamesNoon},
    ClockPatternRow{"it.clock.mezzanotte", "mezzanotte: midnight", NamesMidnight},
};

// Ciberdúvidas da Língua Portuguesa, "A leitura das horas" and "Meio-dia e
// meia": "três e dez", "três e meia" of the hour gone, "um quarto para as
// quatro" to the coming one; "meio-dia" and "meia-noite" for twelve;
// "três horas" on the hour.
constexpr std::array kPortugueseClock = {
    ClockPatternRow{"pt.clock.horas", "on the hour: tr\xEAs horas", HourAloneNotNoonOrMidnight},
    ClockPatternRow{"pt.clock.e", "e: minutes past the hour, tr\xEAs e dez", PastToTheHalf},
    ClockPatternRow{"pt.clock.para", "para: minutes to the coming hour, dez para as quatro",
                    ToAfterTheHalf, HourNamed::Coming},
    ClockPatternRow{"pt.clock.quarto", "e um quarto, um quarto para", Quarter},
    ClockPatternRow{"pt.clock.meia", "e meia: tr\xEAs e meia, the hour gone", Half,
                    HourNamed::Gone},
    ClockPatternRow{"pt.clock.meio-dia", "meio-dia: noon", NamesNoon},
    ClockPatternRow{"pt.clock.meia-noite", "meia-noite: midnight", NamesMidnight},
};

// In the language table's order.
constexpr std::array<std::span<const ClockPatternRow>, kLanguageCount> kClockPatterns = {
    kEnglishClock, kGermanClock,  kSpanishClock, kFrenchClock,
    kItalianClock, kSwedishClock, kDutchClock,   kPortugueseClock,
};

} // namespace

std::span<const ClockPatternRow> ClockPatternsOf(Language language) {
    return kClockPatterns[static_cast<std::size_t>(language)];
}

} // namespace tavro
