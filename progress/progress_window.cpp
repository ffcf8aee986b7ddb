#include "progress/progress_window.h"

#include "engine/answer_check.h"
#include "engine/kind_answer.h"
#include "progress/progress_queries.h"
#include "progress/sqlite_progress.h"
#include "speller/speller.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGraphicsLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace tavro::progress {
namespace {

constexpr int kChartHeight = 190;
constexpr int kTableRows = 6;
constexpr int kWindowWidth = 760;
// At most this many labels under a time axis: each keeps room for its text.
constexpr int kMostDateLabels = 7;
// At most this many steps up a count axis.
constexpr int kMostCountSteps = 4;
// The share of a period its bar leaves empty on each side.
constexpr double kBarInset = 0.15;
// The bars one area of the answers' chart holds.
constexpr std::size_t kBarsPerArea = 8;

using Reader = std::shared_ptr<ProgressReader>;

int Percent(int right, int answers) {
    return answers > 0 ? static_cast<int>(std::lround(100.0 * right / answers)) : 0;
}

double ShareRight(const PeriodFigures& period) {
    return period.answers > 0 ? 100.0 * period.right / period.answers : 0.0;
}

QString StepName(Step step) {
    switch (step) {
    case Step::kDay:
        return QStringLiteral("day");
    case Step::kWeek:
        return QStringLiteral("week");
    case Step::kMonth:
        return QStringLiteral("month");
    }
    return {};
}

// A period as the tables and descriptions name it.
QString PeriodText(QDate start, Step step) {
    switch (step) {
    case Step::kDay:
    case Step::kWeek:
        return start.toString(Qt::ISODate);
    case Step::kMonth:
        return start.toString(QStringLiteral("yyyy-MM"));
    }
    return {};
}

QString PeriodHeader(Step step) {
    switch (step) {
    case Step::kDay:
        return QStringLiteral("Day");
    case Step::kWeek:
        return QStringLiteral("Week from");
    case Step::kMonth:
        return QStringLiteral("Month");
    }
    return {};
}

// The words in the learner's spelling, else the language's table's; their
// letters beyond ASCII (é, ü, ö, ë, å, the byte 0xA2, and ICU's others) are
// the same in Latin-1 as in Windows-1252.
QString WordsOf(Language language, int number, const NumberWords& spelling) {
    if (spelling.spell != nullptr) {
        const std::string spelled = spelling.spell(spelling.speller, language, number);
        if (!spelled.empty()) {
            return QString::fromLatin1(spelled.data(), static_cast<qsizetype>(spelled.size()));
        }
    }
    SpellerInput.Assign(std::to_string(number));
    SpellerOutput words;
    SpellInLanguage(language, words);
    return QString::fromLatin1(words.View().data(), static_cast<qsizetype>(words.View().size()));
}

// A most-missed value of another kind as its answer is written ("21st",
// "1.234.567"): its letters beyond ASCII (º, the no-break space) are the
// same in Latin-1 as in Windows-1252.
QString WrittenOf(Kind kind, Language language, int value) {
    const std::string written = WrittenAnswer(kind, language, value);
    return QString::fromLatin1(written.data(), static_cast<qsizetype>(written.size()));
}

QString NameOf(Kind kind) {
    const std::string_view name = FactsOf(kind).name;
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

QString Answers(int count) {
    return count == 1 ? QStringLiteral("1 answer") : QStringLiteral("%1 answers").arg(count);
}

QString Days(int count) {
    return count == 1 ? QStringLiteral("1 day") : QStringLiteral("%1 days").arg(count);
}

QString TallyText(const Tally& tally) {
    return QStringLiteral("%1, %2% right")
        .arg(Answers(tally.answers))
        .arg(Percent(tally.right, tally.answers));
}

} // namespace

// The line above the charts, in the order a learner asks.
QString GlanceText(const Glance& glance) {
    const QString today = glance.today.answers > 0
                              ? QStringLiteral("Today: %1.").arg(TallyText(glance.today))
                              : QStringLiteral("Today: no answers yet.");
    const QString lastWeek = glance.lastWeek.answers > 0
                                 ? QStringLiteral("last week %1").arg(TallyText(glance.lastWeek))
                                 : QStringLiteral("none last week");
    const QString week = QStringLiteral("This week: %1 (%2).")
                             .arg(glance.thisWeek.answers > 0 ? TallyText(glance.thisWeek)
                                                              : QStringLiteral("no answers"),
                                  lastWeek);
    const QString days = QStringLiteral("Practised on %1 of the last 30 days; current run: %2.")
                             .arg(glance.daysPractisedIn30)
                             .arg(Days(glance.currentRun));
    return today + QLatin1Char(' ') + week + QLatin1Char(' ') + days;
}

namespace {

// Where a date falls on the charts' time axis: days from the span's start.
class TimeScale {
  public:
    explicit TimeScale(const RangeFigures& range) : range_(range) {}
    [[nodiscard]] double At(QDate day) const {
        return static_cast<double>(range_.first.daysTo(day));
    }
    [[nodiscard]] double End() const { return At(NextPeriod(range_.last, range_.step)); }
    [[nodiscard]] double Middle(QDate start) const {
        return (At(start) + At(NextPeriod(start, range_.step))) / 2;
    }

