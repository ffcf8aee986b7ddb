// Windows-1252 bytes to the characters the window shows, and back.
#include "toolkit/cp1252.h"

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

// 0x80-0x9F, where Windows-1252 is not Latin-1: every byte, in order. The
// five bytes the code page leaves unassigned stay the C1 controls of the
// same value.
const Row kHighBlock[] = {
    {0x80, 0x20AC}, // euro sign
    {0x81, 0x0081}, // unassigned
    {0x82, 0x201A}, // single low-9 quotation mark
    {0x83, 0x0192}, // f with hook
    {0x84, 0x201E}, // double low-9 quotation mark
    {0x85, 0x2026}, // horizontal ellipsis
    {0x86, 0x2020}, // dagger
    {0x87, 0x2021}, // double dagger
    {0x88, 0x02C6}, // modifier letter circumflex accent
    {0x89, 0x2030}, // per mille sign
    {0x8A, 0x0160}, // S with caron
    {0x8B, 0x2039}, // single left-pointing angle quotation mark
    {0x8C, 0x0152}, // ligature OE
    {0x8D, 0x008D}, // unassigned
    {0x8E, 0x017D}, // Z with caron
    {0x8F, 0x008F}, // unassigned
    {0x90, 0x0090}, // unassigned
    {0x91, 0x2018}, // left single quotation mark
    {0x92, 0x2019}, // right single quotation mark
    {0x93, 0x201C}, // left double quotation mark
    {0x94, 0x201D}, // right double quotation mark
    {0x95, 0x2022}, // bullet
    {0x96, 0x2013}, // en dash
    {0x97, 0x2014}, // em dash
    {0x98, 0x02DC}, // small tilde
    {0x99, 0x2122}, // trade mark sign
    {0x9A, 0x0161}, // s with caron
    {0x9B, 0x203A}, // single right-pointing angle quotation mark
    {0x9C, 0x0153}, // ligature oe
    {0x9D, 0x009D}, // unassigned
    {0x9E, 0x017E}, // z with caron
    {0x9F, 0x0178}, // Y with diaeresis
};

TEST(Cp1252, HighBlockMapsEachByteToItsCharacterAndBack) {
    for (const Row& row : kHighBlock) {
        const std::string byte(1, static_cast<char>(row.byte));
        const QString decoded = DecodeCp1252(byte);
        ASSERT_EQ(decoded.size(), 1) << std::hex << int(row.byte);
        EXPECT_EQ(decoded.at(0).unicode(), row.character) << std::hex << int(row.byte);
        EXPECT_EQ(EncodeCp1252(QString(QChar(row.character))), byte) << std::hex << int(row.byte);
    }
}

// The C1 controls whose bytes the code page gives to other characters have no
// byte of their own.
TEST(Cp1252, ReplacedControlsBecomeQuestionMarks) {
    for (const Row& row : kHighBlock) {
        if (row.character != row.byte) {
            EXPECT_EQ(EncodeCp1252(QString(QChar(char16_t{row.byte}))), "?")
                << std::hex << int(row.byte);
        }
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
