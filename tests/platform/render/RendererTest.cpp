/*
 * Checks how the renderer batches, culls, clips and layers what nodes draw. Sprites go through the
 * scene as usual, while Painter lets a test call the renderer directly in the middle of a frame.
 * Results are read as letters, one per pixel or per block of pixels, or as the number of draw
 * calls. The last test counts memory allocations instead, once the scene has warmed up.
 */
#include "platform/render/Renderer.h"

#include "platform/action/Actions.h"
#include "platform/render/ClippingNode.h"
#include "platform/render/DrawNode.h"
#include "platform/render/Label.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Snapshot.h"
#include "support/Allocations.h"
#include "support/Matchers.h"
#include "support/PixelStage.h"

namespace vantry {
namespace {

/// A node that draws whatever the test says.
class Painter : public Node {
public:
    explicit Painter(std::function<void(Renderer&)> paint) : paint(std::move(paint)) {}
    void draw(Renderer& renderer, const Transform&) override { paint(renderer); }

private:
    std::function<void(Renderer&)> paint;
};

constexpr ColorF red{1, 0, 0, 1};
constexpr ColorF green{0, 1, 0, 1};
constexpr Rect everywhere{{}, {99, 99}};

TEST(Renderer, DrawsAThousandSpritesOfOneTextureInOneCall) {
    PixelStage stage;
    auto* texture = make<Texture>(Image(4, 4, pixels::white));
    for (int i = 0; i < 1000; ++i) {
        Sprite* sprite = stage.add(Sprite::createWithTexture(texture));
        sprite->setPosition({static_cast<float>(i % 40), static_cast<float>(i / 40)});
        sprite->setRotation(static_cast<float>(i));
        // Position, rotation and opacity differ between neighbours, so none of them may break the
        // batch.
        sprite->setOpacity(255 - i % 2);
    }
    EXPECT_EQ(stage.draw(), 1);

    dynamic_cast<Sprite&>(*stage.scene().getChildren()[500]).setBlendFunc(BlendFunc::additive());
    // The sprite in the middle now blends differently, which leaves one call before it, one for it
    // and one after it.
    EXPECT_EQ(stage.draw(), 3);
}

TEST(Renderer, SplitsABatchThatOutgrowsItsIndices) {
    PixelStage stage({2, 1});
    stage.add(make<Painter>([](Renderer& renderer) {
        // 16384 quads of 4 vertices are 65536, as many as a 16-bit index can tell apart. In the
        // same batch the next quad's indices would wrap round to 0 and draw the first red quad
        // again in place of the green one.
        for (int i = 0; i < 16384; ++i) renderer.fillRect({{0, 0}, {1, 1}}, red);
        renderer.fillRect({{1, 0}, {1, 1}}, green);
    }));
    EXPECT_THAT(lettersOf(stage.capture()), ElementsAre("RG"));
}

TEST(Renderer, SkipsOnlyWhatCannotBeSeen) {
    PixelStage stage;
    // Outside the stage, without a visible pixel, and at zero opacity: none of the three may cost
    // a draw call.
    stage.add(solidSprite({{64, 0}, {8, 8}}, pixels::red));
    stage.add(solidSprite({{}, {8, 8}}, pixels::clear))->setPositionX(-5);
    Sprite* faded = stage.add(solidSprite({{}, {8, 8}}, pixels::red));
    faded->setOpacity(0);
    EXPECT_EQ(stage.draw(), 0);

    stage.scene().addChild(solidSprite(everywhere, pixels::white), -1);
    // With the factors one and zero the source replaces what lies beneath it. Even at zero opacity
    // the sprite now changes the picture, turning white to black, so opacity alone is no reason to
    // skip it.
    faded->setBlendFunc({BlendFactor::one, BlendFactor::zero});
    EXPECT_EQ(stage.pixelAt({4, 4}), pixels::black);
}

TEST(Renderer, FitsTheScreenIntoASurfaceOfAnySize) {
    PixelStage stage({20, 10});
    Director::instance().getView().setDesignResolution({100, 100}, ResolutionPolicy::showAll);
    stage.add(solidSprite({{-100, -100}, {300, 300}}, pixels::red));
    stage.add(make<Painter>([](Renderer& renderer) {
        renderer.clipToBox({{50, 50}, {99, 99}}, [&] { renderer.fillRect({{}, {200, 200}}, green); });
    }));

    // The 20 by 10 screen is doubled to 40 by 20 and centred, with bars of 10 above and below. The
    // square design area takes the middle 20 by 20 of it. With one letter for every 10 pixels that
    // is the inner two by two block: the red sprite is cut off at its edge, and the clip box
    // covers its top right quarter.
    Surface surface({40, 40}, PixelFormat::rgb888);
    Renderer::instance().drawFrame(surface);
    EXPECT_THAT(lettersOf(surface.readPixels(), 10), ElementsAre("KKKK", "KRGK", "KRRK", "KKKK"));
}

TEST(Renderer, NestsScissorsAndRestoresThem) {
    PixelStage stage({5, 1});
    stage.add(make<Painter>([](Renderer& renderer) {
        renderer.clipToBox({{1, 0}, {3, 1}}, [&] {
            // The inner box reaches to 11 but is cut by the outer one, leaving pixels 2 and 3
            // green. Afterwards the outer box holds again, so red covers pixels 1 and 2 but not 0.
            renderer.clipToBox({{2, 0}, {9, 1}}, [&] { renderer.fillRect(everywhere, green); });
            renderer.fillRect({{}, {3, 1}}, red);
        });
    }));
    EXPECT_THAT(lettersOf(stage.capture()), ElementsAre("KRRGK"));
}

TEST(Renderer, DrawsOverlaysAboveTheSceneAndOutOfPhotographs) {
    PixelStage stage({3, 1});
    // The node is not in the scene, so this reference is what keeps it alive for the painter.
    const RefPtr<Node> video = solidSprite({{}, {2, 1}}, pixels::green);
    stage.add(make<Painter>([&](Renderer& renderer) {
        // The overlay shows above the red sprite although that is drawn later, and on two pixels
        // although the box around the call is one wide.
        renderer.clipToBox({{}, {1, 1}}, [&] { renderer.drawAboveScene(*video, {}); });
    }));
    stage.add(solidSprite({{}, {3, 1}}, pixels::red));
    EXPECT_THAT(lettersOf(stage.capture()), ElementsAre("GGR"));

    // Rendering the scene into a texture runs the painter too. An overlay queued by that would
    // turn up in the next capture, when the scene is already empty.
    RenderTexture::create({3, 1})->renderNode(stage.scene());
    stage.scene().removeAllChildren();
    EXPECT_THAT(lettersOf(stage.capture()), ElementsAre("KKK"));
}

TEST(Renderer, DrawsLinesAndRectangles) {
    PixelStage stage({4, 3});
    // The corners are given from top right to bottom left, and the rectangle must come out the
    // same as in the usual order.
    stage.add(DrawNode::create())->drawSolidRect({3, 2}, {1, 0}, red);
    stage.add(make<Painter>([](Renderer& renderer) { renderer.drawLine({2.5f, 1}, {2.5f, 3}, 1, green); }));
    EXPECT_THAT(lettersOf(stage.capture()), ElementsAre("KKGK", "KRGK", "KRRK"));
}

TEST(Snapshot, KeepsTheScreensResolutionAndTheClippingAroundIt) {
    PixelStage stage({4, 2});
    Director::instance().getView().setDesignResolution({2, 1}, ResolutionPolicy::showAll);
    Snapshot snapshot;
    stage.add(make<Painter>([&](Renderer& renderer) {
        renderer.clipToBox({{}, {1.5f, 1}}, [&] {
            // The screen has two pixels to a design unit. The red starts at pixel 1 and is one
            // pixel high, which a snapshot taken at design resolution could not show. Pixel 3
            // stays black because the box ends at 1.5 units.
            Texture* taken = snapshot.take(renderer, [&] { renderer.fillRect({{0.5f, 0}, {2, 0.5f}}, red); });
            renderer.drawQuad({taken}, makeQuad({{}, {2, 1}}, Pixel::white(), {{}, {1, 1}}));
        });
    }));
    EXPECT_THAT(lettersOf(stage.capture()), ElementsAre("KKKK", "KRRK"));
}

TEST(Renderer, AllocatesNothingInASteadyFrame) {
    PixelStage stage;
    ClippingNode* clip = stage.add(ClippingNode::create());
    clip->setStencil(solidSprite({{}, {30, 30}}, pixels::white));
    clip->setAlphaThreshold(0);
    clip->addChild(Label::create("A steady frame"));
    // A turn lasts 6 frames, so the repetition starts over several times within the 20 frames that
    // are measured.
    clip->runAction(repeatForever(rotateBy(0.1f, 5)));

    Sprite* lit = stage.add(solidSprite({{}, {8, 8}}, pixels::red));
    // The uniform's name is too long for a string's inline buffer, so building a std::string from
    // it on each frame would show up as an allocation.
    lit->setProgramState(ProgramState::create(Program::get(VertexShader::viewSpace, R"(
        uniform vec3 u_aNameTooLongForASmallString[2];
        void main() { gl_FragColor = vec4(u_aNameTooLongForASmallString[1], 1.0); })")));
    RenderTexture* canvas = stage.add(RenderTexture::create({16, 16}));
    const RefPtr<Texture> video = make<Texture>(8, 8, PixelFormat::rgb888);
    stage.add(Sprite::createWithTexture(video));
    // This runs on every frame and covers the costly paths: a changed uniform, a canvas drawn anew
    // and a texture edited in place.
    stage.scene().schedule("flicker", {}, [&](float dt) {
        lit->getProgramState()->setUniform("u_aNameTooLongForASmallString", Vec3{dt, dt, dt});
        canvas->renderNode(*lit);
        video->editPixels()[0] = pixels::red;
    });

    const auto play = [&] {
        for (int i = 0; i < 20; ++i) {
            stage.runFrames(1);
            stage.draw();
        }
    };
    // The first round fills caches and buffers, and it also proves that the counter counts. The
    // second must find everything in place.
    EXPECT_GT(countAllocations(play), 0);
    EXPECT_EQ(countAllocations(play), 0);
}

}  // namespace
}  // namespace vantry
