// The built-in pictures: their sizes, the lookups that must fail, and sample
// colours that show a wrong or misplaced drawing.
#include "res/pictures.h"
#include "speller/languages.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using tavro::kDutch;
using tavro::kEnglish;
using tavro::kFrench;
using tavro::kGerman;
using tavro::kItalian;
using tavro::kPortuguese;
using tavro::kSpanish;
using tavro::kSwedish;
using tavro::res::BitmapById;
using tavro::res::BitmapByName;
using tavro::res::IconImage;

// The flag of a language, as the language table numbers it.
int FlagId(tavro::Language language) {
    return tavro::kLanguages[language].flagPicture;
}
constexpr int kFirstFlag = tavro::kLanguages.front().flagPicture;
constexpr int kLastFlag = tavro::kLanguages.back().flagPicture;

const QColor kDialogGrey(220, 220, 220);

bool Near(QColor actual, QColor expected, int tolerance) {
    return std::abs(actual.red() - expected.red()) <= tolerance &&
           std::abs(actual.green() - expected.green()) <= tolerance &&
           std::abs(actual.blue() - expected.blue()) <= tolerance;
}

std::string Describe(QColor colour) {
    return "RGB(" + std::to_string(colour.red()) + "," + std::to_string(colour.green()) + "," +
           std::to_string(colour.blue()) + ")";
}

QColor At(const QImage& image, int x, int y) {
    return image.pixelColor(x, y);
}

// Whether some pixel of `area` is within `tolerance` of `colour`.
bool Shows(const QImage& image, const QRect& area, QColor colour, int tolerance) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (Near(At(image, x, y), colour, tolerance)) {
                return true;
            }
        }
    }
    return false;
}

// ---- sizes and lookups ----

TEST(PictureSizes, EveryPictureHasItsExactPixelSize) {
    struct Row {
        std::string label;
        QImage image;
        QSize size;
    };
    std::vector<Row> rows = {
        {"UP", BitmapByName("UP"), {20, 20}},        {"SCORE2", BitmapByName("SCORE2"), {168, 32}},
        {"QUIT2", BitmapByName("QUIT2"), {71, 31}},  {"ART", BitmapByName("ART"), {73, 72}},
        {"DIREC", BitmapByName("DIREC"), {505, 84}}, {"LINE2", BitmapByName("LINE2"), {720, 6}},
        {"icon large", IconImage(true), {32, 32}},   {"icon small", IconImage(false), {16, 16}},
    };
    for (const tavro::LanguageFacts& language : tavro::kLanguages) {
        rows.push_back(
            {"flag of " + std::string(language.name), BitmapById(language.flagPicture), {68, 50}});
    }
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        ASSERT_FALSE(row.image.isNull());
        EXPECT_EQ(row.image.size(), row.size);
    }
}

TEST(PictureLookup, UnknownNamesGiveNullImages) {
    for (const std::string& name :
         {std::string(), std::string("up"), std::string("UP "), std::string(" UP"),
          std::string("SCORE"), std::string("QUIT"), std::string("LINE"), std::string("DIREC2"),
          std::to_string(kFirstFlag), std::string("128"), std::string("IDI_QUIZ")}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(BitmapByName(name).isNull());
    }
}

TEST(PictureLookup, NumbersOutsideTheFlagsGiveNullImages) {
    for (const int id : {-kFirstFlag, -1, 0, 1, 100, 102, 128, kFirstFlag - 1, kLastFlag + 1,
                         kLastFlag + 2, kFirstFlag + 256, 65536 + kFirstFlag}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(BitmapById(id).isNull());
    }
}

TEST(PictureLookup, ChangingAReturnedImageLeavesTheBuiltInPictureAlone) {
    QImage arrow = BitmapByName("UP");
    const QColor before = At(arrow, 0, 0);
    arrow.setPixelColor(0, 0, QColor(255, 0, 0));
    EXPECT_EQ(At(BitmapByName("UP"), 0, 0), before);

    QImage flag = BitmapById(FlagId(kFrench));
    flag.fill(Qt::green);
    EXPECT_NE(At(BitmapById(FlagId(kFrench)), 14, 24), QColor(Qt::green));
}

// ---- the arrow ----

