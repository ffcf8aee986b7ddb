// Windows-1252 bytes to the characters the window shows, and back.
#include "cp1252.h"

#include <gtest/gtest.h>

#include <string>

namespace tavro::tk {
namespace {

struct Row {
    unsigned char byte;
    char16_t character;
};

// The letters of the word tables and captions, the 0x80-0x9F block where the
// code page is not Latin-1, and both ends of the range.
const Row kRows[] = {
    {0x00, 0x0000}, {0x41, u'A'},   {0x7F, 0x007F}, {0x80, 0x20AC}, {0x81, 0x0081}, {0x82, 0x201A},
    {0x8A, 0x0160}, {0x8C, 0x0152}, {0x8D, 0x008D}, {0x8E, 0x017D}, {0x8F, 0x008F}, {0x90, 0x0090},
    {0x92, 0x2019}, {0x96, 0x2013}, {0x99, 0x2122}, {0x9C, 0x0153}, {0x9D, 0x009D}, {0x9F, 0x0178},
    {0xA0, 0x00A0}, {0xA2, u'¢'},   {0xE5, u'å'},   {0xE7, u'ç'},   {0xE9, u'é'},   {0xEA, u'ê'},
    {0xEB, u'ë'},   {0xF1, u'ñ'},   {0xF6, u'ö'},   {0xFC, u'ü'},   {0xFF, u'ÿ'},
};

TEST(Cp1252, EachByteBecomesItsCharacterAndBack) {
    for (const Row& row : kRows) {
        const std::string byte(1, static_cast<char>(row.byte));
        const QString decoded = DecodeCp1252(byte);
        ASSERT_EQ(decoded.size(), 1) << int(row.byte);
        EXPECT_EQ(decoded.at(0).unicode(), row.character) << int(row.byte);
        EXPECT_EQ(EncodeCp1252(decoded), byte) << int(row.byte);
    }
}

TEST(Cp1252, EveryByteSurvivesTheRoundTrip) {
    std::string all;
    for (int byte = 0; byte < 256; ++byte) {
        all.push_back(static_cast<char>(byte));
    }
    EXPECT_EQ(DecodeCp1252(all).size(), 256);
    EXPECT_EQ(EncodeCp1252(DecodeCp1252(all)), all);
}

TEST(Cp1252, WordsKeepTheirBlanks) {
    EXPECT_EQ(DecodeCp1252("Ein und zwanzig   "), QStringLiteral("Ein und zwanzig   "));
    EXPECT_EQ(DecodeCp1252("f\xFC"
                           "nf"),
              QStringLiteral("fünf"));
}

TEST(Cp1252, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    EXPECT_EQ(EncodeCp1252(QStringLiteral("a\u0101b")), "a?b");
    // One character above the Basic Multilingual Plane is one '?', not two.
    EXPECT_EQ(EncodeCp1252(QString::fromUtf8("x\xF0\x9F\x98\x80y")), "x?y");
}

} // namespace
} // namespace tavro::tk
