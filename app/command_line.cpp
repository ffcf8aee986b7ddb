#include "command_line.h"

#include <QCommandLineParser>
#include <QStringList>

#include <cstdio>

namespace tavro {

std::optional<learn::LearnerOptions> ReadCommandLine(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    QCommandLineParser parser;
    learn::AddLearnerOptions(parser);
    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "tavro: %s\n", qPrintable(parser.errorText()));
        return std::nullopt;
    }
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "tavro: unexpected argument '%s'.\n",
                     qPrintable(parser.positionalArguments().first()));
        return std::nullopt;
    }
    return learn::ReadLearnerOptions(parser);
}

} // namespace tavro