TEST(UpArrowPicture, HasOnlyBlackAndWhitePixelsAndBothOfThem) {
    const QImage arrow = BitmapByName("UP");
    int black = 0;
    int white = 0;
    for (int y = 0; y < arrow.height(); ++y) {
        for (int x = 0; x < arrow.width(); ++x) {
            const QColor colour = At(arrow, x, y);
            if (colour == QColor(0, 0, 0)) {
                ++black;
            } else if (colour == QColor(255, 255, 255)) {
                ++white;
            } else {
                ADD_FAILURE() << "pixel (" << x << "," << y << ") is " << Describe(colour);
            }
        }
    }
    EXPECT_GT(black, 40);
    EXPECT_GT(white, 40);
}

int BlackInRow(const QImage& image, int y) {
    int count = 0;
    for (int x = 0; x < image.width(); ++x) {
        count += At(image, x, y) == QColor(0, 0, 0) ? 1 : 0;
    }
    return count;
}

TEST(UpArrowPicture, PointsUpWithItsTipInTheMiddle) {
    const QImage arrow = BitmapByName("UP");
    EXPECT_EQ(BlackInRow(arrow, 0), 0);
    // The head widens downward, then the shaft is narrower than the head's base.
    EXPECT_LT(BlackInRow(arrow, 3), BlackInRow(arrow, 7));
    EXPECT_LT(BlackInRow(arrow, 7), BlackInRow(arrow, 10));
    EXPECT_LT(BlackInRow(arrow, 15), BlackInRow(arrow, 10));
    EXPECT_GT(BlackInRow(arrow, 15), 0);
    EXPECT_EQ(At(arrow, 9, 2), QColor(0, 0, 0));
    EXPECT_EQ(At(arrow, 10, 2), QColor(0, 0, 0));
    // Symmetric about the middle of the 20 columns.
    for (int y = 0; y < arrow.height(); ++y) {
        for (int x = 0; x < arrow.width() / 2; ++x) {
            EXPECT_EQ(At(arrow, x, y), At(arrow, arrow.width() - 1 - x, y))
                << "row " << y << ", column " << x;
        }
    }
}

// ---- the other button pictures ----

struct ColourAt {
    const char* what;
    QPoint point;
    QColor colour;
    int tolerance;
};

struct ColourIn {
    const char* what;
    QRect area;
    QColor colour;
    int tolerance;
};

void ExpectColoursAt(const QImage& image, const std::vector<ColourAt>& samples) {
    for (const ColourAt& sample : samples) {
        const QColor actual = At(image, sample.point.x(), sample.point.y());
        EXPECT_TRUE(Near(actual, sample.colour, sample.tolerance))
            << sample.what << " at (" << sample.point.x() << "," << sample.point.y() << ") is "
            << Describe(actual) << ", expected about " << Describe(sample.colour);
    }
}

void ExpectColoursIn(const QImage& image, const std::vector<ColourIn>& samples) {
    for (const ColourIn& sample : samples) {
        EXPECT_TRUE(Shows(image, sample.area, sample.colour, sample.tolerance))
            << "no " << sample.what << " (about " << Describe(sample.colour) << ") in the area";
    }
}

TEST(ButtonPictures, ScoreIsABlueBarWithAGoldRimAndWhiteLettering) {
    const QImage score = BitmapByName("SCORE2");
    ExpectColoursAt(score, {
                               {"corner outside the rounded bar", {0, 0}, kDialogGrey, 10},
                               {"blue bar", {16, 16}, QColor(30, 70, 200), 50},
                               {"gold rim", {84, 2}, QColor(230, 180, 60), 50},
                               {"gold rim", {84, 29}, QColor(180, 125, 20), 50},
                           });
    ExpectColoursIn(score, {{"white lettering", QRect(40, 6, 88, 20), Qt::white, 8}});
    // The word is spaced out: no lettering near the bar's ends.
    EXPECT_FALSE(Shows(score, QRect(8, 6, 20, 20), Qt::white, 40));
    EXPECT_FALSE(Shows(score, QRect(140, 6, 20, 20), Qt::white, 40));
}

TEST(ButtonPictures, ExitIsACrimsonPlateWithWhiteLettering) {
    const QImage exit = BitmapByName("QUIT2");
    ExpectColoursAt(exit, {
                              {"crimson plate", {5, 15}, QColor(220, 20, 60), 12},
                              {"crimson plate", {65, 15}, QColor(220, 20, 60), 12},
                          });
    ExpectColoursIn(exit, {{"white lettering", QRect(15, 5, 40, 20), Qt::white, 8}});
}

