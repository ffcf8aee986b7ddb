// The practice options in the running quiz, with real events: the Practice
// submenu and what it stores, numbers up to a limit, the question kept until
// it is scored, missed numbers asked again, and the progress kept in a real
// SQLite file under a temporary data folder.
#include "app/quiz_app.h"
#include "engine/answer_check.h"
#include "engine/patterns.h"
#include "learn/speaker.h"
#include "progress/progress_module.h"
#include "progress/sqlite_progress.h"
#include "res/resource.h"
#include "tests/progress/stored_days.h"
#include "tests/support/quiz_driver.h"
#include "tests/support/quiz_screen.h"
#include "tests/support/ui_script.h"
#include "ui/practice.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavro::test {
namespace {

const QString kPractice = QStringLiteral("&Practice");
const QString kUpTo = QStringLiteral("&Numbers up to");
const QString kSteady = QStringLiteral("Keep the &question until it is scored");
const QString kReview = QStringLiteral("Ask my &mistakes again");
const QString kKeep = QStringLiteral("&Keep my progress");
const QString kMyProgress = QStringLiteral("My p&rogress\u2026");
const QString kForgive = QStringLiteral("&Forgive blanks and separators");
const QString kStartWithLast = QStringLiteral("Start with the language chosen la&st");
const QString kLearnerStep = QStringLiteral("Practise as a &learner");
const QString kKind = QStringLiteral("Kin&d of number");
const QString kExplain = QStringLiteral("E&xplain my mistakes");
const QString kAnswerIn = QStringLiteral("&Answer in");
const QString kWeakSpots = QStringLiteral("Practise my &weak spots");

QMenu* OpenMenu() {
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

bool MenuShows(const QString& text) {
    const std::vector<QString> items = ShownMenu();
    return std::find(items.begin(), items.end(), text) != items.end();
}

const QAction* ActionOf(const QString& text) {
    if (QMenu* menu = OpenMenu()) {
        for (const QAction* action : menu->actions()) {
            if (action->text() == text) {
                return action;
            }
        }
    }
    return nullptr;
}

struct StoredAnswer {
    int language;
    int number;
    QString typed;
    bool right;
};

std::vector<StoredAnswer> StoredAnswers(const QString& path) {
    std::vector<StoredAnswer> answers;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "check");
        db.setDatabaseName(path);
        db.open();
        QSqlQuery query(db);
        query.exec(
            QStringLiteral("SELECT language, number, typed, right FROM answers ORDER BY id"));
        while (query.next()) {
            answers.push_back({query.value(0).toInt(), query.value(1).toInt(),
                               query.value(2).toString(), query.value(3).toBool()});
        }
    }
    QSqlDatabase::removeDatabase("check");
    return answers;
}

class Practice : public testing::Test {
  protected:
    Practice() {
        qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
        qputenv("XDG_DATA_HOME", data.path().toUtf8());
        application.SetProgressModule(tavro_progress_module());
    }
    ~Practice() override { qunsetenv("XDG_DATA_HOME"); }

    int Run() {
        ThenEndWithEscape(script);
        const int status = RunWithScript(script);
        EXPECT_TRUE(script.Finished());
        return status;
    }

    void ThenChoose(int language) { ThenChooseLanguage(script, language); }

    // Types an answer and clicks Score; waits for the paint that follows.
    void ThenAnswer(std::function<std::string()> answer,
                    std::vector<std::string>* asked = nullptr) {
        script.Then("the question", ActiveQuizWindow, [this, answer, asked] {
            if (asked != nullptr) {
                asked->push_back(CurrentNumber());
            }
            paints_ = std::make_unique<FullPaintCounter>(QuizDialog()->GetSafeHwnd());
            TypeAnswer(answer());
            ClickControl(IDC_SCORE);
        });
        script.Then(
            "the feedback", [this] { return paints_ != nullptr && paints_->Count() > 0; }, [] {});
    }

    void ThenChooseItem(const std::vector<QString>& path) { ThenChooseMenuPath(script, path); }

