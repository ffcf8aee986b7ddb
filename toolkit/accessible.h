// What screen readers learn of a dialog: the names and roles of its controls,
// the label that names an edit box, and text painted on the dialog itself.
#pragma once

#include <QAccessible>
#include <QObject>
#include <QRect>
#include <QString>

#include <string_view>
#include <vector>

class QWidget;

namespace tavro::tk {

// Gives a control the name a screen reader speaks, and a description where
// the name alone does not say enough.
void NameControl(QWidget* control, const QString& name, const QString& description = {});

// Shows a control to screen readers in this role instead of its own: a
// picture button that draws a separator line is a separator.
void SetAccessibleRole(QWidget* control, QAccessible::Role role);

// A text label directly before an edit box in the template names the box, as
// on Windows; buttons and other controls have captions of their own.
void NameByLabel(QWidget* previous, QWidget* control);

// Text that a window paints on itself, readable by screen readers as a text
// object among the window's accessible children, at the painted place.
class PaintedText : public QObject {
  public:
    // A child of the dialog window; `description` says what the text is.
    PaintedText(QWidget* window, const QString& description);

    // The lines now on the screen, Windows-1252 as painted, and the rectangle
    // they cover in the window's client coordinates. A change of words is
    // announced to screen readers.
    void Show(const std::vector<std::string_view>& lines, const QRect& area);

    // The words as a screen reader reads them: decoded, each run of blanks
    // one blank, lines apart on lines of their own.
    [[nodiscard]] const QString& Text() const { return text_; }
    [[nodiscard]] const QRect& Area() const { return area_; }
    [[nodiscard]] const QString& Description() const { return description_; }
    [[nodiscard]] QWidget* Window() const;

  private:
    void Announce(const QString& before);

    QString description_;
    QString text_;
    QRect area_;
};

// The texts painted on a window, in the order they were made.
std::vector<PaintedText*> PaintedTextsOf(const QWidget* window);

// Lets the dialog windows of the toolkit list their painted texts and the
// controls take the roles given above; done once, before any is queried.
void InstallAccessibleInterfaces();

} // namespace tavro::tk
