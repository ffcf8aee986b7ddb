#include "tests/support/quiz_screen.h"

#include "res/module.h"
#include "speller/speller.h"
#include "tests/support/quiz_driver.h"
#include "toolkit/dc.h"
#include "ui/quiz_layout.h"
#include "ui/quiz_paint.h"

#include <QPaintEvent>
#include <QScreen>

namespace tavro::test {

QImage Screen() {
    QWidget* window = QuizDialog()->GetSafeHwnd();
    return window->screen()
        ->grabWindow(window->winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QImage Expected(const std::string* questionWords, const FeedbackState* feedback) {
    const QSize client = QuizDialog()->GetClientRect().size();
    tk::CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(nullptr, client.width(), client.height());
    FillBitmap(bitmap, QColor(220, 220, 220)); // the dialog's own grey
    tk::CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&bitmap);
    PaintTools tools;
    tools.Load(&res::ProgramModule());
    tools.PaintFlags(dc);
    if (questionWords != nullptr) {
        tools.Paint(dc, DescribeQuestion(*questionWords));
    }
    if (feedback != nullptr) {
        tools.Paint(dc, DescribeFeedback(*feedback, feedback->answeredWords.View()));
    }
    dc.SelectObject(static_cast<tk::CBitmap*>(nullptr));
    return bitmap.Image().convertToFormat(QImage::Format_RGB32);
}

// The toolkit offers no way to write a bitmap's pixels; tests need one.
void SetPixels(const tk::CBitmap& bitmap, const QImage& pixels) {
    const_cast<QImage&>(bitmap.Image()) = pixels.convertToFormat(QImage::Format_RGB32);
}

void FillBitmap(const tk::CBitmap& bitmap, QColor colour) {
    QImage filled(bitmap.GetSize(), QImage::Format_RGB32);
    filled.fill(colour);
    SetPixels(bitmap, filled);
}

bool SameOutsideControls(const QImage& screen, const QImage& expected, const QRect& area) {
    QRegion compared = QRegion(area.intersected(screen.rect()));
    QWidget* window = QuizDialog()->GetSafeHwnd();
    for (const QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisible()) {
            compared -= child->geometry();
        }
    }
    for (const QRect& rect : compared) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                if (screen.pixel(x, y) != expected.pixel(x, y)) {
                    return false;
                }
            }
        }
    }
    return true;
}

QRect Where(const QImage& image, QColor colour, const QRect& area) {
    QRect bounds;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (image.pixelColor(x, y) == colour) {
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}

std::string Spelled(int language, const std::string& digits) {
    SpellerInput.Assign(digits);
    SpellerOutput words;
    SpellInLanguage(language, words);
    return std::string(words.View());
}

QRect FlagStrip() {
    return {0, 0, 600, layout::kFlagHeight};
}
QRect QuestionBand() {
    return QuestionArea();
}
QRect FeedbackBand() {
    return FeedbackArea();
}

PaintCounter::PaintCounter(QWidget* widget, Counted counted) : widget_(widget), counted_(counted) {
    widget->installEventFilter(this);
}

bool PaintCounter::eventFilter(QObject* watched, QEvent* event) {
    if (watched == widget_ && event->type() == QEvent::Paint) {
        const bool whole =
            (QRegion(widget_->rect()) - static_cast<QPaintEvent*>(event)->region()).isEmpty();
        count_ += whole == (counted_ == Counted::Whole) ? 1 : 0;
    }
    return false;
}

} // namespace tavro::test