    static QString Stored(const QString& key) {
        const QSettings stored(QSettings::NativeFormat, QSettings::UserScope,
                               QStringLiteral("tavro"), QStringLiteral("tavro"));
        return stored.value(key).toString();
    }
    static void Store(const QString& key, const QString& value) {
        QSettings stored(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("tavro"),
                         QStringLiteral("tavro"));
        stored.setValue(key, value);
    }
    [[nodiscard]] QString ProgressPath() const {
        return data.filePath(QStringLiteral("tavro/progress.sqlite"));
    }
    [[nodiscard]] static bool Empty(const QTemporaryDir& folder) {
        return QDir(folder.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    QTemporaryDir settings;
    QTemporaryDir data;
    CQuizApp application;
    UiScript script;
    std::unique_ptr<FullPaintCounter> paints_;
};

// The submenu lists the options, All is checked, My progress is greyed
// while none was kept; choosing 10 stores that one key and asks numbers
// from 0 to 10 from then on.
TEST_F(Practice, TheSubmenuChoosesNumbersUpToTenAndStoresOnlyThat) {
    std::vector<QString> items;
    bool myProgressEnabled = true;
    std::vector<QString> limits;
    std::vector<QString> checked;
    ThenChooseItem({kPractice});
    script.Then(
        "the practice submenu", [] { return MenuShows(kSteady); },
        [&] {
            items = ShownMenu();
            myProgressEnabled = ActionOf(kMyProgress)->isEnabled();
            ClickMenuItem(kUpTo);
        });
    script.Then(
        "the limits", [] { return MenuShows(QStringLiteral("10,000")); },
        [&] {
            limits = ShownMenu();
            for (const QAction* action : OpenMenu()->actions()) {
                if (action->isChecked()) {
                    checked.push_back(action->text());
                }
            }
            ClickMenuItem(QStringLiteral("10"));
        });
    std::vector<std::string> asked;
    ThenChoose(kSpanish);
    for (int question = 0; question < 25; ++question) {
        ThenAnswer(CurrentNumber, &asked);
    }
    EXPECT_EQ(Run(), EXIT_SUCCESS);
    EXPECT_EQ(items, (std::vector<QString>{kUpTo, kSteady, kReview, kExplain, kWeakSpots, kKind,
                                           kAnswerIn, kKeep, kForgive, kStartWithLast, "-",
                                           kLearnerStep, kMyProgress}));
    EXPECT_FALSE(myProgressEnabled);
    EXPECT_EQ(limits, (std::vector<QString>{"10", "100", "1,000", "10,000", "&All"}));
    EXPECT_EQ(checked, std::vector<QString>{"&All"});
    ASSERT_EQ(asked.size(), 25U);
    for (const std::string& number : asked) {
        EXPECT_LE(std::stoi(number), 10) << number;
    }
    EXPECT_EQ(Stored(QStringLiteral("practice/upTo")), QStringLiteral("10"));
    const QSettings stored(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("tavro"),
                           QStringLiteral("tavro"));
    EXPECT_EQ(stored.allKeys(), QStringList{QStringLiteral("practice/upTo")});
    EXPECT_EQ(Scores.totalRight, 25);
    EXPECT_TRUE(Empty(data));
}

// A German number whose last two digits a learner may swap: from 13, the
// units not 0 and not the tens.
bool Swappable(const std::string& number) {
    const int lastTwo = std::stoi(number) % 100;
    return lastTwo >= 13 && lastTwo % 10 != 0 && lastTwo % 10 != lastTwo / 10;
}

std::string Swapped(std::string number) {
    std::swap(number[number.size() - 1], number[number.size() - 2]);
    return number;
}

// What a screen reader is given of the feedback block.
QString ReadFeedback() {
    QAccessibleInterface* dialog =
        QAccessible::queryAccessibleInterface(QuizDialog()->GetSafeHwnd());
    for (int index = 0; index < dialog->childCount(); ++index) {
        QAccessibleInterface* child = dialog->child(index);
        if (child != nullptr && child->role() == QAccessible::Paragraph &&
            child->text(QAccessible::Description) == QStringLiteral("Feedback")) {
            return child->text(QAccessible::Name);
        }
    }
    return {};
}

// Explain my mistakes, chosen in the menu and stored: a German answer with
// its tens and units swapped, typed and scored by Tab and Enter, shows what
// was typed with the two digits marked in red and in brackets, and the line
// that names the mistake, which a reader is given in words.
TEST_F(Practice, AnExplainedGermanSwapIsMarkedAndNamed) {
    ThenChooseItem({kPractice, kExplain});
    ThenChoose(kGerman);
    // Right answers until a number that can be swapped comes.
    for (int question = 0; question < 30; ++question) {
        script.Then(
            "a question", [this] { return paints_ == nullptr || paints_->Count() > 0; },
            [this] {
                paints_.reset();
                if (!Swappable(CurrentNumber())) {
                    paints_ = std::make_unique<FullPaintCounter>(QuizDialog()->GetSafeHwnd());
                    TypeAnswer(CurrentNumber());
                    ClickControl(IDC_SCORE);
                }
            });
    }
    std::string asked;
    script.Then(
        "a number to swap", [this] { return paints_ == nullptr || paints_->Count() > 0; },
        [&] {
            asked = CurrentNumber();
            ASSERT_TRUE(Swappable(asked)) << asked;
            paints_ = std::make_unique<FullPaintCounter>(QuizDialog()->GetSafeHwnd());
            TypeAnswer(Swapped(asked));
            PressKey(Control(IDC_ANSWER), Qt::Key_Tab);
            PressKey(Control(IDC_FOCUS), Qt::Key_Return);
        });
    script.Then(
        "the explained feedback", [this] { return paints_->Count() > 0; },
        [&] {
            EXPECT_EQ(TheDrill().LastFeedback().result, FeedbackResult::Wrong);
            const QString typed = QString::fromStdString(Swapped(asked));
            const QString wrong = typed.right(2);
            EXPECT_TRUE(ReadFeedback().contains(QStringLiteral("You typed ") + typed + ": \"" +
                                                wrong + "\" wrong."))
                << ReadFeedback().toStdString() << " for " << asked;
            EXPECT_TRUE(ReadFeedback().contains(
                QStringLiteral("tens and units swapped: in German the units come first")))
                << ReadFeedback().toStdString();
            // The explanation's line lies between the separator and the words.
            const QRect line(0, 365, 570, 15);
            const QImage screen = Screen();
            EXPECT_FALSE(Where(screen, QColor(200, 0, 0), line).isEmpty());
            EXPECT_FALSE(Where(screen, QColor(128, 0, 128), line).isEmpty());
            EXPECT_FALSE(Where(screen, Qt::black, line).isEmpty());
        });
    EXPECT_EQ(Run(), EXIT_SUCCESS);
    EXPECT_EQ(Stored(QStringLiteral("practice/explain")), QStringLiteral("true"));
}

// --up-to holds for the run: nothing is stored, no file is written.
TEST_F(Practice, UpToOnTheCommandLineHoldsForTheRunOnly) {
    application.SetPracticeOptions({.upTo = 3});
    std::vector<std::string> asked;
    ThenChoose(kDutch);
    for (int question = 0; question < 20; ++question) {
        ThenAnswer(CurrentNumber, &asked);
    }
    EXPECT_EQ(Run(), EXIT_SUCCESS);
    ASSERT_EQ(asked.size(), 20U);
    for (const std::string& number : asked) {
        EXPECT_LE(std::stoi(number), 3) << number;
    }
    EXPECT_TRUE(Empty(settings));
    EXPECT_TRUE(Empty(data));
}

// Help opened and closed repaints the window: the question and the
// half-typed answer stay. Enter scores, the feedback names what was typed,
// and only then a new number comes.
TEST_F(Practice, KeptQuestionSurvivesRepaintsAndEnterScoresIt) {
    application.SetPracticeOptions({.steady = true});
    std::string before;
    ThenChoose(kEnglish);
    script.Then("the question", ActiveQuizWindow, [&] {
        before = CurrentNumber();
        TypeAnswer("51");
        ClickControl(IDC_GENERAL_HELP);
    });
    script.Then("the help", ActiveMessageBox, [] {
        QTest::mouseClick(ActiveMessageBox()->button(QMessageBox::Ok), Qt::LeftButton);
    });
    script.Then("the quiz again", ActiveQuizWindow, [this] {
        paints_ = std::make_unique<FullPaintCounter>(QuizDialog()->GetSafeHwnd());
        QuizDialog()->GetSafeHwnd()->repaint();
    });
    std::string wrong;
    script.Then(
        "the repaint", [this] { return paints_->Count() > 0; },
        [&] {
            EXPECT_EQ(CurrentNumber(), before);
            auto* box = static_cast<QLineEdit*>(Control(IDC_ANSWER));
            EXPECT_EQ(box->text(), QStringLiteral("51"));
            box->clear();
            wrong = WrongAnswer() + "9";
            TypeAnswer(wrong);
            paints_ = std::make_unique<FullPaintCounter>(QuizDialog()->GetSafeHwnd());
            PressKey(Control(IDC_ANSWER), Qt::Key_Return);
        });
    script.Then(
        "the feedback", [this] { return paints_->Count() > 0; },
        [&] {
            EXPECT_EQ(Scores.totalAttempts, 1);
            EXPECT_EQ(TheDrill().LastFeedback().result, FeedbackResult::Wrong);
            // The engine's own line is as ever; only the painted one adds the answer.
            EXPECT_EQ(TheDrill().LastFeedback().correctAnswerLine.View(),
                      "The correct answer was " + before);
            FeedbackState shown = TheDrill().LastFeedback();
            shown.correctAnswerLine.Append("   You typed " + wrong);
            const std::string words = Spelled(kEnglish, CurrentNumber());
            EXPECT_TRUE(SameOutsideControls(Screen(), Expected(&words, &shown), FeedbackBand()));
        });
    EXPECT_EQ(Run(), EXIT_SUCCESS);
}

// The Exit button still ends the quiz with the summary while Enter scores.
TEST_F(Practice, KeptQuestionExitStillEndsWithTheSummary) {
    application.SetPracticeOptions({.steady = true});
    ThenChoose(kItalian);
    ThenAnswer(CurrentNumber);
    script.Then("the quiz", ActiveQuizWindow, [] { ClickControl(IDC_QUIT); });
    script.Then("the question", ActiveMessageBox, [] {
        QTest::mouseClick(ActiveMessageBox()->button(QMessageBox::Yes), Qt::LeftButton);
    });
    QString summary;
    script.Then("the summary", ActiveMessageBox, [&summary] {
        summary = ActiveMessageBox()->text();
        QTest::mouseClick(ActiveMessageBox()->button(QMessageBox::Ok), Qt::LeftButton);
    });
    EXPECT_EQ(RunWithScript(script), EXIT_SUCCESS);
    EXPECT_TRUE(script.Finished());
    EXPECT_TRUE(summary.startsWith(QStringLiteral("Detailed summary of scores:")))
        << summary.toStdString();
}

// A missed number comes back after three other questions; answered right,
// after ten more.
TEST_F(Practice, AMissedNumberIsAskedAgainInTheWindow) {
    application.SetPracticeOptions({.review = true});
    std::vector<std::string> asked;
    ThenChoose(kFrench);
    ThenAnswer(WrongAnswer, &asked);
    for (int question = 0; question < 15; ++question) {
        ThenAnswer(CurrentNumber, &asked);
    }
    EXPECT_EQ(Run(), EXIT_SUCCESS);
    ASSERT_EQ(asked.size(), 16U);
    EXPECT_EQ(asked[4], asked[0]);
    EXPECT_EQ(asked[15], asked[0]);
    EXPECT_TRUE(Empty(data));
}

// Each scored answer is in the file when the quiz ends, with the queue of
// missed numbers; My progress is offered once there is progress.
TEST_F(Practice, KeptProgressStoresEveryScoredAnswerAndTheQueue) {
    Store(QStringLiteral("practice/keepProgress"), QStringLiteral("true"));
    Store(QStringLiteral("practice/review"), QStringLiteral("true"));
    std::vector<std::string> asked;
    ThenChoose(kGerman);
    ThenAnswer(WrongAnswer, &asked);
    ThenAnswer(CurrentNumber, &asked);
    bool myProgressEnabled = false;
    ThenChooseItem({kPractice});
    script.Then(
        "the practice submenu", [] { return MenuShows(kSteady); },
        [&] {
            myProgressEnabled = ActionOf(kMyProgress)->isEnabled();
            while (QApplication::activePopupWidget() != nullptr) {
                QApplication::activePopupWidget()->close();
            }
        });
    EXPECT_EQ(Run(), EXIT_SUCCESS);
    EXPECT_TRUE(myProgressEnabled);
    const std::vector<StoredAnswer> answers = StoredAnswers(ProgressPath());
    ASSERT_EQ(answers.size(), 2U);
    EXPECT_EQ(answers[0].language, kGerman);
    EXPECT_EQ(answers[0].number, std::stoi(asked[0]));
    EXPECT_EQ(answers[0].typed.toStdString(), asked[0] == "1" ? "2" : "1");
    EXPECT_FALSE(answers[0].right);
    EXPECT_EQ(answers[1].number, std::stoi(asked[1]));
    EXPECT_TRUE(answers[1].right);
    auto opened = progress::OpenProgressStore(ProgressPath());
    ASSERT_TRUE(opened);
    const std::vector<ReviewItem> queue = (*opened)->StoredReviewQueue().Value();
    ASSERT_EQ(queue.size(), 1U);
    EXPECT_EQ(queue[0].number, std::stoi(asked[0]));
}

// The queue kept by an earlier run: its due number is the first question.
TEST_F(Practice, TheQueueCarriesAcrossRuns) {
    {
        auto opened = progress::OpenProgressStore(ProgressPath());
        ASSERT_TRUE(opened);
        progress::AnswerRecord answer;
        answer.language = kSwedish;
        answer.number = 123;
        answer.typed = "132";
        ASSERT_TRUE((*opened)->Record(
            answer,
            {{.language = kSwedish, .number = 123, .questionsToWait = 0, .rightInARow = 0}}));
    }
    Store(QStringLiteral("practice/keepProgress"), QStringLiteral("1"));
    application.SetPracticeOptions({.review = true});
    std::vector<std::string> asked;
    ThenChoose(kSwedish);
    ThenAnswer(CurrentNumber, &asked);
    EXPECT_EQ(Run(), EXIT_SUCCESS);
    EXPECT_EQ(asked, std::vector<std::string>{"123"});
    EXPECT_EQ(StoredAnswers(ProgressPath()).size(), 2U);
}

// Keep my progress chosen in the menu: answers from then on are stored, My
// progress opens the window over them, and turning it off stores no more.
TEST_F(Practice, KeepMyProgressFromTheMenuAndMyProgressShowsIt) {
    ThenChoose(kEnglish);
    ThenAnswer(CurrentNumber);
    ThenChooseItem({kPractice, kKeep});
    ThenAnswer(WrongAnswer);
    ThenAnswer(CurrentNumber);
    ThenChooseItem({kPractice, kMyProgress});
    QString tab;
    int rows = 0;
    script.Then(
        "My progress", [] { return ActiveDialogTitled(QStringLiteral("My progress")); },
        [&] {
            QDialog* window = ActiveDialogTitled(QStringLiteral("My progress"));
            auto* languages = window->findChild<QTabWidget*>(QStringLiteral("languages"));
            tab = languages != nullptr ? languages->tabText(0) : QString();
            auto* days = window->findChild<QTableWidget*>(QStringLiteral("days"));
            rows = days != nullptr ? days->item(0, 1)->text().toInt() : 0;
            window->reject();
        });
    ThenChooseItem({kPractice, kKeep});
    ThenAnswer(CurrentNumber);
    EXPECT_EQ(Run(), EXIT_SUCCESS);
    EXPECT_EQ(tab, QStringLiteral("English"));
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(StoredAnswers(ProgressPath()).size(), 2U);
    EXPECT_EQ(Scores.totalAttempts, 4);
    EXPECT_EQ(Stored(QStringLiteral("practice/keepProgress")), QStringLiteral("false"));
}

// The words My progress gives the numbers most often missed, in German,
// where today's spelling writes a number below a million as one word
// (Duden, "Die deutsche Rechtschreibung", rule on cardinal numbers:
// "dreiundneunzig"), and the program's tables as the original did.
struct MissedWordsRow {
    bool standardSpelling;
    const char* words;
};

void PrintTo(const MissedWordsRow& row, std::ostream* out) {
    *out << (row.standardSpelling ? "standard spelling" : "the tables' spelling");
}

class MissedNumbersWords : public Practice, public testing::WithParamInterface<MissedWordsRow> {};

TEST_P(MissedNumbersWords, AreInTheSpellingTheLearnerPractises) {
    const MissedWordsRow& row = GetParam();
    ASSERT_EQ(progress::StoreDays(ProgressPath(), kGerman, {{QDate::currentDate(), 1, 2}}, {93})
                  .toStdString(),
              "");
    application.SetLearnerOptions({.standardSpelling = row.standardSpelling});
    ThenChooseItem({kPractice, kMyProgress});
    QString words;
    script.Then(
        "My progress", [] { return ActiveDialogTitled(QStringLiteral("My progress")); },
        [&] {
            QDialog* window = ActiveDialogTitled(QStringLiteral("My progress"));
            auto* missed = window->findChild<QTableWidget*>(QStringLiteral("missed"));
            if (missed != nullptr && missed->rowCount() > 0) {
                words = missed->item(0, 2)->text();
            }
            window->reject();
        });
    EXPECT_EQ(Run(), EXIT_SUCCESS);
    EXPECT_EQ(words.trimmed().toStdString(), row.words);
}

INSTANTIATE_TEST_SUITE_P(Spellings, MissedNumbersWords,
                         testing::Values(MissedWordsRow{true, "Dreiundneunzig"},
                                         MissedWordsRow{false, "Drei und neunzig"}));

// Without a home folder neither the choice nor the progress can be kept:
// choosing Keep my progress says so in one message, not one for each.
TEST_F(Practice, KeepMyProgressWithoutAHomeFolderIsOneMessage) {
    const QByteArray home = qgetenv("HOME");
    qunsetenv("HOME");
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_DATA_HOME");
    std::vector<QString> said;
    ThenChoose(kGerman);
    ThenChooseItem({kPractice, kKeep});
    script.Then("the message", ActiveMessageBox, [&said] {
        said.push_back(ActiveMessageBox()->text());
        QTest::mouseClick(ActiveMessageBox()->button(QMessageBox::Ok), Qt::LeftButton);
    });
    ThenAnswer(CurrentNumber);
    const int status = Run();
    qputenv("HOME", home);
    EXPECT_EQ(status, EXIT_SUCCESS);
    ASSERT_EQ(said.size(), 1U);
    EXPECT_TRUE(said[0].startsWith(QStringLiteral("Your progress cannot be kept in this run: "
                                                  "there is no home folder (HOME is not set)")))
        << said[0].toStdString();
    EXPECT_EQ(Scores.totalAttempts, 1);
}

// Keep the question chosen in the menu holds at once and is stored.
TEST_F(Practice, KeepTheQuestionFromTheMenuHoldsAtOnce) {
    ThenChoose(kDutch);
    ThenChooseItem({kPractice, kSteady});
    std::string shown;
    script.Then("the quiz", ActiveQuizWindow, [&, this] {
        shown = CurrentNumber();
        paints_ = std::make_unique<FullPaintCounter>(QuizDialog()->GetSafeHwnd());
        QuizDialog()->GetSafeHwnd()->repaint();
    });
    script.Then(
        "the repaint", [this] { return paints_->Count() > 0; },
        [&] { EXPECT_EQ(CurrentNumber(), shown); });
    EXPECT_EQ(Run(), EXIT_SUCCESS);
    EXPECT_EQ(Stored(QStringLiteral("practice/steady")), QStringLiteral("true"));
}

// A damaged file: one message, the quiz goes on without storing, and the
// file is kept aside as it was.
TEST_F(Practice, ADamagedProgressFileIsReportedOnceAndKeptAside) {
    QDir().mkpath(QFileInfo(ProgressPath()).absolutePath());
    QFile file(ProgressPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a database, but the learner's");
    file.close();
    Store(QStringLiteral("practice/keepProgress"), QStringLiteral("true"));
    QString said;
    script.Then("the message", ActiveMessageBox, [&said] {
        said = ActiveMessageBox()->text();
        QTest::mouseClick(ActiveMessageBox()->button(QMessageBox::Ok), Qt::LeftButton);
    });
    ThenChoose(kPortuguese);
    ThenAnswer(CurrentNumber);
    ThenAnswer(WrongAnswer);
    EXPECT_EQ(Run(), EXIT_SUCCESS);
    EXPECT_TRUE(said.contains(QStringLiteral("is damaged"))) << said.toStdString();
    EXPECT_EQ(Scores.totalAttempts, 2);
    const QStringList aside = QDir(QFileInfo(ProgressPath()).absolutePath())
                                  .entryList({QStringLiteral("progress.sqlite.damaged-*")});
    ASSERT_EQ(aside.size(), 1);
    QFile kept(QFileInfo(ProgressPath()).absolutePath() + "/" + aside.front());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("not a database, but the learner's"));
    EXPECT_FALSE(QFile::exists(ProgressPath()));
    EXPECT_EQ(Stored(QStringLiteral("practice/keepProgress")), QStringLiteral("true"));
}

// A file whose last page of answers is damaged: the learner is told once,
// in one line, how many answers were kept, and storing goes on in a fresh
// file beside the damaged one kept aside.
TEST_F(Practice, ADamagedPageOfAnswersIsSaidOnceAndStoringGoesOn) {
    ASSERT_TRUE(progress::OpenProgressStore(ProgressPath()));
    int page = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "damage");
        db.setDatabaseName(ProgressPath());
        ASSERT_TRUE(db.open());
        ASSERT_TRUE(QSqlQuery(db).exec(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000)"
            " INSERT INTO answers(language, number, typed, right, answered_at_ms, local_day,"
            " seconds, up_to, steady, review) SELECT 0, i, i, 1, i, '2026-12-16', 1, 0, 0, 0"
            " FROM n")));
        ASSERT_TRUE(QSqlQuery(db).exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")));
        QSqlQuery last(db);
        ASSERT_TRUE(last.exec(QStringLiteral("SELECT pageno FROM dbstat WHERE name = 'answers'"
                                             " AND pagetype = 'leaf' ORDER BY path DESC LIMIT 1")));
        ASSERT_TRUE(last.next());
        page = last.value(0).toInt();
    }
    QSqlDatabase::removeDatabase("damage");
    {
        QFile file(ProgressPath());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.seek(static_cast<qint64>(page - 1) * 4096));
        ASSERT_EQ(file.write(QByteArray(4096, '\x5a')), 4096);
    }
    Store(QStringLiteral("practice/keepProgress"), QStringLiteral("true"));
    QStringList said;
    script.Then("the message", ActiveMessageBox, [&said] {
        said.append(ActiveMessageBox()->text());
        QTest::mouseClick(ActiveMessageBox()->button(QMessageBox::Ok), Qt::LeftButton);
    });
    ThenChoose(kDutch);
    ThenAnswer(CurrentNumber);
    ThenAnswer(WrongAnswer);
    EXPECT_EQ(Run(), EXIT_SUCCESS);
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said.front().startsWith(QStringLiteral("Your progress file was damaged: ")))
        << said.front().toStdString();
    EXPECT_TRUE(said.front().contains(QStringLiteral(" of its 1,000 answers were kept and ")))
        << said.front().toStdString();
    EXPECT_FALSE(said.front().contains('\n')) << said.front().toStdString();
    const qsizetype keptAt = said.front().indexOf(QStringLiteral("damaged: ")) + 9;
    const int kept = said.front().mid(keptAt, said.front().indexOf(' ', keptAt) - keptAt).toInt();
    EXPECT_GT(kept, 0);
    EXPECT_EQ(StoredAnswers(ProgressPath()).size(), static_cast<size_t>(kept + 2));
    EXPECT_EQ(QDir(QFileInfo(ProgressPath()).absolutePath())
                  .entryList({QStringLiteral("progress.sqlite.damaged-*")})
                  .size(),
              1);
}

