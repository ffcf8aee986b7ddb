// Draws every built-in picture, at scale 1 and at scale 2, and writes them as
// a C++ source of pixel tables, so that the program starts without drawing
// anything; the tables at scale 2 are compressed. Also draws the program's icon for desktop themes.
//
//   tavro_picture_generator OUTPUT.cpp [PNG_DIRECTORY]
//   tavro_picture_generator --theme-icons DIRECTORY ICON_NAME
//
// With a PNG directory it also saves each picture there, for looking at them.
// With --theme-icons it writes DIRECTORY/hicolor/<size>x<size>/apps/ICON_NAME.png
// for each size of kThemeIconSizes and DIRECTORY/hicolor/scalable/apps/ICON_NAME.svg.
#include "res/pictures/drawing.h"
#include "res/pictures/embedded.h"

#include <QByteArray>
#include <QDir>
#include <QGuiApplication>
#include <QString>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <string>

namespace drawing = tavro::res::drawing;
namespace embedded = tavro::res::embedded;

static_assert(drawing::kButtonDrawings.size() == embedded::kButtonCount);
static_assert(drawing::kFlagCount == embedded::kFlagCount);
static_assert(drawing::kScales.size() == embedded::kScaleCount);

namespace {

constexpr std::array kThemeIconSizes = {16, 24, 32, 48, 64, 128, 256};

class SourceWriter {
  public:
    // Writes the pixel table of `image`, compressed if `packed`, else in runs
    // where they take less than a third of it, and returns the initialiser
    // of its Picture.
    std::string AddPicture(const QImage& image, const std::string& pngName, bool packed) {
        const bool alpha = image.hasAlphaChannel();
        const QImage pixels =
            image.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        const std::string table = "kPixels" + std::to_string(tableCount_++);
        QByteArray bytes = RowsOf(pixels);
        std::string_view packing;
        if (packed) {
            bytes = qCompress(bytes, 9);
            packing = "Compressed";
        } else if (QByteArray runs = RunsOf(bytes); runs.size() * kRunsWorthIt < bytes.size()) {
            bytes = std::move(runs);
            packing = "Runs";
        }
        WriteTable(bytes, table);
        if (!pngDirectory_.isEmpty()) {
            pixels.save(pngDirectory_ + "/" + QString::fromStdString(pngName) + ".png");
        }
        std::ostringstream picture;
        picture << "{" << pixels.width() << ", " << pixels.height()
                << ", QImage::" << (alpha ? "Format_ARGB32" : "Format_RGB32") << ", " << table;
        if (!packing.empty()) {
            picture << ", Packing::" << packing << ", " << bytes.size();
        }
        picture << "}";
        return picture.str();
    }

    void SetPngDirectory(const QString& directory) { pngDirectory_ = directory; }
    std::string Tables() const { return tables_.str(); }

  private:
    // A string literal of the pixels' bytes: the compiler reads a long
    // literal many times faster than a list of as many numbers. The tables
    // are declared extern: a table private to this source would be copied
    // whole into the debugging information.
    void WriteTable(const QByteArray& bytes, const std::string& table) {
        constexpr int kBytesPerLine = 32;
        tables_ << "extern const char " << table << "[];\n"
                << "alignas(4) const char " << table << "[] =" << std::hex << std::setfill('0');
        int written = 0;
        for (const char byte : bytes) {
            tables_ << (written % kBytesPerLine == 0 ? "\n    \"" : "") << "\\x" << std::setw(2)
                    << static_cast<int>(static_cast<unsigned char>(byte));
            tables_ << (++written % kBytesPerLine == 0 ? "\"" : "");
        }
        tables_ << (written % kBytesPerLine == 0 ? "" : "\"") << std::dec << ";\n";
    }

    static constexpr qsizetype kRunsWorthIt = 3;

    // The pixels as runs of one colour: a count, then the pixel, each 32 bits
    // in the machine's byte order.
    static QByteArray RunsOf(const QByteArray& rows) {
        QByteArray runs;
        const auto pixelAt = [&rows](qsizetype index) {
            std::uint32_t pixel = 0;
            std::memcpy(&pixel, rows.constData() + index * 4, sizeof pixel);
            return pixel;
        };
        const qsizetype count = rows.size() / 4;
        for (qsizetype first = 0; first < count;) {
            qsizetype end = first + 1;
            while (end < count && pixelAt(end) == pixelAt(first)) {
                ++end;
            }
            const std::array<std::uint32_t, 2> run = {static_cast<std::uint32_t>(end - first),
                                                      pixelAt(first)};
            runs.append(reinterpret_cast<const char*>(run.data()), sizeof run);
            first = end;
        }
        return runs;
    }

