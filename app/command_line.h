// The command line, read before any display is opened: --help and --version
// answer at once, anything the program does not know is refused with its
// usage, and with no arguments the program starts as usual.
#pragma once

#include "learn/choices.h"
#include "learn/learner_options.h"
#include "learn/practice_options.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavro {

// What the options chosen on the command line ask of the program's run:
// the learner's options, for this run only. Each option that changes the
// run sets one field here.
using StartOptions = learn::LearnerOptions;

// --spell LANG VALUE: what is to be spelled, as given, read by the spelling
// (app/spell_command.h).
struct SpellRequest {
    std::string language;
    std::string value;
    bool operator==(const SpellRequest&) const = default;
};

struct CommandLineOutcome {
    enum class Action { Run, Exit };
    Action action = Action::Run;
    // For Exit: 0 after --help or --version, 2 after a mistake.
    int exitStatus = 0;
    // What to print before leaving: the help or version on standard output,
    // the mistake and the usage on standard error.
    std::string standardOutput;
    std::string standardError;
    StartOptions options;
    // The practice options for this run only.
    learn::PracticeOptions practice;
    // --export-progress: the CSV file to write instead of starting the window.
    std::string exportProgress;
    // --patterns: with it, the patterns' memory to a second file.
    bool exportPatterns = false;
    // --spell: the words to print instead of starting the window, of the
    // practice's kind.
    std::optional<SpellRequest> spell;
};

// The status of a refused command line, as with other command-line programs.
inline constexpr int kUsageErrorStatus = 2;

CommandLineOutcome ParseCommandLine(int argc, const char* const* argv);

// An option as --help and the manual page list it.
struct OptionEntry {
    std::string_view shortName; // empty: none
    learn::CommandLineOption option;
};

// Every option, in the order of --help: the program's own and the stored
// choices' (learn/choices.h).
std::vector<OptionEntry> OptionEntries();

// The text --help prints.
std::string HelpText();
// The text --version prints: "tavro 2.1" and a line break.
std::string VersionText();

// The refusal of a command line that asks for one line's answer (--spell):
// the mistake in one line on standard error, status 2.
CommandLineOutcome RefuseInOneLine(const std::string& mistake);

// An argument as a mistake repeats it: whole if short, else its first 80
// bytes (cut at a character's start) and how many were left out.
std::string ShownArgument(const std::string& argument);

// Prints the outcome's texts to standard output and standard error.
void PrintOutcome(const CommandLineOutcome& outcome);

} // namespace tavro
