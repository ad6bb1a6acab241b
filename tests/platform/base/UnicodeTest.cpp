#include "platform/base/Unicode.h"

#include "support/Matchers.h"

namespace vantry {
namespace {

TEST(Unicode, ConvertsTheEdgesOfEveryLength) {
    const std::string utf8 = "\x7F\u0080\u07FF\u0800\uFFFF\U00010000\U0010FFFF";
    const std::u16string utf16 = u"\x7F\u0080\u07FF\u0800\uFFFF\U00010000\U0010FFFF";
    EXPECT_EQ(toUtf16(utf8), utf16);
    EXPECT_EQ(toUtf8(utf16), utf8);
}

TEST(Unicode, ReplacesWhatIsMalformedAndKeepsTheRest) {
    // A stray continuation, a cut sequence, an overlong one, a surrogate, one past the last, no lead at all.
    for (const std::string bad :
         {"\x80", "\xE2\x82", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
        EXPECT_EQ(toCodePoints(bad + "z" + bad), U"\uFFFDz\uFFFD");
    }
    EXPECT_EQ(toUtf8(u"\xDC00\xD800z\xD800"), "\uFFFD\uFFFDz\uFFFD");
}

}  // namespace
}  // namespace vantry
