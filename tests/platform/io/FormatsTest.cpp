/*
 * Passes one sample of nested values through the plist and JSON writers and back through their
 * readers, then gives the readers damaged, truncated and deeply nested text. A reader refuses text
 * by returning a null Value, so the tests for refusal look for that.
 */
#include "platform/io/Json.h"
#include "platform/io/Plist.h"
#include "support/Matchers.h"

namespace vantry {
namespace {

using namespace std::string_literals;

// Gathers what is easily lost on the way: the largest int, empty containers, an empty key, outer
// white space, and markup in both keys and texts.
const Value sample = ValueMap{
    {"flags", ValueVector{true, false}},
    {"numbers", ValueVector{0, -7, 2'147'483'647, 0.25, -1.5, 3.0}},
    {"texts", ValueVector{"", " spaced\n", "<a href=\"x\">&amp;</a>", "niño"}},
    {"<odd> & key", ValueMap{{"map", ValueMap{}}, {"list", ValueVector{}}, {"", 1}}},
};

std::string repeated(const std::string& text, int count) {
    std::string result;
    while (count-- > 0) result += text;
    return result;
}

TEST(Plist, ReadsEachKindOfValue) {
    const Value value = Plist::parse(R"(<?xml version="1.0" encoding="UTF-8"?>
        <plist version="1.0"><array>
            <true/> <integer>-3</integer> <integer>4294967295</integer> <real>1.5e2</real>
            <!-- <dict> --> <string>a &lt; b</string> <data>YQBi</data> <dict><key>k</key><array/></dict>
        </array></plist>)");
    // 4294967295 does not fit an int and comes back as a double. The <dict> inside the comment
    // must not open one.
    EXPECT_EQ(value, Value(ValueVector{true, -3, 4294967295.0, 150.0, "a < b", "a\0b"s,
                                       ValueMap{{"k", ValueVector{}}}}));
}

TEST(Plist, ReadsBackWhatItWroteButNoPartOfIt) {
    const std::string text = Plist::toText(sample);
    EXPECT_EQ(Plist::parse(text), sample) << text;
    // The last length stops just short of the final '>', so every proper beginning of the document
    // is tried and only white space after its end is spared.
    for (std::size_t length = 0; length <= text.rfind('>'); ++length) {
        EXPECT_TRUE(Plist::parse(text.substr(0, length)).isNull()) << length;
    }
}

TEST(Plist, RefusesDamageAndAbsurdNestingButNotLength) {
    const auto parse = [](const std::string& content) {
        return Plist::parse("<plist>" + content + "</plist>");
    };
    // Deep enough to exhaust the stack of a reader that calls itself once for each level.
    const int many = 200'000;
    // In the last text each level has a comment with a closing tag in it. A depth count that took
    // those tags for real would stay low and let the nesting through.
    for (const std::string& content :
         {""s, "<dict><string>no key</string></dict>"s, "<array></dict>"s,
          repeated("<array>", many) + repeated("</array>", many),
          repeated("<array><!-- > </array> -->", many) + repeated("</array>", many)}) {
        EXPECT_TRUE(parse(content).isNull()) << content.substr(0, 40);
    }
    // These 1000 elements lie side by side, so they must not count towards the depth.
    EXPECT_EQ(parse("<array>" + repeated("<dict/><array></array>", 500) + "</array>").asVector().size(),
              1000u);
}

TEST(Json, ReadsBackWhatItWroteAndWritesOnlyValidText) {
    EXPECT_EQ(Json::parse(Json::toText(sample)), sample);
    EXPECT_EQ(Json::parse(R"([4294967296, "\u00f1\u0000", null])"),
              Value(ValueVector{4294967296.0, "ñ\0"s, Value()}));
    // JSON has no way to write NaN, so it becomes null.
    EXPECT_EQ(Json::toText(ValueMap{{"a", ValueVector{1, "\n", std::nan("")}}}), R"({"a":[1,"\n",null]})");
}

TEST(Json, RefusesMalformedAndAbsurdlyNestedText) {
    const auto nested = [](int depth) { return repeated("[", depth) + repeated("]", depth); };
    // The limit is inclusive: exactly maxDepth levels are read, and one more is refused below.
    EXPECT_TRUE(Json::parse(nested(Json::maxDepth)).isVector());
    // Among these are text hidden behind a NUL, a byte that is not UTF-8, and a number too large
    // for a double.
    for (const std::string& text : {""s, "{\"a\":"s, "[1] 2"s, "[1]\0x"s, "[\"\xff\"]"s, "[1e999]"s,
                                    "<html>"s, nested(Json::maxDepth + 1), nested(500'000)}) {
        EXPECT_TRUE(Json::parse(text).isNull()) << text.substr(0, 40);
    }
}

}  // namespace
}  // namespace vantry
