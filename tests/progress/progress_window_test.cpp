// The "My progress" window over a real progress file, rendered offscreen:
// its charts and tables carry the figures stored in the file, days without
// answers are gaps, the axes' labels are whole and apart, the keyboard goes
// through every control and out of the tables, and Export says where the
// file went.
#include "progress/progress_window.h"
#include "progress/sqlite_progress.h"
#include "tests/progress/stored_days.h"
#include "tests/progress/test_sql.h"

#include <QApplication>
#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChartView>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QValueAxis>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tavro::progress {
namespace {

// Wednesday.
const QDate kToday(2026, 12, 16);

struct DayPlan {
    const char* day;
    int right;
    int wrong;
};

// German answers over three days; number 7 is missed four times, 8 once.
constexpr DayPlan kGermanDays[] = {
    {"2026-12-10", 3, 1}, {"2026-12-11", 0, 4}, {"2026-12-14", 6, 0}};

class ProgressWindowTest : public testing::Test {
  protected:
    void SetUp() override {
        auto opened = OpenProgressStore(Path());
        ASSERT_TRUE(opened) << opened.Error().message;
        for (const DayPlan& day : kGermanDays) {
            for (int index = 0; index < day.right + day.wrong; ++index) {
                const bool right = index < day.right;
                const int number = right ? 100 + index : (index - day.right == 2 ? 8 : 7);
                AnswerRecord answer;
                answer.language = kGerman;
                answer.number = number;
                answer.typed = right ? std::to_string(number) : "17";
                answer.right = right;
                answer.localDay = day.day;
                ASSERT_TRUE((*opened)->Record(answer, {}));
            }
        }
        AnswerRecord spanish;
        spanish.language = kSpanish;
        spanish.number = 9999;
        spanish.right = true;
        spanish.localDay = "2026-12-14";
        ASSERT_TRUE((*opened)->Record(spanish, {}));
    }

    [[nodiscard]] QString Path() const {
        return folder.filePath(QStringLiteral("progress.sqlite"));
    }

    QTemporaryDir folder;
};

template <typename T> T* Find(QWidget* in, const QString& name) {
    return in->findChild<T*>(name);
}

// Whether the rendered view shows the series' colour at a point of the
// chart, or within two pixels of it.
bool ShowsColourAt(const QImage& image, QPoint at, QColor colour) {
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            const QColor pixel = image.pixelColor(at + QPoint(dx, dy));
            if (std::abs(pixel.red() - colour.red()) < 40 &&
                std::abs(pixel.green() - colour.green()) < 40 &&
                std::abs(pixel.blue() - colour.blue()) < 40) {
                return true;
            }
        }
    }
    return false;
}

// The middle of a day on the charts' time axis, whose 0 is the span's first day.
double MiddleOf(QDate first, const char* day) {
    return static_cast<double>(first.daysTo(QDate::fromString(QLatin1String(day), Qt::ISODate))) +
           0.5;
}

// The height of the bars' outline at `x`: the chart's areas follow one
// another along the zero line, each holding a few bars.
double HeightAt(const QChart* chart, double x) {
    double height = 0;
    for (const QAbstractSeries* series : chart->series()) {
        const auto* bars = qobject_cast<const QAreaSeries*>(series);
        if (bars == nullptr || bars->upperSeries()->points().front().x() > x) {
            continue;
        }
        for (const QPointF& point : bars->upperSeries()->points()) {
            if (point.x() <= x) {
                height = point.y();
            }
        }
    }
    return height;
}

QPoint InView(QChartView* view, QPointF value, QAbstractSeries* series) {
    return view->mapFromScene(view->chart()->mapToPosition(value, series));
}

