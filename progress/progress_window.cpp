#include "progress/progress_window.h"

#include "engine/answer_check.h"
#include "progress/sqlite_progress.h"
#include "speller/speller.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>

namespace tavro::progress {
namespace {

constexpr int kChartHeight = 190;

double ShareRight(const DayFigures& day) {
    return day.answers > 0 ? 100.0 * day.right / day.answers : 0.0;
}

QStringList DayLabels(const LanguageFigures& figures) {
    QStringList labels;
    for (const DayFigures& day : figures.days) {
        labels << QString::fromStdString(day.day);
    }
    return labels;
}

// The words of the language's table; their letters beyond ASCII (é, ü, ö,
// ë, å and the byte 0xA2) are the same in Latin-1 as in Windows-1252.
QString WordsOf(Language language, int number) {
    SpellerInput.Assign(std::to_string(number));
    SpellerOutput words;
    SpellInLanguage(language, words);
    return QString::fromLatin1(words.View().data(), static_cast<qsizetype>(words.View().size()));
}

QChartView* ViewOf(QChart* chart, const QString& name) {
    chart->legend()->hide();
    auto* view = new QChartView(chart);
    view->setObjectName(name);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumHeight(kChartHeight);
    view->setAccessibleName(chart->title());
    return view;
}

QChartView* ShareRightChart(const LanguageFigures& figures) {
    auto* series = new QLineSeries;
    // A single day is a point, not a line: every day shows its mark.
    series->setPointsVisible(true);
    for (std::size_t index = 0; index < figures.days.size(); ++index) {
        series->append(static_cast<double>(index), ShareRight(figures.days[index]));
    }
    auto* chart = new QChart;
    chart->setTitle(QStringLiteral("Right answers per day (%)"));
    chart->addSeries(series);
    auto* days = new QBarCategoryAxis;
    days->append(DayLabels(figures));
    auto* share = new QValueAxis;
    share->setRange(0, 100);
    share->setLabelFormat(QStringLiteral("%d%%"));
    chart->addAxis(days, Qt::AlignBottom);
    chart->addAxis(share, Qt::AlignLeft);
    series->attachAxis(days);
    series->attachAxis(share);
    return ViewOf(chart, QStringLiteral("shareRight"));
}

QChartView* AnswersChart(const LanguageFigures& figures) {
    auto* answers = new QBarSet(QStringLiteral("Answers"));
    int most = 0;
    for (const DayFigures& day : figures.days) {
        *answers << day.answers;
        most = std::max(most, day.answers);
    }
    auto* series = new QBarSeries;
    series->append(answers);
    auto* chart = new QChart;
    chart->setTitle(QStringLiteral("Answers per day"));
    chart->addSeries(series);
    auto* days = new QBarCategoryAxis;
    days->append(DayLabels(figures));
    auto* count = new QValueAxis;
    count->setRange(0, std::max(most, 1));
    count->setLabelFormat(QStringLiteral("%d"));
    chart->addAxis(days, Qt::AlignBottom);
    chart->addAxis(count, Qt::AlignLeft);
    series->attachAxis(days);
    series->attachAxis(count);
    return ViewOf(chart, QStringLiteral("answersPerDay"));
}

QTableWidget* Table(const QString& name, const QStringList& headers, int rows) {
    auto* table = new QTableWidget(rows, static_cast<int>(headers.size()));
    table->setObjectName(name);
    table->setAccessibleName(name == QStringLiteral("days")
                                 ? QStringLiteral("Answers per day")
                                 : QStringLiteral("Numbers most often missed"));
    table->setHorizontalHeaderLabels(headers);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    return table;
}

void Put(QTableWidget* table, int row, int column, const QString& text) {
    table->setItem(row, column, new QTableWidgetItem(text));
}

QTableWidget* DaysTable(const LanguageFigures& figures) {
    QTableWidget* table = Table(QStringLiteral("days"),
                                {QStringLiteral("Day"), QStringLiteral("Answers"),
                                 QStringLiteral("Right"), QStringLiteral("Right (%)")},
                                static_cast<int>(figures.days.size()));
    for (int row = 0; row < static_cast<int>(figures.days.size()); ++row) {
        const DayFigures& day = figures.days[static_cast<std::size_t>(row)];
        Put(table, row, 0, QString::fromStdString(day.day));
        Put(table, row, 1, QString::number(day.answers));
        Put(table, row, 2, QString::number(day.right));
        Put(table, row, 3, QString::number(ShareRight(day), 'f', 2));
    }
    table->resizeColumnsToContents();
    return table;
}

QTableWidget* MissedTable(const LanguageFigures& figures) {
    QTableWidget* table =
        Table(QStringLiteral("missed"),
              {QStringLiteral("Number"), QStringLiteral("Missed"), QStringLiteral("In words")},
              static_cast<int>(figures.mostMissed.size()));
    for (int row = 0; row < static_cast<int>(figures.mostMissed.size()); ++row) {
        const MissedNumber& missed = figures.mostMissed[static_cast<std::size_t>(row)];
        Put(table, row, 0, QString::number(missed.number));
        Put(table, row, 1, QString::number(missed.misses));
        Put(table, row, 2, WordsOf(figures.language, missed.number));
    }
    table->resizeColumnsToContents();
    return table;
}

void FillLanguagePage(QWidget* page, const LanguageFigures& figures) {
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(ShareRightChart(figures));
    layout->addWidget(AnswersChart(figures));
    auto* tables = new QHBoxLayout;
    tables->addWidget(DaysTable(figures), 3);
    tables->addWidget(MissedTable(figures), 4);
    layout->addLayout(tables);
}

// Each language's charts are made when its tab is first shown, so that the
// window opens with one language's worth of drawing.
QTabWidget* LanguageTabs(const std::vector<LanguageFigures>& languages) {
    auto* tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("languages"));
    for (const LanguageFigures& language : languages) {
        tabs->addTab(new QWidget, QString::fromUtf8(LanguageName(language.language)));
    }
    const auto fill = [tabs, languages](int index) {
        QWidget* page = tabs->widget(index);
        if (page != nullptr && page->layout() == nullptr) {
            FillLanguagePage(page, languages[static_cast<std::size_t>(index)]);
        }
    };
    fill(0);
    QObject::connect(tabs, &QTabWidget::currentChanged, tabs, fill);
    return tabs;
}

void ExportCsv(QWidget* window, const QString& databasePath) {
    const QString file = QFileDialog::getSaveFileName(window, QStringLiteral("Export CSV"),
                                                      QStringLiteral("tavro-progress.csv"),
                                                      QStringLiteral("CSV files (*.csv)"));
    if (file.isEmpty()) {
        return;
    }
    // The dialog has asked before replacing a file; the learner is told where
    // the file went, or why it did not.
    const Status exported = ExportProgressCsv(databasePath, file);
    if (!exported) {
        QMessageBox::warning(window, QStringLiteral("Tavro"),
                             QString::fromStdString(exported.Error().message));
        return;
    }
    QMessageBox::information(
        window, QStringLiteral("Tavro"),
        QStringLiteral("Your progress was written to %1.").arg(QDir::toNativeSeparators(file)));
}

} // namespace