// A file whose queue cannot be read is not written either: one message, and
// the quiz goes on without storing.
TEST_F(Practice, AProgressFileWhoseQueueCannotBeReadIsReportedOnce) {
    ASSERT_TRUE(progress::OpenProgressStore(ProgressPath()));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "break");
        db.setDatabaseName(ProgressPath());
        ASSERT_TRUE(db.open());
        ASSERT_TRUE(QSqlQuery(db).exec(QStringLiteral("DROP TABLE review_queue")));
    }
    QSqlDatabase::removeDatabase("break");
    Store(QStringLiteral("practice/keepProgress"), QStringLiteral("true"));
    QString said;
    script.Then("the message", ActiveMessageBox, [&said] {
        said = ActiveMessageBox()->text();
        QTest::mouseClick(ActiveMessageBox()->button(QMessageBox::Ok), Qt::LeftButton);
    });
    ThenChoose(kDutch);
    ThenAnswer(CurrentNumber);
    ThenAnswer(WrongAnswer);
    EXPECT_EQ(Run(), EXIT_SUCCESS);
    EXPECT_TRUE(said.startsWith(QStringLiteral("Your progress cannot be kept in this run: ")))
        << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral(" cannot be read."))) << said.toStdString();
    // The driver's words went to the log, not to the learner.
    EXPECT_FALSE(said.contains(QStringLiteral("no such table"))) << said.toStdString();
    EXPECT_EQ(Scores.totalAttempts, 2);
    EXPECT_TRUE(StoredAnswers(ProgressPath()).empty());
    EXPECT_EQ(Stored(QStringLiteral("practice/keepProgress")), QStringLiteral("true"));
}