TEST_F(ProgressWindowTest, ChartsAndTablesCarryTheStoredFigures) {
    const std::unique_ptr<QDialog> window = MakeProgressWindow(nullptr, Path(), kToday);
    window->show();
    auto* languages = Find<QTabWidget>(window.get(), QStringLiteral("languages"));
    ASSERT_NE(languages, nullptr);
    ASSERT_EQ(languages->count(), 2);
    EXPECT_EQ(languages->tabText(0), QStringLiteral("German"));
    EXPECT_EQ(languages->tabText(1), QStringLiteral("Spanish"));
    QWidget* german = languages->widget(0);
    const QDate first(2026, 12, 10);

    // Two runs of days: the 12th and 13th have no answers and no line.
    auto* shareView = Find<QChartView>(german, QStringLiteral("shareRight"));
    ASSERT_NE(shareView, nullptr);
    const QList<QAbstractSeries*> runs = shareView->chart()->series();
    ASSERT_EQ(runs.size(), 2);
    const QImage shown = shareView->grab().toImage();
    std::vector<std::pair<QLineSeries*, QPointF>> points;
    for (QAbstractSeries* run : runs) {
        auto* line = qobject_cast<QLineSeries*>(run);
        ASSERT_NE(line, nullptr);
        for (const QPointF& point : line->points()) {
            points.emplace_back(line, point);
        }
    }
    ASSERT_EQ(points.size(), 3U);
    EXPECT_EQ(qobject_cast<QLineSeries*>(runs[0])->count(), 2);
    for (std::size_t day = 0; day < 3; ++day) {
        const DayPlan& plan = kGermanDays[day];
        const auto& [line, point] = points[day];
        EXPECT_DOUBLE_EQ(point.x(), MiddleOf(first, plan.day)) << plan.day;
        EXPECT_DOUBLE_EQ(point.y(), 100.0 * plan.right / (plan.right + plan.wrong)) << plan.day;
        EXPECT_TRUE(ShowsColourAt(shown, InView(shareView, point, line), line->pen().color()))
            << plan.day;
    }

    auto* answersView = Find<QChartView>(german, QStringLiteral("answersPerDay"));
    ASSERT_NE(answersView, nullptr);
    auto* bars = qobject_cast<QAreaSeries*>(answersView->chart()->series().front());
    ASSERT_NE(bars, nullptr);
    const QImage barsShown = answersView->grab().toImage();
    for (const DayPlan& plan : kGermanDays) {
        const double middle = MiddleOf(first, plan.day);
        const int answers = plan.right + plan.wrong;
        EXPECT_DOUBLE_EQ(HeightAt(answersView->chart(), middle), answers) << plan.day;
        EXPECT_TRUE(ShowsColourAt(barsShown, InView(answersView, {middle, answers / 2.0}, bars),
                                  bars->color()))
            << plan.day;
    }
    for (const char* gap : {"2026-12-12", "2026-12-13", "2026-12-15", "2026-12-16"}) {
        EXPECT_EQ(HeightAt(answersView->chart(), MiddleOf(first, gap)), 0) << gap;
    }

    // The newest day first.
    auto* days = Find<QTableWidget>(german, QStringLiteral("days"));
    ASSERT_NE(days, nullptr);
    ASSERT_EQ(days->rowCount(), 3);
    EXPECT_EQ(days->item(0, 0)->text(), QStringLiteral("2026-12-14"));
    EXPECT_EQ(days->item(1, 0)->text(), QStringLiteral("2026-12-11"));
    EXPECT_EQ(days->item(1, 1)->text(), QStringLiteral("4"));
    EXPECT_EQ(days->item(2, 3)->text(), QStringLiteral("75.00"));

    auto* missed = Find<QTableWidget>(german, QStringLiteral("missed"));
    ASSERT_NE(missed, nullptr);
    ASSERT_EQ(missed->rowCount(), 2);
    EXPECT_EQ(missed->item(0, 0)->text(), QStringLiteral("7"));
    EXPECT_EQ(missed->item(0, 1)->text(), QStringLiteral("4"));
    EXPECT_EQ(missed->item(0, 2)->text(), QStringLiteral("Sieben"));
    EXPECT_EQ(missed->item(1, 0)->text(), QStringLiteral("8"));
    EXPECT_EQ(missed->item(1, 1)->text(), QStringLiteral("1"));
    EXPECT_FALSE(missed->accessibleName().isEmpty());

    // What a learner asks first, above the charts; the charts summed up for
    // those who do not see them.
    auto* glance = Find<QLabel>(german, QStringLiteral("glance"));
    ASSERT_NE(glance, nullptr);
    EXPECT_EQ(glance->text(), QStringLiteral("Today: no answers yet. This week: 6 answers, 100% "
                                             "right (last week 8 answers, 38% right). Practised "
                                             "on 3 of the last 30 days; current run: 0 days."));
    EXPECT_EQ(answersView->accessibleName(), QStringLiteral("Answers per day"));
    EXPECT_EQ(answersView->accessibleDescription(),
              QStringLiteral("14 answers from 2026-12-10 to 2026-12-16, on 3 of 7 days; the most "
                             "in one day: 6 (2026-12-14)."));
    EXPECT_EQ(shareView->accessibleDescription(),
              QStringLiteral("64% right from 2026-12-10 to 2026-12-16; lowest 0% (2026-12-11), "
                             "highest 100% (2026-12-14)."));

    // The other language's charts come when its tab is shown.
    QWidget* spanish = languages->widget(1);
    EXPECT_EQ(Find<QChartView>(spanish, QStringLiteral("answersPerDay")), nullptr);
    languages->setCurrentIndex(1);
    auto* spanishAnswers = Find<QChartView>(spanish, QStringLiteral("answersPerDay"));
    ASSERT_NE(spanishAnswers, nullptr);
    const auto* spanishBars = qobject_cast<QAreaSeries*>(spanishAnswers->chart()->series().front());
    ASSERT_NE(spanishBars, nullptr);
    // Its one day, the 14th, within the week that "All" shows at least.
    EXPECT_EQ(HeightAt(spanishAnswers->chart(), 4.5), 1);
    EXPECT_EQ(HeightAt(spanishAnswers->chart(), 0.5), 0);
    // Laid out as the first: the same chart and table heights.
    EXPECT_EQ(spanishAnswers->height(), answersView->height());
    EXPECT_EQ(Find<QTableWidget>(spanish, QStringLiteral("days"))->height(), days->height());
}

