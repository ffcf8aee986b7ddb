// What the quiz dialog shows on the screen, and what it should show.
#pragma once

#include "engine/answer_check.h"
#include "toolkit/dc.h"

#include <QImage>
#include <QRect>
#include <QWidget>

#include <string>

namespace tavro::test {

// The dialog as last painted, read from the screen without painting again.
QImage Screen();

// The whole client area as the paint handler draws it on the dialog's grey,
// without controls: the flags, and the question and feedback when given.
QImage Expected(const std::string* questionWords, const FeedbackState* feedback);

// Sets a bitmap's pixels, or fills it, before anything is drawn into it.
void SetPixels(const tk::CBitmap& bitmap, const QImage& pixels);
void FillBitmap(const tk::CBitmap& bitmap, QColor colour);

// Whether the two images agree on every pixel of the area that no visible
// control of the quiz dialog covers.
bool SameOutsideControls(const QImage& screen, const QImage& expected, const QRect& area);

// The bounding box of the pixels of exactly this colour inside the area.
QRect Where(const QImage& image, QColor colour, const QRect& area);

// The words of a number in a language, as the spellers give them.
std::string Spelled(int language, const std::string& digits);

// The bands the paint handler draws in.
QRect FlagStrip();
QRect QuestionBand();
QRect FeedbackBand();

// Counts the paints of a widget: those that cover its whole area, or those
// that cover only part of it.
class PaintCounter : public QObject {
  public:
    enum class Counted { Whole, Partial };
    PaintCounter(QWidget* widget, Counted counted);
    [[nodiscard]] int Count() const { return count_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* widget_;
    Counted counted_;
    int count_ = 0;
};

class FullPaintCounter : public PaintCounter {
  public:
    explicit FullPaintCounter(QWidget* widget) : PaintCounter(widget, Counted::Whole) {}
};

} // namespace tavro::test