// A new mount namespace of this test's process alone (root only), where a
// file system mounted for the test is seen by nobody else.
bool InPrivateMountNamespace() {
    static const bool entered = ::geteuid() == 0 && ::unshare(CLONE_NEWNS) == 0 &&
                                ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    return entered;
}

// Fills the disk that holds `filler` to its last page.
void FillDisk(const QString& filler) {
    QFile fill(filler);
    ASSERT_TRUE(fill.open(QIODevice::WriteOnly));
    const QByteArray block(4096, 'x');
    while (fill.write(block) == block.size() && fill.flush()) {
    }
}

// On a small disk that fills during the quiz: the learner is told once in
// plain words, the answers go on being tried, and once there is room again
// the learner is told that storing resumed, and what was answered since is
// stored.
TEST_F(Practice, AFullDiskIsSaidOnceAndStoringResumesOnceThereIsRoom) {
    if (!InPrivateMountNamespace()) {
        GTEST_SKIP() << "needs root, to mount a small disk in a namespace of its own";
    }
    const QString folder = QFileInfo(ProgressPath()).absolutePath();
    QDir().mkpath(folder);
    ASSERT_EQ(
        ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=1m,mode=0700"),
        0);
    const QString filler = folder + QStringLiteral("/filler");
    Store(QStringLiteral("practice/keepProgress"), QStringLiteral("true"));
    QStringList said;
    const auto sayOk = [&said] {
        said.append(ActiveMessageBox()->text());
        QTest::mouseClick(ActiveMessageBox()->button(QMessageBox::Ok), Qt::LeftButton);
    };
    ThenChoose(kGerman);
    ThenAnswer(CurrentNumber);
    script.Then("the quiz", ActiveQuizWindow, [&filler] { FillDisk(filler); });
    script.Then("the quiz", ActiveQuizWindow, [] {
        TypeAnswer(CurrentNumber());
        ClickControl(IDC_SCORE);
    });
    script.Then("the disk is full", ActiveMessageBox, sayOk);
    script.Then("the quiz", ActiveQuizWindow, [] {
        TypeAnswer(WrongAnswer());
        ClickControl(IDC_SCORE);
    });
    script.Then("the quiz", ActiveQuizWindow, [&filler] { QFile::remove(filler); });
    script.Then("the quiz", ActiveQuizWindow, [] {
        TypeAnswer(CurrentNumber());
        ClickControl(IDC_SCORE);
    });
    script.Then("stored again", ActiveMessageBox, sayOk);
    ThenAnswer(CurrentNumber);
    EXPECT_EQ(Run(), EXIT_SUCCESS);
    const std::vector<StoredAnswer> stored = StoredAnswers(ProgressPath());
    ::umount(QFile::encodeName(folder).constData());
    ASSERT_EQ(said.size(), 2) << said.join('|').toStdString();
    EXPECT_TRUE(
        said[0].startsWith(QStringLiteral("Your answer could not be stored: the disk is full.")))
        << said[0].toStdString();
    EXPECT_FALSE(said[0].contains(QStringLiteral("SQLite"))) << said[0].toStdString();
    EXPECT_EQ(said[1], QStringLiteral("Your answers are being stored again."));
    // The first answer, then the two after the room came back; not the
    // two the full disk refused.
    EXPECT_EQ(stored.size(), 3U);
    EXPECT_EQ(Stored(QStringLiteral("practice/keepProgress")), QStringLiteral("true"));
}