// A month of days, some without answers: every day's bar as high as its
// answers and painted in the one colour of the chart, the areas that hold
// them one after the other along the zero line from the span's start to its
// end, as one row of bars.
TEST(ProgressWindowBars, ThirtyDaysAreOneRowOfBars) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("progress.sqlite"));
    std::vector<StoredDay> days;
    for (int day = 0; day < 30; ++day) {
        if (day % 7 != 3) {
            days.push_back(
                {.day = kToday.addDays(day - 29), .right = 1 + day % 5, .wrong = day % 3});
        }
    }
    ASSERT_EQ(StoreDays(path, kGerman, days).toStdString(), "");
    const std::unique_ptr<QDialog> window = MakeProgressWindow(nullptr, path, kToday);
    window->show();
    auto* spans = Find<QComboBox>(window.get(), QStringLiteral("span"));
    ASSERT_NE(spans, nullptr);
    spans->setCurrentIndex(spans->findText(QStringLiteral("Last 30 days")));
    auto* view = Find<QChartView>(window.get(), QStringLiteral("answersPerDay"));
    ASSERT_NE(view, nullptr);
    const QImage shown = view->grab().toImage();
    auto* first = qobject_cast<QAreaSeries*>(view->chart()->series().front());
    ASSERT_NE(first, nullptr);
    double along = 0;
    for (const QAbstractSeries* series : view->chart()->series()) {
        const auto* bars = qobject_cast<const QAreaSeries*>(series);
        ASSERT_NE(bars, nullptr);
        EXPECT_EQ(bars->color(), first->color());
        EXPECT_EQ(bars->pen(), first->pen());
        const QList<QPointF> outline = bars->upperSeries()->points();
        EXPECT_EQ(outline.front(), QPointF(along, 0));
        EXPECT_EQ(outline.back().y(), 0);
        along = outline.back().x();
    }
    EXPECT_EQ(along, 30);
    const QDate start = kToday.addDays(-29);
    for (const StoredDay& day : days) {
        const double middle = static_cast<double>(start.daysTo(day.day)) + 0.5;
        const int answers = day.right + day.wrong;
        EXPECT_EQ(HeightAt(view->chart(), middle), answers) << day.day.toString().toStdString();
        EXPECT_TRUE(
            ShowsColourAt(shown, InView(view, {middle, answers / 2.0}, first), first->color()))
            << day.day.toString().toStdString();
    }
    EXPECT_EQ(HeightAt(view->chart(), 3.5), 0);
}

TEST(GlanceLine, SaysEachFigureInWords) {
    const Glance some{.today = {.answers = 1, .right = 1},
                      .thisWeek = {.answers = 12, .right = 10},
                      .lastWeek = {},
                      .daysPractisedIn30 = 1,
                      .currentRun = 1};
    EXPECT_EQ(GlanceText(some), QStringLiteral("Today: 1 answer, 100% right. This week: 12 "
                                               "answers, 83% right (none last week). Practised "
                                               "on 1 of the last 30 days; current run: 1 day."));
}

// ---- the axes' labels, read from the chart's own text items ----

struct Label {
    QString text;
    QRectF at;
    bool visible;
};

// The labels the chart drew beside its plot area, on the side `where`.
std::vector<Label> LabelsOf(QChartView* view, Qt::Alignment where) {
    const QRectF plot = view->chart()->plotArea();
    std::vector<Label> labels;
    for (QGraphicsItem* item : view->scene()->items()) {
        auto* text = dynamic_cast<QGraphicsTextItem*>(item);
        if (text == nullptr || text->toPlainText() == view->chart()->title() ||
            text->toPlainText().isEmpty()) {
            continue;
        }
        const QRectF at = text->sceneBoundingRect();
        const bool below = at.top() >= plot.bottom() - 1;
        const bool left = at.right() <= plot.left() + 1;
        if ((where == Qt::AlignBottom && below) || (where == Qt::AlignLeft && left && !below)) {
            labels.push_back({text->toPlainText(), at, text->isVisible()});
        }
    }
    std::sort(labels.begin(), labels.end(), [where](const Label& one, const Label& other) {
        return where == Qt::AlignBottom ? one.at.left() < other.at.left()
                                        : one.at.top() > other.at.top();
    });
    return labels;
}

// Every label drawn whole, none hidden, none over its neighbour, none cut
// at the chart's edge.
void ExpectWholeAndApart(const std::vector<Label>& labels, const QRectF& chart,
                         const std::string& where) {
    for (std::size_t index = 0; index < labels.size(); ++index) {
        const Label& label = labels[index];
        EXPECT_TRUE(chart.contains(label.at))
            << where << ": " << label.text.toStdString() << " cut at the edge";
        EXPECT_TRUE(label.visible) << where << ": " << label.text.toStdString() << " hidden";
        EXPECT_FALSE(label.text.contains(QStringLiteral("...")) ||
                     label.text.contains(QChar(0x2026)))
            << where << ": " << label.text.toStdString() << " shortened";
        if (index > 0) {
            EXPECT_FALSE(label.at.intersects(labels[index - 1].at))
                << where << ": " << label.text.toStdString() << " over "
                << labels[index - 1].text.toStdString();
        }
    }
}

