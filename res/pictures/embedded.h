// The finished pictures as pixel tables compiled into the program. The picture
// generator writes these tables at build time from the drawing code.
#pragma once

#include "speller/languages.h"

#include <QImage>

#include <array>
#include <cstddef>
#include <string_view>

namespace tavro::res::embedded {

inline constexpr std::size_t kButtonCount = 6;
inline constexpr std::size_t kFlagCount = kLanguages.size();
// The pictures at scale 1, then at scale 2.
inline constexpr std::size_t kScaleCount = 2;

// How a picture's pixels are kept in the program.
enum class Packing {
    // As they are: the image shares the table.
    None,
    // Compressed (qCompress): the pictures at scale 2, needed only on screens
    // that show them and four times the size of the others.
    Compressed,
    // In runs of one colour, each a count and a pixel (32 bits each): the
    // pictures at scale 1 that are mostly plain, unpacked in a fraction of
    // what inflating them would cost at every start.
    Runs,
};

// Rows of 32-bit pixels (0xAARRGGBB in the machine's byte order), top row
// first, no padding; packed pictures are unpacked on first need.
struct Picture {
    int width;
    int height;
    QImage::Format format;
    const char* pixels;
    Packing packing = Packing::None;
    std::size_t packedSize = 0; // the table's bytes, where packed
};

struct NamedPicture {
    std::string_view name;
    Picture picture;
};

// Every picture at one scale.
struct PictureSet {
    std::array<NamedPicture, kButtonCount> buttons;
    std::array<Picture, kFlagCount> flags; // language order
    Picture largeIcon;
    Picture smallIcon;
};

extern const std::array<PictureSet, kScaleCount> kPictureSets;

} // namespace tavro::res::embedded