// The states a file keeps for German numbers: every pattern known from
// yesterday, but for `weak` ("dreißig" unless named), met twenty days ago
// and far from remembered (pattern_states.h).
void PutGermanStates(const QString& path, std::int64_t nowMs,
                     std::string_view weak = "de.dreissig") {
    { ASSERT_TRUE(progress::OpenProgressStore(path)); }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "states");
    db.setDatabaseName(path);
    ASSERT_TRUE(db.open());
    for (const PatternRow& row : PatternsOfLanguage(kGerman).rows) {
        const bool isWeak = row.id == weak;
        QSqlQuery put(db);
        put.prepare(QStringLiteral("INSERT INTO pattern_states VALUES (?, 0, ?, ?, 5, ?, 0, 3)"));
        put.addBindValue(static_cast<int>(kGerman));
        put.addBindValue(QString::fromLatin1(row.id.data(), static_cast<int>(row.id.size())));
        put.addBindValue(isWeak ? 1.0 : 100.0);
        put.addBindValue(static_cast<qint64>(nowMs - (isWeak ? 20 : 1) * kMsPerDay));
        ASSERT_TRUE(put.exec());
    }
    ASSERT_TRUE(QSqlQuery(db).exec(
        QStringLiteral("INSERT INTO pattern_rules VALUES (1, %1, 0)").arg(kPatternRulesVersion)));
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase("states");
}