TEST(ButtonPictures, HelpIsAGreyGlobeWithADarkBlueLabelInYellow) {
    const QImage help = BitmapByName("ART");
    ExpectColoursAt(help, {
                              {"ground", {0, 0}, kDialogGrey, 10},
                              {"ground", {72, 0}, kDialogGrey, 10},
                              {"dark blue label", {11, 51}, QColor(0, 0, 120), 20},
                              {"dark blue label", {62, 66}, QColor(0, 0, 120), 20},
                          });
    ExpectColoursIn(
        help, {
                  {"yellow lettering", QRect(15, 50, 43, 17), QColor(255, 255, 0), 20},
                  {"light grey of the globe", QRect(15, 5, 43, 35), QColor(225, 225, 225), 15},
                  {"dark digits on the globe", QRect(15, 5, 43, 35), QColor(60, 60, 60), 30},
              });
    // The globe is grey: no coloured pixel above the label.
    for (int y = 0; y < 46; ++y) {
        for (int x = 0; x < help.width(); ++x) {
            const QColor colour = At(help, x, y);
            ASSERT_LE(std::max({colour.red(), colour.green(), colour.blue()}) -
                          std::min({colour.red(), colour.green(), colour.blue()}),
                      6)
                << "(" << x << "," << y << ") is " << Describe(colour);
        }
    }
}

TEST(ButtonPictures, DirectionsAreOnABevelledDarkBluePlate) {
    const QImage directions = BitmapByName("DIREC");
    ExpectColoursAt(directions, {
                                    {"plate", {480, 10}, QColor(16, 24, 112), 12},
                                    {"plate", {480, 75}, QColor(16, 24, 112), 12},
                                    {"light bevel", {250, 0}, QColor(120, 135, 215), 12},
                                    {"dark bevel", {250, 83}, QColor(0, 0, 48), 12},
                                });
    ExpectColoursIn(
        directions,
        {
            {"yellow heading", QRect(10, 4, 110, 20), QColor(255, 255, 0), 10},
            {"white first line", QRect(10, 27, 200, 16), Qt::white, 10},
            {"white end of the long second line", QRect(380, 44, 100, 16), Qt::white, 10},
            {"white third line", QRect(10, 61, 200, 16), Qt::white, 10},
        });
    // The heading is yellow only; the lines below it are white only.
    EXPECT_FALSE(Shows(directions, QRect(10, 27, 480, 50), QColor(255, 255, 0), 40));
    EXPECT_FALSE(Shows(directions, QRect(10, 4, 110, 20), Qt::white, 30));
}

TEST(ButtonPictures, DirectionsHeadingIsUnderlined) {
    const QImage directions = BitmapByName("DIREC");
    // The underline is the one row of the heading that stays yellow across its width.
    bool found = false;
    for (int y = 18; y < 27 && !found; ++y) {
        int yellow = 0;
        for (int x = 12; x < 100; ++x) {
            yellow += Near(At(directions, x, y), QColor(255, 255, 0), 40) ? 1 : 0;
        }
        found = yellow >= 80;
    }
    EXPECT_TRUE(found);
}

TEST(ButtonPictures, SeparatorIsAGreyRidgeLightAboveAndDarkBelow) {
    const QImage line = BitmapByName("LINE2");
    for (int y = 0; y < line.height(); ++y) {
        for (int x = 0; x < line.width(); ++x) {
            const QColor colour = At(line, x, y);
            ASSERT_TRUE(colour.red() == colour.green() && colour.green() == colour.blue())
                << "(" << x << "," << y << ") is " << Describe(colour);
        }
    }
    EXPECT_GT(At(line, 360, 0).red(), At(line, 360, 2).red());
    EXPECT_GT(At(line, 360, 2).red(), At(line, 360, 5).red());
    EXPECT_GT(At(line, 0, 3).red(), At(line, 719, 3).red());
}

// ---- the flags ----

struct FlagSample {
    tavro::Language language;
    const char* what;
    QPoint point;
    QColor colour;
};

