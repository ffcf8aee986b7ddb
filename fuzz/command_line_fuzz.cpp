// The command line under arbitrary input: the bytes, split at zero bytes,
// are the arguments after the program's name. Whatever they are, the
// program either runs with only the options named, or exits with 0 after
// --help or --version and 2 after a mistake; a mistake's text stays short
// whatever the length of the arguments.
#include "app/command_line.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using tavro::CommandLineOutcome;

void Require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n", what);
        std::abort();
    }
}

std::vector<std::string> SplitAtZeroBytes(std::string_view bytes) {
    std::vector<std::string> arguments{"tavro"};
    std::size_t start = 0;
    while (start <= bytes.size()) {
        const std::size_t end = std::min(bytes.find('\0', start), bytes.size());
        arguments.emplace_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    return arguments;
}

// Named as --name, or as -name: a single dash also takes a whole word.
bool Named(const std::vector<std::string>& arguments, std::string_view name) {
    for (const std::string& argument : arguments) {
        const std::string_view word(argument);
        if (word == "--" + std::string(name) || word == "-" + std::string(name)) {
            return true;
        }
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> arguments =
        SplitAtZeroBytes(std::string_view(reinterpret_cast<const char*>(data), size));
    std::vector<const char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(argument.c_str());
    }
    const CommandLineOutcome outcome =
        tavro::ParseCommandLine(static_cast<int>(argv.size()), argv.data());
    if (outcome.action == CommandLineOutcome::Action::Run) {
        Require(outcome.standardOutput.empty() && outcome.standardError.empty(),
                "a run prints nothing");
        Require(!outcome.options.speak || Named(arguments, "speak"), "speak only if named");
        Require(!outcome.options.standardSpelling || Named(arguments, "standard-spelling"),
                "standard spelling only if named");
        Require(!outcome.options.listenOnly || Named(arguments, "listen"),
                "listening only if named");
        return 0;
    }
    Require(outcome.exitStatus == 0 || outcome.exitStatus == tavro::kUsageErrorStatus,
            "exit with 0 or 2");
    Require((outcome.exitStatus == 0) == outcome.standardError.empty(), "a mistake is said");
    Require(outcome.exitStatus != 0 || outcome.standardOutput == tavro::HelpText() ||
                outcome.standardOutput == tavro::VersionText(),
            "the help or the version");
    // Each argument is repeated at most cut short, with its count.
    Require(outcome.standardError.size() <= 512 + arguments.size() * 160,
            "a mistake's text stays short");
    return 0;
}