bool ExercisesDreissig(const std::string& asked) {
    const auto ids = PatternsOf(kGerman, Kind::Numbers, std::stoll(asked));
    return std::find(ids.begin(), ids.end(), "de.dreissig") != ids.end();
}

// Practise my weak spots over kept progress: the pattern due comes within
// the first questions, and the answers move the states the file keeps.
TEST_F(Practice, WeakSpotsAskTheDuePatternAndTheFileKeepsItsNewState) {
    PutGermanStates(ProgressPath(), QDateTime::currentMSecsSinceEpoch());
    Store(QStringLiteral("practice/keepProgress"), QStringLiteral("true"));
    Store(QStringLiteral("practice/adaptive"), QStringLiteral("true"));
    application.SetNumberSources(ClockSeededDrawSource(), 7);
    std::vector<std::string> asked;
    ThenChoose(kGerman);
    for (int question = 0; question < 5; ++question) {
        ThenAnswer(CurrentNumber, &asked);
    }
    EXPECT_EQ(Run(), EXIT_SUCCESS);
    ASSERT_EQ(asked.size(), 5U);
    EXPECT_TRUE(std::any_of(asked.begin(), asked.end(), ExercisesDreissig))
        << asked[0] << " " << asked[1] << " " << asked[2];
    const auto timesAsked = std::count_if(asked.begin(), asked.end(), ExercisesDreissig);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "read");
    db.setDatabaseName(ProgressPath());
    ASSERT_TRUE(db.open());
    {
        QSqlQuery query(db);
        ASSERT_TRUE(query.exec(QStringLiteral(
            "SELECT reviews, stability FROM pattern_states WHERE pattern = 'de.dreissig'")));
        ASSERT_TRUE(query.next());
        EXPECT_EQ(query.value(0).toInt(), 3 + timesAsked);
        EXPECT_GT(query.value(1).toDouble(), 1.0);
        QSqlQuery through(db);
        ASSERT_TRUE(through.exec(QStringLiteral("SELECT through_answer FROM pattern_rules")));
        ASSERT_TRUE(through.next());
        EXPECT_EQ(through.value(0).toInt(), 5);
    }
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase("read");
    EXPECT_EQ(Stored(QStringLiteral("practice/adaptive")), QStringLiteral("true"));
}

