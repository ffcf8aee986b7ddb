#include "toolkit/app.h"

#include "toolkit/desktop_scale.h"
#include "toolkit/dialog_units.h"
#include "toolkit/font_check.h"
#include "toolkit/palette.h"
#include "toolkit/platform_choice.h"
#include "toolkit/scaled_picture.h"
#include "toolkit/start_failure.h"
#include "toolkit/start_limits.h"

#include <QApplication>
#include <QStyleFactory>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

namespace tavro::tk {
namespace {

// Said without allocating: there may be no memory left to build a text.
int StopForWantOfMemory() {
    std::fputs("Tavro cannot start: out of memory.\n", stderr);
    std::fflush(stderr);
    return EXIT_FAILURE;
}

[[noreturn]] void StopForWantOfMemoryNow() {
    std::_Exit(StopForWantOfMemory());
}

// Whatever escapes (memory that ran out where no handler could catch it)
// ends the program in one line and a failure status.
[[noreturn]] void StopOnUncaughtException() {
    try {
        if (std::exception_ptr escaped = std::current_exception()) {
            std::rethrow_exception(escaped);
        }
    } catch (const std::bad_alloc&) {
        StopForWantOfMemoryNow();
    } catch (const std::exception& exception) {
        std::fprintf(stderr, "Tavro stopped: %s.\n", exception.what());
    } catch (...) {
        std::fputs("Tavro stopped: an unknown error.\n", stderr);
    }
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}

CWinApp* theApplication = nullptr;

// Qt's messages while the display is opened, kept until it is known whether
// the display could be opened at all.
struct HeldMessage {
    QtMsgType type;
    QString text;
};
std::vector<HeldMessage>* heldMessages = nullptr;

// Without a display or a platform plugin Qt ends the program in a fatal
// message after a few lines of its own; say once, plainly, what they name,
// and leave with a failure status instead.
void HoldMessageOrStop(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtFatalMsg) {
        QStringList earlier;
        for (const HeldMessage& message : *heldMessages) {
            earlier << message.text;
        }
        std::fputs(StartFailureLine(earlier, text, DisplayNamesNow()).c_str(), stderr);
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
    heldMessages->push_back({type, text});
}

// An exception cannot pass through Qt's event loop: running out of memory
// in any handler ends the program here, in one line, not in a crash.
class GuardedApplication : public QApplication {
  public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::bad_alloc&) {
            StopForWantOfMemoryNow();
        }
    }
};

// Qt goes on without a thread it could not make (as where a limit on the
// address space leaves no room for a thread's stack), but without its
// display connection's reader the window never comes up: say so at once, in
// one line with the system's reason, instead of waiting for the watchdog.
void StopIfAThreadWasNotMade(const std::vector<HeldMessage>& held) {
    static const QString kThreadNotMade = QStringLiteral("QThread::start: Thread creation error");
    for (const HeldMessage& message : held) {
        if (message.text.startsWith(kThreadNotMade)) {
            const QString reason = message.text.mid(kThreadNotMade.size()).trimmed();
            std::fputs(
                CannotStartLine("a thread could not be made " + reason.toStdString()).c_str(),
                stderr);
            std::fflush(stderr);
            std::_Exit(EXIT_FAILURE);
        }
    }
}

// Qt's arguments: the program's path, and the platform where the program
// chooses it. Qt keeps references to them for the application's lifetime.
struct QtArguments {
    std::string path;
    std::string platform;
    std::vector<char*> pointers;
    int count = 0;
};

QtArguments& ArgumentsForQt(const char* programPath) {
    static QtArguments arguments;
    arguments.path = programPath;
    arguments.pointers = {arguments.path.data()};
    if (const std::optional<QString> platform = ChosenPlatform(SessionEnvironmentNow())) {
        static char option[] = "-platform";
        arguments.platform = platform->toStdString();
        arguments.pointers.push_back(option);
        arguments.pointers.push_back(arguments.platform.data());
    }
    arguments.count = static_cast<int>(arguments.pointers.size());
    arguments.pointers.push_back(nullptr);
    return arguments;
}

