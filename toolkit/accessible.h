// What screen readers learn of a dialog: the names and roles of its controls,
// the label that names an edit box, and text painted on the dialog itself.
#pragma once

#include <QAccessible>
#include <QObject>
#include <QRect>
#include <QString>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace tavro::tk {

// Whether a screen reader listens: Qt's bridge to AT-SPI switches
// accessibility on when the desktop says a screen reader runs
// (ScreenReaderEnabled). The one place the program asks it.
bool ScreenReaderRuns();

// Gives a control the name a screen reader speaks, and a description where
// the name alone does not say enough.
void NameControl(QWidget* control, const QString& name, const QString& description = {});

// Shows a picture button to screen readers in this role instead of a push
// button's: the arrow that only shows is a picture, the line a separator.
void SetAccessibleRole(QWidget* control, QAccessible::Role role);

// A text label directly before an edit box in the template names the box, as
// on Windows; buttons and other controls have captions of their own.
void NameByLabel(QWidget* previous, QWidget* control);

// One painted line as a screen reader reads it: the painted bytes and the
// language of its words, a BCP 47 tag ("de", "pt-PT"); empty for the
// program's own language. Where the painted signs would be read out one by
// one (a score in brackets), `spoken` gives the words to read instead.
struct ReadableLine {
    std::string painted;
    QString language;
    QString spoken = {};

    bool operator==(const ReadableLine&) const = default;
};

// Text that a window paints on itself, readable by screen readers as a
// paragraph among the window's accessible children, each line at its painted
// place, so that a reader's review of the screen finds it where it is. A
// paint only hands over the bytes and a way to measure them: words and places
// are worked out when a screen reader asks.
class PaintedText : public QObject {
  public:
    // The rectangle that painted line `line` covers, in the window's client
    // coordinates.
    using Measure = std::function<QRect(std::size_t line)>;

    // A child of the dialog window; `description` says what the text is;
    // `place` is where it is painted, which a reader is given while there is
    // nothing to read, so that the object is on the screen from the start.
    PaintedText(QWidget* window, const QString& description, const QRect& place = {});

    // The lines now on the screen. True if they differ from the last ones.
    bool Show(std::vector<ReadableLine> lines, Measure area);

    // The words as a screen reader reads them: decoded, each run of blanks
    // one blank, lines apart on lines of their own.
    [[nodiscard]] const QString& Text() const;
    // Where the lines are painted, or the place while there are none.
    [[nodiscard]] QRect Area() const;
    // The painted place of the line that holds character `offset` of Text().
    [[nodiscard]] QRect LineArea(int offset) const;
    // The language of the line that holds character `offset`, and where in
    // Text() that line starts and ends.
    [[nodiscard]] QString LanguageAt(int offset, int* start, int* end) const;
    [[nodiscard]] const QString& Description() const { return description_; }
    [[nodiscard]] QWidget* Window() const;

  private:
    // A line of Text(): its characters [start, end) and the painted line.
    struct ReadSpan {
        qsizetype start;
        qsizetype end;
        std::size_t line;
    };
    struct Reading {
        QString text;
        std::vector<ReadSpan> spans;
    };
    [[nodiscard]] const Reading& Read() const;
    [[nodiscard]] const ReadSpan* SpanAt(int offset) const;
    void TellChange(const QString& before);

    QString description_;
    QRect place_;
    std::vector<ReadableLine> lines_;
    Measure area_;
    mutable std::optional<Reading> reading_;
};

// Says words to a screen reader as they come, where no focus change carries
// them: a notification inside a status bar that nobody sees, which Orca
// speaks when it is shown, without naming its role. Made by a window, it
// is not among the window's accessible children.
class Announcer : public QObject {
  public:
    explicit Announcer(QWidget* window);

    // Shows the notification anew with these words, if a reader listens.
    void Announce(const QString& words);
    [[nodiscard]] const QString& Words() const { return words_; }
    [[nodiscard]] QWidget* Window() const;
    // The notification itself, a child of this object.
    [[nodiscard]] QObject* Notice() const { return notice_; }

  private:
    QObject* notice_;
    QString words_;
};

// Describes a dialog window to screen readers, with words made when a reader
// asks (so that they can name the keys that work while it listens), until
// the window is first left: a window activated again is named without them,
// as Orca reads a dialog's description each time it becomes active.
void DescribeUntilLeft(QWidget* window, std::function<QString()> describe);
// The window is left for a menu of its own, which does not deactivate it:
// coming back, a reader names the window again, now without those words.
void LeaveWindow(QWidget* window);

// The mnemonic of a caption as a key, "Alt+D" for "&Deutsch"; empty if the
// caption has none.
QString MnemonicKey(const QString& caption);

// The texts painted on a window, in the order they were made.
std::vector<PaintedText*> PaintedTextsOf(const QWidget* window);
// The window's announcer, if it has one.
Announcer* AnnouncerOf(const QWidget* window);

// Lets the dialog windows of the toolkit list their painted texts and the
// controls take the roles given above; done once, before any is queried.
// Where the desktop says a screen reader listens, it also waits (bounded)
// for Qt's bridge to it, so that the first window's activation reaches the
// reader and ScreenReaderRuns answers truly from the start.
void InstallAccessibleInterfaces();

} // namespace tavro::tk
