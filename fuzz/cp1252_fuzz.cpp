// The Windows-1252 conversion under arbitrary input. The bytes taken as code
// page text come back byte for byte after a round trip to Unicode; the same
// bytes taken as UTF-16 units, lone surrogates included, are a text that
// encodes to one byte per character, '?' exactly where the code page has no
// byte for the character.
#include "toolkit/cp1252.h"

#include <QHash>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

using tavro::tk::DecodeCp1252;
using tavro::tk::EncodeCp1252;

void Require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n", what);
        std::abort();
    }
}

// Every character the code page holds, with its byte, taken from decoding
// each byte alone: independent of how the encoder searches.
const QHash<char16_t, char>& CodePage() {
    static const QHash<char16_t, char> codePage = [] {
        QHash<char16_t, char> characters;
        for (int byte = 0; byte < 256; ++byte) {
            const char asByte = static_cast<char>(byte);
            const QString decoded = DecodeCp1252(std::string_view(&asByte, 1));
            Require(decoded.size() == 1, "one character per byte");
            characters.insert(decoded.at(0).unicode(), asByte);
        }
        Require(characters.size() == 256, "no two bytes decode to the same character");
        return characters;
    }();
    return codePage;
}

void RoundTrip(std::string_view bytes) {
    const QString text = DecodeCp1252(bytes);
    Require(text.size() == static_cast<qsizetype>(bytes.size()), "one character per byte");
    Require(EncodeCp1252(text) == bytes, "bytes to text to bytes gives the same bytes");
}

void EncodeAnyText(const std::uint8_t* data, std::size_t size) {
    QString text;
    for (std::size_t index = 0; index + 1 < size; index += 2) {
        text.append(QChar(static_cast<char16_t>(data[index] | (data[index + 1] << 8))));
    }
    const std::string bytes = EncodeCp1252(text);
    // Walk the text character by character: a surrogate pair is one.
    std::size_t byteIndex = 0;
    for (qsizetype index = 0; index < text.size(); ++index, ++byteIndex) {
        Require(byteIndex < bytes.size(), "a byte for every character");
        const QChar character = text.at(index);
        const bool pair = character.isHighSurrogate() && index + 1 < text.size() &&
                          text.at(index + 1).isLowSurrogate();
        if (pair) {
            ++index;
        }
        const auto known = CodePage().constFind(character.unicode());
        const char expected = (pair || known == CodePage().cend()) ? '?' : known.value();
        Require(bytes[byteIndex] == expected, "the code page's byte, or '?' where it has none");
    }
    Require(byteIndex == bytes.size(), "at most one byte per character");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    RoundTrip(std::string_view(reinterpret_cast<const char*>(data), size));
    EncodeAnyText(data, size);
    return 0;
}
