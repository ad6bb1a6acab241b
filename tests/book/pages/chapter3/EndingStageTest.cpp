#include <set>

#include "book/pages/credits/credits_p1.h"
#include "book/support/BookStage.h"
#include "book/views/chapter3/View_chapter3_P13_shadow.h"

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

TEST(Credits, StayInPlaceAndStillScrollAfterAChangeOfLanguage) {
    BookStage stage({.phone = true});
    auto& page = dynamic_cast<credits_p1&>(stage.openAt("credits", 1));
    page.changeLanguage();
    Node* holder = require(&page, "background")->getChildren().back().get();
    Node* text = requireChildAt(holder, 0);
    const auto corner = [&] { return holder->convertToWorldSpace(text->getPosition()); };
    EXPECT_NEAR(corner().x, 640, 0.1);
    EXPECT_NEAR(corner().y, 1192.8, 0.1);

    stage.down({320, 300});
    for (float y = 320; y < 900; y += 20) stage.move({320, y});
    EXPECT_NEAR(corner().y, 1370, 0.1);
}

}  // namespace
}  // namespace vantry
