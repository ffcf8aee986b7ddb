#include "app.h"

#include "dialog_units.h"
#include "wnd.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

namespace tavro::tk {
namespace {

CWinApp* theApplication = nullptr;

// The colours of every dialog, message box and menu of the program.
QPalette& DialogPalette() {
    static QPalette palette;
    return palette;
}

// Every role of every group set, so that none of them is left to a theme.
QPalette CompletePalette(const QPalette& source) {
    QPalette complete;
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto colorGroup = static_cast<QPalette::ColorGroup>(group);
            const auto colorRole = static_cast<QPalette::ColorRole>(role);
            complete.setBrush(colorGroup, colorRole, source.brush(colorGroup, colorRole));
        }
    }
    return complete;
}

void UseDialogPalette(QPalette palette) {
    DialogPalette() = CompletePalette(palette);
    QApplication::setPalette(DialogPalette());
}

QColor ColorOf(COLORREF colour) {
    return {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

// Qt's messages while the display is opened, kept until it is known whether
// the display could be opened at all.
struct HeldMessage {
    QtMsgType type;
    QString text;
};
std::vector<HeldMessage>* heldMessages = nullptr;

// Without a display Qt ends the program in a fatal message after a few lines
// of its own; say it once, plainly, and leave with a failure status instead.
void HoldMessageOrStop(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtFatalMsg) {
        std::fputs("Tavro cannot start: no display could be opened.\n", stderr);
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
    heldMessages->push_back({type, text});
}

std::unique_ptr<QApplication> OpenDisplay(char* programPath) {
    // Qt keeps references to the arguments for the application's lifetime.
    // Only the program's path is passed: the program takes no arguments.
    static int argumentCount = 1;
    static char* arguments[] = {programPath, nullptr};
    std::vector<HeldMessage> held;
    heldMessages = &held;
    const QtMessageHandler previous = qInstallMessageHandler(HoldMessageOrStop);
    auto application = std::make_unique<QApplication>(argumentCount, arguments);
    qInstallMessageHandler(previous);
    heldMessages = nullptr;
    for (const HeldMessage& message : held) {
        qt_message_output(message.type, QMessageLogContext(), message.text);
    }
    return application;
}

// One style, palette and font on every desktop, whatever its theme.
void ApplyFixedLook() {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    UseDialogPalette(QApplication::style()->standardPalette());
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
    QPalette palette = DialogPalette();
    palette.setColor(QPalette::Window, ColorOf(background));
    palette.setColor(QPalette::WindowText, ColorOf(text));
    UseDialogPalette(palette);
}

void ApplyDialogPalette(QWidget* window) {
    window->setPalette(DialogPalette());
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        widget->setPalette(DialogPalette());
    }
}

QImage CWinApp::LoadIcon(int id) const {
    return m_hInstance->LoadIcon(id, true);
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
    auto application = OpenDisplay(argc > 0 ? argv[0] : fallbackName);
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
    }
    // The main window lived on InitInstance's stack.
    application->m_pMainWnd = nullptr;
    return status;
}

} // namespace tavro::tk
