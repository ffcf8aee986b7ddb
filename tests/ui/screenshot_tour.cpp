// Walks through the program on a real display and saves what the screen
// shows at each stop as PNGs: the quiz at start, the About box, a right and
// a wrong answer in French and in German, then German in standard spelling
// and French listened to only, both after a wrong answer, the window menu
// with the learner's options, then the Practice submenu, numbers up to 100,
// the question kept until scored after a wrong answer, and My progress:
// the tour's own answers, then a day's, a month's and three years' worth
// generated on a fixed calendar; each kind of number's question and a wrong
// answer's feedback in French; last, wrong answers explained.
// The numbers asked are the same at every tour.
// Usage: tavro_screenshot_tour <directory for the PNGs>
#include "app/quiz_app.h"
#include "engine/kinds.h"
#include "progress/progress_module.h"
#include "progress/progress_window.h"
#include "res/resource.h"
#include "tests/progress/stored_days.h"
#include "tests/support/quiz_driver.h"
#include "tests/support/ui_script.h"
#include "toolkit/cp1252.h"
#include "ui/learner.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tavro::test {
namespace {

QString shotDirectory;
int shotsSaved = 0;

// What the screen shows of the window, its frame included.
void Shoot(QWidget* window, const char* name) {
    const QRect frame = window->frameGeometry();
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(
        0, frame.x(), frame.y(), frame.width(), frame.height());
    const QString path = QDir(shotDirectory).filePath(QString::fromLatin1(name));
    if (shot.save(path)) {
        std::printf("%s\n", qPrintable(path));
        ++shotsSaved;
    }
}

QDialog* AboutBox() {
    return ActiveDialogTitled(QStringLiteral("About Tavro"));
}

constexpr std::chrono::milliseconds kSettle{500};

// Stops for the window's paint, then saves it.
void ShootQuiz(UiScript& script, std::string name) {
    script.Then("the quiz", ActiveQuizWindow, [] {}).Wait(kSettle);
    script.Then("the quiz", ActiveQuizWindow,
                [name] { Shoot(QuizDialog()->GetSafeHwnd(), name.c_str()); });
}

void PlayAnswers(UiScript& script, int languageButton, const std::string& language) {
    script.Then("the language", ActiveQuizWindow,
                [languageButton] { ClickControl(languageButton); });
    script.Then("a right answer", ActiveQuizWindow, [] {
        TypeAnswer(CurrentNumber());
        ClickControl(IDC_SCORE);
    });
    ShootQuiz(script, language + "-right.png");
    script.Then("a wrong answer", ActiveQuizWindow, [] {
        TypeAnswer(WrongAnswer());
        ClickControl(IDC_SCORE);
    });
    ShootQuiz(script, language + "-wrong.png");
}

// The virtual display has no sound: the tour's speaker says nothing.
class SilentSpeaker : public learn::Speaker {
  public:
    void Speak(int, std::string_view) override {}
    void SpeakWords(int, std::string_view) override {}
    void Stop() override {}
    void SetRate(int /*rate*/) override {}
};

void ChooseMenuItem(UiScript& script, const QString& item) {
    script.Then("the window menu", ActiveQuizWindow,
                [] { PressKey(Control(IDC_ANSWER), Qt::Key_F10, Qt::ShiftModifier); });
    script.Then(
        "the item", [] { return !ShownMenu().empty(); }, [item] { ClickMenuItem(item); });
}

void PlayWrongAnswer(UiScript& script, int languageButton, const std::string& shot) {
    script.Then("the language", ActiveQuizWindow,
                [languageButton] { ClickControl(languageButton); });
    script.Then("a wrong answer", ActiveQuizWindow, [] {
        TypeAnswer(WrongAnswer());
        ClickControl(IDC_SCORE);
    });
    ShootQuiz(script, shot);
}

void PlayLearnerOptions(UiScript& script) {
    ChooseMenuItem(script, QStringLiteral("S&tandard spelling"));
    PlayWrongAnswer(script, IDC_LANG_GERMAN, "german-standard-spelling.png");
    ChooseMenuItem(script, QStringLiteral("S&tandard spelling"));
    ChooseMenuItem(script, QStringLiteral("&Listen only"));
    PlayWrongAnswer(script, IDC_LANG_FRENCH, "french-listen-only.png");
    script.Then("the window menu", ActiveQuizWindow,
                [] { PressKey(Control(IDC_ANSWER), Qt::Key_F10, Qt::ShiftModifier); });
    script
        .Then(
            "the window menu", [] { return !ShownMenu().empty(); }, [] {})
        .Wait(kSettle);
    script.Then(
        "the window menu", [] { return !ShownMenu().empty(); },
        [] {
            Shoot(QuizDialog()->GetSafeHwnd(), "window-menu.png");
            QApplication::activePopupWidget()->close();
        });
}

// Opens the window menu and goes down the submenus to the last item named;
// the shot, if named, is of the last submenu before its item is chosen.
void ChooseMenuPath(UiScript& script, const std::vector<QString>& path,
                    const char* shot = nullptr) {
    script.Then("the window menu", ActiveQuizWindow,
                [] { PressKey(Control(IDC_ANSWER), Qt::Key_F10, Qt::ShiftModifier); });
    for (std::size_t index = 0; index < path.size(); ++index) {
        const QString item = path[index];
        const auto shows = [item] {
            const std::vector<QString> items = ShownMenu();
            return std::find(items.begin(), items.end(), item) != items.end();
        };
        if (shot != nullptr && index + 1 == path.size()) {
            script.Then(item.toStdString(), shows, [] {}).Wait(kSettle);
            script.Then(item.toStdString(), shows,
                        [shot] { Shoot(QuizDialog()->GetSafeHwnd(), shot); });
        }
        script.Then(item.toStdString(), shows, [item] { ClickMenuItem(item); });
    }
}

QDialog* ProgressWindow() {
    return ActiveDialogTitled(QStringLiteral("My progress"));
}

void PlayPractice(UiScript& script) {
    const QString practice = QStringLiteral("&Practice");
    ChooseMenuItem(script, QStringLiteral("&Listen only"));
    ChooseMenuPath(script, {practice, QStringLiteral("&Numbers up to"), QStringLiteral("100")},
                   "practice-numbers-up-to.png");
    ChooseMenuPath(script, {practice, QStringLiteral("Keep the &question until it is scored")});
    ChooseMenuPath(script, {practice, QStringLiteral("Ask my &mistakes again")});
    ChooseMenuPath(script, {practice, QStringLiteral("&Keep my progress")}, "practice-menu.png");
    script.Then("the language", ActiveQuizWindow, [] { ClickControl(IDC_LANG_SPANISH); });
    for (int answer = 0; answer < 6; ++answer) {
        script.Then("an answer", ActiveQuizWindow, [answer] {
            TypeAnswer(answer % 3 == 0 ? WrongAnswer() : CurrentNumber());
            ClickControl(IDC_SCORE);
        });
    }
    script.Then("a wrong answer", ActiveQuizWindow, [] {
        TypeAnswer(CurrentNumber() + "1");
        PressKey(Control(IDC_ANSWER), Qt::Key_Return);
    });
    ShootQuiz(script, "practice-kept-question-wrong.png");
    ChooseMenuPath(script, {practice, QStringLiteral("My p&rogress\u2026")});
    script.Then("My progress", ProgressWindow, [] {}).Wait(kSettle);
    script.Then("My progress", ProgressWindow, [] {
        Shoot(ProgressWindow(), "my-progress.png");
        ProgressWindow()->reject();
    });
}

// A learner's calendar that stands still, so that the generated histories
// and their charts are the same at every tour.
const QDate kTourToday(2026, 12, 16);

// A day's answers that look like a learner's: more on some days than others,
// some days skipped, a share right that slowly grows.
std::vector<progress::StoredDay> History(int days, int skipEvery) {
    std::vector<progress::StoredDay> history;
    for (int back = days - 1; back >= 0; --back) {
        if (skipEvery > 0 && back % skipEvery == skipEvery - 1) {
            continue;
        }
        const int answers = 8 + (back * 7) % 23;
        const int wrong = 1 + answers * (back % 5 + back * 3 / std::max(days, 1)) / 12;
        history.push_back({kTourToday.addDays(-back), answers - std::min(wrong, answers),
                           std::min(wrong, answers)});
    }
    return history;
}

struct ShownHistory {
    const char* shot;
    int days;
    int skipEvery;
};

constexpr ShownHistory kHistories[] = {{"my-progress-1-day.png", 1, 0},
                                       {"my-progress-30-days.png", 30, 6},
                                       {"my-progress-3-years.png", 1095, 4}};

std::unique_ptr<QDialog> shownProgress;

// Each history in a file of its own, shown over the quiz as the program shows it.
void PlayHistories(UiScript& script, const QString& folder) {
    for (const ShownHistory& history : kHistories) {
        const QString path =
            QDir(folder).filePath(QString::fromLatin1(history.shot) + QStringLiteral(".sqlite"));
        script.Then("the history", ActiveQuizWindow, [path, history] {
            const QString failed =
                progress::StoreDays(path, kGerman, History(history.days, history.skipEvery),
                                    {7, 17, 70, 77, 97, 1007, 13, 30, 16, 60, 66, 19});
            if (!failed.isEmpty()) {
                std::fprintf(stderr, "%s\n", qPrintable(failed));
            }
            shownProgress =
                progress::MakeProgressWindow(QuizDialog()->GetSafeHwnd(), path, kTourToday);
            shownProgress->open();
        });
        script.Then("My progress", ProgressWindow, [] {}).Wait(kSettle);
        script.Then("My progress", ProgressWindow, [history] {
            Shoot(ProgressWindow(), history.shot);
            // Gone before the application is.
            shownProgress.reset();
        });
    }
}

// Each kind of number beside the original's, in French, whose words run
// longest: its question with the typing hint, then a wrong answer's
// feedback while the question is kept. After the pictures above, so that
// they stay as they were; all numbers, so that big numbers come whole.
void PlayKinds(UiScript& script) {
    const QString practice = QStringLiteral("&Practice");
    const QString kindItem = QStringLiteral("Kin&d of number");
    ChooseMenuPath(script, {practice, QStringLiteral("&Numbers up to"), QStringLiteral("&All")});
    bool shotMenu = false;
    for (const KindFacts& kind : kKinds) {
        if (kind.storedCode == FactsOf(Kind::Numbers).storedCode) {
            continue;
        }
        const std::string name(kind.option);
        ChooseMenuPath(script, {practice, kindItem, QString::fromLatin1(kind.menuText)},
                       shotMenu ? nullptr : "practice-kind-menu.png");
        shotMenu = true;
        script.Then("the language", ActiveQuizWindow, [] { ClickControl(IDC_LANG_FRENCH); });
        ShootQuiz(script, "kind-" + name + "-question.png");
        script.Then("a wrong answer", ActiveQuizWindow, [] {
            TypeAnswer(CurrentNumber() + "1");
            ClickControl(IDC_SCORE);
        });
        ShootQuiz(script, "kind-" + name + "-wrong.png");
    }
}

// Wrong answers explained, last, so that the pictures before stay as they
// were: a French big number with a part left out, then a German
// number with its tens and units swapped.
void PlayExplained(UiScript& script) {
    const QString practice = QStringLiteral("&Practice");
    ChooseMenuPath(script, {practice, QStringLiteral("E&xplain my mistakes")});
    // French and big numbers are still chosen; the thousands (or, below a
    // million, the hundreds) left out.
    script.Then("a wrong answer", ActiveQuizWindow, [] {
        std::string typed = CurrentNumber();
        const bool millions = typed.size() > 6;
        typed.erase(typed.size() - (millions ? 6 : 3), millions ? 3 : 1);
        TypeAnswer(typed);
        ClickControl(IDC_SCORE);
    });
    ShootQuiz(script, "explained-french-big-wrong.png");
    ChooseMenuPath(script,
                   {practice, QStringLiteral("Kin&d of number"), QStringLiteral("&Numbers")});
    script.Then("the language", ActiveQuizWindow, [] { ClickControl(IDC_LANG_GERMAN); });
    script.Then("a swapped answer", ActiveQuizWindow, [] {
        std::string typed = CurrentNumber();
        if (typed.size() >= 2) {
            std::swap(typed[typed.size() - 1], typed[typed.size() - 2]);
        }
        TypeAnswer(typed);
        ClickControl(IDC_SCORE);
    });
    ShootQuiz(script, "explained-german-swapped.png");
}

// The German letters a keyboard without them writes in their stand-ins.
std::string WithStandIns(std::string_view words) {
    std::string typed;
    for (const char letter : words) {
        switch (letter) {
        case '\xE4':
            typed += "ae";
            break;
        case '\xF6':
            typed += "oe";
            break;
        case '\xFC':
            typed += "ue";
            break;
        case '\xDF':
            typed += "ss";
            break;
        default:
            typed += letter;
        }
    }
    return typed;
}

// Answering in words, in German: the question in digits, a right answer
// typed with stand-ins for the letters it has (the first with a note is
// shot), then a wrong one. After the pictures above, so that they stay as
// they were.
void PlayWords(UiScript& script) {
    const QString practice = QStringLiteral("&Practice");
    ChooseMenuPath(script, {practice, QStringLiteral("Kin&d of number"),
                            QString::fromLatin1(FactsOf(Kind::Numbers).menuText)});
    ChooseMenuPath(script, {practice, QStringLiteral("&Answer in"), QStringLiteral("&Words")},
                   "practice-answer-in-menu.png");
    script.Then("the language", ActiveQuizWindow, [] { ClickControl(IDC_LANG_GERMAN); });
    ShootQuiz(script, "words-question.png");
    auto noteShot = std::make_shared<bool>(false);
    for (int answer = 0; answer < 8; ++answer) {
        script.Then("a right answer in words", ActiveQuizWindow, [] {
            TypeAnswer(tk::DecodeCp1252(WithStandIns(TheDrill().Current()->words))
                           .toLower()
                           .toStdString());
            ClickControl(IDC_SCORE);
        });
        script.Then("the quiz", ActiveQuizWindow, [] {}).Wait(kSettle);
        script.Then("the quiz", ActiveQuizWindow, [noteShot] {
            if (!*noteShot && !TheDrill().LastFeedback().note.View().empty()) {
                *noteShot = true;
                Shoot(QuizDialog()->GetSafeHwnd(), "words-right-with-note.png");
            }
        });
    }
    script.Then("a wrong answer in words", ActiveQuizWindow, [] {
        TypeAnswer("fier und dreizig");
        ClickControl(IDC_SCORE);
    });
    ShootQuiz(script, "words-wrong.png");
    ChooseMenuPath(script, {practice, QStringLiteral("&Answer in"), QStringLiteral("&Digits")});
}

// Slips forgiven: an answer that is no number asks for digits, unscored;
// then the Help that a learner's choice brings. Last, so that the pictures
// above stay as they were.
void PlayForgiving(UiScript& script) {
    const QString practice = QStringLiteral("&Practice");
    ChooseMenuPath(script,
                   {practice, QStringLiteral("Kin&d of number"), QStringLiteral("&Numbers")});
    ChooseMenuPath(script, {practice, QStringLiteral("&Forgive blanks and separators")});
    script.Then("the language", ActiveQuizWindow, [] { ClickControl(IDC_LANG_ENGLISH); });
    script.Then("no number", ActiveQuizWindow, [] {
        TypeAnswer("12a");
        ClickControl(IDC_SCORE);
    });
    ShootQuiz(script, "forgiving-not-a-number.png");
    script.Then("the help", ActiveQuizWindow, [] { ClickControl(IDC_GENERAL_HELP); });
    script.Then("the help", ActiveMessageBox, [] {}).Wait(kSettle);
    script.Then("the help", ActiveMessageBox, [] {
        Shoot(ActiveMessageBox(), "learner-help.png");
        ActiveMessageBox()->accept();
    });
}

void PlanTheTour(UiScript& script, const QString& scratch) {
    script.Then("the quiz at start", ActiveQuizWindow, [] {}).Wait(kSettle);
    script.Then("the quiz at start", ActiveQuizWindow,
                [] { Shoot(QuizDialog()->GetSafeHwnd(), "main-window.png"); });
    script.Then("the window menu", ActiveQuizWindow,
                [] { PressKey(Control(IDC_ANSWER), Qt::Key_F10, Qt::ShiftModifier); });
    script.Then(
        "the About item", [] { return !ShownMenu().empty(); },
        [] { ClickMenuItem(QStringLiteral("&About Tavro")); });
    script.Then("the About box", AboutBox, [] {}).Wait(kSettle);
    script.Then("the About box", AboutBox, [] {
        Shoot(AboutBox(), "about-box.png");
        PressKey(QApplication::focusWidget(), Qt::Key_Escape);
    });
    PlayAnswers(script, IDC_LANG_FRENCH, "french");
    PlayAnswers(script, IDC_LANG_GERMAN, "german");
    PlayLearnerOptions(script);
    PlayPractice(script);
    PlayHistories(script, scratch);
    PlayKinds(script);
    PlayExplained(script);
    PlayWords(script);
    PlayForgiving(script);
    script.Then("the end", ActiveQuizWindow,
                [] { PressKey(QApplication::focusWidget(), Qt::Key_Escape); });
}

} // namespace
} // namespace tavro::test

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: tavro_screenshot_tour <directory for the PNGs>\n", stderr);
        return EXIT_FAILURE;
    }
    tavro::test::shotDirectory = QString::fromLocal8Bit(argv[1]);
    QApplication application(argc, argv);
    // A caret that does not blink is drawn the same in every picture.
    QApplication::setCursorFlashTime(0);
    // The options the tour turns on in the menu are stored apart from the user's.
    const QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    // And the progress it keeps apart from the user's.
    const QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    tavro::CQuizApp quiz;
    quiz.SetProgressModule(tavro_progress_module());
    quiz.SetSpeakerFactory([] { return std::make_unique<tavro::test::SilentSpeaker>(); });
    // A generator seeded alike at every draw: every tour asks the same
    // numbers, so that two tours' pictures can be compared byte for byte.
    // The seed is fixed rather than the clock, so that the pictures stay
    // those of the tours made before the clock's seconds were mixed.
    tavro::DrawSource draws = tavro::ClockSeededDrawSource();
    draws.clock = [] { return std::time_t{0}; };
    draws.seed = [seed = draws.seed](std::uint32_t) { seed(1'000'000'000); };
    quiz.SetNumberSources(std::move(draws), 1);
    tavro::test::UiScript script;
    const QTemporaryDir histories;
    tavro::test::PlanTheTour(script, histories.path());
    script.Start();
    const int status = tavro::tk::AfxRunApplication();
    return status == EXIT_SUCCESS && script.Finished() ? EXIT_SUCCESS : EXIT_FAILURE;
}
