// Looks the built-in pictures up in the pixel tables compiled into the program.
// The images share the tables' memory, so a lookup copies nothing.
#include "pictures.h"

#include "pictures/embedded.h"

namespace tavro::res {
namespace {

constexpr int kFirstFlagId = 129;

QImage ToImage(const embedded::Picture& picture) {
    return QImage(reinterpret_cast<const uchar*>(picture.pixels), picture.width, picture.height,
                  picture.width * static_cast<qsizetype>(sizeof(std::uint32_t)), picture.format);
}

} // namespace

QImage BitmapByName(std::string_view name) {
    for (const embedded::NamedPicture& button : embedded::kButtons) {
        if (button.name == name) {
            return ToImage(button.picture);
        }
    }
    return {};
}

QImage BitmapById(int id) {
    const int index = id - kFirstFlagId;
    if (index < 0 || index >= static_cast<int>(embedded::kFlags.size())) {
        return {};
    }
    return ToImage(embedded::kFlags[static_cast<std::size_t>(index)]);
}

QImage IconImage(bool large) {
    return ToImage(large ? embedded::kLargeIcon : embedded::kSmallIcon);
}

} // namespace tavro::res
