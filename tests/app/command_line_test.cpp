// The command line, read without a display: what each command line asks of
// the program, what it prints, and that the manual page lists the options.
#include "app/command_line.h"
#include "engine/kinds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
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
    testing::Values(MistakeRow{{"--bogus"}, "unknown option '--bogus'.\n"},
                    MistakeRow{{"-x"}, "unknown option '-x'.\n"},
                    MistakeRow{{"-hv"}, "unknown option '-hv'.\n"},
                    MistakeRow{{"--version=2"}, "version"},
                    MistakeRow{{"numbers.txt"}, "unexpected argument 'numbers.txt'"},
                    // A mistake is refused even beside --help.
                    MistakeRow{{"--help", "--bogus"}, "'--bogus'"},
                    // Qt's own options are not taken from the command line.
                    MistakeRow{{"-platform", "offscreen"}, "unknown option '-platform'.\n"}));

// A mistyped option is quoted as typed and the option it comes close to is
// named: a letter dropped, added, changed or two swapped, or the beginning
// of one option's name.
INSTANTIATE_TEST_SUITE_P(
    MistypedOptions, CommandLineMistakes,
    testing::Values(
        MistakeRow{{"--spek"}, "unknown option '--spek'; did you mean --speak?\n"},
        MistakeRow{{"-speek"}, "unknown option '-speek'; did you mean --speak?\n"},
        MistakeRow{{"--versions"}, "unknown option '--versions'; did you mean --version?\n"},
        MistakeRow{{"--reveiw"}, "unknown option '--reveiw'; did you mean --review?\n"},
        MistakeRow{{"--stedy=1"}, "unknown option '--stedy'; did you mean --steady?\n"},
        MistakeRow{{"--up-too", "5"}, "unknown option '--up-too'; did you mean --up-to?\n"},
        MistakeRow{{"--standard"},
                   "unknown option '--standard'; did you mean --standard-spelling?\n"},
        MistakeRow{{"--export-progres", "a.csv"},
                   "unknown option '--export-progres'; did you mean --export-progress?\n"},
        // Too far from every option, or the beginning of more than one.
        MistakeRow{{"--listen-only"}, "unknown option '--listen-only'.\n"},
        MistakeRow{{"--spe"}, "unknown option '--spe'.\n"}));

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
                    LearnerRow{{"--speech-rate", "slow"}, {.speechRate = -1}},
                    LearnerRow{{"--speech-rate=fast"}, {.speechRate = 1}},
                    LearnerRow{{"--speech-rate", "normal"}, {}},
                    // A speed's name in any case.
                    LearnerRow{{"--speech-rate", "SLOW"}, {.speechRate = -1}},
                    LearnerRow{{"--speech-rate=Fast"}, {.speechRate = 1}},
                    LearnerRow{{"--listen", "--standard-spelling", "--speak"},
                               {.speak = true, .standardSpelling = true, .listenOnly = true}}));

// --learner turns on, for the run, each choice of the learner's step:
// standard spelling, the question kept, missed numbers again, mistakes
// explained, slips forgiven and the language chosen last; nothing else.
TEST(CommandLine, TheLearnerOptionTurnsOnTheLearnersChoices) {
    const CommandLineOutcome outcome = Parse({"--learner"});
    EXPECT_EQ(outcome.action, Action::Run) << outcome.standardError;
    EXPECT_EQ(outcome.options, StartOptions{.standardSpelling = true});
    EXPECT_EQ(outcome.practice, (learn::PracticeOptions{.steady = true,
                                                        .review = true,
                                                        .explain = true,
                                                        .forgiving = true,
                                                        .rememberLanguage = true}));
    // Beside the others given.
    const CommandLineOutcome withSpeech = Parse({"--speak", "--learner", "--up-to", "100"});
    EXPECT_EQ(withSpeech.options, (StartOptions{.speak = true, .standardSpelling = true}));
    EXPECT_EQ(withSpeech.practice, (learn::PracticeOptions{.upTo = 100,
                                                           .steady = true,
                                                           .review = true,
                                                           .explain = true,
                                                           .forgiving = true,
                                                           .rememberLanguage = true}));
}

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
    testing::Values(
        PracticeRow{{"--up-to", "10"}, {.upTo = 10}, ""},
        PracticeRow{{"--up-to=1"}, {.upTo = 1}, ""},
        PracticeRow{{"--up-to", "007"}, {.upTo = 7}, ""},
        // Beyond every language's range: the whole range.
        PracticeRow{{"--up-to", "99999999999999999999"}, {.upTo = 1000000}, ""},
        PracticeRow{{"--steady", "--review"}, {.steady = true, .review = true}, ""},
        PracticeRow{{"--export-progress", "out.csv"}, {}, "out.csv"},
        // A name not in UTF-8 is kept byte for byte, in each way
        // of giving it; the last one given counts.
        PracticeRow{{"--export-progress", "caf\xe9 \xff.csv"}, {}, "caf\xe9 \xff.csv"},
        PracticeRow{{"-export-progress=\xe9t\xe9.csv"}, {}, "\xe9t\xe9.csv"},
        PracticeRow{{"--export-progress", "a.csv", "--up-to", "5", "--export-progress=caf\xe9.csv"},
                    {.upTo = 5},
                    "caf\xe9.csv"},
        PracticeRow{{"--up-to", "5", "--export-progress", "-"}, {.upTo = 5}, "-"},
        PracticeRow{{"--kind", "ordinal"}, {.kind = 1}, ""},
        PracticeRow{{"--kind=big", "--up-to", "5000"}, {.upTo = 5000, .kind = 3}, ""},
        PracticeRow{{"--kind", "year", "--kind", "numbers"}, {.kind = 0}, ""},
        PracticeRow{{"--answer-in", "words"}, {.answerIn = 1}, ""},
        PracticeRow{{"--answer-in=words", "--kind", "year"}, {.kind = 2, .answerIn = 1}, ""},
        PracticeRow{{"--answer-in", "digits"}, {}, ""},
        // A kind's name in any case.
        PracticeRow{{"--kind", "YEAR"}, {.kind = 2}, ""},
        PracticeRow{{"--kind=Ordinal"}, {.kind = 1}, ""},
        PracticeRow{{"--forgiving"}, {.forgiving = true}, ""}));

