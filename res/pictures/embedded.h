// The finished pictures as pixel tables compiled into the program. The picture
// generator writes these tables at build time from the drawing code.
#pragma once

#include <QImage>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tavro::res::embedded {

inline constexpr std::size_t kButtonCount = 6;
inline constexpr std::size_t kFlagCount = 8;

// Rows of 32-bit pixels (0xAARRGGBB), top row first, no padding.
struct Picture {
    int width;
    int height;
    QImage::Format format;
    const std::uint32_t* pixels;
};

struct NamedPicture {
    std::string_view name;
    Picture picture;
};

extern const std::array<NamedPicture, kButtonCount> kButtons;
extern const std::array<Picture, kFlagCount> kFlags; // language order
extern const Picture kLargeIcon;
extern const Picture kSmallIcon;

} // namespace tavro::res::embedded