void ExpectTimeLabels(QChartView* view, const std::string& where) {
    auto* time = qobject_cast<QCategoryAxis*>(view->chart()->axes(Qt::Horizontal).front());
    ASSERT_NE(time, nullptr) << where;
    const std::vector<Label> labels = LabelsOf(view, Qt::AlignBottom);
    ASSERT_GE(labels.size(), 1U) << where;
    ASSERT_EQ(labels.size(), static_cast<std::size_t>(time->categoriesLabels().size())) << where;
    for (std::size_t index = 0; index < labels.size(); ++index) {
        EXPECT_EQ(labels[index].text, time->categoriesLabels()[static_cast<qsizetype>(index)])
            << where;
    }
    ExpectWholeAndApart(labels, view->chart()->geometry(), where + " time axis");
}

void ExpectWholeCounts(QChartView* view, const std::string& where) {
    const auto* count = qobject_cast<QValueAxis*>(view->chart()->axes(Qt::Vertical).front());
    ASSERT_NE(count, nullptr) << where;
    const std::vector<Label> labels = LabelsOf(view, Qt::AlignLeft);
    ASSERT_EQ(labels.size(), static_cast<std::size_t>(count->tickCount())) << where;
    for (int tick = 0; tick < count->tickCount(); ++tick) {
        const double value =
            count->min() + tick * (count->max() - count->min()) / (count->tickCount() - 1);
        EXPECT_DOUBLE_EQ(value, std::round(value)) << where << ": tick " << tick;
        EXPECT_EQ(labels[static_cast<std::size_t>(tick)].text.toStdString(),
                  std::to_string(std::lround(value)))
            << where;
    }
    ExpectWholeAndApart(labels, view->chart()->geometry(), where + " count axis");
}

struct History {
    const char* name;
    int days;    // from today back
    int every;   // a day with answers every so many days
    int busiest; // answers on the newest day; the others have one
};

void PrintTo(const History& history, std::ostream* out) {
    *out << history.name;
}

class AxisLabels : public testing::TestWithParam<History> {};

TEST_P(AxisLabels, AreWholeApartAndCountInWholeNumbers) {
    const History& history = GetParam();
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("progress.sqlite"));
    std::vector<StoredDay> days;
    for (int back = history.days - 1; back > 0; back -= history.every) {
        days.push_back({kToday.addDays(-back), 1, 0});
    }
    days.push_back({kToday, history.busiest - history.busiest / 3, history.busiest / 3});
    ASSERT_EQ(StoreDays(path, kFrench, days).toStdString(), "");
    const std::unique_ptr<QDialog> window = MakeProgressWindow(nullptr, path, kToday);
    window->show();
    auto* spans = window->findChild<QComboBox*>(QStringLiteral("span"));
    ASSERT_NE(spans, nullptr);
    for (int span = 0; span < spans->count(); ++span) {
        spans->setCurrentIndex(span);
        const std::string where =
            std::string(history.name) + ", " + spans->currentText().toStdString();
        for (const char* name : {"shareRight", "answersPerDay"}) {
            auto* view = window->findChild<QChartView*>(QString::fromLatin1(name));
            ASSERT_NE(view, nullptr) << where;
            view->grab();
            ExpectTimeLabels(view, where + ", " + name);
        }
        ExpectWholeCounts(window->findChild<QChartView*>(QStringLiteral("answersPerDay")), where);
        // One above the other, the two plots span the same days (within the
        // fraction of a pixel by which Qt Charts places a label's box).
        const QRectF share =
            window->findChild<QChartView*>(QStringLiteral("shareRight"))->chart()->plotArea();
        const QRectF answers =
            window->findChild<QChartView*>(QStringLiteral("answersPerDay"))->chart()->plotArea();
        EXPECT_NEAR(share.left(), answers.left(), 2.5) << where;
        EXPECT_NEAR(share.right(), answers.right(), 2.5) << where;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Histories, AxisLabels,
    testing::Values(History{"one day", 1, 1, 1}, History{"a week, at most 6", 7, 1, 6},
                    History{"two weeks, at most 10", 14, 1, 10},
                    History{"30 days, at most 19", 30, 2, 19},
                    History{"120 days, at most 3", 120, 1, 3}, History{"three years", 1095, 1, 40},
                    History{"ten years, every fifth day, 1105 at most", 3650, 5, 1105}),
    [](const testing::TestParamInfo<History>& info) {
        return "History" + std::to_string(info.index);
    });

// ---- the count axis by value ----

struct BusiestDay {
    int answers; // on the one day of the history
    int top;
    std::vector<int> ticks;
};

void PrintTo(const BusiestDay& day, std::ostream* out) {
    *out << day.answers << " answers";
}

class CountAxisOf : public testing::TestWithParam<BusiestDay> {};

