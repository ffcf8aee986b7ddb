#include "app/command_line.h"

#include "learn/choices.h"
#include "speller/languages.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace tavro {
namespace {

constexpr std::string_view kProgramName = "tavro";
constexpr std::string_view kVersion = TAVRO_VERSION;
constexpr std::string_view kSpellOption = "spell";
constexpr std::string_view kSummary = "Drills the numbers of eight languages: a number is shown "
                                      "in words,\nand you type it in digits.";
static_assert(kLanguageCount == 8, "the summary names the number of languages: eight");

enum class OptionKind {
    Help,
    Version,
    LearnerStep,
    LearnerChoice,
    PracticeChoice,
    ExportProgress,
    ExportPatterns,
    Spell
};

struct OptionRow {
    OptionKind kind;
    OptionEntry entry;
    const learn::LearnerChoice* learner = nullptr;   // set by a LearnerChoice option
    const learn::PracticeChoice* practice = nullptr; // set by a PracticeChoice option
};

// Every option the program takes: its own, and around them the options of
// the stored choices, from their rows. An option added here or there is
// parsed and is listed by --help; the man page lists the same options.
std::vector<OptionRow> MakeOptions() {
    std::vector<OptionRow> options = {
        {OptionKind::Help, {"h", {"help", "", "Show this help and exit."}}},
        {OptionKind::Version, {"v", {"version", "", "Show the version and exit."}}},
        {OptionKind::LearnerStep,
         {"",
          {"learner", "",
           "Practise as a learner: standard spelling, each question kept until it is scored, "
           "missed numbers asked again, mistakes explained, slips forgiven, and the language "
           "chosen last to start with (this run only)."}}},
    };
    for (const learn::LearnerChoice& choice : learn::kLearnerChoices) {
        if (!choice.option.name.empty()) {
            options.push_back({OptionKind::LearnerChoice, {"", choice.option}, &choice});
        }
    }
    for (const learn::PracticeChoice& choice : learn::kPracticeChoices) {
        if (!choice.option.name.empty()) {
            options.push_back({OptionKind::PracticeChoice, {"", choice.option}, nullptr, &choice});
        }
    }
    options.push_back(
        {OptionKind::ExportProgress,
         {"", {"export-progress", "FILE", "Write the kept progress to a CSV file and exit."}}});
    options.push_back({OptionKind::ExportPatterns,
                       {"",
                        {"patterns", "",
                         "With --export-progress, also write the patterns' memory to a second "
                         "CSV file, FILE's name with -patterns before its extension."}}});
    options.push_back({OptionKind::Spell,
                       {"",
                        {kSpellOption, "LANG",
                         "Print the words of VALUE (digits) in language LANG, such as en or pt, "
                         "of the kind chosen, and exit."}}});
    return options;
}

const std::vector<OptionRow>& Options() {
    static const std::vector<OptionRow> options = MakeOptions();
    return options;
}

// Above every language's largest number: a larger limit asks the same.
constexpr int kLargestUpTo = 1'000'000;
// The most of one argument a mistake repeats.
constexpr std::size_t kLongestShownArgument = 80;

QString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QCommandLineOption ToQtOption(const OptionEntry& entry) {
    QStringList names;
    if (!entry.shortName.empty()) {
        names << FromView(entry.shortName);
    }
    names << FromView(entry.option.name);
    return QCommandLineOption(names, FromView(entry.option.help), FromView(entry.option.valueName));
}

// A whole number of digits only, 1 or more; a larger one than any language
// asks counts as that.
std::optional<int> UpToValue(const QString& text) {
    const bool digitsOnly = !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return c >= u'0' && c <= u'9';
    });
    if (!digitsOnly) {
        return std::nullopt;
    }
    qsizetype first = 0;
    while (first < text.size() - 1 && text[first] == u'0') {
        ++first;
    }
    const QString digits = text.sliced(first);
    // Seven digits and more lie beyond every language's range.
    const int value = digits.size() > 7 ? kLargestUpTo : std::min(digits.toInt(), kLargestUpTo);
    return value >= 1 ? std::optional<int>(value) : std::nullopt;
}

