// The command line, read without a display: what each command line asks of
// the program, what it prints, and that the manual page lists the options.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace tavro {
namespace {

using Action = CommandLineOutcome::Action;

CommandLineOutcome Parse(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "/usr/bin/tavro");
    return ParseCommandLine(static_cast<int>(arguments.size()), arguments.data());
}

struct AnswerRow {
    std::vector<const char*> arguments;
    std::string printed;
};

void PrintTo(const AnswerRow& row, std::ostream* out) {
    for (const char* argument : row.arguments) {
        *out << argument << ' ';
    }
}

class CommandLineAnswers : public testing::TestWithParam<AnswerRow> {};

TEST_P(CommandLineAnswers, PrintOnStandardOutputAndExitWithZero) {
    const CommandLineOutcome outcome = Parse(GetParam().arguments);
    EXPECT_EQ(outcome.action, Action::Exit);
    EXPECT_EQ(outcome.exitStatus, 0);
    EXPECT_EQ(outcome.standardOutput, GetParam().printed);
    EXPECT_EQ(outcome.standardError, "");
}

INSTANTIATE_TEST_SUITE_P(HelpAndVersion, CommandLineAnswers,
                         testing::Values(AnswerRow{{"--version"}, "tavro 2.1\n"},
                                         AnswerRow{{"-v"}, "tavro 2.1\n"},
                                         AnswerRow{{"--help"}, HelpText()},
                                         AnswerRow{{"-h"}, HelpText()},
                                         // The first of the two asked for answers.
                                         AnswerRow{{"--help", "--version"}, HelpText()}));

struct MistakeRow {
    std::vector<const char*> arguments;
    std::string named; // what the error names
};

void PrintTo(const MistakeRow& row, std::ostream* out) {
    for (const char* argument : row.arguments) {
        *out << argument << ' ';
    }
}

class CommandLineMistakes : public testing::TestWithParam<MistakeRow> {};