// On GNOME's Wayland session at scale 2 the window is drawn at scale 2,
// where nothing else (the settings daemon's Xft.dpi, the user) sets a scale.
void FollowDesktopScale() {
    if (const std::optional<QString> factor = ChosenScaleFactor(XwaylandScaleFactsNow())) {
        qputenv("QT_SCALE_FACTOR", factor->toLatin1());
    }
}

std::unique_ptr<QApplication> OpenDisplay(const char* programPath) {
    // main has already read the program's own options, and none of them is
    // for Qt: Qt is given only the program's path and the chosen platform.
    QtArguments& arguments = ArgumentsForQt(programPath);
    std::vector<HeldMessage> held;
    heldMessages = &held;
    const QtMessageHandler previous = qInstallMessageHandler(HoldMessageOrStop);
    // Asking the session bus is Qt's first display work: its words are held too.
    FollowDesktopScale();
    auto application =
        std::make_unique<GuardedApplication>(arguments.count, arguments.pointers.data());
    qInstallMessageHandler(previous);
    heldMessages = nullptr;
    StopIfAThreadWasNotMade(held);
    for (const HeldMessage& message : held) {
        qt_message_output(message.type, QMessageLogContext(), message.text);
    }
    return application;
}

// One style, palette and font on every desktop, whatever its theme.
void ApplyFixedLook() {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    UseLightDialogPalette();
    QApplication::setFont(DialogFont("Arial", 10));
}

} // namespace

CWinApp::CWinApp(const ResourceModule& resources) : m_hInstance(&resources) {
    theApplication = this;
}

CWinApp::~CWinApp() {
    if (theApplication == this) {
        theApplication = nullptr;
    }
}

bool CWinApp::InitInstance() {
    return true;
}

void CWinApp::SetDialogBkColor(COLORREF background, COLORREF text) {
    SetDialogColours(background, text);
}

QImage CWinApp::LoadIcon(int id) const {
    return LoadScreenIcon(*m_hInstance, id, true);
}

CWinApp* AfxGetApp() {
    return theApplication;
}

HINSTANCE AfxGetResourceHandle() {
    return theApplication != nullptr ? theApplication->m_hInstance : nullptr;
}

std::string AfxGetAppName() {
    return QCoreApplication::applicationName().toStdString();
}

const char* CResourceException::what() const noexcept {
    return "a resource could not be loaded";
}

void AfxThrowResourceException() {
    throw CResourceException();
}

int AfxWinMain(int argc, char** argv) {
    static char fallbackName[] = "tavro";
    std::set_terminate(StopOnUncaughtException);
    if (const std::optional<std::string> cause = AddressSpaceTooSmall()) {
        std::fputs(CannotStartLine(*cause).c_str(), stderr);
        return EXIT_FAILURE;
    }
    ShareOneHeapUnderALimit();
    // A display or a session bus that never answers (as under a tight
    // memory limit, where a thread cannot be made) would hold the program
    // without a window for good.
    StartWatchdog watchdog;
    if (!watchdog.Armed()) {
        return StopForWantOfMemory();
    }
    std::unique_ptr<QApplication> application;
    try {
        application = OpenDisplay(argc > 0 ? argv[0] : fallbackName);
    } catch (const std::bad_alloc&) {
        return StopForWantOfMemory();
    }
    if (const std::optional<std::string> warning = FontWarning()) {
        std::fputs(warning->c_str(), stderr);
    }
    // Runs once the first dialog's modal loop does, its window shown.
    QTimer::singleShot(0, application.get(), [&watchdog] { watchdog.Disarm(); });
    return AfxRunApplication();
}

int AfxRunApplication() {
    ApplyFixedLook();
    CWinApp* const application = AfxGetApp();
    int status = EXIT_SUCCESS;
    try {
        // There is no message loop outside the dialogs' modal runs, so the
        // program ends whatever InitInstance returns.
        application->InitInstance();
    } catch (const CResourceException&) {
        status = EXIT_FAILURE;
    } catch (const std::bad_alloc&) {
        // Building the controls needs memory that a tight limit may not give.
        status = StopForWantOfMemory();
    }
    // The main window lived on InitInstance's stack.
    application->m_pMainWnd = nullptr;
    return status;
}

} // namespace tavro::tk