INSTANTIATE_TEST_SUITE_P(
    PracticeMistakes, CommandLineMistakes,
    testing::Values(MistakeRow{{"--up-to", "0"}, "--up-to takes a whole number from 1, not '0'"},
                    MistakeRow{{"--up-to", "-5"}, "not '-5'"},
                    MistakeRow{{"--up-to", "1e3"}, "not '1e3'"},
                    MistakeRow{{"--up-to", " 10"}, "not ' 10'"}, MistakeRow{{"--up-to"}, "up-to"},
                    MistakeRow{{"--export-progress="}, "--export-progress takes"},
                    MistakeRow{{"--speech-rate", "quick"},
                               "--speech-rate takes slow, normal or fast, not 'quick'"},
                    MistakeRow{{"--speech-rate"}, "speech-rate"},
                    MistakeRow{{"--kind", "ordinals"}, "--kind takes numbers, "},
                    MistakeRow{{"--kind", "ordinals"}, ", not 'ordinals'."},
                    MistakeRow{{"--kind", "Years"}, "not 'Years'"}, MistakeRow{{"--kind"}, "kind"},
                    MistakeRow{{"--answer-in", "letters"},
                               "--answer-in takes digits or words, not 'letters'."},
                    MistakeRow{{"--answer-in"}, "answer-in"}));

// The kinds that --kind takes are the kind table's, in --help as in its
// mistake: a new kind's row that --help does not name fails here.
TEST(CommandLine, TheKindOptionNamesEveryKind) {
    const std::string mistake = Parse({"--kind", "x"}).standardError;
    for (const KindFacts& kind : kKinds) {
        EXPECT_NE(mistake.find(std::string(kind.option)), std::string::npos) << mistake;
    }
    const std::string help = HelpText();
    const std::size_t line = help.find("--kind KIND");
    ASSERT_NE(line, std::string::npos) << help;
    const std::string kindLine = help.substr(line, help.find('\n', line) - line);
    for (const KindFacts& kind : kKinds) {
        EXPECT_NE(kindLine.find(std::string(kind.option)), std::string::npos)
            << kind.option << " is not in: " << kindLine;
    }
}

struct SpellRow {
    std::vector<const char*> arguments;
    SpellRequest expected;
    int kind;
};

void PrintTo(const SpellRow& row, std::ostream* out) {
    for (const char* argument : row.arguments) {
        *out << argument << ' ';
    }
}

class SpellOnTheCommandLine : public testing::TestWithParam<SpellRow> {};

// --spell takes its language and, after the options, the one value, as
// given: app/spell_command.h reads them.
TEST_P(SpellOnTheCommandLine, TakesTheLanguageAndTheValueAsGiven) {
    const CommandLineOutcome outcome = Parse(GetParam().arguments);
    EXPECT_EQ(outcome.action, Action::Run) << outcome.standardError;
    ASSERT_TRUE(outcome.spell.has_value());
    EXPECT_EQ(*outcome.spell, GetParam().expected);
    EXPECT_EQ(outcome.practice.kind, GetParam().kind);
}

