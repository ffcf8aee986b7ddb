// Looks the built-in pictures up in the pixel tables compiled into the program.
// The images share the tables' memory, so a lookup copies nothing; a packed
// table is unpacked once, on its first lookup, and kept.
#include "res/pictures.h"

#include "res/pictures/embedded.h"
#include "res/resource.h"
#include "speller/languages.h"

#include <QByteArray>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <map>

namespace tavro::res {
namespace {

static_assert(std::size(kPictureScales) == embedded::kScaleCount);
// The tables hold one flag for each row of the language table, drawn in its
// order (embedded::kFlagCount); a flag is looked up by its number's offset
// from IDB_FIRST_FLAG, so the rows number their flags in the same order.
constexpr bool FlagsNumberedInLanguageOrder() {
    for (int language = 0; language < kLanguageCount; ++language) {
        if (kLanguages[static_cast<std::size_t>(language)].flagPicture !=
            IDB_FIRST_FLAG + language) {
            return false;
        }
    }
    return true;
}
static_assert(FlagsNumberedInLanguageOrder(),
              "the languages' flag numbers are not one run in the languages' order");

qsizetype RowBytes(const embedded::Picture& picture) {
    return picture.width * static_cast<qsizetype>(sizeof(std::uint32_t));
}

// The runs of one colour laid out as rows; empty where the runs do not fill
// exactly `pixelCount` pixels.
QByteArray FromRuns(const char* runs, std::size_t runBytes, qsizetype pixelCount) {
    QByteArray rows(pixelCount * static_cast<qsizetype>(sizeof(std::uint32_t)), Qt::Uninitialized);
    auto* out = reinterpret_cast<std::uint32_t*>(rows.data());
    qsizetype filled = 0;
    for (std::size_t at = 0; at + 2 * sizeof(std::uint32_t) <= runBytes;
         at += 2 * sizeof(std::uint32_t)) {
        std::array<std::uint32_t, 2> run{};
        std::memcpy(run.data(), runs + at, sizeof run);
        if (run[0] > static_cast<std::uint32_t>(pixelCount - filled)) {
            return {};
        }
        std::fill_n(out + filled, run[0], run[1]);
        filled += run[0];
    }
    return filled == pixelCount ? rows : QByteArray();
}

QByteArray Unpacked(const embedded::Picture& picture) {
    if (picture.packing == embedded::Packing::Runs) {
        return FromRuns(picture.pixels, picture.packedSize,
                        static_cast<qsizetype>(picture.width) * picture.height);
    }
    return qUncompress(reinterpret_cast<const uchar*>(picture.pixels),
                       static_cast<qsizetype>(picture.packedSize));
}

// The picture's pixels, unpacked if they are kept packed; nullptr where they
// do not unpack to the picture's size.
const uchar* PixelsOf(const embedded::Picture& picture) {
    if (picture.packing == embedded::Packing::None) {
        return reinterpret_cast<const uchar*>(picture.pixels);
    }
    // Images made from them share the unpacked pixels: they live as long as
    // the program.
    static std::map<const embedded::Picture*, QByteArray> unpacked;
    auto [kept, isNew] = unpacked.try_emplace(&picture);
    if (isNew) {
        kept->second = Unpacked(picture);
    }
    if (kept->second.size() != RowBytes(picture) * picture.height) {
        return nullptr;
    }
    return reinterpret_cast<const uchar*>(kept->second.constData());
}

QImage ToImage(const embedded::Picture& picture) {
    const uchar* pixels = PixelsOf(picture);
    if (pixels == nullptr) {
        return {};
    }
    return QImage(pixels, picture.width, picture.height, RowBytes(picture), picture.format);
}

// The pictures at `scale`, or nullptr for a scale that is not built in.
const embedded::PictureSet* SetAt(int scale) {
    for (std::size_t index = 0; index < embedded::kScaleCount; ++index) {
        if (kPictureScales[index] == scale) {
            return &embedded::kPictureSets[index];
        }
    }
    return nullptr;
}

} // namespace

QImage BitmapByName(std::string_view name, int scale) {
    const embedded::PictureSet* set = SetAt(scale);
    if (set == nullptr) {
        return {};
    }
    for (const embedded::NamedPicture& button : set->buttons) {
        if (button.name == name) {
            return ToImage(button.picture);
        }
    }
    return {};
}

QImage BitmapById(int id, int scale) {
    const embedded::PictureSet* set = SetAt(scale);
    const int index = id - IDB_FIRST_FLAG;
    if (set == nullptr || index < 0 || index >= static_cast<int>(set->flags.size())) {
        return {};
    }
    return ToImage(set->flags[static_cast<std::size_t>(index)]);
}

QImage IconImage(bool large, int scale) {
    const embedded::PictureSet* set = SetAt(scale);
    if (set == nullptr) {
        return {};
    }
    return ToImage(large ? set->largeIcon : set->smallIcon);
}

} // namespace tavro::res