std::string NamesOf(const OptionEntry& entry) {
    std::string names =
        entry.shortName.empty() ? "    " : "-" + std::string(entry.shortName) + ", ";
    names += "--" + std::string(entry.option.name);
    return entry.option.valueName.empty() ? names
                                          : names + " " + std::string(entry.option.valueName);
}

std::string UsageLine() {
    return "Usage: " + std::string(kProgramName) + " [options]\n";
}

CommandLineOutcome Refuse(const std::string& mistake) {
    CommandLineOutcome outcome;
    outcome.action = CommandLineOutcome::Action::Exit;
    outcome.exitStatus = kUsageErrorStatus;
    outcome.standardError = std::string(kProgramName) + ": " + mistake + "\n" + UsageLine() +
                            "Try '" + std::string(kProgramName) + " --help' for more.\n";
    return outcome;
}

CommandLineOutcome Answer(std::string text) {
    CommandLineOutcome outcome;
    outcome.action = CommandLineOutcome::Action::Exit;
    outcome.standardOutput = std::move(text);
    return outcome;
}

// An argument as a mistake may repeat it: whole if short, else cut at a
// character's start and marked with how many bytes were left out.
QString Shortened(const QString& argument) {
    const QByteArray bytes = argument.toUtf8();
    if (bytes.size() <= static_cast<qsizetype>(kLongestShownArgument)) {
        return argument;
    }
    auto kept = static_cast<qsizetype>(kLongestShownArgument);
    while (kept > 0 && (static_cast<unsigned char>(bytes[kept]) & 0xC0U) == 0x80U) {
        --kept;
    }
    return QString::fromUtf8(bytes.left(kept)) +
           QStringLiteral("[... %1 more bytes left out]").arg(bytes.size() - kept);
}

QCommandLineParser& ReadInto(QCommandLineParser& parser) {
    // "-platform" is one unknown option, not eight unknown letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const OptionRow& option : Options()) {
        parser.addOption(ToQtOption(option.entry));
    }
    return parser;
}

// The edits (a letter added, dropped, changed, or two neighbours swapped)
// that make one name the other; names are short.
std::size_t EditsBetween(std::string_view from, std::string_view to) {
    const std::size_t columns = to.size() + 1;
    std::vector<std::size_t> edits((from.size() + 1) * columns);
    const auto at = [&edits, columns](std::size_t row, std::size_t column) -> std::size_t& {
        return edits[row * columns + column];
    };
    for (std::size_t row = 0; row <= from.size(); ++row) {
        for (std::size_t column = 0; column <= to.size(); ++column) {
            if (row == 0 || column == 0) {
                at(row, column) = row + column;
                continue;
            }
            const std::size_t changed = from[row - 1] == to[column - 1] ? 0 : 1;
            at(row, column) = std::min({at(row - 1, column) + 1, at(row, column - 1) + 1,
                                        at(row - 1, column - 1) + changed});
            if (row > 1 && column > 1 && from[row - 1] == to[column - 2] &&
                from[row - 2] == to[column - 1]) {
                at(row, column) = std::min(at(row, column), at(row - 2, column - 2) + 1);
            }
        }
    }
    return at(from.size(), to.size());
}

// The option a mistyped name most likely meant: one a few edits away (one
// for every three letters, at least one), else the one option it begins.
std::optional<std::string_view> MeantOption(std::string_view typed) {
    constexpr std::size_t kLongestCompared = 40;
    if (typed.empty() || typed.size() > kLongestCompared) {
        return std::nullopt;
    }
    std::optional<std::string_view> closest;
    std::size_t fewest = std::max<std::size_t>(1, typed.size() / 3) + 1;
    std::vector<std::string_view> begun;
    for (const OptionRow& option : Options()) {
        const std::string_view name = option.entry.option.name;
        if (const std::size_t edits = EditsBetween(typed, name); edits < fewest) {
            fewest = edits;
            closest = name;
        }
        if (typed.size() >= 3 && name.starts_with(typed)) {
            begun.push_back(name);
        }
    }
    if (!closest && begun.size() == 1) {
        closest = begun.front();
    }
    return closest;
}