  private:
    const RangeFigures& range_;
};

// Labels at whole days, months or years, spaced so that no more than
// kMostDateLabels fit in the span: the axis never has to shorten or drop one.
QCategoryAxis* TimeAxis(const RangeFigures& range) {
    const TimeScale scale(range);
    auto* axis = new QCategoryAxis;
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axis->setRange(0, scale.End());
    axis->setStartValue(0);
    const QDate end = NextPeriod(range.last, range.step);
    QDate mark;
    int every = 1;
    QString format;
    double shift = 0;
    if (range.step == Step::kDay) {
        // A day's label sits under the middle of its bar; the newest day has one.
        const int days = static_cast<int>(range.first.daysTo(end));
        every = std::max(1, (days + kMostDateLabels - 1) / kMostDateLabels);
        mark = range.last.addDays(-every * ((days - 1) / every));
        format = QStringLiteral("d MMM");
        shift = 0.5;
    } else {
        const int months =
            (end.year() - range.first.year()) * 12 + end.month() - range.first.month();
        static constexpr int kMonthSteps[] = {1, 2, 3, 6, 12, 24, 36, 60, 120};
        every = kMonthSteps[std::size(kMonthSteps) - 1];
        for (const int step : kMonthSteps) {
            if (months / step < kMostDateLabels) {
                every = step;
                break;
            }
        }
        format = every >= 12 ? QStringLiteral("yyyy") : QStringLiteral("MMM yyyy");
        const QDate firstMonth(range.first.year(), range.first.month(), 1);
        mark = firstMonth < range.first ? firstMonth.addMonths(1) : firstMonth;
        const int monthIndex = mark.year() * 12 + mark.month() - 1;
        mark = mark.addMonths((every - monthIndex % every) % every);
    }
    for (; mark < end;
         mark = range.step == Step::kDay ? mark.addDays(every) : mark.addMonths(every)) {
        axis->append(QLocale::c().toString(mark, format), scale.At(mark) + shift);
    }
    return axis;
}

// A count axis with whole-number ticks: a step of 1, 2 or 5 times a power of
// ten, at most kMostCountSteps of them, and a top that is a whole number of
// steps. Few ticks keep their labels apart on a short chart.
QValueAxis* CountAxis(int most) {
    const int highest = std::max(most, 1);
    int step = 1;
    for (int scale = 1; highest > kMostCountSteps * step; scale *= 10) {
        for (const int multiple : {1, 2, 5}) {
            step = multiple * scale;
            if (highest <= kMostCountSteps * step) {
                break;
            }
        }
    }
    const int steps = (highest + step - 1) / step;
    auto* axis = new QValueAxis;
    axis->setRange(0, steps * step);
    axis->setTickCount(steps + 1);
    axis->setLabelFormat(QStringLiteral("%.0f"));
    return axis;
}

// A chart in the desktop's colours: on a dark palette, Qt Charts' dark theme
// over the window's own background; on a light one, its light theme. Set
// before any series, which the theme colours.
QChart* NewChart() {
    auto* chart = new QChart;
    // Hidden before any series: a shown legend lays out a marker for each.
    chart->legend()->hide();
    const QPalette palette = QApplication::palette();
    if (palette.color(QPalette::Window).lightness() <
        palette.color(QPalette::WindowText).lightness()) {
        chart->setTheme(QChart::ChartThemeDark);
        chart->setBackgroundBrush(palette.color(QPalette::Window));
        chart->setTitleBrush(palette.color(QPalette::WindowText));
    }
    return chart;
}

// A label under the newest period sits near the chart's right edge: room
// for half of the widest.
int RightRoom(QChart* chart) {
    int widest = 0;
    for (QAbstractAxis* axis : chart->axes(Qt::Horizontal)) {
        if (auto* time = qobject_cast<QCategoryAxis*>(axis)) {
            const QFontMetrics metrics(time->labelsFont());
            for (const QString& label : time->categoriesLabels()) {
                widest = std::max(widest, metrics.horizontalAdvance(label));
            }
        }
    }
    return widest / 2 + 4;
}

QChartView* ViewOf(QChart* chart, const QString& name, const QString& description) {
    // The chart fills its view: the room goes to the plot and its labels.
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(4, 0, RightRoom(chart), 0));
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    auto* view = new QChartView(chart);
    view->setObjectName(name);
    view->setRenderHint(QPainter::Antialiasing);
    view->setFixedHeight(kChartHeight);
    view->setFocusPolicy(Qt::NoFocus);
    view->setAccessibleName(chart->title());
    view->setAccessibleDescription(description);
    return view;
}

// The widest label of the chart's value axis, measured as Qt Charts
// measures it (the text's bounding box).
int ValueLabelsWidth(const QChart* chart) {
    const auto* axis = qobject_cast<const QValueAxis*>(chart->axes(Qt::Vertical).front());
    if (axis == nullptr || axis->tickCount() < 2) {
        return 0;
    }
    const QFontMetrics metrics(axis->labelsFont());
    const QByteArray format = axis->labelFormat().toLatin1();
    int widest = 0;
    for (int tick = 0; tick < axis->tickCount(); ++tick) {
        const double value =
            axis->min() + tick * (axis->max() - axis->min()) / (axis->tickCount() - 1);
        widest = std::max(
            widest, metrics.boundingRect(QString::asprintf(format.constData(), value)).width());
    }
    return widest;
}

// Charts one above the other share their time axis: each one's left margin
// makes up for count labels narrower than the other's, so that both plots,
// and the days under them, start at the same x.
void LineUpPlots(QChart* upper, QChart* lower) {
    const int widest = std::max(ValueLabelsWidth(upper), ValueLabelsWidth(lower));
    for (QChart* chart : {upper, lower}) {
        QMargins margins = chart->margins();
        margins.setLeft(margins.left() + widest - ValueLabelsWidth(chart));
        chart->setMargins(margins);
    }
}

QString SpanText(const RangeFigures& range) {
    return QStringLiteral("%1 to %2")
        .arg(PeriodText(range.first, range.step), PeriodText(range.last, range.step));
}

int PeriodCount(const RangeFigures& range) {
    int count = 0;
    for (QDate start = range.first; start <= range.last; start = NextPeriod(start, range.step)) {
        ++count;
    }
    return count;
}

QString AnswersDescription(const RangeFigures& range) {
    int total = 0;
    const PeriodFigures* most = nullptr;
    for (const PeriodFigures& period : range.periods) {
        total += period.answers;
        if (most == nullptr || period.answers > most->answers) {
            most = &period;
        }
    }
    if (most == nullptr) {
        return QStringLiteral("No answers from %1.").arg(SpanText(range));
    }
    return QStringLiteral("%1 from %2, on %3 of %4 %5s; the most in one %6: %7 (%8).")
        .arg(Answers(total), SpanText(range))
        .arg(range.periods.size())
        .arg(PeriodCount(range))
        .arg(StepName(range.step), StepName(range.step))
        .arg(most->answers)
        .arg(PeriodText(most->start, range.step));
}

QString ShareDescription(const RangeFigures& range) {
    if (range.periods.empty()) {
        return QStringLiteral("No answers from %1.").arg(SpanText(range));
    }
    Tally all;
    const auto [lowest, highest] =
        std::minmax_element(range.periods.begin(), range.periods.end(),
                            [](const PeriodFigures& one, const PeriodFigures& other) {
                                return ShareRight(one) < ShareRight(other);
                            });
    for (const PeriodFigures& period : range.periods) {
        all.answers += period.answers;
        all.right += period.right;
    }
    return QStringLiteral("%1% right from %2; lowest %3% (%4), highest %5% (%6).")
        .arg(Percent(all.right, all.answers))
        .arg(SpanText(range))
        .arg(std::lround(ShareRight(*lowest)))
        .arg(PeriodText(lowest->start, range.step))
        .arg(std::lround(ShareRight(*highest)))
        .arg(PeriodText(highest->start, range.step));
}

// One line per run of periods with answers: a period without any is a gap.
QChartView* ShareRightChart(const RangeFigures& range) {
    const TimeScale scale(range);
    QChart* chart = NewChart();
    chart->setTitle(QStringLiteral("Right answers per %1 (%)").arg(StepName(range.step)));
    QCategoryAxis* time = TimeAxis(range);
    auto* share = new QValueAxis;
    share->setRange(0, 100);
    share->setTickCount(5);
    share->setLabelFormat(QStringLiteral("%.0f%%"));
    chart->addAxis(time, Qt::AlignBottom);
    chart->addAxis(share, Qt::AlignLeft);
    // Each run's points go in before the run joins the chart, which would
    // otherwise lay the line out again for every point.
    std::vector<QList<QPointF>> runs;
    QDate expected;
    for (const PeriodFigures& period : range.periods) {
        if (runs.empty() || period.start != expected) {
            runs.emplace_back();
        }
        runs.back().append({scale.Middle(period.start), ShareRight(period)});
        expected = NextPeriod(period.start, range.step);
    }
    QLineSeries* first = nullptr;
    for (const QList<QPointF>& points : runs) {
        auto* run = new QLineSeries;
        run->append(points);
        // A period alone is a point, not a line: every period shows its mark.
        run->setPointsVisible(true);
        chart->addSeries(run);
        // Every run drawn as the first: one line with gaps.
        if (first == nullptr) {
            first = run;
        } else {
            run->setPen(first->pen());
            run->setMarkerSize(first->markerSize());
        }
        run->attachAxis(time);
        run->attachAxis(share);
    }
    return ViewOf(chart, QStringLiteral("shareRight"), ShareDescription(range));
}

// Bars on the time axis: areas whose outlines rise for each period with
// answers and stay at zero over those without, one after the other along
// the zero line. Each holds a few bars: the cost of filling and outlining an
// area grows faster than its bars, so that ten years of months drawn as one
// would cost many times a month of days.
QChartView* AnswersChart(const RangeFigures& range) {
    const TimeScale scale(range);
    QChart* chart = NewChart();
    chart->setTitle(QStringLiteral("Answers per %1").arg(StepName(range.step)));
    QCategoryAxis* time = TimeAxis(range);
    int most = 0;
    for (const PeriodFigures& period : range.periods) {
        most = std::max(most, period.answers);
    }
    QValueAxis* count = CountAxis(most);
    chart->addAxis(time, Qt::AlignBottom);
    chart->addAxis(count, Qt::AlignLeft);
    QAreaSeries* first = nullptr;
    const std::size_t periods = range.periods.size();
    for (std::size_t from = 0; from == 0 || from < periods; from += kBarsPerArea) {
        const std::size_t to = std::min(periods, from + kBarsPerArea);
        auto* outline = new QLineSeries;
        outline->append(from == 0 ? 0 : scale.At(range.periods[from].start), 0);
        for (std::size_t index = from; index < to; ++index) {
            const PeriodFigures& period = range.periods[index];
            const double start = scale.At(period.start);
            const double width = scale.At(NextPeriod(period.start, range.step)) - start;
            const double left = start + kBarInset * width;
            const double right = start + (1 - kBarInset) * width;
            outline->append({{left, 0},
                             {left, double(period.answers)},
                             {right, double(period.answers)},
                             {right, 0}});
        }
        outline->append(to < periods ? scale.At(range.periods[to].start) : scale.End(), 0);
        auto* bars = new QAreaSeries(outline);
        outline->setParent(bars); // an area does not own its outline
        bars->setName(QStringLiteral("Answers"));
        chart->addSeries(bars);
        // Every area drawn as the first: one row of bars.
        if (first == nullptr) {
            first = bars;
            bars->setBorderColor(bars->color());
        } else {
            bars->setPen(first->pen());
            bars->setBrush(first->brush());
        }
        bars->attachAxis(time);
        bars->attachAxis(count);
    }
    return ViewOf(chart, QStringLiteral("answersPerDay"), AnswersDescription(range));
}

// A table that Tab leaves (arrow keys move within it), as high as
// kTableRows rows on every tab.
QTableWidget* Table(const QString& name, const QString& accessibleName, const QStringList& headers,
                    int rows) {
    // The rows come once the row numbers are hidden and their height is set:
    // a table made with its rows measures each row's number first.
    auto* table = new QTableWidget(0, static_cast<int>(headers.size()));
    table->setObjectName(name);
    table->setAccessibleName(accessibleName);
    table->setHorizontalHeaderLabels(headers);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setTabKeyNavigation(false);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setFixedHeight(table->horizontalHeader()->sizeHint().height() +
                          kTableRows * table->verticalHeader()->defaultSectionSize() +
                          2 * table->frameWidth());
    table->setRowCount(rows);
    return table;
}

void Put(QTableWidget* table, int row, int column, const QString& text) {
    table->setItem(row, column, new QTableWidgetItem(text));
}

// The periods of the span with answers, newest first.
QTableWidget* PeriodsTable(const RangeFigures& range) {
    const int rows = static_cast<int>(range.periods.size());
    QTableWidget* table =
        Table(QStringLiteral("days"), QStringLiteral("Answers per %1").arg(StepName(range.step)),
              {PeriodHeader(range.step), QStringLiteral("Answers"), QStringLiteral("Right"),
               QStringLiteral("Right (%)")},
              rows);
    for (int row = 0; row < rows; ++row) {
        const PeriodFigures& period = range.periods[static_cast<std::size_t>(rows - 1 - row)];
        Put(table, row, 0, PeriodText(period.start, range.step));
        Put(table, row, 1, QString::number(period.answers));
        Put(table, row, 2, QString::number(period.right));
        Put(table, row, 3, QString::number(ShareRight(period), 'f', 2));
    }
    table->resizeColumnsToContents();
    return table;
}

// The kind's most missed values: a Number with the words of its language's
// table, a value of another kind with its written form.
void FillMissed(QTableWidget* table, Language language, Kind kind, const NumberWords& spelling,
                const std::vector<MissedNumber>& mostMissed) {
    const int rows = static_cast<int>(mostMissed.size());
    table->setRowCount(rows);
    // "Numbers most often missed", "Ordinals most often missed": what a
    // screen reader says of the table names the kind shown.
    table->setAccessibleName(QString::fromUtf8(FactsOf(kind).name.data(),
                                               static_cast<qsizetype>(FactsOf(kind).name.size())) +
                             QStringLiteral(" most often missed"));
    table->setHorizontalHeaderLabels(
        {QStringLiteral("Number"), QStringLiteral("Missed"),
         kind == Kind::Numbers ? QStringLiteral("In words") : QStringLiteral("Written")});
    for (int row = 0; row < rows; ++row) {
        const MissedNumber& missed = mostMissed[static_cast<std::size_t>(row)];
        Put(table, row, 0, QString::fromStdString(ValueText(kind, missed.number)));
        Put(table, row, 1, QString::number(missed.misses));
        Put(table, row, 2,
            kind == Kind::Numbers ? WordsOf(language, missed.number, spelling)
                                  : WrittenOf(kind, language, missed.number));
    }
    table->resizeColumnsToContents();
}

QTableWidget* MissedTable(Language language, Kind kind, const NumberWords& spelling,
                          const std::vector<MissedNumber>& mostMissed) {
    QTableWidget* table =
        Table(QStringLiteral("missed"), QStringLiteral("Numbers most often missed"),
              {QStringLiteral("Number"), QStringLiteral("Missed"), QStringLiteral("In words")},
              static_cast<int>(mostMissed.size()));
    FillMissed(table, language, kind, spelling, mostMissed);
    return table;
}

// A pattern's name, in the language table's Windows-1252 (Latin-1 for its
// letters: ß, ö, é).
QString PatternName(const PatternFigures& pattern) {
    return QString::fromLatin1(pattern.name.data(), static_cast<qsizetype>(pattern.name.size()));
}

int PercentOf(const PatternFigures& pattern) {
    return static_cast<int>(std::lround(100.0 * pattern.recall));
}

// The bar's cell: its share filled, with the words a screen reader reads.
class RecallBar : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionProgressBar bar;
        bar.rect = option.rect.adjusted(2, 2, -2, -2);
        bar.state = option.state | QStyle::State_Horizontal;
        bar.palette = option.palette;
        bar.minimum = 0;
        bar.maximum = 100;
        bar.progress = index.data(Qt::UserRole).toInt();
        bar.text = index.data(Qt::DisplayRole).toString();
        bar.textVisible = true;
        const QWidget* view = option.widget;
        (view != nullptr ? view->style() : QApplication::style())
            ->drawControl(QStyle::CE_ProgressBar, &bar, painter, view);
    }
};