// Inside weak spots a missed number still comes back after three others;
// and without Keep my progress nothing is written.
TEST_F(Practice, WeakSpotsKeepAskingMistakesAgainAndWriteNoFileOfTheirOwn) {
    application.SetPracticeOptions({.review = true, .adaptive = true});
    std::vector<std::string> asked;
    ThenChoose(kFrench);
    ThenAnswer(WrongAnswer, &asked);
    for (int question = 0; question < 4; ++question) {
        ThenAnswer(CurrentNumber, &asked);
    }
    EXPECT_EQ(Run(), EXIT_SUCCESS);
    ASSERT_EQ(asked.size(), 5U);
    EXPECT_EQ(asked[4], asked[0]);
    EXPECT_TRUE(Empty(data));
    EXPECT_TRUE(Empty(settings));
}

// The menu item turns weak spots on, stores that one key, and the next
// question is drawn by them.
TEST_F(Practice, WeakSpotsFromTheMenuAreStored) {
    ThenChoose(kItalian);
    ThenChooseItem({kPractice, kWeakSpots});
    ThenAnswer(CurrentNumber);
    EXPECT_EQ(Run(), EXIT_SUCCESS);
    EXPECT_EQ(Stored(QStringLiteral("practice/adaptive")), QStringLiteral("true"));
    EXPECT_EQ(Stored(QStringLiteral("practice/review")), QString());
    EXPECT_TRUE(Empty(data));
}

// The German numbers said alike, -zehn beside -zig (Duden, Die deutsche
// Rechtschreibung, "vierzehn", "vierzig"): each teen's other number.
std::optional<int> GermanSoundAlikeOf(const std::string& number) {
    const int value = std::stoi(number);
    if (value >= 13 && value <= 19) {
        return (value - 10) * 10;
    }
    return std::nullopt;
}

std::string Joined(const std::vector<std::string>& numbers) {
    std::string joined;
    for (const std::string& number : numbers) {
        joined += (joined.empty() ? "" : " ") + number;
    }
    return joined;
}

// Notes what the voice is handed for each question.
class HeardSpeaker : public learn::Speaker {
  public:
    explicit HeardSpeaker(std::vector<std::string>& said) : said_(said) {}
    void Speak(int /*language*/, std::string_view digits) override { said_.emplace_back(digits); }
    void SpeakWords(int /*language*/, std::string_view words) override {
        said_.emplace_back(words);
    }
    void Stop() override {}
    void SetRate(int /*rate*/) override {}