// The argument that gave the unknown option `name`, with its dashes, as it
// was typed (without any value after "=").
QString GivenAs(const QStringList& arguments, const QString& name) {
    for (const QString& argument : arguments.sliced(1)) {
        if (argument == u"--") {
            break;
        }
        const QString given = argument.section(u'=', 0, 0);
        qsizetype dashes = 0;
        while (dashes < given.size() && dashes < 2 && given[dashes] == u'-') {
            ++dashes;
        }
        if (dashes > 0 && given.sliced(dashes) == name) {
            return given;
        }
    }
    return QStringLiteral("--") + name;
}

std::string UnknownOption(const QStringList& arguments, const QString& name) {
    std::string mistake = "unknown option '" + GivenAs(arguments, name).toStdString() + "'";
    if (const std::optional<std::string_view> meant = MeantOption(name.toStdString())) {
        return mistake + "; did you mean --" + std::string(*meant) + "?";
    }
    return mistake + ".";
}

// What is wrong with the arguments, if anything.
std::optional<std::string> MistakeIn(const QStringList& arguments, QCommandLineParser& parser) {
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        return unknown.isEmpty() ? parser.errorText().toStdString()
                                 : UnknownOption(arguments, unknown.front());
    }
    // --spell takes its value after the options, and nothing else does.
    const qsizetype taken = parser.isSet(FromView(kSpellOption)) ? 1 : 0;
    if (parser.positionalArguments().size() > taken) {
        return "unexpected argument '" + parser.positionalArguments().at(taken).toStdString() +
               "'.";
    }
    return std::nullopt;
}

// The mistake said again of the arguments cut short, so that megabytes of
// argument do not come back on stderr. A cut argument is no more an option
// than the whole one, so the mistake is the same.
std::string MistakeOfShortened(const QStringList& arguments) {
    QStringList shortened;
    for (const QString& argument : arguments) {
        shortened << Shortened(argument);
    }
    QCommandLineParser parser;
    return MistakeIn(shortened, ReadInto(parser)).value_or("the arguments cannot be read.");
}

// The kinds' names as a choice of them reads: "numbers, ordinal, year or big".
std::string KindNames() {
    std::string names;
    for (std::size_t kind = 0; kind < learn::kKindValues.size(); ++kind) {
        if (kind > 0) {
            names += kind + 1 == learn::kKindValues.size() ? " or " : ", ";
        }
        names += learn::kKindValues[kind].storedText;
    }
    return names;
}

// A choice given on the command line: a flag turns on, a limit takes the
// number given, a rate the speed named. The mistake, if the number is none.
template <class Options>
std::optional<std::string> Apply(const learn::Choice<Options>& choice, Options& options,
                                 const QCommandLineParser& parser) {
    if (choice.flag != nullptr) {
        options.*choice.flag = true;
        return std::nullopt;
    }
    const QString value = parser.value(FromView(choice.option.name));
    // A value's name is taken in any case: SLOW is slow.
    const std::string named = value.toLower().toStdString();
    if (choice.stored.type == learn::ChoiceType::Rate) {
        const std::optional<int> rate = learn::StrictValue(choice.stored.type, named);
        if (!rate) {
            return "--" + std::string(choice.option.name) + " takes slow, normal or fast, not '" +
                   value.toStdString() + "'.";
        }
        options.*choice.limit = *rate;
        return std::nullopt;
    }
    if (choice.stored.type == learn::ChoiceType::Kind) {
        const std::optional<int> kind = learn::StrictValue(choice.stored.type, named);
        if (!kind) {
            return "--" + std::string(choice.option.name) + " takes " + KindNames() + ", not '" +
                   value.toStdString() + "'.";
        }
        options.*choice.limit = *kind;
        return std::nullopt;
    }
    if (choice.stored.type == learn::ChoiceType::AnswerIn) {
        const std::optional<int> how = learn::StrictValue(choice.stored.type, value.toStdString());
        if (!how) {
            return "--" + std::string(choice.option.name) + " takes digits or words, not '" +
                   value.toStdString() + "'.";
        }
        options.*choice.limit = *how;
        return std::nullopt;
    }
    const std::optional<int> limit = UpToValue(value);
    if (!limit) {
        return "--" + std::string(choice.option.name) + " takes a whole number from 1, not '" +
               value.toStdString() + "'.";
    }
    options.*choice.limit = *limit;
    return std::nullopt;
}