void FillPatterns(QTableWidget* table, const std::vector<PatternFigures>& patterns) {
    const int rows = static_cast<int>(patterns.size());
    table->setRowCount(rows);
    for (int row = 0; row < rows; ++row) {
        const PatternFigures& pattern = patterns[static_cast<std::size_t>(row)];
        Put(table, row, 0, PatternName(pattern));
        auto* bar = new QTableWidgetItem(QStringLiteral("%1 % remembered").arg(PercentOf(pattern)));
        bar->setData(Qt::UserRole, PercentOf(pattern));
        table->setItem(row, 1, bar);
        Put(table, row, 2, pattern.due ? QStringLiteral("due") : QString());
    }
    table->resizeColumnToContents(0);
}

QTableWidget* PatternsTable(const std::vector<PatternFigures>& patterns) {
    QTableWidget* table = Table(
        QStringLiteral("patterns"), QStringLiteral("Patterns remembered today"),
        {QStringLiteral("Pattern"), QStringLiteral("Remembered today"), QStringLiteral("Due")},
        static_cast<int>(patterns.size()));
    table->setItemDelegateForColumn(1, new RecallBar(table));
    table->horizontalHeader()->setStretchLastSection(false);
    table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    FillPatterns(table, patterns);
    return table;
}

} // namespace

