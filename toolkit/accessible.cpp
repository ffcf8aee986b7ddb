#include "toolkit/accessible.h"

#include "toolkit/cp1252.h"
#include "toolkit/dialog_window.h"
#include "toolkit/menu_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QEvent>
#include <QEventLoop>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStringList>
#include <QTimer>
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
    [[nodiscard]] QRect rect() const override { return OnScreen(text_->Area()); }
    // A paragraph, not a label: Orca takes labels with three words or more
    // for the window's own text and reads them whenever the window becomes
    // active, questions that are no longer asked included.
    [[nodiscard]] QAccessible::Role role() const override { return QAccessible::Paragraph; }
    // On the screen while the window is, empty or not: readers keep the
    // states they first read, and no event would tell them of new words.
    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        state.multiLine = true;
        state.invisible = text_->Window() == nullptr || !text_->Window()->isVisible();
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
    // The painted lines are not measured letter by letter: every character
    // answers with its line's place, so a review of the screen finds each
    // line where it is painted.
    [[nodiscard]] QRect characterRect(int offset) const override {
        return OnScreen(text_->LineArea(offset));
    }
    [[nodiscard]] int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // Each line declares the language of its words, so that a reader can
    // speak them in that language's voice.
    [[nodiscard]] QString attributes(int offset, int* start, int* end) const override {
        const QString language = text_->LanguageAt(offset, start, end);
        return language.isEmpty() ? QString() : QStringLiteral("language:%1;").arg(language);
    }

  private:
    [[nodiscard]] QRect OnScreen(const QRect& area) const {
        QWidget* owner = text_->Window();
        if (owner == nullptr || area.isEmpty()) {
            return {};
        }
        return {owner->mapToGlobal(area.topLeft()), area.size()};
    }

    QPointer<PaintedText> text_;
};

// The notification that an Announcer shows: its words are its name.
class NoticeObject : public QObject {
  public:
    explicit NoticeObject(Announcer* announcer) : QObject(announcer) {}
    [[nodiscard]] Announcer* Owner() const { return static_cast<Announcer*>(parent()); }
};

// The parts of an announcer have no place on the screen and nothing to act
// on; only their name and role matter.
class UnplacedInterface : public QAccessibleInterface {
  public:
    [[nodiscard]] QWindow* window() const override {
        QWidget* owner = Owner() != nullptr ? Owner()->Window() : nullptr;
        return owner != nullptr ? owner->windowHandle() : nullptr;
    }
    [[nodiscard]] QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}
    [[nodiscard]] QRect rect() const override { return {}; }

  protected:
    [[nodiscard]] virtual Announcer* Owner() const = 0;
};

// The status bar that holds the notification: never on the screen, so that
// a review of the screen passes it by.
class StatusBarInterface : public UnplacedInterface {
  public:
    explicit StatusBarInterface(Announcer* announcer) : announcer_(announcer) {}

    [[nodiscard]] bool isValid() const override { return announcer_ != nullptr; }
    [[nodiscard]] QObject* object() const override { return announcer_; }
    // Hung from the application, not from the window: Orca 43 begins all it
    // says of an object inside a dialog with the dialog's name and
    // description, and would do so before every question.
    [[nodiscard]] QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(qApp);
    }
    [[nodiscard]] QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(announcer_->Notice()) : nullptr;
    }
    [[nodiscard]] int childCount() const override { return 1; }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && child->object() == announcer_->Notice() ? 0 : -1;
    }
    [[nodiscard]] QString text(QAccessible::Text) const override { return {}; }
    [[nodiscard]] QAccessible::Role role() const override { return QAccessible::StatusBar; }
    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = true;
        return state;
    }

  protected:
    [[nodiscard]] Announcer* Owner() const override { return announcer_; }

  private:
    QPointer<Announcer> announcer_;
};

class NoticeInterface : public UnplacedInterface {
  public:
    explicit NoticeInterface(NoticeObject* notice) : notice_(notice) {}

    [[nodiscard]] bool isValid() const override { return notice_ != nullptr; }
    [[nodiscard]] QObject* object() const override { return notice_; }
    [[nodiscard]] QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(notice_->Owner());
    }
    [[nodiscard]] QAccessibleInterface* child(int) const override { return nullptr; }
    [[nodiscard]] int childCount() const override { return 0; }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    [[nodiscard]] QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? notice_->Owner()->Words() : QString();
    }
    [[nodiscard]] QAccessible::Role role() const override { return QAccessible::Notification; }
    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        state.invisible = notice_->Owner()->Words().isEmpty();
        return state;
    }

  protected:
    [[nodiscard]] Announcer* Owner() const override { return notice_->Owner(); }

  private:
    QPointer<NoticeObject> notice_;
};