bool TakesValue(std::string_view name) {
    return std::any_of(Options().begin(), Options().end(), [name](const OptionRow& option) {
        return option.entry.option.name == name && !option.entry.option.valueName.empty();
    });
}

// The value of option `wanted` as the system gave it, found by the parser's
// own rules ("--name value", "--name=value", one dash as two, nothing after
// "--"), the last one given: the parser hands back text, in which a file name
// that is not valid in the locale's encoding would come back as another name.
std::optional<std::string> RawValue(int argc, const char* const* argv, std::string_view wanted) {
    std::optional<std::string> value;
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument = argv[index];
        if (argument == "--") {
            break;
        }
        if (argument.size() < 2 || argument[0] != '-') {
            continue;
        }
        std::string_view name = argument.substr(argument[1] == '-' ? 2 : 1);
        const std::size_t equals = name.find('=');
        const std::string_view given =
            equals == std::string_view::npos ? std::string_view() : name.substr(equals + 1);
        name = name.substr(0, equals);
        if (!TakesValue(name) || (equals == std::string_view::npos && index + 1 >= argc)) {
            continue;
        }
        const std::string_view taken = equals != std::string_view::npos ? given : argv[++index];
        if (name == wanted) {
            value = std::string(taken);
        }
    }
    return value;
}

} // namespace

std::vector<OptionEntry> OptionEntries() {
    std::vector<OptionEntry> entries;
    for (const OptionRow& option : Options()) {
        entries.push_back(option.entry);
    }
    return entries;
}

std::string HelpText() {
    std::size_t width = 0;
    for (const OptionEntry& entry : OptionEntries()) {
        width = std::max(width, NamesOf(entry).size());
    }
    std::string text = UsageLine() + std::string(kSummary) + "\n\nOptions:\n";
    for (const OptionEntry& entry : OptionEntries()) {
        const std::string names = NamesOf(entry);
        text += "  " + names + std::string(width - names.size() + 2, ' ') +
                std::string(entry.option.help) + "\n";
    }
    return text;
}

std::string VersionText() {
    return std::string(kProgramName) + " " + std::string(kVersion) + "\n";
}

std::string ShownArgument(const std::string& argument) {
    return Shortened(QString::fromStdString(argument)).toStdString();
}

CommandLineOutcome RefuseInOneLine(const std::string& mistake) {
    CommandLineOutcome outcome;
    outcome.action = CommandLineOutcome::Action::Exit;
    outcome.exitStatus = kUsageErrorStatus;
    outcome.standardError = std::string(kProgramName) + ": " + mistake + "\n";
    return outcome;
}