// "units before tens: 62 % remembered" for each pattern, least remembered
// first.
QString PatternWords(const PatternFigures& pattern) {
    return QStringLiteral("%1: %2 % remembered").arg(PatternName(pattern)).arg(PercentOf(pattern));
}

// What to practise next, and what else is due.
QString PatternsLine(const std::vector<PatternFigures>& patterns) {
    if (patterns.empty()) {
        return QStringLiteral("No patterns practised yet.");
    }
    QStringList due;
    for (const PatternFigures& pattern : patterns) {
        if (pattern.due) {
            due.push_back(PatternWords(pattern));
        }
    }
    if (due.isEmpty()) {
        return QStringLiteral("Practise next: nothing is due; the least remembered is %1.")
            .arg(PatternWords(patterns.front()));
    }
    // The line stays short however many are due: the first two by name,
    // the rest counted, as the patterns' table lists them all.
    const QString next = QStringLiteral("Practise next: %1.").arg(due.front());
    due.pop_front();
    if (due.isEmpty()) {
        return next + QStringLiteral(" Nothing else is due.");
    }
    const QString also = next + QStringLiteral(" Also due: %1").arg(due.front());
    const qsizetype more = due.size() - 1;
    return more == 0 ? also + QLatin1Char('.') : also + QStringLiteral(", and %1 more.").arg(more);
}

