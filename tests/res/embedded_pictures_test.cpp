// The pictures as the program carries them, unpacked where they are kept
// compressed, are pixel for pixel what the drawing code draws.
#include "res/pictures.h"
#include "res/pictures/drawing.h"
#include "speller/languages.h"

#include <QImage>

#include <gtest/gtest.h>

#include <string>

namespace tavro::res {
namespace {

// The same size, format family and pixels; a picture that does not unpack
// is a null image and differs from every drawing.
void ExpectSamePicture(const QImage& carried, const QImage& drawn, const std::string& label) {
    ASSERT_FALSE(carried.isNull()) << label;
    const QImage::Format format =
        drawn.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    EXPECT_EQ(carried.format(), format) << label;
    EXPECT_EQ(carried, drawn.convertToFormat(format)) << label;
}

TEST(CarriedPictures, AreWhatTheDrawingCodeDrawsAtBothScales) {
    for (const int scale : drawing::kScales) {
        const std::string at = " at scale " + std::to_string(scale);
        for (const drawing::NamedDrawing& button : drawing::kButtonDrawings) {
            ExpectSamePicture(BitmapByName(button.name, scale), button.draw(scale),
                              std::string(button.name) + at);
        }
        for (int language = 0; language < drawing::kFlagCount; ++language) {
            ExpectSamePicture(BitmapById(FactsOf(language)->flagPicture, scale),
                              drawing::DrawFlag(language, scale),
                              "flag " + std::to_string(language) + at);
        }
        for (const bool large : {true, false}) {
            ExpectSamePicture(IconImage(large, scale), drawing::DrawIcon(large, scale),
                              (large ? "large icon" : "small icon") + at);
        }
    }
}

// Unpacked once and kept: a second lookup shares the first one's pixels.
TEST(CarriedPictures, ADoubleSizePictureIsUnpackedOnce) {
    const QImage first = BitmapByName("DIREC", 2);
    const QImage second = BitmapByName("DIREC", 2);
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first.constBits(), second.constBits());
}

} // namespace
} // namespace tavro::res