INSTANTIATE_TEST_SUITE_P(
    Spell, SpellOnTheCommandLine,
    testing::Values(SpellRow{{"--spell", "en", "21"}, {"en", "21"}, 0},
                    SpellRow{{"--spell=nl", "--kind", "year", "1905"}, {"nl", "1905"}, 2},
                    SpellRow{{"21", "--kind=big", "--spell", "fr"}, {"fr", "21"}, 3},
                    // What is wrong with them is said by the spelling.
                    SpellRow{{"--spell", "xx", "+1"}, {"xx", "+1"}, 0},
                    SpellRow{{"--spell", "en"}, {"en", ""}, 0}));

TEST(CommandLine, WithoutSpellNoValueIsTaken) {
    EXPECT_FALSE(Parse({}).spell.has_value());
    const CommandLineOutcome outcome = Parse({"21"});
    EXPECT_EQ(outcome.exitStatus, kUsageErrorStatus);
    EXPECT_NE(outcome.standardError.find("unexpected argument '21'"), std::string::npos);
}

// A spelling's mistakes are one line, without the usage.
TEST(CommandLine, ASpellingsMistakeIsOneLine) {
    for (const std::vector<const char*>& arguments :
         {std::vector<const char*>{"--spell", "en", "--kind", "bogus", "21"},
          std::vector<const char*>{"--spell", "en", "21", "22"},
          std::vector<const char*>{"--spell", "en", "--bogus", "21"}}) {
        const CommandLineOutcome outcome = Parse(arguments);
        EXPECT_EQ(outcome.exitStatus, kUsageErrorStatus);
        EXPECT_EQ(outcome.standardError.rfind("tavro: ", 0), 0U) << outcome.standardError;
        EXPECT_EQ(outcome.standardError.find('\n'), outcome.standardError.size() - 1)
            << outcome.standardError;
    }
}

// A name as roff writes it, every dash escaped.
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

// An option as roff writes it: "-h, --help" becomes ".BR \-h ", " \-\-help",
// "--up-to N" becomes ".B \-\-up\-to N", and its line follows on the next.
std::string Roff(const OptionEntry& entry) {
    const std::string longName = "\\-\\-" + RoffDashes(std::string(entry.option.name));
    std::string names = entry.shortName.empty()
                            ? ".B " + longName
                            : ".BR \\-" + std::string(entry.shortName) + " \", \" " + longName;
    if (!entry.option.valueName.empty()) {
        names += " " + std::string(entry.option.valueName);
    }
    return names + "\n" + std::string(entry.option.help) + "\n";
}

TEST(CommandLine, TheManualPageListsEveryOption) {
    const std::string page = ManPage();
    ASSERT_FALSE(page.empty()) << TAVRO_MAN_PAGE;
    const std::vector<OptionEntry> entries = OptionEntries();
    for (const OptionEntry& entry : entries) {
        EXPECT_NE(page.find(Roff(entry)), std::string::npos) << Roff(entry);
    }
    EXPECT_GE(entries.size(), 5u);
    EXPECT_NE(page.find(".B tavro\n[\\fIoptions\\fR]"), std::string::npos);
}

// Each stored choice that has an option is among the options, whose names
// and lines --help shows and the manual page lists.
template <class Options, std::size_t N>
void ExpectOptionsOf(const std::array<learn::Choice<Options>, N>& choices,
                     const std::vector<OptionEntry>& entries, const std::string& help) {
    for (const learn::Choice<Options>& choice : choices) {
        if (choice.option.name.empty()) {
            continue;
        }
        const auto entry = std::find_if(entries.begin(), entries.end(), [&](const OptionEntry& e) {
            return e.option.name == choice.option.name;
        });
        ASSERT_NE(entry, entries.end()) << choice.option.name;
        EXPECT_EQ(entry->option.help, choice.option.help);
        EXPECT_EQ(entry->option.valueName, choice.option.valueName);
        std::string names = "    --" + std::string(choice.option.name);
        if (!choice.option.valueName.empty()) {
            names += " " + std::string(choice.option.valueName);
        }
        const std::size_t line = help.find(names);
        ASSERT_NE(line, std::string::npos) << names;
        EXPECT_NE(help.find(std::string(choice.option.help) + "\n", line), std::string::npos)
            << choice.option.help;
    }
}

TEST(CommandLine, EveryStoredChoiceWithAnOptionIsAnOption) {
    const std::vector<OptionEntry> entries = OptionEntries();
    const std::string help = HelpText();
    ExpectOptionsOf(learn::kLearnerChoices, entries, help);
    ExpectOptionsOf(learn::kPracticeChoices, entries, help);
    // And the help lists the options in order, each once.
    std::size_t from = 0;
    for (const OptionEntry& entry : entries) {
        const std::size_t at = help.find("--" + std::string(entry.option.name) + " ", from);
        ASSERT_NE(at, std::string::npos) << entry.option.name;
        from = at + 1;
    }
}

} // namespace
} // namespace tavro
