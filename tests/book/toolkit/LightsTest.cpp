/*
 * Tests a flickering light by its numbers alone, and a tuning panel by what it does to a rendered
 * wall. The light is fed time steps directly through `update`. The panel is worked by taps on its
 * buttons, and the results are read from the wall's pixels and from the title of "info".
 */
#include "book/runtime/PLXLight.h"
#include "book/support/BookStage.h"
#include "book/toolkit/PLXCracklingLight.h"
#include "book/toolkit/PLXLightDebug.h"
#include "platform/base/Random.h"
#include "support/Matchers.h"

namespace vantry {
namespace {

TEST(CracklingLight, EasesInAndStartsEachGlideWhereTheLastEnded) {
    PLXCracklingLight light;
    light.setup(1, 1, 2, 3);
    // Halfway through a one-second glide from 2 to 3, eased in along a cosine: 2 + (1 - cos 45°) =
    // 2.293.
    EXPECT_NEAR(light.update(0.5f), 2.293, 0.001);
    EXPECT_FLOAT_EQ(light.update(0.5f), 3);

    // With equal limits there is nothing left to chance: the next glide goes to 7 in 2 s. The step
    // of 0.9 s only begins it, still at 3, and the following 2 s complete it.
    light.setMinBrightness(7);
    light.setMaxBrightness(7);
    light.setMinPeriod(2);
    light.setMaxPeriod(2);
    EXPECT_FLOAT_EQ(light.update(0.9f), 3);
    EXPECT_FLOAT_EQ(light.update(2), 7);
}

TEST(CracklingLight, AFireplaceKeepsFlickeringWithinItsRange) {
    seedRandom(1);
    PLXCracklingLight light;
    light.firePlace();
    std::vector<float> levels(1200);
    std::ranges::generate(levels, [&] { return light.update(Stage::frame); });
    // This allows 1.2 to 1.7. The later half must still come near both ends, so a light that
    // settles down would fail.
    EXPECT_THAT(levels, Each(FloatNear(1.45f, 0.2501f)));
    EXPECT_THAT(std::vector(levels.begin() + 600, levels.end()),
                AllOf(Contains(Lt(1.3f)), Contains(Gt(1.6f))));
}

/// A lit wall of 600 by 600 with the panel's buttons in a row below it.
class LightPanel : public Test {
protected:
    LightPanel() {
        stage.openAt();
        float x = 0;
        for (const char* name : {"info", "halfplus", "halfminus", "cutplus", "cutminus", "depthplus",
                                 "depthminus", "intplus", "intminus"}) {
            ui::Button* added = ui::Button::create();
            added->setName(name);
            added->setContentSize({50, 50});
            added->setPosition({x += 60, -200});
            panel->addChild(added);
        }
        // The wall spans 400 to 1000 across and 700 to 1300 upwards, which puts its centre at
        // (700, 1000), where `lightAt(0)` reads.
        Sprite* wall = stage.add(solidSprite({{400, 700}, {600, 600}}, {128, 128, 128, 255}));
        PLXLight::init(wall);
        wall->addChild(panel);
    }

    ui::Button& button(const char* name) const { return *panel->getChildByName<ui::Button>(name); }
    void press(const char* name, int times = 1) const {
        while (times-- > 0) stage.tap(button(name).convertToWorldSpace({25, 25}));
    }
    bool isRed(const char* name) const { return button(name).getTitle().getTextColor() == Color{255, 0, 0}; }
    int lightAt(float distance) { return stage.pixelAt({700 + distance, 1000}).r; }

    BookStage stage;
    RefPtr<PLXLightDebug> panel = makeRef<PLXLightDebug>();
};

TEST_F(LightPanel, TunesTheLightOfItsParent) {
    panel->initWithValues(panel->getParent()->getContentSize().center(), 150, 0.5f, 100, 1, 255);
    const int middle = lightAt(0);
    EXPECT_GT(middle, 80);
    EXPECT_EQ(lightAt(200), 0);

    // Each press adds 100 to the radius: from 150 to 350, which takes in the point 200 away from
    // the centre.
    press("cutplus", 2);
    EXPECT_GT(lightAt(200), 20);
    press("intplus");
    EXPECT_GT(lightAt(0), middle + 10);
    press("depthminus");
    press("halfplus");
    EXPECT_EQ(button("info").getTitleText(), "Intensity: 2 Depth: 90 CutOff Radius: 350 Half Radius: 0.6");

    // The new position alone changes nothing on the wall; `updateInfo` applies it. The light is
    // then 1300 from the centre, far beyond its radius of 350.
    panel->updateLightPosition({-1000, 300});
    EXPECT_GT(lightAt(0), middle);
    panel->updateInfo();
    EXPECT_EQ(lightAt(0), 0);
}

TEST_F(LightPanel, AButtonAtItsLimitTurnsRedUntilItsOppositeIsPressed) {
    panel->initWithValues({}, 50, 0.9f, 0, 0, 255);
    // The first presses go through, from 50 to -50 and from 0.9 to 1. The second ones are refused:
    // the buttons turn red and the values stay.
    press("cutminus");
    press("halfplus");
    EXPECT_FALSE(isRed("cutminus") || isRed("halfplus"));
    press("cutminus");
    press("halfplus");
    EXPECT_TRUE(isRed("cutminus") && isRed("halfplus"));
    EXPECT_THAT(button("info").getTitleText(), EndsWith("CutOff Radius: -50 Half Radius: 1"));

    press("cutplus");
    press("halfminus");
    EXPECT_FALSE(isRed("cutminus") || isRed("halfplus"));
}

}  // namespace
}  // namespace vantry
