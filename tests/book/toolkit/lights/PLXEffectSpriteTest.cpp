/*
 * Renders a white wall under coloured lights and reads pixels back to check how the lights
 * combine, what can be changed afterwards and when the sprite stays unlit. A light is created for
 * the node it shines on, added to the effect sprite and takes effect with
 * initLampWithMultipleLights, so lights have to be added before that call. Positions passed to
 * setLightPos and onWall count from the wall's lower left corner, whereas getLightPos answers in
 * page coordinates. White is the useful base colour, as a lit pixel then shows the light's own
 * colour.
 */
#include "book/toolkit/lights/PLXEffectSprite.h"

#include <GLES2/gl2.h>

#include "book/support/BookStage.h"
#include "platform/render/Label.h"
#include "support/Matchers.h"

namespace vantry {
namespace {

/// A white wall from (200, 600) to (1200, 1400).
class MultiLight : public Test {
protected:
    MultiLight() {
        // The image has to exist before the sprite is created from it.
        stage.extraAssets.write("wall.png", Image(1000, 800, pixels::white).encodePng());
        wall = hang(PLXEffectSprite::create("wall.png"));
    }

    template <class T>
    T* hang(T* sprite) {
        sprite->setPosition({700, 1000});
        page.addChild(sprite);
        return sprite;
    }

    // The cutoff of 300 points decides the black pixels expected below: a point further away than
    // that gets nothing from this light.
    static PLXMultiLightEffect* lightOn(Node* space, Vec2 position, Color color = Color::white()) {
        auto* light = PLXMultiLightEffect::create(space);
        light->setLightPos(position);
        light->setLightColor(color);
        light->setLightCutoffRadius(300);
        return light;
    }

    PLXMultiLightEffect* addLight(Vec2 position, Color color = Color::white()) {
        auto* light = lightOn(wall, position, color);
        wall->addMultiLightEffect(light);
        return light;
    }

    // Takes wall coordinates and adds the wall's lower left corner, so {300, 400} is read at {500,
    // 1000} on the page.
    Pixel onWall(Vec2 point) { return stage.pixelAt(point + Vec2{200, 600}); }