// A value below zero given to --spell ("-3" degrees) is an argument, not
// an option: the parser is given it after "--", where options end. Only a
// dash and digits are so taken, and never an option's own value.
bool IsNegativeNumber(const QString& argument) {
    return argument.size() > 1 && argument.front() == QLatin1Char('-') &&
           std::all_of(argument.begin() + 1, argument.end(),
                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

bool IsSpellOption(const QString& argument) {
    const QString name = argument.mid(argument.startsWith(QStringLiteral("--")) ? 2 : 1);
    return argument.startsWith(QLatin1Char('-')) &&
           (name == FromView(kSpellOption) || name.startsWith(FromView(kSpellOption) + "="));
}

QStringList WithNegativeValuesLast(const QStringList& arguments) {
    if (std::none_of(arguments.begin(), arguments.end(), IsSpellOption)) {
        return arguments;
    }
    QStringList options;
    QStringList values;
    for (qsizetype index = 0; index < arguments.size(); ++index) {
        const QString& argument = arguments[index];
        if (argument == QStringLiteral("--")) {
            values << arguments.mid(index + 1);
            break;
        }
        const QString name = argument.mid(argument.startsWith(QStringLiteral("--")) ? 2 : 1);
        const bool takesNext = argument.startsWith(QLatin1Char('-')) &&
                               !argument.contains(QLatin1Char('=')) &&
                               TakesValue(name.toStdString());
        if (index > 0 && IsNegativeNumber(argument)) {
            values << argument;
            continue;
        }
        options << argument;
        if (takesNext && index + 1 < arguments.size()) {
            options << arguments[++index];
        }
    }
    if (!values.isEmpty()) {
        options << QStringLiteral("--") << values;
    }
    return options;
}

CommandLineOutcome ParseCommandLine(int argc, const char* const* argv) {
    QStringList arguments;
    for (int index = 0; index < argc; ++index) {
        arguments << QString::fromLocal8Bit(argv[index]);
    }
    if (arguments.isEmpty()) {
        arguments << FromView(kProgramName);
    }
    arguments = WithNegativeValuesLast(arguments);
    QCommandLineParser parser;
    if (MistakeIn(arguments, ReadInto(parser))) {
        // A spelling answers in one line, its mistakes too.
        const std::string mistake = MistakeOfShortened(arguments);
        return parser.isSet(FromView(kSpellOption)) ? RefuseInOneLine(mistake) : Refuse(mistake);
    }
    CommandLineOutcome outcome;
    const bool spelling = parser.isSet(FromView(kSpellOption));
    for (const OptionRow& option : Options()) {
        const QString name = FromView(option.entry.option.name);
        if (!parser.isSet(name)) {
            continue;
        }
        std::optional<std::string> mistake;
        switch (option.kind) {
        case OptionKind::Help:
            return Answer(HelpText());
        case OptionKind::Version:
            return Answer(VersionText());
        case OptionKind::LearnerStep:
            outcome.options = learn::WithLearnerStep(outcome.options);
            outcome.practice = learn::WithLearnerStep(outcome.practice);
            break;
        case OptionKind::LearnerChoice:
            mistake = Apply(*option.learner, outcome.options, parser);
            break;
        case OptionKind::PracticeChoice:
            mistake = Apply(*option.practice, outcome.practice, parser);
            break;
        case OptionKind::ExportProgress:
            outcome.exportProgress = RawValue(argc, argv, option.entry.option.name)
                                         .value_or(parser.value(name).toStdString());
            if (outcome.exportProgress.empty()) {
                return Refuse("--export-progress takes the name of the file to write.");
            }
            break;
        case OptionKind::ExportPatterns:
            outcome.exportPatterns = true;
            break;
        case OptionKind::Spell:
            outcome.spell = SpellRequest{parser.value(name).toStdString(),
                                         parser.positionalArguments().value(0).toStdString()};
            break;
        }
        if (mistake) {
            return spelling ? RefuseInOneLine(*mistake) : Refuse(*mistake);
        }
    }
    if (outcome.exportPatterns && outcome.exportProgress.empty()) {
        return Refuse("--patterns is given with --export-progress FILE.");
    }
    return outcome;
}

void PrintOutcome(const CommandLineOutcome& outcome) {
    std::fputs(outcome.standardOutput.c_str(), stdout);
    std::fputs(outcome.standardError.c_str(), stderr);
    std::fflush(stdout);
    std::fflush(stderr);
}

} // namespace tavro