// The answers chart of a one-day history climbs in whole steps of 1, 2 or 5
// times a power of ten, at most four of them, to the first such top that
// holds the busiest day.
TEST_P(CountAxisOf, ClimbsInWholeStepsToTheBusiestDay) {
    const BusiestDay& busiest = GetParam();
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("progress.sqlite"));
    ASSERT_EQ(StoreDays(path, kFrench, {{kToday, busiest.answers, 0}}).toStdString(), "");
    const std::unique_ptr<QDialog> window = MakeProgressWindow(nullptr, path, kToday);
    auto* view = window->findChild<QChartView*>(QStringLiteral("answersPerDay"));
    ASSERT_NE(view, nullptr);
    const auto* count = qobject_cast<QValueAxis*>(view->chart()->axes(Qt::Vertical).front());
    ASSERT_NE(count, nullptr);
    std::vector<int> ticks;
    for (int tick = 0; tick < count->tickCount(); ++tick) {
        ticks.push_back(static_cast<int>(std::lround(
            count->min() + tick * (count->max() - count->min()) / (count->tickCount() - 1))));
    }
    EXPECT_EQ(count->max(), busiest.top);
    EXPECT_EQ(ticks, busiest.ticks);
}

INSTANTIATE_TEST_SUITE_P(
    Tops, CountAxisOf,
    testing::Values(BusiestDay{1, 1, {0, 1}}, BusiestDay{3, 3, {0, 1, 2, 3}},
                    BusiestDay{4, 4, {0, 1, 2, 3, 4}}, BusiestDay{5, 6, {0, 2, 4, 6}},
                    BusiestDay{8, 8, {0, 2, 4, 6, 8}}, BusiestDay{9, 10, {0, 5, 10}},
                    BusiestDay{20, 20, {0, 5, 10, 15, 20}}, BusiestDay{21, 30, {0, 10, 20, 30}},
                    BusiestDay{40, 40, {0, 10, 20, 30, 40}}, BusiestDay{41, 60, {0, 20, 40, 60}},
                    BusiestDay{80, 80, {0, 20, 40, 60, 80}}, BusiestDay{81, 100, {0, 50, 100}},
                    BusiestDay{400, 400, {0, 100, 200, 300, 400}},
                    BusiestDay{800, 800, {0, 200, 400, 600, 800}},
                    BusiestDay{801, 1000, {0, 500, 1000}}),
    [](const testing::TestParamInfo<BusiestDay>& info) {
        return std::to_string(info.param.answers) + "Answers";
    });

// ---- the keyboard ----

QString StopName(QWidget* widget) {
    if (widget == nullptr) {
        return QStringLiteral("(none)");
    }
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        return button->text();
    }
    if (qobject_cast<QTabBar*>(widget) != nullptr) {
        return QStringLiteral("tabs");
    }
    return widget->objectName();
}

// Where Tab goes from the focus, stop by stop, until it comes back.
QStringList TabCycle(Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* start = QApplication::focusWidget();
    QStringList stops;
    for (int press = 0; press < 20; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
        if (QApplication::focusWidget() == start) {
            return stops;
        }
        stops << StopName(QApplication::focusWidget());
    }
    stops << QStringLiteral("(never back)");
    return stops;
}

// What to practise next sits under the glance line; the patterns' table
// beside the missed numbers.
const QStringList kPageStops = {QStringLiteral("patternsLine"), QStringLiteral("span"),
                                QStringLiteral("days"), QStringLiteral("missed"),
                                QStringLiteral("patterns")};

void ExpectCycleThroughPage(const QStringList& cycle, QWidget* page) {
    const QStringList expected =
        kPageStops + QStringList{QStringLiteral("Export CSV\u2026"), QStringLiteral("Close"),
                                 QStringLiteral("tabs")};
    EXPECT_EQ(cycle, expected) << cycle.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(page->isAncestorOf(QApplication::focusWidget()));
}

