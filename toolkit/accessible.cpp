#include "accessible.h"

#include "cp1252.h"
#include "dialog_window.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStringList>
#include <QWidget>
#include <QtGlobal>

#include <utility>

namespace tavro::tk {
namespace {

const char* const kRoleProperty = "tavroAccessibleRole";

// A run of blanks reads as one blank; blanks at either end are not read.
QString Readable(std::string_view painted) {
    static const QRegularExpression blankRun(QStringLiteral(" {2,}"));
    QString text = DecodeCp1252(painted);
    text.replace(blankRun, QStringLiteral(" "));
    return text.trimmed();
}

// A painted text as a screen reader sees it: a read-only text of the window.
class PaintedTextInterface : public QAccessibleInterface, public QAccessibleTextInterface {
  public:
    explicit PaintedTextInterface(PaintedText* text) : text_(text) {}

    [[nodiscard]] bool isValid() const override { return text_ != nullptr; }
    [[nodiscard]] QObject* object() const override { return text_; }
    [[nodiscard]] QWindow* window() const override {
        QWidget* owner = text_->Window();
        return owner != nullptr ? owner->windowHandle() : nullptr;
    }
    [[nodiscard]] QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(text_->Window());
    }
    [[nodiscard]] QAccessibleInterface* child(int) const override { return nullptr; }
    [[nodiscard]] QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    [[nodiscard]] int childCount() const override { return 0; }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    [[nodiscard]] QString text(QAccessible::Text kind) const override {
        switch (kind) {
        case QAccessible::Name:
            return text_->Text();
        case QAccessible::Description:
            return text_->Description();
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    [[nodiscard]] QRect rect() const override {
        QWidget* owner = text_->Window();
        const QRect area = text_->Area();
        if (owner == nullptr || area.isEmpty()) {
            return {};
        }
        return {owner->mapToGlobal(area.topLeft()), area.size()};
    }
    [[nodiscard]] QAccessible::Role role() const override { return QAccessible::StaticText; }
    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        state.invisible =
            text_->Text().isEmpty() || text_->Window() == nullptr || !text_->Window()->isVisible();
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this)
                                                  : nullptr;
    }

    // The text interface: read-only, no caret, no selection.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    [[nodiscard]] int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    [[nodiscard]] int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    [[nodiscard]] QString text(int start, int end) const override {
        return text_->Text().mid(start, end - start);
    }
    [[nodiscard]] int characterCount() const override {
        return static_cast<int>(text_->Text().size());
    }
    // The painted area is not measured letter by letter: every character
    // answers with the whole text's place.
    [[nodiscard]] QRect characterRect(int) const override { return rect(); }
    [[nodiscard]] int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    [[nodiscard]] QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

  private:
    QPointer<PaintedText> text_;
};

// A dialog window whose children are its controls and then its painted texts.
class DialogInterface : public QAccessibleWidget {
  public:
    explicit DialogInterface(QWidget* window) : QAccessibleWidget(window, QAccessible::Dialog) {}

    [[nodiscard]] int childCount() const override {
        return QAccessibleWidget::childCount() + static_cast<int>(Painted().size());
    }
    [[nodiscard]] QAccessibleInterface* child(int index) const override {
        const int controls = QAccessibleWidget::childCount();
        if (index < controls) {
            return QAccessibleWidget::child(index);
        }
        const std::vector<PaintedText*> painted = Painted();
        const auto at = static_cast<std::size_t>(index - controls);
        return at < painted.size() ? QAccessible::queryAccessibleInterface(painted[at]) : nullptr;
    }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override {
        const std::vector<PaintedText*> painted = Painted();
        for (std::size_t at = 0; at < painted.size(); ++at) {
            if (child != nullptr && child->object() == painted[at]) {
                return QAccessibleWidget::childCount() + static_cast<int>(at);
            }
        }
        return QAccessibleWidget::indexOfChild(child);
    }
    [[nodiscard]] QAccessibleInterface* childAt(int x, int y) const override {
        if (QAccessibleInterface* control = QAccessibleWidget::childAt(x, y)) {
            return control;
        }
        for (PaintedText* text : Painted()) {
            QAccessibleInterface* found = QAccessible::queryAccessibleInterface(text);
            if (found != nullptr && found->rect().contains(x, y)) {
                return found;
            }
        }
        return nullptr;
    }

