// One question's paint, offscreen: with the eight flags loaded and the three
// fonts made anew on every paint, with everything kept between paints, and
// the quiz dialog's own paint handler.
// Each paint takes a new number, spells it, and draws the flags, the
// question and a feedback block with all three detail lines.
#include "answer_check.h"
#include "dc.h"
#include "module.h"
#include "number_source.h"
#include "quiz_app.h"
#include "quiz_dlg.h"
#include "quiz_paint.h"
#include "speller.h"

#include <QApplication>
#include <QImage>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

constexpr int kEnglish = 0;

void OpenOffscreenDisplay() {
    static int argumentCount = 1;
    static char name[] = "tavro_bench";
    static char* arguments[] = {name, nullptr};
    if (QApplication::instance() == nullptr) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QApplication application(argumentCount, arguments);
    }
}

void AskNextQuestion() {
    tavro::LanguageMode = kEnglish + 2;
    tavro::NextNumber();
    tavro::SpellerInput.Assign(tavro::NumberText.View());
    tavro::SpellerOutput words;
    tavro::SpellInLanguage(kEnglish, words);
}

// A wrong answer, so that the feedback block draws every line.
void ScoreAWrongAnswer() {
    AskNextQuestion();
    tavro::CheckAnswer("x", kEnglish);
}

void PaintQuestion(tavro::tk::CDC& dc, tavro::PaintTools& tools) {
    tavro::PaintFlags(dc, tools);
    AskNextQuestion();
    tavro::PaintQuestion(dc, tools, tavro::WordsBuffer.View());
    tavro::PaintFeedback(dc, tools, tavro::Feedback);
}

// Paints into a bitmap of the dialog's size, as the window's backing store.
void PaintQuestions(benchmark::State& state, bool loadEveryPaint) {
    OpenOffscreenDisplay();
    ScoreAWrongAnswer();
    const tavro::tk::HINSTANCE module = &tavro::res::ProgramModule();
    tavro::tk::CBitmap surface;
    surface.CreateCompatibleBitmap(nullptr, 590, 435);
    tavro::tk::CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&surface);
    tavro::PaintTools kept;
    kept.Load(module);
    kept.ShrinkFlags();
    for (auto _ : state) {
        if (loadEveryPaint) {
            tavro::PaintTools fresh;
            fresh.Load(module);
            PaintQuestion(dc, fresh);
        } else {
            PaintQuestion(dc, kept);
        }
    }
    state.SetLabel(loadEveryPaint ? "flags and fonts anew on every paint" : "flags and fonts kept");
}

void BM_QuestionPaintLoadingEverything(benchmark::State& state) {
    PaintQuestions(state, true);
}
void BM_QuestionPaintKeepingEverything(benchmark::State& state) {
    PaintQuestions(state, false);
}

// The quiz dialog's paint handler, run by Qt for a paint of the whole dialog
// (without its controls) while the dialog runs with English chosen; with
// Qt's fill of the window's background before it, or on its own.
void PaintTheDialog(benchmark::State& state, QWidget::RenderFlags flags) {
    OpenOffscreenDisplay();
    ScoreAWrongAnswer();
    tavro::CQuizApp application;
    tavro::CQuizDlg dialog;
    dialog.m_hResourceModule = application.m_hInstance;
    QTimer::singleShot(0, [&] {
        dialog.m_nLanguage = kEnglish;
        dialog.UpdateData(false);
        QWidget* window = dialog.GetSafeHwnd();
        QImage surface(window->size(), QImage::Format_RGB32);
        for (auto _ : state) {
            window->render(&surface, QPoint(), QRegion(), flags);
        }
        dialog.EndDialog(tavro::tk::IDOK);
    });
    dialog.DoModal();
}

void BM_QuizDialogPaintHandler(benchmark::State& state) {
    PaintTheDialog(state, {});
}
void BM_QuizDialogPaintWithBackground(benchmark::State& state) {
    PaintTheDialog(state, QWidget::DrawWindowBackground);
}

BENCHMARK(BM_QuestionPaintLoadingEverything)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QuestionPaintKeepingEverything)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QuizDialogPaintHandler)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QuizDialogPaintWithBackground)->Unit(benchmark::kMicrosecond);

} // namespace