// Points well inside a band or field of each flag, clear of the waving edges.
const std::vector<FlagSample> kFlagSamples = {
    {kGerman, "black band", {34, 10}, QColor(0, 0, 0)},
    {kGerman, "red band", {34, 22}, QColor(221, 0, 0)},
    {kGerman, "gold band", {34, 34}, QColor(255, 206, 0)},
    {kSpanish, "upper red band", {50, 8}, QColor(170, 21, 27)},
    {kSpanish, "yellow band", {50, 24}, QColor(241, 191, 0)},
    // Near the fly where the wave passes its middle: the yellow band is twice as high.
    {kSpanish, "upper red band just above the yellow", {58, 12}, QColor(170, 21, 27)},
    {kSpanish, "yellow band just below the red", {58, 15}, QColor(241, 191, 0)},
    {kSpanish, "lower red band", {50, 40}, QColor(170, 21, 27)},
    {kFrench, "blue band", {14, 24}, QColor(0, 35, 149)},
    {kFrench, "white band", {34, 24}, QColor(255, 255, 255)},
    {kFrench, "red band", {54, 24}, QColor(237, 41, 57)},
    {kItalian, "green band", {14, 24}, QColor(0, 146, 70)},
    {kItalian, "white band", {34, 24}, QColor(244, 245, 240)},
    {kItalian, "red band", {54, 24}, QColor(206, 43, 55)},
    {kSwedish, "blue field at the hoist", {12, 10}, QColor(0, 106, 167)},
    {kSwedish, "upright of the cross", {26, 10}, QColor(254, 204, 0)},
    {kSwedish, "arm of the cross over the fly", {50, 23}, QColor(254, 204, 0)},
    {kSwedish, "blue field over the fly", {50, 34}, QColor(0, 106, 167)},
    {kSwedish, "blue field between upright and fly", {38, 10}, QColor(0, 106, 167)},
    {kDutch, "red band", {34, 10}, QColor(174, 28, 40)},
    {kDutch, "white band", {34, 24}, QColor(255, 255, 255)},
    {kDutch, "blue band", {34, 38}, QColor(33, 70, 139)},
    {kPortuguese, "green at the hoist", {10, 10}, QColor(0, 102, 0)},
    {kPortuguese, "green at the hoist", {10, 40}, QColor(0, 102, 0)},
    {kPortuguese, "red over the fly", {54, 10}, QColor(255, 0, 0)},
    {kPortuguese, "red over the fly", {54, 40}, QColor(255, 0, 0)},
    // Above the arms, either side of the boundary two fifths along.
    {kPortuguese, "green just before the boundary", {24, 8}, QColor(0, 102, 0)},
    {kPortuguese, "red just after the boundary", {32, 8}, QColor(255, 0, 0)},
};

TEST(FlagPictures, BandsAndFieldsHaveTheirCountrysColours) {
    // The waving shades the cloth a little either way.
    constexpr int kTolerance = 50;
    for (const FlagSample& sample : kFlagSamples) {
        const QColor actual =
            At(BitmapById(FlagId(sample.language)), sample.point.x(), sample.point.y());
        EXPECT_TRUE(Near(actual, sample.colour, kTolerance))
            << "flag " << FlagId(sample.language) << ", " << sample.what << " at ("
            << sample.point.x() << "," << sample.point.y() << ") is " << Describe(actual)
            << ", expected about " << Describe(sample.colour);
    }
}

TEST(FlagPictures, StandOnTheDialogGreyWithThePoleAtTheHoist) {
    for (const tavro::LanguageFacts& language : tavro::kLanguages) {
        SCOPED_TRACE(language.name);
        const QImage flag = BitmapById(language.flagPicture);
        EXPECT_EQ(At(flag, 67, 49), kDialogGrey);
        EXPECT_EQ(At(flag, 40, 49), kDialogGrey);
        EXPECT_EQ(At(flag, 67, 0), kDialogGrey);
        // The pole runs down the hoist side to the bottom edge, below the cloth.
        EXPECT_NE(At(flag, 2, 48), kDialogGrey);
        EXPECT_NE(At(flag, 2, 30), kDialogGrey);
        EXPECT_EQ(At(flag, 8, 48), kDialogGrey);
    }
}

bool IsGround(QColor colour) {
    return Near(colour, kDialogGrey, 8);
}

// The height of the cloth in column `x`, from its first to its last pixel.
int ClothHeightAt(const QImage& flag, int x) {
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < flag.height(); ++y) {
        if (!IsGround(At(flag, x, y))) {
            top = top < 0 ? y : top;
            bottom = y;
        }
    }
    return top < 0 ? 0 : bottom - top + 1;
}