    BookStage stage;
    Node& page = stage.openAt();
    PLXEffectSprite* wall = nullptr;
};

TEST_F(MultiLight, LightsAddUpOverOneAmbientLightAndOnlyPlaceAndBrightnessStayLive) {
    auto* red = addLight({300, 400}, {255, 0, 0});
    // A null between two real lights must not disturb either of them.
    wall->addMultiLightEffect(nullptr);
    addLight({700, 400}, {0, 0, 255});
    wall->initLampWithMultipleLights();
    EXPECT_THAT(onWall({300, 400}), IsColor(pixels::red));
    EXPECT_THAT(onWall({700, 400}), IsColor(pixels::blue));
    // Halfway, 200 points from both lights, red and blue arrive in equal parts. {20, 20} is about
    // 472 points from the nearer light, beyond its cutoff.
    EXPECT_THAT(onWall({500, 400}), IsColorNear(Pixel{87, 0, 87, 255}, 4));
    EXPECT_THAT(onWall({20, 20}), IsColor(pixels::black));

    red->setLightColor({0, 255, 0});
    red->setLightPos({700, 400});
    red->setBrightness(0.25f);
    // Initialising a second time changes nothing: the white ambient light is not taken up, or
    // {300, 400} would not be black, and neither is the green, or {700, 400} would show some.
    wall->initLampWithMultipleLights(Color::white(), "default_NRM.png");
    EXPECT_THAT(onWall({300, 400}), IsColor(pixels::black));
    // The moved light is still red and now lies over the blue one. A brightness of a quarter shows
    // as half, in keeping with a square root: 0.5 * 255 is about 128. The ambient 64 below becomes
    // 128 in the same way.
    EXPECT_THAT(onWall({700, 400}), IsColor({128, 0, 255, 255}));

    wall->setAmbientColor({64, 64, 64});
    EXPECT_THAT(onWall({20, 20}), IsColor({128, 128, 128, 255}));
}

TEST_F(MultiLight, AnExistingSpriteIsLitFromItsFirstFrameThroughItsNormalMap) {
    // As a normal, this colour points along positive x, so a pixel is lit by a light to its right
    // and stays black if the light is to its left. With the light at x 500, that lights x 400 and
    // not x 600.
    stage.extraAssets.write("facingRight.png", Image(2, 2, {255, 128, 128, 255}).encodePng());
    Sprite* target = hang(Sprite::create("wall.png"));
    auto* effect = PLXEffectSprite::createWithSpriteObject(target);
    auto* light = lightOn(target, {500, 400});
    effect->addMultiLightEffect(light);
    effect->initLampWithMultipleLights("facingRight.png");
    EXPECT_GT(onWall({400, 400}).r, 150);
    EXPECT_THAT(onWall({600, 400}), IsColor(pixels::black));

    light->setLightPos({700, 400});
    EXPECT_GT(onWall({600, 400}).r, 150);
}

TEST_F(MultiLight, WithoutAUsableNumberOfLightsOrTheirFilesTheSpriteStaysPlain) {
    for (const auto& [count, usable] : {std::pair{0, false}, {100, true}, {101, false}}) {
        // A shader file is written for each count, so a refusal comes from the number and not from
        // an absent file.
        stage.extraAssets.write("multipointlight_" + std::to_string(count) + ".frag",
                                "void main() { gl_FragColor = v_color; }");
        EXPECT_EQ(PLXLightsHolder::create(PLXLightsHolder::Lights(count), wall) != nullptr, usable) << count;
    }

    addLight({});
    wall->initLampWithMultipleLights("absent.png");
    // With the light added above, these 49 nulls make 50 entries for the second attempt. Each
    // attempt leaves one journal entry.
    for (int i = 1; i < 50; ++i) wall->addMultiLightEffect(nullptr);
    wall->initLampWithMultipleLights();
    // Had either attempt worked, this pixel would now be black, as it is far beyond the light's
    // cutoff.
    wall->setAmbientColor(Color::black());
    EXPECT_THAT(onWall({900, 700}), IsColor(pixels::white));
    EXPECT_THAT(stage.journal("missing"), SizeIs(2));
}

TEST_F(MultiLight, TheProgramIsLinkedAgainWhenTheRendererIsRecreated) {
    addLight({300, 400}, {255, 0, 0});
    wall->initLampWithMultipleLights();
    const auto linkedName = [&] {
        const ProgramState& state = *wall->getProgramState();
        // Makes the program current, so that GL itself can be asked for its name.
        state.getProgram().use(state, {});
        GLint name = 0;
        glGetIntegerv(GL_CURRENT_PROGRAM, &name);
        return name;
    };
    const GLint before = linkedName();
    // No second initialisation follows, so the light has to survive the relinking by itself.
    EventDispatcher::instance().dispatch("event_renderer_recreated");
    EXPECT_NE(linkedName(), before);
    EXPECT_THAT(onWall({300, 400}), IsColor(pixels::red));
}

TEST_F(MultiLight, ALightKeepsItsRadiiUsableAndFlickersOnceAsked) {
    auto* light = addLight({});
    light->setLightCutoffRadius(0);
    light->setLightHalfRadius(2);
    // Both values are brought into range when set: the cutoff up to 1, the half radius down to
    // just below 1.
    EXPECT_EQ(light->getLightCutoffRadius(), 1);
    EXPECT_EQ(light->getLightHalfRadius(), 0.99f);

    // Half a second at full brightness first shows that a light holds steady until setupCrackling
    // is called.
    stage.wait(0.5);
    EXPECT_EQ(light->getBrightness(), 1);
    light->setupCrackling(1, 1, 2, 4);
    stage.wait(2.0 / 3);
    EXPECT_NEAR(light->getBrightness(), 3, 0.01);
}

TEST_F(MultiLight, OnlyInDebugModeTheBulbShowsAndDragsTheLight) {
    auto* light = addLight({300, 400}, {0, 0, 255});
    wall->initLampWithMultipleLights();
    // Presses where the light is at that moment, which works because getLightPos is in page
    // coordinates.
    const auto drag = [&](Vec2 to) {
        stage.down(light->getLightPos());
        stage.move(to);
        stage.up(to);
    };

    light->setDebugMode(true);
    drag({520.5f, 1010});
    EXPECT_THAT(light->getLightPos(), IsAt(520.5f, 1010));
    // The light is blue, so red at this pixel can come from the bulb alone. It is gone again once
    // debug mode is off.
    EXPECT_GT(onWall({320, 440}).r, 150);
    const Node* label = light->getChildren().front()->getChildren().front();
    // The label counts from the wall's corner: 520.5 - 200 is 320.5 and 1010 - 600 is 410, written
    // without decimals.
    EXPECT_EQ(dynamic_cast<const Label&>(*label).getString(), "( x: 320.5, y: 410 )");

    light->setDebugMode(false);
    drag({540, 1010});
    EXPECT_THAT(light->getLightPos(), IsAt(520.5f, 1010));
    EXPECT_EQ(onWall({320, 440}).r, 0);
}

}  // namespace
}  // namespace vantry
