// The scores as a screen reader says them: in words, where the painted
// lines use brackets, colons and two decimals ("[0 : 1]  (Overall: 0.00%)"),
// which a reader would spell out sign by sign.
#pragma once

#include "engine/answer_check.h"

#include <QString>

namespace tavro {

// A percentage as said: whole where it is whole ("60"), else with the
// decimals that are not zero, the point in words ("66 point 67", "12 point
// 5"); from the same two decimals as the painted one.
QString SpokenPercent(int part, int whole);

// The score line: "0 right out of 1, overall 0 percent" (a semicolon
// would be read out as "semi").
QString SpokenScore(const ScoreBook& book);

// The score in its shortest form, as said after each verdict: "3 of 5".
QString ShortScore(const ScoreBook& book);

// The summary of scores at the end, a sentence per language asked and the
// total: "Detailed summary of scores: German: 3 right, 2 wrong, 60 percent.
// Overall: 3 right out of 5, 60 percent."
QString SpokenSummary(const ScoreBook& book);

} // namespace tavro
