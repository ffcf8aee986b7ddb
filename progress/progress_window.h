// The "My progress" window: per language, a line of what a learner asks
// first (today, this week, days practised, the current run), the share of
// right answers and the answers per day, week or month over a chosen span
// on a time axis, the ten numbers most often missed with their words, and
// the patterns the answers exercised with how well each is remembered today.
// Each chart has a table with the same figures, which keyboard and screen
// reader users browse. "Export CSV..." writes every stored answer.
#pragma once

#include "progress/export_file.h"
#include "progress/number_words.h"
#include "progress/progress_queries.h"

#include <QDate>
#include <QDateTime>
#include <QDialog>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace tavro::progress {

// The window over the progress file, built but not shown; `today` is the
// learner's calendar day, from which the spans and the glance line count.
// Its export never writes into the places of `never` (export_file.h); the
// missed numbers are written as `words` spells them (number_words.h).
// The patterns' recall is that at `nowMs` (UTC milliseconds).
std::unique_ptr<QDialog>
MakeProgressWindow(QWidget* parent, const QString& databasePath, QDate today = QDate::currentDate(),
                   const NeverWritten& never = {}, const NumberWords& words = {},
                   std::int64_t nowMs = QDateTime::currentMSecsSinceEpoch());

// The glance line: "Today: 12 answers, 83% right. This week: ...".
QString GlanceText(const Glance& glance);

// A pattern in words, "units before tens: 62 % remembered".
QString PatternWords(const PatternFigures& pattern);
// The line over the patterns' table: the least remembered of the due ones
// to practise next, and the others due; `patterns` least remembered first.
QString PatternsLine(const std::vector<PatternFigures>& patterns);

// Shows it modally, centred over `parent` (a transient child of its window);
// its export never writes into the places of `never`.
// Before it shows, `followDesktop` (if any) is done to it.
void ShowProgressWindow(QWidget* parent, const QString& databasePath, const NeverWritten& never,
                        const NumberWords& words = {},
                        void (*followDesktop)(QWidget& window) = nullptr);

} // namespace tavro::progress