// The words that describe a window until it is first left.
class WindowDescription : public QObject {
  public:
    WindowDescription(QWidget* window, std::function<QString()> describe)
        : QObject(window), describe_(std::move(describe)) {
        window->installEventFilter(this);
    }

    [[nodiscard]] QString Words() const { return left_ ? QString() : describe_(); }

    void Leave(QObject* window) {
        if (!left_) {
            left_ = true;
            QAccessibleEvent changed(window, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&changed);
        }
    }

    // Looked for by its C++ type: it has no meta-object of its own.
    static WindowDescription* Of(const QWidget* window) {
        if (window == nullptr) {
            return nullptr;
        }
        for (QObject* child : window->children()) {
            if (auto* description = dynamic_cast<WindowDescription*>(child)) {
                return description;
            }
        }
        return nullptr;
    }

  protected:
    // Left once it has been active: a window may be told it is not active
    // before it first is. Active is also what the window says of itself at
    // any event, for an activation that came before this filter heard it.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowActivate ||
            (!activated_ && watched->isWidgetType() &&
             static_cast<QWidget*>(watched)->isActiveWindow())) {
            activated_ = true;
        }
        if (event->type() == QEvent::WindowDeactivate && activated_) {
            Leave(watched);
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<QString()> describe_;
    bool activated_ = false;
    bool left_ = false;
};

// The window menu open over a dialog window, if one is: a window of its own,
// which Qt would count among no one's children.
QMenu* OpenWindowMenu(const QWidget* window) {
    for (QMenu* menu : window->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (menu->isVisible()) {
            return menu;
        }
    }
    return nullptr;
}

// A dialog window whose children are its controls, then its painted texts,
// then its window menu while it is open: a reader takes a menu that is no
// one's child for a thing gone, and says nothing when it opens.
class DialogInterface : public QAccessibleWidget {
  public:
    explicit DialogInterface(QWidget* window) : QAccessibleWidget(window, QAccessible::Dialog) {}

    [[nodiscard]] QString text(QAccessible::Text kind) const override {
        const WindowDescription* description = WindowDescription::Of(widget());
        if (kind == QAccessible::Description && description != nullptr) {
            return description->Words();
        }
        return QAccessibleWidget::text(kind);
    }