// German ordinals beside the German numbers: the page shows one kind at a
// time, Numbers first, and the choice beside the span shows the other's
// glance, charts and most missed, a missed ordinal in its written form
// (German writes an ordinal's digits with a full stop: "21.", Duden, Die
// Schreibung der Zahlen). Spanish has only numbers, and no choice.
TEST_F(ProgressWindowTest, AKindChosenBesideTheSpanShowsItsOwnFigures) {
    {
        auto opened = OpenProgressStore(Path());
        ASSERT_TRUE(opened) << opened.Error().message;
        for (int index = 0; index < 3; ++index) {
            AnswerRecord ordinal;
            ordinal.language = kGerman;
            ordinal.kind = Kind::Ordinal;
            ordinal.number = index < 2 ? 21 : 3;
            ordinal.typed = "20.";
            ordinal.right = false;
            ordinal.localDay = "2026-12-15";
            ASSERT_TRUE((*opened)->Record(ordinal, {}));
        }
    }
    const std::unique_ptr<QDialog> window = MakeProgressWindow(nullptr, Path(), kToday);
    window->show();
    auto* languages = Find<QTabWidget>(window.get(), QStringLiteral("languages"));
    ASSERT_NE(languages, nullptr);
    QWidget* german = languages->widget(0);
    auto* kinds = Find<QComboBox>(german, QStringLiteral("kind"));
    ASSERT_NE(kinds, nullptr);
    ASSERT_EQ(kinds->count(), 2);
    EXPECT_EQ(kinds->itemText(0).toStdString(), FactsOf(Kind::Numbers).name);
    EXPECT_EQ(kinds->itemText(1).toStdString(), FactsOf(Kind::Ordinal).name);
    EXPECT_EQ(kinds->currentIndex(), 0);
    auto* glance = Find<QLabel>(german, QStringLiteral("glance"));
    EXPECT_TRUE(glance->text().contains(QStringLiteral("This week: 6 answers, 100% right")))
        << glance->text().toStdString();
    auto* missed = Find<QTableWidget>(german, QStringLiteral("missed"));
    ASSERT_NE(missed, nullptr);
    EXPECT_EQ(missed->item(0, 2)->text(), QStringLiteral("Sieben"));

    kinds->setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_TRUE(glance->text().contains(QStringLiteral("This week: 3 answers, 0% right")))
        << glance->text().toStdString();
    ASSERT_EQ(missed->rowCount(), 2);
    EXPECT_EQ(missed->horizontalHeaderItem(2)->text(), QStringLiteral("Written"));
    EXPECT_EQ(missed->accessibleName(), QStringLiteral("Ordinals most often missed"));
    EXPECT_EQ(missed->item(0, 0)->text(), QStringLiteral("21"));
    EXPECT_EQ(missed->item(0, 1)->text(), QStringLiteral("2"));
    EXPECT_EQ(missed->item(0, 2)->text(), QStringLiteral("21."));
    EXPECT_EQ(missed->item(1, 2)->text(), QStringLiteral("3."));
    auto* days = Find<QTableWidget>(german, QStringLiteral("days"));
    ASSERT_NE(days, nullptr);
    ASSERT_EQ(days->rowCount(), 1);
    EXPECT_EQ(days->item(0, 0)->text(), QStringLiteral("2026-12-15"));
    EXPECT_EQ(days->item(0, 1)->text(), QStringLiteral("3"));
    // Another span keeps the kind.
    Find<QComboBox>(german, QStringLiteral("span"))->setCurrentIndex(2);
    QApplication::processEvents();
    days = Find<QTableWidget>(german, QStringLiteral("days"));
    ASSERT_EQ(days->rowCount(), 1);
    EXPECT_EQ(days->item(0, 1)->text(), QStringLiteral("3"));

    kinds->setCurrentIndex(0);
    QApplication::processEvents();
    EXPECT_EQ(missed->item(0, 2)->text(), QStringLiteral("Sieben"));
    EXPECT_EQ(missed->horizontalHeaderItem(2)->text(), QStringLiteral("In words"));
    EXPECT_EQ(missed->accessibleName(), QStringLiteral("Numbers most often missed"));
    languages->setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_EQ(Find<QComboBox>(languages->widget(1), QStringLiteral("kind")), nullptr);
}

TEST_F(ProgressWindowTest, TabGoesThroughEachControlOnceAndOutOfTheTables) {
    const std::unique_ptr<QDialog> window = MakeProgressWindow(nullptr, Path(), kToday);
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    auto* languages = Find<QTabWidget>(window.get(), QStringLiteral("languages"));
    // It opens on the glance line.
    ASSERT_EQ(StopName(QApplication::focusWidget()), QStringLiteral("glance"));
    ExpectCycleThroughPage(TabCycle(), languages->widget(0));

    // Shift+Tab goes back the same way.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(StopName(QApplication::focusWidget()), QStringLiteral("tabs"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);

    // Ctrl+Tab from within a table shows the next language and brings the
    // focus to its glance line; Tab goes through that page's controls.
    for (int press = 0; press < 3; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    ASSERT_EQ(StopName(QApplication::focusWidget()), QStringLiteral("days"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(languages->currentIndex(), 1);
    EXPECT_EQ(StopName(QApplication::focusWidget()), QStringLiteral("glance"));
    EXPECT_TRUE(languages->widget(1)->isAncestorOf(QApplication::focusWidget()));
    ExpectCycleThroughPage(TabCycle(), languages->widget(1));

    // Another span makes new tables, which Tab reaches in the same order.
    auto* spans = Find<QComboBox>(languages->widget(1), QStringLiteral("span"));
    spans->setCurrentIndex(2);
    QApplication::processEvents();
    ExpectCycleThroughPage(TabCycle(), languages->widget(1));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->result(), QDialog::Rejected);
}

TEST_F(ProgressWindowTest, OpensCentredOverTheQuizAsItsChild) {
    QWidget quiz;
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    quiz.resize(500, 400);
    quiz.move(screen.center() - quiz.rect().center() + QPoint(20, 10));
    auto* control = new QPushButton(QStringLiteral("Score"), &quiz);
    quiz.show();
    bool seen = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* shown = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (shown == nullptr || !shown->isVisible()) {
            return;
        }
        seen = true;
        EXPECT_EQ(shown->parentWidget(), &quiz);
        ASSERT_NE(shown->windowHandle(), nullptr);
        EXPECT_EQ(shown->windowHandle()->transientParent(), quiz.windowHandle());
        // Over the quiz's middle, as far as the screen lets it be.
        const QRect at = shown->frameGeometry();
        QPoint expected = quiz.frameGeometry().center() - at.center() + at.topLeft();
        expected.setX(std::clamp(expected.x(), screen.left(), screen.right() + 1 - at.width()));
        expected.setY(std::clamp(expected.y(), screen.top(), screen.bottom() + 1 - at.height()));
        EXPECT_LE((at.topLeft() - expected).manhattanLength(), 4)
            << at.x() << ", " << at.y() << " for " << expected.x() << ", " << expected.y();
        shown->reject();
    });
    poll.start(20);
    ShowProgressWindow(control, Path(), {});
    EXPECT_TRUE(seen);
}