// The right-most column that any part of the cloth reaches.
int FlyEnd(const QImage& flag) {
    for (int x = flag.width() - 1; x >= 0; --x) {
        for (int y = 0; y < flag.height(); ++y) {
            if (!IsGround(At(flag, x, y))) {
                return x;
            }
        }
    }
    return -1;
}

TEST(FlagPictures, HaveTheirCountrysProportions) {
    struct Row {
        tavro::Language language;
        double lengthOverHoist;
    };
    const std::vector<Row> rows = {{kEnglish, 1.9}, {kGerman, 5.0 / 3}, {kSpanish, 1.5},
                                   {kFrench, 1.5},  {kItalian, 1.5},    {kSwedish, 1.6},
                                   {kDutch, 1.5},   {kPortuguese, 1.5}};
    for (const Row& row : rows) {
        SCOPED_TRACE(FlagId(row.language));
        const QImage flag = BitmapById(FlagId(row.language));
        // Next to the pole the cloth hangs still, so the hoist is measured there.
        const int hoist = ClothHeightAt(flag, 5);
        // The cloth starts right of the three-pixel pole.
        const int length = FlyEnd(flag) - 4 + 1;
        ASSERT_GT(hoist, 20);
        EXPECT_NEAR(static_cast<double>(length) / hoist, row.lengthOverHoist,
                    row.lengthOverHoist * 0.03)
            << "length " << length << ", hoist " << hoist;
    }
}

enum class Stripe { Red, White, Other };

Stripe StripeOf(QColor colour) {
    if (Near(colour, QColor(178, 34, 52), 45)) {
        return Stripe::Red;
    }
    // Close enough to exclude the ground grey and blends of cloth and ground.
    if (Near(colour, QColor(255, 255, 255), 28)) {
        return Stripe::White;
    }
    return Stripe::Other;
}

// The stripes met going down column `x`, with blends and ground passed over.
std::vector<Stripe> StripesDown(const QImage& flag, int x) {
    std::vector<Stripe> stripes;
    for (int y = 0; y < flag.height(); ++y) {
        const Stripe stripe = StripeOf(At(flag, x, y));
        if (stripe != Stripe::Other && (stripes.empty() || stripes.back() != stripe)) {
            stripes.push_back(stripe);
        }
    }
    return stripes;
}

TEST(FlagPictures, UnitedStatesHasThirteenStripesRedAtTopAndBottom) {
    const QImage flag = BitmapById(FlagId(kEnglish));
    for (const int x : {36, 45, 56}) {
        SCOPED_TRACE(x);
        const std::vector<Stripe> stripes = StripesDown(flag, x);
        ASSERT_EQ(stripes.size(), 13u);
        EXPECT_EQ(stripes.front(), Stripe::Red);
        EXPECT_EQ(stripes.back(), Stripe::Red);
    }
    // Under the canton only the lower six stripes remain, white first.
    const std::vector<Stripe> underCanton = StripesDown(flag, 8);
    ASSERT_EQ(underCanton.size(), 6u);
    EXPECT_EQ(underCanton.front(), Stripe::White);
}

TEST(FlagPictures, UnitedStatesCantonIsBlueWithLightStars) {
    const QImage flag = BitmapById(FlagId(kEnglish));
    const QRect canton(6, 6, 18, 14);
    long red = 0;
    long blue = 0;
    for (int y = canton.top(); y <= canton.bottom(); ++y) {
        for (int x = canton.left(); x <= canton.right(); ++x) {
            red += At(flag, x, y).red();
            blue += At(flag, x, y).blue();
        }
    }
    EXPECT_GT(blue, red + 30L * canton.width() * canton.height());
    ExpectColoursIn(flag, {
                              {"dark blue ground", canton, QColor(60, 59, 110), 25},
                              {"star", canton, QColor(200, 200, 225), 40},
                          });
}

