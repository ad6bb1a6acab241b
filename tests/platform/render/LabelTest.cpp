/*
 * Checks how labels measure, wrap, align and load fonts. Most checks need no drawing: sizeOf makes
 * a label and asks for its content size, which is compared with that of other texts, so no font
 * metrics are written down here. Alignment is checked on captured pixels, where inkOn finds the
 * box around the letters.
 */
#include "platform/render/Label.h"

#include "platform/io/FileUtils.h"
#include "support/Matchers.h"
#include "support/PixelStage.h"
#include "support/TempFolder.h"

namespace vantry {
namespace {

Size sizeOf(const std::string& text, float width = 0) {
    Label* label = Label::create(text, "", 20);
    label->setDimensions({width, 0});
    return label->getContentSize();
}

/// The box around the letters on the screen, from the top left.
Rect inkOn(PixelStage& stage) {
    Image frame = stage.capture();
    // The empty stage is captured as black, which would count as ink, so it is made clear before
    // the box is taken.
    std::ranges::replace(frame.getPixels(), pixels::black, pixels::clear);
    return frame.getInkBox();
}

TEST(Label, KnowsItsSizeWithoutBeingDrawn) {
    EXPECT_EQ(sizeOf(""), Size{});
    EXPECT_NEAR(sizeOf("ñandú").width, sizeOf("nandu").width, 1);
    EXPECT_GT(sizeOf("mmm").width, 2 * sizeOf("iii").width);
    EXPECT_EQ(sizeOf("short\nmuch longer").width, sizeOf("much longer").width);
    // 0xFF cannot occur in UTF-8 and 0xC3 lacks its second byte; malformed text must still take up
    // room.
    EXPECT_GT(sizeOf("\xFF\xC3").width, 0);
}

TEST(Label, WrapsAtSpacesAndBreaksOnlyOverlongWords) {
    const float width = sizeOf("mm mm").width;
    // The box just holds "mm mm". Two words of three letters do not fit side by side, so three
    // such words take three lines; "mmmmmm" has no space and is cut in two; the blank line in
    // "a\n\nb" counts.
    for (const auto& [text, lines] :
         {std::pair{"mm mm", 1}, {"mm mm mm", 2}, {"mmm mmm mmm", 3}, {"mmmmmm", 2}, {"a\n\nb", 3}}) {
        EXPECT_EQ(std::lround(sizeOf(text, width).height / sizeOf("m").height), lines) << text;
    }
    // A box narrower than one letter still gets one letter to a line.
    EXPECT_EQ(sizeOf("mm", 1).height, sizeOf("m\nm").height);
}

TEST(Label, AlignsItsTextInItsBox) {
    PixelStage stage({200, 100});
    Label* label = stage.add(Label::create("H", "", 20));
    label->setAnchorPoint({});
    label->setDimensions({200, 100});
    // The y of the ink counts down from the top, so 10 is near the top edge and the 87 below near
    // the bottom.
    EXPECT_THAT(inkOn(stage).center(), IsNear(8, 10, 5));
    label->setAlignment(TextAlignment::center, VerticalAlignment::center);
    EXPECT_THAT(inkOn(stage).center(), IsNear(100, 50, 5));
    label->setAlignment(TextAlignment::right, VerticalAlignment::bottom);
    EXPECT_THAT(inkOn(stage).center(), IsNear(192, 87, 5));

    label->setFontSize(60);
    label->setTextColor({255, 0, 0});
    const Image frame = stage.capture();
    EXPECT_GT(std::ranges::count(frame.getPixels(), pixels::red), 100);
}

TEST(Label, TakesItsFontFromAFileOrFallsBack) {
    const TempFolder assets;
    FileUtils::instance().setAssetsFolder(assets.path());
    assets.write("broken.otf", "no font");
    assets.write(
        "italic.otf",
        FileUtils::instance().read("/usr/share/fonts/opentype/ebgaramond/EBGaramond12-Italic.otf").value());

    Label* label = Label::create("a fair voyage", "italic.otf", 20);
    EXPECT_NE(label->getContentSize().width, sizeOf("a fair voyage").width);
    for (const char* file : {"broken.otf", "missing.otf"}) {
        // The label comes from a working font here, so a refused file must drop that font for the
        // default one, not keep it.
        EXPECT_FALSE(label->setFontFile(file));
        EXPECT_EQ(label->getContentSize(), sizeOf("a fair voyage"));
    }
}

}  // namespace
}  // namespace vantry
