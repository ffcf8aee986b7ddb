#include "app.h"

#include "dialog_units.h"
#include "scaled_picture.h"
#include "wnd.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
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

// The light grey look of Qt's Fusion style, kept here rather than asked of
// the style: under a desktop theme the style answers with the theme's colours.
struct RoleColours {
    QPalette::ColorRole role;
    QColor active;
    QColor disabled;
    QColor inactive;
};

const RoleColours kLightLook[] = {
    {QPalette::WindowText, {0, 0, 0}, {190, 190, 190}, {0, 0, 0}},
    {QPalette::Button, {239, 239, 239}, {239, 239, 239}, {239, 239, 239}},
    {QPalette::Light, {255, 255, 255}, {255, 255, 255}, {255, 255, 255}},
    {QPalette::Midlight, {202, 202, 202}, {202, 202, 202}, {202, 202, 202}},
    {QPalette::Dark, {159, 159, 159}, {190, 190, 190}, {159, 159, 159}},
    {QPalette::Mid, {184, 184, 184}, {184, 184, 184}, {184, 184, 184}},
    {QPalette::Text, {0, 0, 0}, {190, 190, 190}, {0, 0, 0}},
    {QPalette::BrightText, {255, 255, 255}, {255, 255, 255}, {255, 255, 255}},
    {QPalette::ButtonText, {0, 0, 0}, {190, 190, 190}, {0, 0, 0}},
    {QPalette::Base, {255, 255, 255}, {239, 239, 239}, {255, 255, 255}},
    {QPalette::Window, {239, 239, 239}, {239, 239, 239}, {239, 239, 239}},
    {QPalette::Shadow, {118, 118, 118}, {177, 177, 177}, {118, 118, 118}},
    {QPalette::Highlight, {48, 140, 198}, {145, 145, 145}, {48, 140, 198}},
    {QPalette::HighlightedText, {255, 255, 255}, {255, 255, 255}, {255, 255, 255}},
    {QPalette::Link, {0, 0, 255}, {0, 0, 255}, {0, 0, 255}},
    {QPalette::LinkVisited, {255, 0, 255}, {255, 0, 255}, {255, 0, 255}},
    {QPalette::AlternateBase, {247, 247, 247}, {247, 247, 247}, {247, 247, 247}},
    {QPalette::NoRole, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
    {QPalette::ToolTipBase, {255, 255, 220}, {255, 255, 220}, {255, 255, 220}},
    {QPalette::ToolTipText, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
    {QPalette::PlaceholderText, {0, 0, 0, 128}, {0, 0, 0, 128}, {0, 0, 0, 128}},
};

// Every role of every group set, so that none of them is left to a theme.
QPalette LightLook() {
    QPalette palette;
    for (const RoleColours& colours : kLightLook) {
        palette.setColor(QPalette::Active, colours.role, colours.active);
        palette.setColor(QPalette::Disabled, colours.role, colours.disabled);
        palette.setColor(QPalette::Inactive, colours.role, colours.inactive);
    }
    return palette;
}

void UseDialogPalette(const QPalette& palette) {
    DialogPalette() = palette;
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
    UseDialogPalette(LightLook());
    QApplication::setFont(DialogFont("Arial", 10));
}

// Said without allocating: there may be no memory left to build a text.
int StopForWantOfMemory() {
    std::fputs("Tavro cannot start: out of memory.\n", stderr);
    std::fflush(stderr);
    return EXIT_FAILURE;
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
    std::unique_ptr<QApplication> application;
    try {
        application = OpenDisplay(argc > 0 ? argv[0] : fallbackName);
    } catch (const std::bad_alloc&) {
        return StopForWantOfMemory();
    }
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