  private:
    [[nodiscard]] std::vector<PaintedText*> Painted() const { return PaintedTextsOf(widget()); }
};

// A radio button of a dialog. A screen reader's toggle or press clicks it, as
// a click does on Windows, so that the dialog hears of the choice; Qt's own
// toggle would only check it in silence.
class RadioInterface : public QAccessibleWidget {
  public:
    explicit RadioInterface(QRadioButton* button)
        : QAccessibleWidget(button, QAccessible::RadioButton) {}

    [[nodiscard]] QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && Button()->accessibleName().isEmpty()) {
            static const QRegularExpression mnemonicMark(QStringLiteral("&(?!&)"));
            return QString(Button()->text()).remove(mnemonicMark);
        }
        return QAccessibleWidget::text(kind);
    }
    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = Button()->isChecked();
        return state;
    }
    [[nodiscard]] QStringList actionNames() const override {
        return QStringList{toggleAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == toggleAction() || action == pressAction()) {
            Button()->click();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

  private:
    [[nodiscard]] QRadioButton* Button() const { return static_cast<QRadioButton*>(widget()); }
};

QAccessibleInterface* MakeInterface(const QString&, QObject* object) {
    if (auto* text = dynamic_cast<PaintedText*>(object)) {
        return new PaintedTextInterface(text);
    }
    if (auto* window = dynamic_cast<DialogWindow*>(object)) {
        return new DialogInterface(window);
    }
    auto* widget = qobject_cast<QWidget*>(object);
    auto* radio = qobject_cast<QRadioButton*>(object);
    if (radio != nullptr && DialogWindow::Of(radio) != nullptr) {
        return new RadioInterface(radio);
    }
    const QVariant role = widget != nullptr ? widget->property(kRoleProperty) : QVariant();
    if (role.isValid()) {
        return new QAccessibleWidget(widget, static_cast<QAccessible::Role>(role.toInt()));
    }
    return nullptr;
}

} // namespace

void NameControl(QWidget* control, const QString& name, const QString& description) {
    if (control == nullptr) {
        return;
    }
    control->setAccessibleName(name);
    control->setAccessibleDescription(description);
}

void SetAccessibleRole(QWidget* control, QAccessible::Role role) {
    if (control != nullptr) {
        control->setProperty(kRoleProperty, static_cast<int>(role));
    }
}

void NameByLabel(QWidget* previous, QWidget* control) {
    auto* label = qobject_cast<QLabel*>(previous);
    if (label != nullptr && qobject_cast<QLineEdit*>(control) != nullptr) {
        label->setBuddy(control);
    }
}

PaintedText::PaintedText(QWidget* window, const QString& description)
    : QObject(window), description_(description) {}

QWidget* PaintedText::Window() const {
    return qobject_cast<QWidget*>(parent());
}

void PaintedText::Show(std::vector<std::string> lines, Measure area) {
    area_ = std::move(area);
    if (lines == lines_) {
        return;
    }
    const bool listening = QAccessible::isActive();
    const QString before = listening ? Text() : QString();
    lines_ = std::move(lines);
    text_.reset();
    if (listening && Text() != before) {
        Announce(before);
    }
}

const QString& PaintedText::Text() const {
    if (!text_) {
        QStringList readable;
        for (const std::string& line : lines_) {
            if (QString words = Readable(line); !words.isEmpty()) {
                readable.append(words);
            }
        }
        text_ = readable.join(QLatin1Char('\n'));
    }
    return *text_;
}

QRect PaintedText::Area() const {
    return area_ ? area_() : QRect();
}

// Name changed and the text replaced: a screen reader that follows the
// window speaks the new words.
void PaintedText::Announce(const QString& before) {
    QAccessibleEvent nameChanged(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&nameChanged);
    QAccessibleTextUpdateEvent replaced(this, 0, before, Text());
    QAccessible::updateAccessibility(&replaced);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(this, Text());
    QAccessible::updateAccessibility(&announcement);
#endif
}

std::vector<PaintedText*> PaintedTextsOf(const QWidget* window) {
    std::vector<PaintedText*> texts;
    if (window == nullptr) {
        return texts;
    }
    for (QObject* child : window->children()) {
        if (auto* text = dynamic_cast<PaintedText*>(child)) {
            texts.push_back(text);
        }
    }
    return texts;
}

void InstallAccessibleInterfaces() {
    static const bool installed = [] {
        QAccessible::installFactory(MakeInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace tavro::tk
