// The text a screen reader is given for the painted question and feedback,
// under arbitrary input: any lines of Windows-1252 bytes handed to the
// window's painted text. What is read is the lines decoded, each run of
// blanks one blank, blank lines left out, never a blank at either end; every
// character read has its line's language and painted place.
#include "toolkit/accessible.h"
#include "toolkit/cp1252.h"

#include <QApplication>
#include <QRect>
#include <QStringList>
#include <QWidget>

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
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
    std::vector<tavro::tk::ReadableLine> readable;
    for (std::string& line : lines) {
        readable.push_back({std::move(line), QStringLiteral("de")});
    }
    // Line n is painted 20 pixels below line n - 1.
    Painted().Show(std::move(readable), [](std::size_t line) {
        return QRect(10, 10 + 20 * static_cast<int>(line), 100, 20);
    });
    const QString& read = Painted().Text();
    Require(read == expected.join(QLatin1Char('\n')), "the lines' words, blanks collapsed");
    Require(!read.contains(QStringLiteral("  ")), "no run of blanks");
    Require(Painted().Text() == read, "read twice, the same");
    for (int offset = 0; offset < read.size(); ++offset) {
        int start = -1;
        int end = -1;
        Require(Painted().LanguageAt(offset, &start, &end) == QStringLiteral("de"),
                "every character has its line's language");
        Require(start <= offset && offset <= end && end <= read.size(),
                "a character lies inside its line's span");
        Require(Painted().LineArea(offset).height() == 20, "every character has its line's place");
    }
    return 0;
}