    // The rows one after the other, without padding.
    static QByteArray RowsOf(const QImage& pixels) {
        QByteArray rows;
        const qsizetype rowBytes = static_cast<qsizetype>(pixels.width()) * 4;
        rows.reserve(rowBytes * pixels.height());
        for (int y = 0; y < pixels.height(); ++y) {
            rows.append(reinterpret_cast<const char*>(pixels.constScanLine(y)), rowBytes);
        }
        return rows;
    }

    std::ostringstream tables_;
    int tableCount_ = 0;
    QString pngDirectory_;
};

// Saved pictures are named as the program loads them, with "@2x" at scale 2.
std::string PngName(const std::string& name, int scale) {
    return scale == 1 ? name : name + "@" + std::to_string(scale) + "x";
}

std::string PictureSetSource(SourceWriter& writer, int scale) {
    const bool packed = scale != 1;
    std::ostringstream set;
    set << "    {\n        {{\n";
    for (const drawing::NamedDrawing& button : drawing::kButtonDrawings) {
        const std::string name(button.name);
        set << "            {\"" << name << "\", "
            << writer.AddPicture(button.draw(scale), PngName(name, scale), packed) << "},\n";
    }
    set << "        }},\n        {{\n";
    for (int language = 0; language < drawing::kFlagCount; ++language) {
        set << "            "
            << writer.AddPicture(
                   drawing::DrawFlag(language, scale),
                   PngName(std::to_string(tavro::kLanguages[language].flagPicture), scale), packed)
            << ",\n";
    }
    set << "        }},\n";
    set << "        "
        << writer.AddPicture(drawing::DrawIcon(true, scale), PngName("128-32", scale), packed)
        << ",\n";
    set << "        "
        << writer.AddPicture(drawing::DrawIcon(false, scale), PngName("128-16", scale), packed)
        << ",\n    },\n";
    return set.str();
}

std::string BuildSource(SourceWriter& writer) {
    std::ostringstream sets;
    sets << "const std::array<PictureSet, kScaleCount> kPictureSets = {{\n";
    for (const int scale : drawing::kScales) {
        sets << PictureSetSource(writer, scale);
    }
    sets << "}};\n";

    std::ostringstream source;
    source << "// Written by tavro_picture_generator from res/pictures/; not to be edited.\n"
           << "#include \"res/pictures/embedded.h\"\n\n"
           << "namespace tavro::res::embedded {\nnamespace tables {\n\n"
           << writer.Tables() << "\n} // namespace tables\n\nusing namespace tables;\n\n"
           << sets.str() << "\n} // namespace tavro::res::embedded\n";
    return source.str();
}

bool WriteFile(const QString& path, const std::string& contents) {
    std::ofstream output(path.toStdString(), std::ios::binary);
    output << contents;
    output.close();
    return static_cast<bool>(output);
}

int WriteThemeIcons(const QString& directory, const QString& iconName) {
    for (const int size : kThemeIconSizes) {
        const QString folder = QStringLiteral("%1/hicolor/%2x%2/apps").arg(directory).arg(size);
        QDir().mkpath(folder);
        if (!drawing::DrawThemeIcon(size).save(folder + "/" + iconName + ".png")) {
            std::fprintf(stderr, "cannot write the %d pixel icon in %s\n", size,
                         qPrintable(folder));
            return 1;
        }
    }
    const QString folder = directory + "/hicolor/scalable/apps";
    QDir().mkpath(folder);
    if (!WriteFile(folder + "/" + iconName + ".svg", drawing::ThemeIconSvg())) {
        std::fprintf(stderr, "cannot write the scalable icon in %s\n", qPrintable(folder));
        return 1;
    }
    return 0;
}

int WritePictureSource(int argc, char* argv[]) {
    SourceWriter writer;
    if (argc == 3) {
        QDir().mkpath(QString::fromLocal8Bit(argv[2]));
        writer.SetPngDirectory(QString::fromLocal8Bit(argv[2]));
    }
    if (!WriteFile(QString::fromLocal8Bit(argv[1]), BuildSource(writer))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    if (argc == 4 && std::strcmp(argv[1], "--theme-icons") == 0) {
        return WriteThemeIcons(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr,
                     "usage: %s OUTPUT.cpp [PNG_DIRECTORY]\n"
                     "       %s --theme-icons DIRECTORY ICON_NAME\n",
                     argv[0], argv[0]);
        return 2;
    }
    return WritePictureSource(argc, argv);
}
