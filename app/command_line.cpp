#include "app/command_line.h"

#include "speller/languages.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <optional>

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>

namespace tavro {
namespace {

constexpr std::string_view kProgramName = "tavro";
constexpr std::string_view kVersion = TAVRO_VERSION;
constexpr std::string_view kSummary = "Drills the numbers of eight languages: a number is shown "
                                      "in words,\nand you type it in digits.";
static_assert(kLanguageCount == 8, "the summary names the number of languages: eight");

enum class OptionKind { Help, Version, Flag, PracticeFlag, UpTo, ExportProgress };

struct OptionRow {
    OptionKind kind;
    std::string_view shortName; // empty: none
    std::string_view longName;
    std::string_view description;
    bool StartOptions::*flag = nullptr;                   // set by a Flag option
    bool learn::PracticeOptions::*practiceFlag = nullptr; // set by a PracticeFlag option
    std::string_view valueName = {};                      // an option that takes a value
};

// Every option the program takes. An option added here is parsed and is
// listed by --help; the man page lists the same options.
constexpr std::array kOptions = {
    OptionRow{OptionKind::Help, "h", "help", "Show this help and exit."},
    OptionRow{OptionKind::Version, "v", "version", "Show the version and exit."},
    OptionRow{OptionKind::Flag, "", "speak", "Say each new number aloud (this run only).",
              &StartOptions::speak},
    OptionRow{OptionKind::Flag, "", "standard-spelling",
              "Show numbers in today's standard spelling (this run only).",
              &StartOptions::standardSpelling},
    OptionRow{OptionKind::Flag, "", "listen",
              "Say each number instead of showing its words (this run only).",
              &StartOptions::listenOnly},
    OptionRow{OptionKind::UpTo, "", "up-to",
              "Ask numbers from 0 up to N, any N from 1 (this run only).", nullptr, nullptr, "N"},
    OptionRow{OptionKind::PracticeFlag, "", "steady",
              "Keep each question until it is scored; Enter scores (this run only).", nullptr,
              &learn::PracticeOptions::steady},
    OptionRow{OptionKind::PracticeFlag, "", "review",
              "Ask missed numbers again until answered right twice (this run only).", nullptr,
              &learn::PracticeOptions::review},
    OptionRow{OptionKind::ExportProgress, "", "export-progress",
              "Write the kept progress to a CSV file and exit.", nullptr, nullptr, "FILE"},
};

// Above every language's largest number: a larger limit asks the same.
constexpr int kLargestUpTo = 1'000'000;
// The most of one argument a mistake repeats.
constexpr std::size_t kLongestShownArgument = 80;

QString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QCommandLineOption ToQtOption(const OptionRow& option) {
    QStringList names;
    if (!option.shortName.empty()) {
        names << FromView(option.shortName);
    }
    names << FromView(option.longName);
    return QCommandLineOption(names, FromView(option.description), FromView(option.valueName));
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

std::string NamesOf(const OptionRow& option) {
    std::string names =
        option.shortName.empty() ? "    " : "-" + std::string(option.shortName) + ", ";
    names += "--" + std::string(option.longName);
    return option.valueName.empty() ? names : names + " " + std::string(option.valueName);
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
    for (const OptionRow& option : kOptions) {
        parser.addOption(ToQtOption(option));
    }
    return parser;
}

// What is wrong with the arguments, if anything.
std::optional<std::string> MistakeIn(const QStringList& arguments, QCommandLineParser& parser) {
    if (!parser.parse(arguments)) {
        return parser.errorText().toStdString();
    }
    if (!parser.positionalArguments().isEmpty()) {
        return "unexpected argument '" + parser.positionalArguments().first().toStdString() + "'.";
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

} // namespace

std::string HelpText() {
    std::size_t width = 0;
    for (const OptionRow& option : kOptions) {
        width = std::max(width, NamesOf(option).size());
    }
    std::string text = UsageLine() + std::string(kSummary) + "\n\nOptions:\n";
    for (const OptionRow& option : kOptions) {
        const std::string names = NamesOf(option);
        text += "  " + names + std::string(width - names.size() + 2, ' ') +
                std::string(option.description) + "\n";
    }
    return text;
}

std::string VersionText() {
    return std::string(kProgramName) + " " + std::string(kVersion) + "\n";
}

CommandLineOutcome ParseCommandLine(int argc, const char* const* argv) {
    QStringList arguments;
    for (int index = 0; index < argc; ++index) {
        arguments << QString::fromLocal8Bit(argv[index]);
    }
    if (arguments.isEmpty()) {
        arguments << FromView(kProgramName);
    }
    QCommandLineParser parser;
    if (MistakeIn(arguments, ReadInto(parser))) {
        return Refuse(MistakeOfShortened(arguments));
    }
    CommandLineOutcome outcome;
    for (const OptionRow& option : kOptions) {
        if (!parser.isSet(FromView(option.longName))) {
            continue;
        }
        switch (option.kind) {
        case OptionKind::Help:
            return Answer(HelpText());
        case OptionKind::Version:
            return Answer(VersionText());
        case OptionKind::Flag:
            outcome.options.*option.flag = true;
            break;
        case OptionKind::PracticeFlag:
            outcome.practice.*option.practiceFlag = true;
            break;
        case OptionKind::UpTo: {
            const QString value = parser.value(FromView(option.longName));
            const std::optional<int> upTo = UpToValue(value);
            if (!upTo) {
                return Refuse("--up-to takes a whole number from 1, not '" + value.toStdString() +
                              "'.");
            }
            outcome.practice.upTo = *upTo;
            break;
        }
        case OptionKind::ExportProgress:
            outcome.exportProgress = parser.value(FromView(option.longName)).toStdString();
            if (outcome.exportProgress.empty()) {
                return Refuse("--export-progress takes the name of the file to write.");
            }
            break;
        }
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
