// What screen readers learn of a dialog: the names and roles of its controls,
// the label that names an edit box, and text painted on the dialog itself.
#pragma once

#include <QAccessible>
#include <QObject>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>
#include <string>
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
// object among the window's accessible children, at the painted place. A
// paint only hands over the bytes and a way to measure them: words and place
// are worked out when a screen reader asks, or announced when one listens.
class PaintedText : public QObject {
  public:
    // The rectangle the lines cover, in the window's client coordinates.
    using Measure = std::function<QRect()>;

    // A child of the dialog window; `description` says what the text is.
    PaintedText(QWidget* window, const QString& description);

    // The lines now on the screen, Windows-1252 as painted. New words are
    // announced to a listening screen reader.
    void Show(std::vector<std::string> lines, Measure area);

    // The words as a screen reader reads them: decoded, each run of blanks
    // one blank, lines apart on lines of their own.
    [[nodiscard]] const QString& Text() const;
    [[nodiscard]] QRect Area() const;
    [[nodiscard]] const QString& Description() const { return description_; }
    [[nodiscard]] QWidget* Window() const;

  private:
    void Announce(const QString& before);

    QString description_;
    std::vector<std::string> lines_;
    Measure area_;
    mutable std::optional<QString> text_;
};

// The texts painted on a window, in the order they were made.
std::vector<PaintedText*> PaintedTextsOf(const QWidget* window);

// Lets the dialog windows of the toolkit list their painted texts and the
// controls take the roles given above; done once, before any is queried.
void InstallAccessibleInterfaces();

} // namespace tavro::tk