namespace {

QLabel* Problem(const Failure& failure) {
    auto* label = new QLabel(QString::fromStdString(failure.message));
    label->setObjectName(QStringLiteral("problem"));
    label->setWordWrap(true);
    return label;
}

// A line of text that the keyboard reaches, so that a screen reader says it
// when the focus comes to it.
QLabel* ReadableLine(const QString& name) {
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setWordWrap(true);
    // Selectable by mouse only: keyboard selection would show a caret in a
    // line that cannot be edited. The focus still comes to it.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setFocusPolicy(Qt::StrongFocus);
    return label;
}

// A holder's layout, emptied of what it held.
QVBoxLayout* Emptied(QWidget* holder) {
    delete holder->layout();
    qDeleteAll(holder->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

// The charts and the periods' table of one span, put in their holders in
// place of what they showed.
void ShowSpan(QWidget* charts, QWidget* table, const Reader& reader, Language language, Kind kind,
              Span span, QDate today) {
    QVBoxLayout* chartsLayout = Emptied(charts);
    QVBoxLayout* tableLayout = Emptied(table);
    const Result<RangeFigures> range = reader->Range(language, kind, span, today);
    if (!range) {
        chartsLayout->addWidget(Problem(range.Error()));
        return;
    }
    QChartView* share = ShareRightChart(*range);
    QChartView* answers = AnswersChart(*range);
    LineUpPlots(share->chart(), answers->chart());
    chartsLayout->addWidget(share);
    chartsLayout->addWidget(answers);
    tableLayout->addWidget(PeriodsTable(*range));
}

constexpr std::pair<Span, const char*> kSpans[] = {
    {Span::kAll, "All"},
    {Span::kLast12Months, "Last 12 months"},
    {Span::kLast30Days, "Last 30 days"},
};

QComboBox* SpanChoice() {
    auto* spans = new QComboBox;
    spans->setObjectName(QStringLiteral("span"));
    for (const auto& [span, name] : kSpans) {
        spans->addItem(QString::fromLatin1(name), static_cast<int>(span));
    }
    return spans;
}

// The kinds the language has answers of, for a choice beside the span;
// none where there is only one, whose figures the page shows alone.
QComboBox* KindChoice(const std::vector<Kind>& kinds, Kind shown) {
    if (kinds.size() < 2) {
        return nullptr;
    }
    auto* choice = new QComboBox;
    choice->setObjectName(QStringLiteral("kind"));
    for (const Kind kind : kinds) {
        choice->addItem(NameOf(kind), static_cast<int>(kind));
    }
    choice->setCurrentIndex(choice->findData(static_cast<int>(shown)));
    return choice;
}

// The kind a page shows first: Numbers, where the language has answers of
// them, as every page showed before there were other kinds; else the first
// kind with answers.
Kind FirstShown(const std::vector<Kind>& kinds) {
    if (kinds.empty() || std::find(kinds.begin(), kinds.end(), Kind::Numbers) != kinds.end()) {
        return Kind::Numbers;
    }
    return kinds.front();
}

QString GlanceOf(const Reader& reader, Language language, Kind kind, QDate today) {
    const Result<Glance> figures = reader->GlanceAt(language, kind, today);
    return figures ? GlanceText(*figures) : QString::fromStdString(figures.Error().message);
}

// Tab goes through a page's controls in the order they are seen, whenever
// they were made: the glance line, what to practise next, the span, the
// kind, the periods' table, the missed numbers, the patterns; then on to
// the window's buttons.
void OrderTabs(QWidget* page) {
    QWidget* before = nullptr;
    for (const char* name :
         {"glance", "patternsLine", "span", "kind", "days", "missed", "patterns"}) {
        QWidget* next = page->findChild<QWidget*>(QString::fromLatin1(name));
        if (next == nullptr) {
            continue;
        }
        if (before != nullptr) {
            QWidget::setTabOrder(before, next);
        }
        before = next;
    }
}

// The patterns of the kind shown, with the line that says what to practise
// next, in place of what the holder showed. Without patterns practised the
// line alone says so.
void ShowPatterns(QLabel* line, QWidget* holder, const Reader& reader, Language language, Kind kind,
                  std::int64_t nowMs) {
    QVBoxLayout* layout = Emptied(holder);
    const Result<std::vector<PatternFigures>> patterns = reader->PatternsAt(language, kind, nowMs);
    if (!patterns) {
        line->setText(QString::fromStdString(patterns.Error().message));
        return;
    }
    line->setText(PatternsLine(*patterns));
    if (!patterns->empty()) {
        layout->addWidget(PatternsTable(*patterns));
    }
}

// What a page shows: the span and the kind chosen.
struct Shown {
    Span span = kSpans[0].first;
    Kind kind = Kind::Numbers;
};

void FillLanguagePage(QWidget* page, const Reader& reader, Language language, QDate today,
                      std::int64_t nowMs, const NumberWords& spelling) {
    const Result<std::vector<Kind>> kinds = reader->KindsWithAnswers(language);
    const auto shown = std::make_shared<Shown>();
    shown->kind = FirstShown(kinds ? *kinds : std::vector<Kind>{});
    auto* layout = new QVBoxLayout(page);
    QLabel* glance = ReadableLine(QStringLiteral("glance"));
    glance->setText(GlanceOf(reader, language, shown->kind, today));
    // The line heads its page: so related, a screen reader does not read it
    // again among the window's loose labels, but once, when the focus is on
    // it.
    glance->setBuddy(page);
    layout->addWidget(glance);
    // Under the glance line, what to practise next; the patterns' table
    // stands beside the other two.
    QLabel* patternsLine = ReadableLine(QStringLiteral("patternsLine"));
    layout->addWidget(patternsLine);
    auto* choice = new QHBoxLayout;
    auto* spanLabel = new QLabel(QStringLiteral("&Show:"));
    QComboBox* spans = SpanChoice();
    spanLabel->setBuddy(spans);
    choice->addWidget(spanLabel);
    choice->addWidget(spans);
    QComboBox* kindChoice = KindChoice(kinds ? *kinds : std::vector<Kind>{}, shown->kind);
    if (kindChoice != nullptr) {
        auto* kindLabel = new QLabel(QStringLiteral("&Kind:"));
        kindLabel->setBuddy(kindChoice);
        choice->addWidget(kindLabel);
        choice->addWidget(kindChoice);
    }
    choice->addStretch();
    layout->addLayout(choice);
    // The charts take the page's width, so that their time labels have room;
    // the two tables stand side by side below them.
    auto* charts = new QWidget;
    layout->addWidget(charts);
    auto* tables = new QHBoxLayout;
    auto* periods = new QWidget;
    tables->addWidget(periods, 1);
    ShowSpan(charts, periods, reader, language, shown->kind, shown->span, today);
    const Result<std::vector<MissedNumber>> missed = reader->MostMissed(language, shown->kind);
    QTableWidget* missedTable = nullptr;
    if (missed) {
        missedTable = MissedTable(language, shown->kind, spelling, *missed);
        tables->addWidget(missedTable, 1);
    } else {
        tables->addWidget(Problem(missed.Error()), 1);
    }
    auto* patterns = new QWidget;
    tables->addWidget(patterns, 1);
    ShowPatterns(patternsLine, patterns, reader, language, shown->kind, nowMs);
    layout->addLayout(tables);
    QObject::connect(spans, &QComboBox::currentIndexChanged, charts,
                     [page, charts, periods, reader, language, today, spans, shown](int index) {
                         shown->span = static_cast<Span>(spans->itemData(index).toInt());
                         ShowSpan(charts, periods, reader, language, shown->kind, shown->span,
                                  today);
                         OrderTabs(page);
                     });
    if (kindChoice != nullptr) {
        QObject::connect(kindChoice, &QComboBox::currentIndexChanged, charts, [=](int index) {
            shown->kind = static_cast<Kind>(kindChoice->itemData(index).toInt());
            glance->setText(GlanceOf(reader, language, shown->kind, today));
            ShowSpan(charts, periods, reader, language, shown->kind, shown->span, today);
            const Result<std::vector<MissedNumber>> now = reader->MostMissed(language, shown->kind);
            if (missedTable != nullptr) {
                FillMissed(missedTable, language, shown->kind, spelling,
                           now ? *now : std::vector<MissedNumber>{});
            }
            ShowPatterns(patternsLine, patterns, reader, language, shown->kind, nowMs);
            OrderTabs(page);
        });
    }
    layout->addStretch();
}

// Qt reads the stack that holds a tab widget's pages as a "layered pane",
// which a screen reader says whenever the focus enters a page. It only holds
// the pages: read as a plain holder, which readers pass over.
QAccessibleInterface* PagesHolder(const QString&, QObject* object) {
    auto* stack = qobject_cast<QStackedWidget*>(object);
    const QWidget* tabs = stack != nullptr ? stack->parentWidget() : nullptr;
    if (tabs == nullptr || tabs->objectName() != QStringLiteral("languages") ||
        qobject_cast<const QTabWidget*>(tabs) == nullptr) {
        return nullptr;
    }
    return new QAccessibleWidget(stack, QAccessible::Client);
}

// Each language's page is made when its tab is first shown, so that the
// window opens with one language's worth of reading and drawing. A tab
// chosen with Ctrl+Tab from within a page brings the focus to the new
// page's glance line, which a screen reader then says.
QTabWidget* LanguageTabs(const Reader& reader, const std::vector<Language>& languages, QDate today,
                         std::int64_t nowMs, const NumberWords& spelling) {
    static const bool holderRead = (QAccessible::installFactory(PagesHolder), true);
    (void)holderRead;
    auto* tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("languages"));
    for (const Language language : languages) {
        tabs->addTab(new QWidget, QString::fromUtf8(LanguageName(language)));
    }
    const auto fill = [tabs, reader, languages, today, nowMs, spelling](int index) {
        QWidget* page = tabs->widget(index);
        if (page == nullptr) {
            return;
        }
        if (page->layout() == nullptr) {
            FillLanguagePage(page, reader, languages[static_cast<std::size_t>(index)], today, nowMs,
                             spelling);
            QWidget::setTabOrder(tabs->tabBar(),
                                 page->findChild<QWidget*>(QStringLiteral("glance")));
            OrderTabs(page);
        }
        if (tabs->window()->isVisible() && !tabs->tabBar()->hasFocus()) {
            // After the page's new controls are shown, which Qt does next.
            QLabel* glance = page->findChild<QLabel*>(QStringLiteral("glance"));
            QTimer::singleShot(0, glance, [glance] { glance->setFocus(Qt::TabFocusReason); });
        }
    };
    fill(0);
    QObject::connect(tabs, &QTabWidget::currentChanged, tabs, fill);
    return tabs;
}

// Says where the file went, or why it did not, on a line the focus is
// brought to: the learner sees it and a screen reader says it.
void ExportCsv(QWidget* window, QLabel* said, const QString& databasePath,
               const NeverWritten& never) {
    const QString file =
        QFileDialog::getSaveFileName(window, QStringLiteral("Export CSV"),
                                     QDir::home().filePath(QStringLiteral("tavro-progress.csv")),
                                     QStringLiteral("CSV files (*.csv)"));
    if (file.isEmpty()) {
        return;
    }
    // The dialog has asked before replacing a file; the learner is told where
    // the file went, or why it did not.
    const Status exported =
        ExportProgressCsv(databasePath, QFile::encodeName(file).toStdString(), never);
    said->setText(
        exported
            ? QStringLiteral("Your progress was written to %1.").arg(QDir::toNativeSeparators(file))
            : QString::fromStdString(exported.Error().message));
    said->show();
    said->setFocus(Qt::OtherFocusReason);
}

// What the window says where there is nothing to draw yet, and how to start.
QString EmptyText(const Failure& failure) {
    QString text = QString::fromStdString(failure.message);
    if (failure.message == "No progress has been kept yet.") {
        text += QStringLiteral(
            "\n\nTo keep it, open the window menu (right click on the quiz, the Menu key or "
            "Shift+F10), choose Practice, then Keep my progress, and answer a few questions.");
    }
    return text;
}

// Above the pages, once the reader has found the file damaged: the figures
// are those of the answers that could be read.
void SayDamage(QLabel* line, const ProgressReader& reader) {
    const std::optional<SalvageCount> damage = reader.Damage();
    if (damage && line->isHidden()) {
        line->setText(QStringLiteral("Your progress file is damaged: %1. These figures are "
                                     "those of the answers that could be read.")
                          .arg(SalvageWords(*damage, QStringLiteral("could be read"))));
        line->show();
    }
}

} // namespace

std::unique_ptr<QDialog> MakeProgressWindow(QWidget* parent, const QString& databasePath,
                                            QDate today, const NeverWritten& never,
                                            const NumberWords& words, std::int64_t nowMs) {
    auto window = std::make_unique<QDialog>(parent);
    window->setWindowTitle(QStringLiteral("My progress"));
    auto* layout = new QVBoxLayout(window.get());
    Result<std::unique_ptr<ProgressReader>> opened = ProgressReader::Open(databasePath);
    Result<std::vector<Language>> languages =
        opened ? (*opened)->LanguagesWithAnswers() : Result<std::vector<Language>>(opened.Error());
    if (languages && languages->empty()) {
        languages = Failure{.message = "No progress has been kept yet.", .detail = {}};
    }
    if (languages) {
        const Reader reader(std::move(*opened));
        auto* damage = new QLabel;
        damage->setObjectName(QStringLiteral("damage"));
        damage->setWordWrap(true);
        damage->hide();
        layout->addWidget(damage);
        QTabWidget* tabs = LanguageTabs(reader, *languages, today, nowMs, words);
        layout->addWidget(tabs);
        SayDamage(damage, *reader);
        QObject::connect(tabs, &QTabWidget::currentChanged, damage,
                         [damage, reader] { SayDamage(damage, *reader); });
        // The window opens on the glance line, which a screen reader says first.
        tabs->widget(0)->findChild<QLabel*>(QStringLiteral("glance"))->setFocus();
    } else {
        QLabel* problem =
            Problem(Failure{.message = EmptyText(languages.Error()).toStdString(), .detail = {}});
        problem->setMaximumWidth(kWindowWidth / 2);
        layout->addWidget(problem);
    }
    QLabel* said = ReadableLine(QStringLiteral("exportStatus"));
    said->hide();
    layout->addWidget(said);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    QPushButton* exportButton =
        buttons->addButton(QStringLiteral("Export CSV\u2026"), QDialogButtonBox::ActionRole);
    exportButton->setEnabled(languages.Ok());
    QDialog* shown = window.get();
    QObject::connect(exportButton, &QPushButton::clicked, [shown, said, databasePath, never] {
        ExportCsv(shown, said, databasePath, never);
    });
    QObject::connect(buttons, &QDialogButtonBox::rejected, shown, &QDialog::reject);
    layout->addWidget(buttons);
    // The buttons in the order they are seen, after what the pages hold.
    QWidget::setTabOrder(said, exportButton);
    QWidget::setTabOrder(exportButton, buttons->button(QDialogButtonBox::Close));
    if (languages) {
        // Its wrapped lines take the height they need at this width, which
        // the size hint, taken at the hint's own width, does not know.
        const int height = window->heightForWidth(kWindowWidth);
        window->resize(kWindowWidth, height > 0 ? height : window->sizeHint().height());
    } else {
        // An empty window is as big as what it says.
        layout->setSizeConstraint(QLayout::SetFixedSize);
    }
    return window;
}

void ShowProgressWindow(QWidget* parent, const QString& databasePath, const NeverWritten& never,
                        const NumberWords& words, void (*followDesktop)(QWidget& window)) {
    // A dialog of the quiz's own window: Qt centres it over the quiz where the
    // window system lets a program place windows (X11), and makes it the
    // quiz's transient child, which a Wayland compositor places over it.
    QWidget* quiz = parent != nullptr ? parent->window() : nullptr;
    const std::unique_ptr<QDialog> window =
        MakeProgressWindow(quiz, databasePath, QDate::currentDate(), never, words,
                           QDateTime::currentMSecsSinceEpoch());
    if (followDesktop != nullptr) {
        followDesktop(*window);
    }
    window->exec();
    // The quiz takes the keyboard again, as after its own message boxes.
    if (parent != nullptr) {
        parent->activateWindow();
    }
}

} // namespace tavro::progress
