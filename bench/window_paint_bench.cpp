// One question's paint, offscreen: with the eight flags loaded and the three
// fonts made anew on every paint, with everything kept between paints, and
// the quiz dialog's own paint handler.
// Each paint takes a new number, spells it, and draws the flags, the
// question and a feedback block with all three detail lines.
#include "app/quiz_app.h"
#include "engine/drill.h"
#include "res/module.h"
#include "res/resource.h"
#include "toolkit/dc.h"
#include "ui/quiz_dlg.h"
#include "ui/quiz_paint.h"

#include "bench/offscreen_application.h"
#include <QAbstractButton>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

constexpr tavro::Language kEnglish = tavro::kEnglish;

void PaintQuestion(tavro::tk::CDC& dc, tavro::PaintTools& tools, tavro::Drill& drill) {
    tools.PaintFlags(dc);
    const tavro::Question question = drill.Ask(kEnglish);
    tools.Paint(dc, tavro::DescribeQuestion(question.words));
    const tavro::FeedbackState& feedback = drill.LastFeedback();
    tools.Paint(dc, tavro::DescribeFeedback(feedback, feedback.answeredWords.View()));
}

// Paints into a bitmap of the dialog's size, as the window's backing store.
void PaintQuestions(benchmark::State& state, bool loadEveryPaint) {
    tavro::bench::OpenOffscreenApplication();
    // A wrong answer, so that the feedback block draws every line.
    tavro::Drill drill;
    drill.Ask(kEnglish);
    drill.Score("x");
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
            PaintQuestion(dc, fresh, drill);
        } else {
            PaintQuestion(dc, kept, drill);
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

template <typename Widget> Widget* Control(const tavro::CQuizDlg& dialog, int id) {
    return qobject_cast<Widget*>(dialog.GetDlgItem(id)->GetSafeHwnd());
}

// The quiz dialog's paint handler, run by Qt for a paint of the whole dialog
// (without its controls) while the dialog runs with English chosen; with
// Qt's fill of the window's background before it, or on its own.
void PaintTheDialog(benchmark::State& state, QWidget::RenderFlags flags) {
    tavro::bench::OpenOffscreenApplication();
    tavro::CQuizApp application;
    tavro::CQuizDlg dialog(application.m_hInstance);
    QTimer::singleShot(0, [&] {
        // English chosen and a wrong answer scored, as a user does it.
        QWidget* window = dialog.GetSafeHwnd();
        Control<QAbstractButton>(dialog, tavro::IDC_LANG_ENGLISH)->click();
        window->repaint();
        Control<QLineEdit>(dialog, tavro::IDC_ANSWER)->setText(QStringLiteral("x"));
        Control<QAbstractButton>(dialog, tavro::IDC_SCORE)->click();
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
