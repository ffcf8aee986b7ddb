// Tavro: a drill for the numbers of eight languages. The program proper,
// loaded by its small command (app/launcher.cpp) whenever the command line
// is more than a plain export.
#include "app/command_line.h"
#include "app/export_progress.h"
#include "app/program_entry.h"
#include "app/quiz_app.h"
#include "app/spell_command.h"

#include <QGuiApplication>

int tavro_program_main(int argc, char** argv) {
    // The command line is answered before any display is opened.
    const tavro::CommandLineOutcome commandLine = tavro::ParseCommandLine(argc, argv);
    if (commandLine.action == tavro::CommandLineOutcome::Action::Exit) {
        tavro::PrintOutcome(commandLine);
        return commandLine.exitStatus;
    }
    if (commandLine.spell) {
        const tavro::CommandLineOutcome spelled =
            tavro::Spelled(*commandLine.spell, commandLine.practice.AskedKind());
        tavro::PrintOutcome(spelled);
        return spelled.exitStatus;
    }
    if (!commandLine.exportProgress.empty()) {
        return tavro::ExportProgress(argc, argv, commandLine.exportProgress,
                                     commandLine.exportPatterns);
    }
    // The toolkit's entry runs the one application object there is.
    tavro::CQuizApp quiz;
    quiz.SetLearnerOptions(commandLine.options);
    quiz.SetPracticeOptions(commandLine.practice);
    // Matches the window to the desktop entry of the same name.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.tavro.Tavro"));
    return tavro::tk::AfxWinMain(argc, argv);
}