    [[nodiscard]] int childCount() const override {
        return QAccessibleWidget::childCount() + static_cast<int>(Painted().size()) +
               (OpenWindowMenu(widget()) != nullptr ? 1 : 0);
    }
    [[nodiscard]] QAccessibleInterface* child(int index) const override {
        const int controls = QAccessibleWidget::childCount();
        if (index < controls) {
            return QAccessibleWidget::child(index);
        }
        const std::vector<PaintedText*> painted = Painted();
        const auto at = static_cast<std::size_t>(index - controls);
        if (at < painted.size()) {
            return QAccessible::queryAccessibleInterface(painted[at]);
        }
        QMenu* menu = at == painted.size() ? OpenWindowMenu(widget()) : nullptr;
        return menu != nullptr ? QAccessible::queryAccessibleInterface(menu) : nullptr;
    }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override {
        const std::vector<PaintedText*> painted = Painted();
        QMenu* menu = OpenWindowMenu(widget());
        if (child != nullptr && menu != nullptr && child->object() == menu) {
            return QAccessibleWidget::childCount() + static_cast<int>(painted.size());
        }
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
        for (PaintedText* text : PaintedTextsOf(widget())) {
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
    // The caption's mnemonic, as Qt's own buttons give theirs.
    [[nodiscard]] QStringList keyBindingsForAction(const QString& action) const override {
        const QString key = MnemonicKey(Button()->text());
        if ((action == toggleAction() || action == pressAction()) && !key.isEmpty()) {
            return {key};
        }
        return QAccessibleWidget::keyBindingsForAction(action);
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

// A picture button of a dialog: a push button unless given another role.
// The role is read each time, since Qt may have made the interface before
// the dialog gave it, when a reader listens from the start.
class PictureButtonInterface : public QAccessibleWidget {
  public:
    explicit PictureButtonInterface(QAbstractButton* button)
        : QAccessibleWidget(button, QAccessible::Button) {}

    [[nodiscard]] QAccessible::Role role() const override {
        const QVariant role = widget()->property(kRoleProperty);
        return role.isValid() ? static_cast<QAccessible::Role>(role.toInt()) : QAccessible::Button;
    }
    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = Button()->isDown();
        return state;
    }
    // Only a button is pressed; a picture or a separator offers nothing.
    [[nodiscard]] QStringList actionNames() const override {
        if (role() != QAccessible::Button) {
            return QAccessibleWidget::actionNames();
        }
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    // As Qt's own buttons: the click comes after the reader has its answer,
    // since it may open a modal box.
    void doAction(const QString& action) override {
        if (action == pressAction() && role() == QAccessible::Button) {
            Button()->animateClick();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

  private:
    [[nodiscard]] QAbstractButton* Button() const {
        return static_cast<QAbstractButton*>(widget());
    }
};

// A label of a dialog. One that names an edit box is left out of what a
// reader reviews on the screen: the box says its words as its name, and a
// review would read them twice ("What is the number? What is the number?").
// Asked each time: Qt may have made the interface before the label named
// its box.
class NamingLabelInterface : public QAccessibleWidget {
  public:
    explicit NamingLabelInterface(QLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    [[nodiscard]] QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) {
            static const QRegularExpression mnemonicMark(QStringLiteral("&(?!&)"));
            return static_cast<QLabel*>(widget())->text().remove(mnemonicMark);
        }
        return QAccessibleWidget::text(kind);
    }
    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible =
            state.invisible ||
            qobject_cast<QLineEdit*>(static_cast<QLabel*>(widget())->buddy()) != nullptr;
        return state;
    }
};

QAccessibleInterface* MakeInterface(const QString&, QObject* object) {
    if (QAccessibleInterface* item = WindowMenuInterface(object)) {
        return item;
    }
    if (auto* text = dynamic_cast<PaintedText*>(object)) {
        return new PaintedTextInterface(text);
    }
    if (auto* announcer = dynamic_cast<Announcer*>(object)) {
        return new StatusBarInterface(announcer);
    }
    if (auto* notice = dynamic_cast<NoticeObject*>(object)) {
        return new NoticeInterface(notice);
    }
    if (auto* window = dynamic_cast<DialogWindow*>(object)) {
        return new DialogInterface(window);
    }
    auto* label = qobject_cast<QLabel*>(object);
    if (label != nullptr && DialogWindow::Of(label) != nullptr) {
        return new NamingLabelInterface(label);
    }
    auto* radio = qobject_cast<QRadioButton*>(object);
    if (radio != nullptr && DialogWindow::Of(radio) != nullptr) {
        return new RadioInterface(radio);
    }
    if (auto* picture = dynamic_cast<OwnerDrawnButton*>(object)) {
        return new PictureButtonInterface(picture);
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

bool ScreenReaderRuns() {
    return QAccessible::isActive();
}

PaintedText::PaintedText(QWidget* window, const QString& description, const QRect& place)
    : QObject(window), description_(description), place_(place) {}

QWidget* PaintedText::Window() const {
    return qobject_cast<QWidget*>(parent());
}

bool PaintedText::Show(std::vector<ReadableLine> lines, Measure area) {
    area_ = std::move(area);
    if (lines == lines_) {
        return false;
    }
    const bool listening = ScreenReaderRuns();
    const QString before = listening ? Text() : QString();
    lines_ = std::move(lines);
    reading_.reset();
    if (listening && Text() != before) {
        TellChange(before);
    }
    return true;
}

const PaintedText::Reading& PaintedText::Read() const {
    if (!reading_) {
        Reading reading;
        for (std::size_t line = 0; line < lines_.size(); ++line) {
            const QString words = lines_[line].spoken.isEmpty() ? Readable(lines_[line].painted)
                                                                : lines_[line].spoken;
            if (words.isEmpty()) {
                continue;
            }
            if (!reading.text.isEmpty()) {
                reading.text.append(QLatin1Char('\n'));
            }
            const qsizetype start = reading.text.size();
            reading.text.append(words);
            reading.spans.push_back({start, reading.text.size(), line});
        }
        reading_ = std::move(reading);
    }
    return *reading_;
}

const QString& PaintedText::Text() const {
    return Read().text;
}

// The line break after a line counts as part of it.
const PaintedText::ReadSpan* PaintedText::SpanAt(int offset) const {
    for (const ReadSpan& span : Read().spans) {
        if (offset >= span.start && offset <= span.end) {
            return &span;
        }
    }
    return nullptr;
}

QRect PaintedText::Area() const {
    QRect area;
    if (area_) {
        for (const ReadSpan& span : Read().spans) {
            area |= area_(span.line);
        }
    }
    return area.isEmpty() ? place_ : area;
}

QRect PaintedText::LineArea(int offset) const {
    const ReadSpan* span = SpanAt(offset);
    return span != nullptr && area_ ? area_(span->line) : QRect();
}

QString PaintedText::LanguageAt(int offset, int* start, int* end) const {
    const ReadSpan* span = SpanAt(offset);
    if (span == nullptr) {
        *start = *end = offset;
        return {};
    }
    *start = static_cast<int>(span->start);
    *end = static_cast<int>(span->end);
    return lines_[span->line].language;
}

// Name changed and the text replaced, for readers that follow the window's
// texts; Orca 43 follows neither on a paragraph it is not in, and hears the
// words through the window's Announcer.
void PaintedText::TellChange(const QString& before) {
    QAccessibleEvent nameChanged(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&nameChanged);
    QAccessibleTextUpdateEvent replaced(this, 0, before, Text());
    QAccessible::updateAccessibility(&replaced);
}

Announcer::Announcer(QWidget* window) : QObject(window), notice_(new NoticeObject(this)) {}

QWidget* Announcer::Window() const {
    return qobject_cast<QWidget*>(parent());
}

// The name is told first, so that a reader's cache of it is renewed before
// the notification is shown and read.
void Announcer::Announce(const QString& words) {
    words_ = words;
    if (!ScreenReaderRuns() || words.isEmpty()) {
        return;
    }
    QAccessibleEvent renamed(notice_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    QAccessibleEvent shown(notice_, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

void DescribeUntilLeft(QWidget* window, std::function<QString()> describe) {
    if (window != nullptr) {
        new WindowDescription(window, std::move(describe));
    }
}

void LeaveWindow(QWidget* window) {
    if (WindowDescription* description = WindowDescription::Of(window)) {
        description->Leave(window);
    }
}

QString MnemonicKey(const QString& caption) {
    return QKeySequence::mnemonic(caption).toString(QKeySequence::PortableText);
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

Announcer* AnnouncerOf(const QWidget* window) {
    if (window == nullptr) {
        return nullptr;
    }
    for (QObject* child : window->children()) {
        if (auto* announcer = dynamic_cast<Announcer*>(child)) {
            return announcer;
        }
    }
    return nullptr;
}

namespace {

// How long the first window waits for Qt's bridge to a screen reader that
// the desktop says listens: on a loaded machine the bridge comes in a
// fraction of a second; only where it cannot come at all is this reached.
constexpr int kReaderBridgeMs = 10000;

// Whether the desktop says a screen reader listens, as Qt's bridge reads it:
// Qt's own switch, or the accessibility bus's ScreenReaderEnabled. The bus
// is asked only when it is there: a call to it would have D-Bus start one.
bool DesktopSaysReaderListens() {
    if (qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON")) {
        return true;
    }
    const QString bus = QStringLiteral("org.a11y.Bus");
    QDBusConnection session = QDBusConnection::sessionBus();
    if (!session.isConnected() || session.interface() == nullptr ||
        !session.interface()->isServiceRegistered(bus)) {
        return false;
    }
    QDBusMessage get = QDBusMessage::createMethodCall(
        bus, QStringLiteral("/org/a11y/bus"), QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Get"));
    get << QStringLiteral("org.a11y.Status") << QStringLiteral("ScreenReaderEnabled");
    const QDBusMessage reply = session.call(get, QDBus::Block, kReaderBridgeMs);
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
           qvariant_cast<QDBusVariant>(reply.arguments().constFirst()).variant().toBool();
}

// Ends a wait once Qt's bridge has joined the accessibility bus.
class BridgeWatch : public QAccessible::ActivationObserver {
  public:
    explicit BridgeWatch(QEventLoop& wait) : wait_(wait) {
        QAccessible::installActivationObserver(this);
    }
    ~BridgeWatch() override { QAccessible::removeActivationObserver(this); }
    BridgeWatch(const BridgeWatch&) = delete;
    BridgeWatch& operator=(const BridgeWatch&) = delete;

    void accessibilityActiveChanged(bool active) override {
        if (active) {
            wait_.quit();
        }
    }

  private:
    QEventLoop& wait_;
};

// Qt's bridge joins the accessibility bus after a round trip on D-Bus, which
// a busy machine makes slow. A window activated before it has joined is
// never announced (the reader hears nothing of the program), and the program
// takes itself to be alone. So the first window waits for the bridge where
// the desktop says a screen reader listens; elsewhere it waits for nothing.
void AwaitReaderBridge() {
    // Asking also starts the bridge, which Qt makes when first asked.
    if (QAccessible::isActive() || !DesktopSaysReaderListens()) {
        return;
    }
    QEventLoop wait;
    const BridgeWatch watch(wait);
    QTimer::singleShot(kReaderBridgeMs, &wait, &QEventLoop::quit);
    if (!QAccessible::isActive()) {
        wait.exec(QEventLoop::ExcludeUserInputEvents);
    }
}

} // namespace

void InstallAccessibleInterfaces() {
    static const bool installed = [] {
        QAccessible::installFactory(MakeInterface);
        AwaitReaderBridge();
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace tavro::tk