TEST(FlagPictures, SpainAndPortugalCarryTheirArms) {
    const QImage spain = BitmapById(FlagId(kSpanish));
    const QImage portugal = BitmapById(FlagId(kPortuguese));
    // The Spanish arms stand on the yellow band, half the hoist in from the pole.
    ExpectColoursIn(
        spain,
        {
            {"white of the shield and pillars", QRect(16, 16, 16, 16), QColor(240, 240, 240), 30},
            {"red of the shield", QRect(16, 16, 16, 16), QColor(170, 21, 27), 40},
        });
    EXPECT_FALSE(Shows(spain, QRect(44, 16, 16, 16), QColor(240, 240, 240), 30));
    // The Portuguese arms sit on the boundary of green and red.
    const QRect boundary(20, 16, 16, 16);
    ExpectColoursIn(portugal, {
                                  {"yellow sphere", boundary, QColor(255, 220, 0), 40},
                                  {"white shield", boundary, QColor(255, 255, 255), 30},
                                  {"blue marks", boundary, QColor(0, 40, 160), 50},
                              });
    EXPECT_FALSE(Shows(portugal, QRect(44, 10, 16, 30), QColor(255, 220, 0), 40));
}

// ---- the icon ----

TEST(IconPictures, LargeShowsFiveColouredDigitsOnATransparentGround) {
    const QImage icon = IconImage(true);
    ASSERT_TRUE(icon.hasAlphaChannel());
    EXPECT_EQ(icon.pixelColor(0, 31).alpha(), 0);
    EXPECT_EQ(icon.pixelColor(31, 31).alpha(), 0);
    int opaque = 0;
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            const int alpha = icon.pixelColor(x, y).alpha();
            ASSERT_TRUE(alpha == 0 || alpha == 255) << "(" << x << "," << y << ")";
            opaque += alpha == 255 ? 1 : 0;
        }
    }
    // The digits and their rings, on a ground that shows round them.
    EXPECT_GT(opaque, 100);
    EXPECT_LT(opaque, 32 * 32 * 3 / 4);
    for (const QColor colour : {QColor(255, 255, 255), QColor(128, 128, 128), QColor(0, 255, 0),
                                QColor(255, 255, 0), QColor(0, 255, 255)}) {
        EXPECT_TRUE(Shows(icon, icon.rect(), colour, 0)) << Describe(colour);
    }
}

// The box round every pixel of one colour; empty if there is none.
QRect InkBox(const QImage& image, QColor colour) {
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == colour) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

// One icon at every size: the small icon's digits sit where the large
// icon's digits of the same colour sit, halved.
TEST(IconPictures, SmallShowsTheLargeIconsDigitsInTheirPlaces) {
    const QImage small = IconImage(false).convertToFormat(QImage::Format_ARGB32);
    const QImage large = IconImage(true).convertToFormat(QImage::Format_ARGB32);
    const QColor digitColours[] = {QColor(255, 255, 255), QColor(128, 128, 128), QColor(0, 255, 0),
                                   QColor(255, 255, 0), QColor(0, 255, 255)};
    for (const QColor colour : digitColours) {
        SCOPED_TRACE(Describe(colour));
        const QRect smallBox = InkBox(small, colour);
        const QRect largeBox = InkBox(large, colour);
        ASSERT_FALSE(smallBox.isEmpty());
        ASSERT_FALSE(largeBox.isEmpty());
        const QPointF offset = QRectF(smallBox).center() * 2 - QRectF(largeBox).center();
        EXPECT_LE(offset.manhattanLength(), 4.0)
            << "small centre " << smallBox.center().x() << "," << smallBox.center().y();
        // Big enough to read: a digit fills most of its 4 x 6 cell.
        EXPECT_GE(smallBox.width(), 3);
        EXPECT_EQ(smallBox.height(), 6);
    }
}

// Black rings the digits, so that light ones read on a light desktop: no
// coloured pixel touches a transparent one, and the corners are clear.
TEST(IconPictures, SmallRingsItsDigitsInBlackOnClear) {
    const QImage icon = IconImage(false).convertToFormat(QImage::Format_ARGB32);
    const auto clear = [&icon](int x, int y) {
        return !icon.rect().contains(x, y) || qAlpha(icon.pixel(x, y)) == 0;
    };
    EXPECT_TRUE(clear(0, 15));
    EXPECT_TRUE(clear(15, 15));
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            const bool digit = !clear(x, y) && icon.pixelColor(x, y) != QColor(0, 0, 0);
            if (digit) {
                EXPECT_FALSE(clear(x - 1, y) || clear(x + 1, y) || clear(x, y - 1) ||
                             clear(x, y + 1))
                    << "unringed digit pixel at " << x << "," << y;
            }
        }
    }
}

} // namespace