TEST_P(CommandLineMistakes, AreRefusedWithTheUsageAndStatusTwo) {
    const CommandLineOutcome outcome = Parse(GetParam().arguments);
    EXPECT_EQ(outcome.action, Action::Exit);
    EXPECT_EQ(outcome.exitStatus, 2);
    EXPECT_EQ(outcome.standardOutput, "");
    EXPECT_EQ(outcome.standardError.rfind("tavro: ", 0), 0u) << outcome.standardError;
    EXPECT_NE(outcome.standardError.find(GetParam().named), std::string::npos)
        << outcome.standardError;
    EXPECT_NE(outcome.standardError.find("Usage: tavro [options]\n"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    UnknownOptionsAndArguments, CommandLineMistakes,
    testing::Values(MistakeRow{{"--bogus"}, "'bogus'"}, MistakeRow{{"-x"}, "'x'"},
                    MistakeRow{{"-hv"}, "'hv'"}, MistakeRow{{"--versions"}, "'versions'"},
                    MistakeRow{{"--version=2"}, "version"},
                    MistakeRow{{"numbers.txt"}, "unexpected argument 'numbers.txt'"},
                    // A mistake is refused even beside --help.
                    MistakeRow{{"--help", "--bogus"}, "'bogus'"},
                    // Qt's own options are not taken from the command line.
                    MistakeRow{{"-platform", "offscreen"}, "'platform'"}));

// Megabytes of arguments come back as a line each, not whole: cut at a
// character's start, with the bytes left out counted.
TEST(CommandLine, OversizedArgumentsAreCutInTheMistake) {
    const std::string longOption = "--" + std::string(128 * 1024 + 1, 'a');
    // Two bytes a letter: the cut falls inside one unless it steps back.
    std::string longArgument = "x";
    for (int letter = 0; letter < 70000; ++letter) {
        longArgument += "\xc3\xa9";
    }
    struct Row {
        std::vector<std::string> arguments;
        std::string kept;
    };
    const Row rows[] = {
        // The argument's first 80 bytes, its dashes among them.
        {std::vector<std::string>(8, longOption), std::string(78, 'a') + "[... " +
                                                      std::to_string(longOption.size() - 80) +
                                                      " more bytes left out]"},
        {{longArgument},
         "unexpected argument '" + longArgument.substr(0, 79) + "[... " +
             std::to_string(longArgument.size() - 79) + " more bytes left out]'."},
    };
    for (const Row& row : rows) {
        std::vector<const char*> arguments;
        for (const std::string& argument : row.arguments) {
            arguments.push_back(argument.c_str());
        }
        const CommandLineOutcome outcome = Parse(arguments);
        EXPECT_EQ(outcome.exitStatus, kUsageErrorStatus);
        EXPECT_LT(outcome.standardError.size(), 2048U);
        EXPECT_NE(outcome.standardError.find(row.kept), std::string::npos) << outcome.standardError;
    }
}

struct LearnerRow {
    std::vector<const char*> arguments;
    StartOptions expected;
};

void PrintTo(const LearnerRow& row, std::ostream* out) {
    for (const char* argument : row.arguments) {
        *out << argument << ' ';
    }
}

class LearnerOptionsOnTheCommandLine : public testing::TestWithParam<LearnerRow> {};

TEST_P(LearnerOptionsOnTheCommandLine, TurnOnExactlyTheOptionsGiven) {
    const CommandLineOutcome outcome = Parse(GetParam().arguments);
    EXPECT_EQ(outcome.action, Action::Run);
    EXPECT_EQ(outcome.options, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Options, LearnerOptionsOnTheCommandLine,
    testing::Values(LearnerRow{{}, {}}, LearnerRow{{"--speak"}, {.speak = true}},
                    LearnerRow{{"--standard-spelling"}, {.standardSpelling = true}},
                    LearnerRow{{"--listen"}, {.listenOnly = true}},
                    LearnerRow{{"--listen", "--standard-spelling", "--speak"},
                               {.speak = true, .standardSpelling = true, .listenOnly = true}}));

TEST(CommandLine, WithNoArgumentsTheProgramRuns) {
    const CommandLineOutcome outcome = Parse({});
    EXPECT_EQ(outcome.action, Action::Run);
    EXPECT_EQ(outcome.standardOutput, "");
    EXPECT_EQ(outcome.standardError, "");
}

TEST(CommandLine, WithoutEvenTheProgramsNameTheProgramRuns) {
    EXPECT_EQ(ParseCommandLine(0, nullptr).action, Action::Run);
}

TEST(CommandLine, HelpGivesTheUsageAndEveryOption) {
    const std::string help = HelpText();
    EXPECT_EQ(help.rfind("Usage: tavro [options]\n", 0), 0u) << help;
    for (const char* option : {"-h, --help", "-v, --version", "    --speak",
                               "    --standard-spelling", "    --listen"}) {
        EXPECT_NE(help.find(option), std::string::npos) << option;
    }
}

// A name as roff writes it, every dash escaped.
struct PracticeRow {
    std::vector<const char*> arguments;
    learn::PracticeOptions expected;
    std::string exportTo;
};

void PrintTo(const PracticeRow& row, std::ostream* out) {
    for (const char* argument : row.arguments) {
        *out << argument << ' ';
    }
}

class PracticeOnTheCommandLine : public testing::TestWithParam<PracticeRow> {};

TEST_P(PracticeOnTheCommandLine, SetsExactlyThePracticeGiven) {
    const CommandLineOutcome outcome = Parse(GetParam().arguments);
    EXPECT_EQ(outcome.action, Action::Run) << outcome.standardError;
    EXPECT_EQ(outcome.practice, GetParam().expected);
    EXPECT_EQ(outcome.exportProgress, GetParam().exportTo);
    EXPECT_EQ(outcome.options, StartOptions{});
}

INSTANTIATE_TEST_SUITE_P(
    Options, PracticeOnTheCommandLine,
    testing::Values(PracticeRow{{"--up-to", "10"}, {.upTo = 10}, ""},
                    PracticeRow{{"--up-to=1"}, {.upTo = 1}, ""},
                    PracticeRow{{"--up-to", "007"}, {.upTo = 7}, ""},
                    // Beyond every language's range: the whole range.
                    PracticeRow{{"--up-to", "99999999999999999999"}, {.upTo = 1000000}, ""},
                    PracticeRow{{"--steady", "--review"}, {.steady = true, .review = true}, ""},
                    PracticeRow{{"--export-progress", "out.csv"}, {}, "out.csv"}));

INSTANTIATE_TEST_SUITE_P(
    PracticeMistakes, CommandLineMistakes,
    testing::Values(MistakeRow{{"--up-to", "0"}, "--up-to takes a whole number from 1, not '0'"},
                    MistakeRow{{"--up-to", "-5"}, "not '-5'"},
                    MistakeRow{{"--up-to", "1e3"}, "not '1e3'"},
                    MistakeRow{{"--up-to", " 10"}, "not ' 10'"}, MistakeRow{{"--up-to"}, "up-to"},
                    MistakeRow{{"--export-progress="}, "--export-progress takes"}));

std::string RoffDashes(const std::string& name) {
    std::string escaped;
    for (const char c : name) {
        escaped += c == '-' ? std::string("\\-") : std::string(1, c);
    }
    return escaped;
}

std::string ManPage() {
    std::ifstream file(TAVRO_MAN_PAGE);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Each option line of --help, as roff writes it: "-h, --help" becomes
// ".BR \-h ", " \-\-help", "--speak" becomes ".B \-\-speak", and the
// description follows on the next line.
TEST(CommandLine, TheManualPageListsTheOptionsOfHelp) {
    const std::string page = ManPage();
    ASSERT_FALSE(page.empty()) << TAVRO_MAN_PAGE;
    std::istringstream help(HelpText());
    std::string line;
    int options = 0;
    while (std::getline(help, line)) {
        const std::size_t dashes = line.find("--");
        if (line.rfind("  ", 0) != 0 || dashes == std::string::npos) {
            continue;
        }
        ++options;
        const std::size_t gap = line.find("  ", dashes);
        const std::string longName = RoffDashes(line.substr(dashes + 2, gap - dashes - 2));
        const std::string description = line.substr(line.find_first_not_of(' ', gap));
        const std::size_t shortDash = line.find('-');
        const std::string names =
            shortDash < dashes
                ? ".BR \\-" + line.substr(shortDash + 1, line.find(',') - shortDash - 1) +
                      " \", \" \\-\\-" + longName
                : ".B \\-\\-" + longName;
        const std::string roff = names + "\n" + description + "\n";
        EXPECT_NE(page.find(roff), std::string::npos) << roff;
    }
    EXPECT_GE(options, 5);
    EXPECT_NE(page.find(".B tavro\n[\\fIoptions\\fR]"), std::string::npos);
}

} // namespace
} // namespace tavro
