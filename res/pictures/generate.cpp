// Draws every built-in picture and writes them as a C++ source of pixel
// tables, so that the program starts without drawing anything.
//
//   tavro_picture_generator OUTPUT.cpp [PNG_DIRECTORY]
//
// With a PNG directory it also saves each picture there, for looking at them.
#include "drawing.h"
#include "embedded.h"

#include <QDir>
#include <QGuiApplication>
#include <QString>

#include <cstdio>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <string>

namespace drawing = tavro::res::drawing;
namespace embedded = tavro::res::embedded;

static_assert(drawing::kButtonDrawings.size() == embedded::kButtonCount);
static_assert(drawing::kFlagCount == embedded::kFlagCount);

namespace {

class SourceWriter {
  public:
    // Writes the pixel table of `image` and returns the initialiser of its Picture.
    std::string AddPicture(const QImage& image, const std::string& pngName) {
        const bool alpha = image.hasAlphaChannel();
        const QImage pixels =
            image.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        const std::string table = "kPixels" + std::to_string(tableCount_++);
        WriteTable(pixels, table);
        if (!pngDirectory_.isEmpty()) {
            pixels.save(pngDirectory_ + "/" + QString::fromStdString(pngName) + ".png");
        }
        return "{" + std::to_string(pixels.width()) + ", " + std::to_string(pixels.height()) +
               ", QImage::" + (alpha ? "Format_ARGB32" : "Format_RGB32") + ", " + table + "}";
    }

    void SetPngDirectory(const QString& directory) { pngDirectory_ = directory; }
    std::string Tables() const { return tables_.str(); }

  private:
    void WriteTable(const QImage& pixels, const std::string& table) {
        constexpr int kPerLine = 8;
        tables_ << "const std::uint32_t " << table << "[] = {" << std::hex << std::uppercase
                << std::setfill('0');
        for (int y = 0; y < pixels.height(); ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(pixels.constScanLine(y));
            for (int x = 0; x < pixels.width(); ++x) {
                tables_ << ((y * pixels.width() + x) % kPerLine == 0 ? "\n    " : " ") << "0x"
                        << std::setw(8) << row[x] << ",";
            }
        }
        tables_ << std::dec << "\n};\n";
    }

    std::ostringstream tables_;
    int tableCount_ = 0;
    QString pngDirectory_;
};

std::string BuildSource(SourceWriter& writer) {
    std::ostringstream lists;
    lists << "const std::array<NamedPicture, kButtonCount> kButtons = {{\n";
    for (const drawing::NamedDrawing& button : drawing::kButtonDrawings) {
        const std::string name(button.name);
        lists << "    {\"" << name << "\", " << writer.AddPicture(button.draw(), name) << "},\n";
    }
    lists << "}};\n\nconst std::array<Picture, kFlagCount> kFlags = {{\n";
    for (int language = 0; language < drawing::kFlagCount; ++language) {
        lists << "    "
              << writer.AddPicture(drawing::DrawFlag(language), std::to_string(129 + language))
              << ",\n";
    }
    lists << "}};\n\n";
    lists << "const Picture kLargeIcon = " << writer.AddPicture(drawing::DrawIcon(true), "128-32")
          << ";\n";
    lists << "const Picture kSmallIcon = " << writer.AddPicture(drawing::DrawIcon(false), "128-16")
          << ";\n";

    std::ostringstream source;
    source << "// Written by tavro_picture_generator from res/pictures/; not to be edited.\n"
           << "#include \"embedded.h\"\n\n"
           << "namespace tavro::res::embedded {\nnamespace {\n\n"
           << writer.Tables() << "\n} // namespace\n\n"
           << lists.str() << "\n} // namespace tavro::res::embedded\n";
    return source.str();
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s OUTPUT.cpp [PNG_DIRECTORY]\n", argv[0]);
        return 2;
    }
    SourceWriter writer;
    if (argc == 3) {
        QDir().mkpath(QString::fromLocal8Bit(argv[2]));
        writer.SetPngDirectory(QString::fromLocal8Bit(argv[2]));
    }
    const std::string source = BuildSource(writer);
    std::ofstream output(argv[1], std::ios::binary);
    output << source;
    output.close();
    if (!output) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
