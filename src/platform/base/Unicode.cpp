/*
 * Converts between UTF-8, UTF-16 and code points. The `takeCodePoint` functions cut one code point
 * off the front of a view that must not be empty, and the conversions repeat this until nothing is
 * left. Malformed input never fails: it yields U+FFFD.
 */
#include "platform/base/Unicode.h"

#include <array>
#include <bit>

namespace vantry {
namespace {

constexpr char32_t replacement = 0xFFFD;
constexpr char32_t highSurrogates = 0xD800;
constexpr char32_t lowSurrogates = 0xDC00;
constexpr char32_t beyondBasicPlane = 0x10000;
/// The first code point that takes 1, 2, 3 and 4 bytes, and the first that does not exist.
constexpr std::array<char32_t, 5> firstOfLength{0, 0x80, 0x800, beyondBasicPlane, 0x110000};

bool isAmong(char32_t surrogates, char32_t unit) {
    // Each half of the surrogates fills a block of 0x400 units, so clearing the low ten bits
    // leaves the block's start.
    return (unit & ~0x3FFu) == surrogates;
}

bool isSurrogate(char32_t unit) {
    return isAmong(highSurrogates, unit) || isAmong(lowSurrogates, unit);
}

char32_t takeCodePoint(std::string_view& utf8) {
    const auto lead = static_cast<unsigned char>(utf8.front());
    utf8.remove_prefix(1);
    // The leading ones give the length: 0xE2 has three, so three bytes. A single one marks a
    // trailing byte, which cannot lead.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return replacement;

    char32_t point = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte stays in the view and is read afresh: 0xC3 0x41 gives U+FFFD, then
        // "A".
        if (utf8.empty() || (utf8.front() & 0xC0) != 0x80) return replacement;
        point = point << 6 | (utf8.front() & 0x3F);
        utf8.remove_prefix(1);
    }
    // Refuses points written with more bytes than they need, such as 0xC0 0x80 for 0.
    const bool fitsItsLength = point >= firstOfLength[length - 1] && point < firstOfLength[length];
    return fitsItsLength && !isSurrogate(point) ? point : replacement;
}

char32_t takeCodePoint(std::u16string_view& utf16) {
    const char32_t first = utf16.front();
    utf16.remove_prefix(1);
    if (!isSurrogate(first)) return first;
    if (!isAmong(highSurrogates, first) || utf16.empty() || !isAmong(lowSurrogates, utf16.front())) {
        return replacement;
    }
    const char32_t second = utf16.front();
    utf16.remove_prefix(1);
    // 0xD83D 0xDE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
    return beyondBasicPlane + ((first - highSurrogates) << 10) + (second - lowSurrogates);
}

// Needs a point below 0x110000, or the loop would run past the table. Surrogate pairs reach
// 0x10FFFF at most.
void append(std::string& utf8, char32_t point) {
    int trailing = 0;
    while (point >= firstOfLength[trailing + 1]) ++trailing;
    // Only the low byte survives the cast: for two trailing bytes 0x3FE0 becomes 0xE0.
    const unsigned marker = trailing == 0 ? 0 : 0xFF80 >> trailing;
    utf8 += static_cast<char>(marker | point >> 6 * trailing);
    while (trailing-- > 0) utf8 += static_cast<char>(0x80 | (point >> 6 * trailing & 0x3F));
}

}  // namespace

std::u32string toCodePoints(std::string_view utf8) {
    std::u32string points;
    while (!utf8.empty()) points += takeCodePoint(utf8);
    return points;
}

std::u16string toUtf16(std::string_view utf8) {
    std::u16string utf16;
    for (const char32_t point : toCodePoints(utf8)) {
        if (point < beyondBasicPlane) {
            utf16 += static_cast<char16_t>(point);
        } else {
            utf16 += static_cast<char16_t>(highSurrogates + ((point - beyondBasicPlane) >> 10));
            utf16 += static_cast<char16_t>(lowSurrogates + (point & 0x3FF));
        }
    }
    return utf16;
}

std::string toUtf8(std::u16string_view utf16) {
    std::string utf8;
    while (!utf16.empty()) append(utf8, takeCodePoint(utf16));
    return utf8;
}

}  // namespace vantry