// ---- Export ----

// The file is chosen in the file dialog as a learner would; the line below
// the tabs then says where it went, and takes the focus.
TEST_F(ProgressWindowTest, ExportSaysWhereTheFileWentOnALineTheFocusComesTo) {
    const QString target = folder.filePath(QStringLiteral("progress.csv"));
    const std::unique_ptr<QDialog> window = MakeProgressWindow(nullptr, Path(), kToday);
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTimer answer;
    int ticks = 0;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        // The name is typed once the dialog shows the one it offers; a
        // dialog that never does is closed, and the test fails below.
        auto* choose = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (choose == nullptr) {
            return;
        }
        auto* name = choose->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (++ticks > 500 || name == nullptr) {
            answer.stop();
            choose->reject();
        } else if (name->text() == QStringLiteral("tavro-progress.csv")) {
            answer.stop();
            name->setText(target);
            QMetaObject::invokeMethod(choose, "accept");
        }
    });
    answer.start(20);
    QPushButton* exportButton = nullptr;
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        if (button->text().startsWith(QStringLiteral("Export"))) {
            exportButton = button;
        }
    }
    ASSERT_NE(exportButton, nullptr);
    auto* said = Find<QLabel>(window.get(), QStringLiteral("exportStatus"));
    ASSERT_NE(said, nullptr);
    EXPECT_FALSE(said->isVisible());
    auto* lower = Find<QChartView>(window.get(), QStringLiteral("answersPerDay"));
    ASSERT_NE(lower, nullptr);
    QApplication::processEvents();
    lower->grab();
    const QRectF lowerPlot = lower->chart()->plotArea();
    // As it opens, the window has the height its wrapped lines need at its
    // width: no chart gives up rows of its view, and the dates are whole.
    for (QChartView* view : window->findChildren<QChartView*>()) {
        EXPECT_EQ(view->height(), view->maximumHeight()) << view->objectName().toStdString();
    }
    const QRectF opened = lower->mapToScene(lower->viewport()->rect()).boundingRect();
    for (const Label& label : LabelsOf(lower, Qt::AlignBottom)) {
        EXPECT_TRUE(opened.contains(label.at))
            << label.text.toStdString() << " outside the view as the window opens";
    }
    exportButton->click();
    EXPECT_TRUE(said->isVisible());
    EXPECT_EQ(said->text().toStdString(),
              QStringLiteral("Your progress was written to %1.").arg(target).toStdString());
    EXPECT_EQ(window->focusWidget(), said);
    QFile csv(target);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    EXPECT_EQ(csv.readAll().count('\n'), 16);
    // The line takes its room from the window, not from the lower chart: its
    // plot keeps its size, and its dates stay whole inside what its view shows.
    QApplication::processEvents();
    lower->grab();
    EXPECT_EQ(lower->chart()->plotArea().height(), lowerPlot.height());
    ExpectTimeLabels(lower, "after the export");
    const QRectF seen = lower->mapToScene(lower->viewport()->rect()).boundingRect();
    for (const Label& label : LabelsOf(lower, Qt::AlignBottom)) {
        EXPECT_TRUE(seen.contains(label.at))
            << label.text.toStdString() << " outside the view after the export";
    }
}

TEST_F(ProgressWindowTest, WithoutAFileItSaysHowToStartInAWindowOfItsSize) {
    const std::unique_ptr<QDialog> window =
        MakeProgressWindow(nullptr, folder.filePath(QStringLiteral("none.sqlite")), kToday);
    window->show();
    EXPECT_EQ(Find<QTabWidget>(window.get(), QStringLiteral("languages")), nullptr);
    auto* problem = Find<QLabel>(window.get(), QStringLiteral("problem"));
    ASSERT_NE(problem, nullptr);
    EXPECT_TRUE(problem->text().startsWith(QStringLiteral("No progress has been kept yet.")));
    EXPECT_TRUE(problem->text().contains(QStringLiteral("Keep my progress")));
    for (const QPushButton* button : window->findChildren<QPushButton*>()) {
        if (button->text().startsWith(QStringLiteral("Export"))) {
            EXPECT_FALSE(button->isEnabled());
        }
    }
    // Its size is what it says, not the charts' window.
    EXPECT_LT(window->width(), 500);
    EXPECT_LT(window->height(), 300);
}

// ---- the patterns ----