std::unique_ptr<QDialog> MakeProgressWindow(QWidget* parent, const QString& databasePath) {
    auto window = std::make_unique<QDialog>(parent);
    window->setWindowTitle(QStringLiteral("My progress"));
    window->resize(760, 720);
    auto* layout = new QVBoxLayout(window.get());
    const Result<std::vector<LanguageFigures>> figures = ReadProgressFigures(databasePath);
    const bool anyAnswers = figures && !figures->empty();
    if (!figures) {
        layout->addWidget(new QLabel(QString::fromStdString(figures.Error().message)));
    } else if (!anyAnswers) {
        layout->addWidget(new QLabel(QStringLiteral("No progress has been kept yet.")));
    } else {
        QTabWidget* languages = LanguageTabs(*figures);
        layout->addWidget(languages);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    QPushButton* exportButton =
        buttons->addButton(QStringLiteral("Export CSV\u2026"), QDialogButtonBox::ActionRole);
    exportButton->setEnabled(anyAnswers);
    QDialog* shown = window.get();
    QObject::connect(exportButton, &QPushButton::clicked,
                     [shown, databasePath] { ExportCsv(shown, databasePath); });
    QObject::connect(buttons, &QDialogButtonBox::rejected, shown, &QDialog::reject);
    layout->addWidget(buttons);
    return window;
}

void ShowProgressWindow(QWidget* parent, const QString& databasePath) {
    const std::unique_ptr<QDialog> window = MakeProgressWindow(parent, databasePath);
    window->exec();
    // The quiz takes the keyboard again, as after its own message boxes.
    if (parent != nullptr) {
        parent->activateWindow();
    }
}

} // namespace tavro::progress
