#include <set>

#include "book/support/BookStage.h"
#include "book/views/chapter3/View_chapter3_P13_shadow.h"
#include "book/views/chapter3/View_chapter3_P5_vandreldefeat.h"

namespace vantry {
namespace {

TEST(TremblingShadow, KeepsChangingWithinItsRange) {
    Stage stage;
    auto* element = View_chapter3_P13_shadow::create();
    auto* shadow = make<Node>();
    shadow->setName("shadow");
    element->addChild(shadow);
    stage.add(element);

    std::set<int> opacities;
    std::set<float> skews;
    for (int look = 0; look < 30; ++look) {
        stage.wait(0.25);
        opacities.insert(shadow->getOpacity());
        skews.insert(shadow->getSkew().x);
    }
    EXPECT_GT(opacities.size(), 5);
    EXPECT_GE(*opacities.begin(), 64);
    EXPECT_LE(*opacities.rbegin(), 99);
    EXPECT_GT(skews.size(), 5);
    EXPECT_LT(*skews.rbegin(), 1);
}

TEST(BadNews, RewindsToTheBeginningHoweverLongTheFramesAre) {
    BookStage stage;
    auto* vandrel =
        require<View_chapter3_P5_vandreldefeat>(&stage.openAt("chapter3", 5), "background/vandrel");
    for (const float dt : {1 / 240.0f, 0.07f, 0.19f}) {
        const auto wait = [dt](float seconds) {
            for (; seconds > 0; seconds -= dt) Director::instance().step(dt);
        };
        for (const float held : {0.0f, 0.5f, 3.0f}) {
            stage.down({700, 1000});
            wait(held);
            stage.up({700, 1000});
            EXPECT_FALSE(vandrel->canBlink);
            wait(1);
            EXPECT_TRUE(vandrel->canBlink) << "held for " << held << " s in frames of " << dt;
        }
    }
}

}  // namespace
}  // namespace vantry