// Recall as FSRS-6 defines it, R = (1 + F t / S)^-w20 with w20 = 0.1542 and
// F = 0.9^(-1 / w20) - 1 (open-spaced-repetition, "The Algorithm", FSRS-6),
// worked out by hand for each state: a pattern of stability S last
// practised t days ago.
struct KnownState {
    const char* id;
    double stability;
    double daysAgo;
};
struct PatternsCase {
    const char* name;
    std::vector<KnownState> states;
    // The table's rows, least remembered first: name, bar's words, due.
    std::vector<std::array<QString, 3>> rows;
    std::vector<int> bars;
    QString line;
};

class PatternsShown : public testing::TestWithParam<PatternsCase> {};

TEST_P(PatternsShown, AsTheStatesInTheFileGiveThem) {
    const PatternsCase& shown = GetParam();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("progress.sqlite"));
    {
        auto opened = OpenProgressStore(path);
        ASSERT_TRUE(opened) << opened.Error().message;
        AnswerRecord answer;
        answer.language = kGerman;
        answer.number = 7;
        answer.typed = "7";
        answer.right = true;
        answer.localDay = "2026-12-16";
        ASSERT_TRUE((*opened)->Record(answer, {}));
    }
    constexpr std::int64_t kNow = 1'797'000'000'000;
    {
        test::Sql sql(path, QStringLiteral("states"));
        ASSERT_TRUE(sql.Exec(QStringLiteral("DELETE FROM pattern_states")));
        for (const KnownState& state : shown.states) {
            const auto lastMs = kNow - static_cast<std::int64_t>(state.daysAgo * 86'400'000.0);
            ASSERT_TRUE(sql.Exec(QStringLiteral("INSERT INTO pattern_states VALUES"
                                                " (1, 0, '%1', %2, 5.0, %3, 0, 4)")
                                     .arg(QLatin1String(state.id))
                                     .arg(state.stability)
                                     .arg(lastMs)));
        }
    }
    const std::unique_ptr<QDialog> window = MakeProgressWindow(nullptr, path, kToday, {}, {}, kNow);
    auto* table = Find<QTableWidget>(window.get(), QStringLiteral("patterns"));
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rowCount(), static_cast<int>(shown.rows.size()));
    for (int row = 0; row < table->rowCount(); ++row) {
        const auto& expected = shown.rows[static_cast<std::size_t>(row)];
        for (int column = 0; column < 3; ++column) {
            EXPECT_EQ(table->item(row, column)->text(), expected[static_cast<std::size_t>(column)])
                << "row " << row << ", column " << column;
        }
        EXPECT_EQ(table->item(row, 1)->data(Qt::UserRole).toInt(),
                  shown.bars[static_cast<std::size_t>(row)])
            << "row " << row;
    }
    EXPECT_EQ(Find<QLabel>(window.get(), QStringLiteral("patternsLine"))->text(), shown.line);
}

INSTANTIATE_TEST_SUITE_P(
    States, PatternsShown,
    testing::Values(
        PatternsCase{"TwoDue",
                     {{"de.units", 10, 0},
                      {"de.hundreds", 30, 10},
                      {"de.units-before-tens", 5, 60},
                      {"de.teens", 2, 6}},
                     {{"units before tens: einundzwanzig", "68 % remembered", "due"},
                      {"dreizehn to neunzehn: -zehn", "81 % remembered", "due"},
                      {"hundreds: hundert", "96 % remembered", ""},
                      {"units: eins to neun, and zehn", "100 % remembered", ""}},
                     {68, 81, 96, 100},
                     "Practise next: units before tens: einundzwanzig: 68 % remembered. Also "
                     "due: dreizehn to neunzehn: -zehn: 81 % remembered."},
        PatternsCase{"FourDue",
                     {{"de.units", 1, 8},
                      {"de.hundreds", 1, 6},
                      {"de.units-before-tens", 5, 60},
                      {"de.teens", 2, 6}},
                     {{"units before tens: einundzwanzig", "68 % remembered", "due"},
                      {"units: eins to neun, and zehn", "71 % remembered", "due"},
                      {"hundreds: hundert", "74 % remembered", "due"},
                      {"dreizehn to neunzehn: -zehn", "81 % remembered", "due"}},
                     {68, 71, 74, 81},
                     "Practise next: units before tens: einundzwanzig: 68 % remembered. Also "
                     "due: units: eins to neun, and zehn: 71 % remembered, and 2 more."},
        PatternsCase{"OneDue",
                     {{"de.units", 1, 0.5}, {"de.teens", 2, 6}},
                     {{"dreizehn to neunzehn: -zehn", "81 % remembered", "due"},
                      {"units: eins to neun, and zehn", "94 % remembered", ""}},
                     {81, 94},
                     "Practise next: dreizehn to neunzehn: -zehn: 81 % remembered. Nothing else "
                     "is due."},
        PatternsCase{"NoneDue",
                     {{"de.units", 10, 0}, {"de.hundreds", 30, 10}},
                     {{"hundreds: hundert", "96 % remembered", ""},
                      {"units: eins to neun, and zehn", "100 % remembered", ""}},
                     {96, 100},
                     "Practise next: nothing is due; the least remembered is hundreds: hundert: "
                     "96 % remembered."}),
    [](const testing::TestParamInfo<PatternsCase>& info) { return info.param.name; });

} // namespace
} // namespace tavro::progress
