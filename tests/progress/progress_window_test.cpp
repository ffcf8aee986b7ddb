// The "My progress" window over a real progress file, rendered offscreen:
// its charts and tables carry the figures stored in the file.
#include "progress/progress_window.h"
#include "progress/sqlite_progress.h"

#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QChartView>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavro::progress {
namespace {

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

TEST_F(ProgressWindowTest, ChartsAndTablesCarryTheStoredFigures) {
    const std::unique_ptr<QDialog> window = MakeProgressWindow(nullptr, Path());
    window->show();
    auto* languages = Find<QTabWidget>(window.get(), QStringLiteral("languages"));
    ASSERT_NE(languages, nullptr);
    ASSERT_EQ(languages->count(), 2);
    EXPECT_EQ(languages->tabText(0), QStringLiteral("German"));
    EXPECT_EQ(languages->tabText(1), QStringLiteral("Spanish"));
    QWidget* german = languages->widget(0);

    auto* shareView = Find<QChartView>(german, QStringLiteral("shareRight"));
    ASSERT_NE(shareView, nullptr);
    auto* share = qobject_cast<QLineSeries*>(shareView->chart()->series().front());
    ASSERT_NE(share, nullptr);
    const QImage shown = shareView->grab().toImage();
    ASSERT_EQ(share->count(), 3);
    for (int day = 0; day < 3; ++day) {
        const DayPlan& plan = kGermanDays[day];
        const double expected = 100.0 * plan.right / (plan.right + plan.wrong);
        EXPECT_DOUBLE_EQ(share->at(day).y(), expected) << plan.day;
        const QPointF inScene = shareView->chart()->mapToPosition(share->at(day), share);
        const QPoint inView = shareView->mapFromScene(inScene);
        EXPECT_TRUE(ShowsColourAt(shown, inView, share->pen().color())) << plan.day;
    }

    auto* answersView = Find<QChartView>(german, QStringLiteral("answersPerDay"));
    ASSERT_NE(answersView, nullptr);
    auto* bars = qobject_cast<QBarSeries*>(answersView->chart()->series().front());
    ASSERT_NE(bars, nullptr);
    const QBarSet* answers = bars->barSets().front();
    ASSERT_EQ(answers->count(), 3);
    for (int day = 0; day < 3; ++day) {
        EXPECT_EQ(answers->at(day), kGermanDays[day].right + kGermanDays[day].wrong);
    }

    auto* days = Find<QTableWidget>(german, QStringLiteral("days"));
    ASSERT_NE(days, nullptr);
    ASSERT_EQ(days->rowCount(), 3);
    EXPECT_EQ(days->item(1, 0)->text(), QStringLiteral("2026-12-11"));
    EXPECT_EQ(days->item(1, 1)->text(), QStringLiteral("4"));
    EXPECT_EQ(days->item(0, 3)->text(), QStringLiteral("75.00"));

    auto* missed = Find<QTableWidget>(german, QStringLiteral("missed"));
    ASSERT_NE(missed, nullptr);
    ASSERT_EQ(missed->rowCount(), 2);
    EXPECT_EQ(missed->item(0, 0)->text(), QStringLiteral("7"));
    EXPECT_EQ(missed->item(0, 1)->text(), QStringLiteral("4"));
    EXPECT_EQ(missed->item(0, 2)->text(), QStringLiteral("Sieben"));
    EXPECT_EQ(missed->item(1, 0)->text(), QStringLiteral("8"));
    EXPECT_EQ(missed->item(1, 1)->text(), QStringLiteral("1"));
    EXPECT_FALSE(missed->accessibleName().isEmpty());

    // The other language's charts come when its tab is shown.
    QWidget* spanish = languages->widget(1);
    EXPECT_EQ(Find<QChartView>(spanish, QStringLiteral("answersPerDay")), nullptr);
    languages->setCurrentIndex(1);
    auto* spanishAnswers = Find<QChartView>(spanish, QStringLiteral("answersPerDay"));
    ASSERT_NE(spanishAnswers, nullptr);
    const auto* spanishBars = qobject_cast<QBarSeries*>(spanishAnswers->chart()->series().front());
    ASSERT_NE(spanishBars, nullptr);
    ASSERT_EQ(spanishBars->barSets().front()->count(), 1);
    EXPECT_EQ(spanishBars->barSets().front()->at(0), 1);
}

TEST_F(ProgressWindowTest, WithoutAFileItSaysSoAndOffersNoExport) {
    const std::unique_ptr<QDialog> window =
        MakeProgressWindow(nullptr, folder.filePath(QStringLiteral("none.sqlite")));
    EXPECT_EQ(Find<QTabWidget>(window.get(), QStringLiteral("languages")), nullptr);
    const QList<QLabel*> labels = window->findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.front()->text(), QStringLiteral("No progress has been kept yet."));
    for (const QPushButton* button : window->findChildren<QPushButton*>()) {
        if (button->text().startsWith(QStringLiteral("Export"))) {
            EXPECT_FALSE(button->isEnabled());
        }
    }
}

} // namespace
} // namespace tavro::progress