  private:
    std::vector<std::string>& said_;
};

bool ExercisesTeens(const std::string& asked) {
    const auto ids = PatternsOf(kGerman, Kind::Numbers, std::stoll(asked));
    return std::find(ids.begin(), ids.end(), "de.teens") != ids.end();
}

// The first question from `from` on that exercises the teens, which stay
// due until it is answered, and the question after it; `skip` is a missed
// number asked again, which a pair's second follows.
struct TeensAsked {
    std::string asked;
    std::string next;
    bool paired = false; // a teen followed by its -zig number
};

std::optional<TeensAsked> FirstTeens(const std::vector<std::string>& asked, std::size_t from = 0,
                                     std::optional<std::size_t> skip = std::nullopt) {
    const auto found = std::find_if(asked.begin() + static_cast<std::ptrdiff_t>(from), asked.end(),
                                    ExercisesTeens);
    const auto at = static_cast<std::size_t>(found - asked.begin());
    const std::size_t next = at + 1 == skip ? at + 2 : at + 1;
    if (found == asked.end() || next >= asked.size()) {
        return std::nullopt;
    }
    const std::optional<int> other = GermanSoundAlikeOf(asked[at]);
    return TeensAsked{asked[at], asked[next], other && std::stoi(asked[next]) == *other};
}

// Weak spots over a kept file in which the German teens are due, the
// question said by a voice that notes it.
class WeakSpotsHeard : public Practice {
  protected:
    WeakSpotsHeard() {
        PutGermanStates(ProgressPath(), QDateTime::currentMSecsSinceEpoch(), "de.teens");
        application.SetPracticeOptions({.keepProgress = true, .adaptive = true});
        application.SetSpeakerFactory([this] { return std::make_unique<HeardSpeaker>(said); });
        application.SetNumberSources(ClockSeededDrawSource(), 7);
    }

    // Answers, noting the number asked and what the voice was last handed
    // when it was asked.
    void ThenAnswerNoting(std::function<std::string()> answer = CurrentNumber) {
        ThenAnswer([this, answer] {
            asked.push_back(CurrentNumber());
            heard.push_back(said.empty() ? std::string() : said.back());
            return answer();
        });
    }

    std::vector<std::string> said;
    std::vector<std::string> asked;
    std::vector<std::string> heard;
};

// The same with Listen only on or off from the start.
class HeardWeakSpots : public WeakSpotsHeard, public testing::WithParamInterface<bool> {
  protected:
    HeardWeakSpots() { application.SetLearnerOptions({.listenOnly = GetParam()}); }
};

// Listening, the first question drawn for the due teens is a teen heard
// with its -zig number right after it; reading, the teens are drawn too,
// but not as a pair.
TEST_P(HeardWeakSpots, TheDueTeensComeAsTheirSoundAlikePairOnlyWhileListening) {
    const bool listening = GetParam();
    ThenChoose(kGerman);
    for (int question = 0; question < 6; ++question) {
        ThenAnswerNoting();
    }
    EXPECT_EQ(Run(), EXIT_SUCCESS);
    ASSERT_EQ(asked.size(), 6U);
    if (listening) {
        EXPECT_EQ(heard, asked) << "the voice is handed each question as it is asked";
    } else {
        EXPECT_TRUE(said.empty()) << Joined(said);
    }
    const std::optional<TeensAsked> teens = FirstTeens(asked);
    ASSERT_TRUE(teens) << "the due teens are drawn: " << Joined(asked);
    EXPECT_EQ(teens->paired, listening) << teens->asked << " then " << teens->next;
}

// A missed number comes back after three others, listening or not; a pair
// that it falls between is finished right after it.
TEST_P(HeardWeakSpots, AMissedNumberStillComesBackFirst) {
    const bool listening = GetParam();
    application.SetPracticeOptions({.review = true, .keepProgress = true, .adaptive = true});
    constexpr std::size_t kBack = 4;
    ThenChoose(kGerman);
    ThenAnswerNoting(WrongAnswer);
    for (int question = 0; question < 6; ++question) {
        ThenAnswerNoting();
    }
    EXPECT_EQ(Run(), EXIT_SUCCESS);
    ASSERT_EQ(asked.size(), 7U);
    EXPECT_EQ(asked[kBack], asked[0]) << Joined(asked);
    const std::optional<TeensAsked> teens = FirstTeens(asked, 0, kBack);
    ASSERT_TRUE(teens) << "the due teens are drawn: " << Joined(asked);
    EXPECT_EQ(teens->paired, listening) << teens->asked << " then " << teens->next;
}

// Listen only chosen in the window menu holds from the next question on:
// the practice asks the learner's session each time, not once at start.
// French is read first, which leaves the German teens due.
TEST_F(WeakSpotsHeard, ListenOnlyChosenInTheMenuBringsThePairFromTheNextQuestion) {
    ThenChoose(kFrench);
    ThenAnswer(CurrentNumber);
    ThenChooseItem({QStringLiteral("&Listen only")});
    ThenChoose(kGerman);
    for (int question = 0; question < 6; ++question) {
        ThenAnswerNoting();
    }
    EXPECT_EQ(Run(), EXIT_SUCCESS);
    ASSERT_EQ(asked.size(), 6U);
    EXPECT_EQ(heard, asked);
    const std::optional<TeensAsked> teens = FirstTeens(asked);
    ASSERT_TRUE(teens) << "the due teens are drawn: " << Joined(asked);
    EXPECT_TRUE(teens->paired) << teens->asked << " then " << teens->next;
}

INSTANTIATE_TEST_SUITE_P(ListenOnly, HeardWeakSpots, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "Listening" : "Reading";
                         });

} // namespace
} // namespace tavro::test
