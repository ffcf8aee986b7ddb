// Answers many questions through the real quiz dialog, as a user would: the
// language buttons in turn, the answer typed key by key, the Score button
// clicked, each question and its feedback painted. Every verdict is checked
// against the number that was shown, and the memory the program holds is
// measured before and after.
// Usage: tavro_soak [answers] [--speak]; prints one line and exits non-zero
// on a wrong verdict or when the memory grows by more than 1 MB. With
// --speak every question is also said through the sound output (run it
// beside a null sink or ALSA's null device: tests/ui/speech_soak.sh).
#include "app/quiz_app.h"
#include "engine/answer_check.h"
#include "engine/number_source.h"
#include "res/resource.h"
#include "speller/speller.h"
#include "tests/support/quiz_driver.h"
#include "tests/support/quiz_screen.h"
#include "toolkit/app.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

namespace tavro::test {
namespace {

constexpr long kAllowedGrowthKb = 1024;
// Answers before the first memory reading: the first questions load fonts,
// glyphs and pictures that stay for the whole run.
constexpr long kWarmUpAnswers = 200;

long ResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string field;
    while (status >> field) {
        if (field == "VmRSS:") {
            long kb = 0;
            status >> kb;
            return kb;
        }
    }
    return -1;
}

// Lets the dialog handle what the last action posted, up to its next paint
// of the whole window (which asks the next question).
bool WaitForFullPaint(const FullPaintCounter& paints, int paintsBefore) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (paints.Count() == paintsBefore) {
        if (std::chrono::steady_clock::now() > giveUp) {
            return false;
        }
        QApplication::processEvents();
    }
    return true;
}

// Right answers and the wrong answers users give: a neighbouring number, a
// leading zero, a blank, a sign, nothing at all.
std::string AnswerFor(const std::string& number, std::minstd_rand& random) {
    switch (random() % 8) {
    case 0:
        return std::to_string(std::stoi(number) + 1);
    case 1:
        return "0" + number;
    case 2:
        return number + " ";
    case 3:
        return "-" + number;
    case 4:
        return "";
    default:
        return number;
    }
}

struct SoakResult {
    long answers = 0;
    long wrongVerdicts = 0;
    long startKb = 0;
    long endKb = 0;
    double msPerAnswer = 0;
};

// One answer in one language; whether the dialog's verdict was the right one.
bool AnswerOnce(int language, std::minstd_rand& random) {
    const FullPaintCounter paints(QuizDialog()->GetSafeHwnd());
    ClickControl(LanguageButtonOf(language));
    if (!WaitForFullPaint(paints, 0) || AskedLanguage() != language) {
        return false;
    }
    const Drill& drill = TheDrill();
    const std::string shown = CurrentNumber();
    const std::string shownWords(drill.Current()->words);
    const std::string answer = AnswerFor(shown, random);
    const int attemptsBefore = drill.Book().totalAttempts;
    const int rightBefore = drill.Book().totalRight;
    TypeAnswer(answer);
    ClickControl(IDC_SCORE);
    if (!WaitForFullPaint(paints, 1)) {
        return false;
    }
    const bool right = answer == shown;
    const FeedbackState& feedback = drill.LastFeedback();
    bool verdictHolds = drill.Book().totalAttempts == attemptsBefore + 1 &&
                        drill.Book().totalRight == rightBefore + (right ? 1 : 0) &&
                        feedback.result == (right ? FeedbackResult::Right : FeedbackResult::Wrong);
    if (!right) {
        verdictHolds = verdictHolds && feedback.answeredWords.View() == shownWords &&
                       feedback.correctAnswerLine.View() == "The correct answer was " + shown;
    }
    const auto* answerBox = static_cast<const QLineEdit*>(Control(IDC_ANSWER));
    return verdictHolds && answerBox->text().isEmpty();
}

void Soak(long answers, SoakResult& result) {
    std::minstd_rand random(2024);
    const auto started = std::chrono::steady_clock::now();
    for (long index = 0; index < answers; ++index) {
        if (index == std::min(kWarmUpAnswers, answers / 10)) {
            result.startKb = ResidentKb();
        }
        if (!AnswerOnce(static_cast<int>(index % kLanguageCount), random)) {
            ++result.wrongVerdicts;
        }
        ++result.answers;
    }
    const std::chrono::duration<double, std::milli> elapsed =
        std::chrono::steady_clock::now() - started;
    result.endKb = ResidentKb();
    result.msPerAnswer = result.answers > 0 ? elapsed.count() / result.answers : 0;
}

} // namespace
} // namespace tavro::test

int main(int argc, char** argv) {
    using namespace tavro::test;
    const long answers = argc > 1 ? std::atol(argv[1]) : 100000;
    const bool speak = argc > 2 && std::string_view(argv[2]) == "--speak";
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    tavro::CQuizApp quiz;
    // Nothing stored is read or written: the options are this run's.
    const QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    quiz.SetLearnerOptions({.speak = speak});
    SoakResult result;
    bool noSound = false;
    // One long step inside the dialog's modal loop, then Escape ends the quiz.
    QTimer start;
    start.setInterval(5);
    QObject::connect(&start, &QTimer::timeout, [&] {
        if (QMessageBox* box = ActiveMessageBox()) {
            noSound = true;
            box->done(QMessageBox::Ok);
            return;
        }
        if (QWidget* window = ActiveQuizWindow()) {
            start.stop();
            Soak(answers, result);
            PressKey(window, Qt::Key_Escape);
        }
    });
    start.start();
    const int status = tavro::tk::AfxRunApplication();

    if (noSound) {
        std::printf("soak: no sound output could be opened for --speak\n");
    }
    std::printf("soak%s: %ld answers, %ld wrong verdicts, rss %ld kB -> %ld kB, %.3f ms per "
                "answer\n",
                speak ? " (speech on)" : "", result.answers, result.wrongVerdicts, result.startKb,
                result.endKb, result.msPerAnswer);
    const bool flat = result.endKb - result.startKb <= kAllowedGrowthKb;
    const bool passed = status == EXIT_SUCCESS && result.answers == answers &&
                        result.wrongVerdicts == 0 && flat && !noSound;
    return passed ? EXIT_SUCCESS : EXIT_FAILURE;
}
