// The text a screen reader is given for the painted question and feedback,
// under arbitrary input: any lines of Windows-1252 bytes handed to the
// window's painted text. What is read is the lines decoded, each run of
// blanks one blank, blank lines left out, never a blank at either end.
#include "accessible.h"
#include "cp1252.h"

#include <QApplication>
#include <QRect>
#include <QStringList>
#include <QWidget>

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void Require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n", what);
        std::abort();
    }
}

tavro::tk::PaintedText& Painted() {
    static QWidget window;
    static auto* text = new tavro::tk::PaintedText(&window, QStringLiteral("Question"));
    return *text;
}

// The lines' words, as a reader should get them.
QStringList Expected(const std::vector<std::string>& lines) {
    QStringList words;
    for (const std::string& line : lines) {
        const QString decoded = tavro::tk::DecodeCp1252(line);
        QString collapsed;
        for (const QChar character : decoded) {
            if (character != QLatin1Char(' ') || !collapsed.endsWith(QLatin1Char(' '))) {
                collapsed.append(character);
            }
        }
        if (const QString trimmed = collapsed.trimmed(); !trimmed.isEmpty()) {
            words.append(trimmed);
        }
    }
    return words;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    std::vector<std::string> lines;
    while (input.remaining_bytes() > 0 && lines.size() < 8) {
        lines.push_back(input.ConsumeRandomLengthString(600));
    }
    const QStringList expected = Expected(lines);
    Painted().Show(lines, [] { return QRect(10, 10, 100, 20); });
    const QString& read = Painted().Text();
    Require(read == expected.join(QLatin1Char('\n')), "the lines' words, blanks collapsed");
    Require(!read.contains(QStringLiteral("  ")), "no run of blanks");
    Require(Painted().Text() == read, "read twice, the same");
    return 0;
}
