/*
 * Checks shader programs from compilation to the pixels they colour. A program is fetched by
 * vertex shader and fragment source, a ProgramState made from it holds one node's uniform values,
 * and a sprite carries that state into the draw. The tests read the stage back to see which values
 * arrived, and count draw calls to see which sprites were batched together.
 */
#include "platform/render/Program.h"

#include "platform/render/RenderTexture.h"
#include "support/Matchers.h"
#include "support/PixelStage.h"

namespace vantry {
namespace {

Program* compile(const std::string& source) {
    return Program::get(VertexShader::viewSpace, source);
}

const std::string flatColor = "uniform vec3 color; void main() { gl_FragColor = vec4(color, 1.0); }";

TEST(Program, IsCompiledOncePerSourceAndNullWhenBroken) {
    EXPECT_EQ(compile(flatColor), compile(flatColor));
    // The same fragment source with another vertex shader is another program, so both belong to
    // the cache key.
    EXPECT_NE(compile(flatColor), Program::get(VertexShader::nodeSpace, flatColor));
    // The sources fail in different ways: no main at all, a syntax error, and a varying that the
    // vertex shader does not supply, which shows up at linking. ProgramState::create has to take
    // the failed result and come out null as well.
    for (const char* source :
         {"", "void main() { oops", "varying vec2 v; void main() { gl_FragColor = v.xyxy; }"}) {
        EXPECT_FALSE(ProgramState::create(compile(source))) << source;
    }
}

TEST(Program, ReceivesEveryKindOfUniformAlsoAfterRelinking) {
    PixelStage stage({1, 1});
    ProgramState* state = ProgramState::create(compile(R"(
        uniform int count;
        uniform float weights[8], scale;
        uniform vec2 pair;
        uniform vec3 lights[2];
        uniform sampler2D first, second;
        void main() {
            float sum = 0.0;
            for (int i = 0; i < 8; ++i) if (i < count) sum += weights[i];
            float texels = texture2D(first, v_texCoord).g * texture2D(second, v_texCoord).b *
                           texture2D(u_texture, v_texCoord).r;
            gl_FragColor = vec4(sum, pair.y * scale, lights[1].z * texels, 1.0);
        })"));
    // With a count of 2 the sum is 0.1 + 0.3 = 0.4, which is 102 of 255; the third weight must not
    // be added. Green is 0.1 * 2 = 0.2, or 51. Blue is 0.8, or 204, provided that both samplers
    // and the sprite's own texture are bound to the right units, since a wrong one multiplies it
    // by 0.
    state->setUniform("count", 2);
    // Three values for an array of eight: a shorter array fills the front.
    state->setUniform("weights", std::array{0.1f, 0.3f, 0.5f});
    state->setUniform("scale", 2.0f);
    state->setUniform("pair", Vec2{0, 0.1f});
    state->setUniform("lights", std::array{Vec3{}, Vec3{0, 0, 0.8f}});
    state->setUniform("first", make<Texture>(Image(1, 1, pixels::green)));
    state->setUniform("second", make<Texture>(Image(1, 1, pixels::blue)));
    // A name the shader does not have must be ignored without disturbing the others.
    state->setUniform("unknown", 1.0f);
    stage.add(solidSprite({{}, {1, 1}}, pixels::red))->setProgramState(state);

    EXPECT_THAT(stage.pixelAt({}), IsColor({102, 51, 204, 255}));
    // Linking resets a program's uniforms to zero in OpenGL, so the state has to hand over its
    // values again for the same pixel to come out.
    EXPECT_TRUE(state->getProgram().link());
    EXPECT_THAT(stage.pixelAt({}), IsColor({102, 51, 204, 255}));
}

TEST(Program, KeepsTheUniformsOfNodesApart) {
    PixelStage stage({4, 1});
    auto* texture = make<Texture>(Image(1, 1, pixels::white));
    float x = 0.5f;
    // The last two sprites set no colour. They must come out black rather than inherit the green
    // set just before them.
    for (const std::optional<Vec3> color : {std::optional(Vec3{1, 0, 0}), {{0, 1, 0}}, {}, {}}) {
        Sprite* sprite = stage.add(Sprite::createWithTexture(texture));
        sprite->setPosition({x++, 0.5f});
        sprite->setProgramState(ProgramState::create(compile(flatColor)));
        if (color) sprite->getProgramState()->setUniform("color", *color);
    }
    EXPECT_THAT(lettersOf(stage.capture()), ElementsAre("RGKK"));
    // Four sprites make three calls, because the two without a colour have equal uniforms and can
    // share one.
    EXPECT_EQ(stage.draw(), 3);
}

TEST(Program, DrawsWithTheUniformsOfTheMoment) {
    PixelStage stage({2, 1});
    Sprite* stamp = solidSprite({{}, {1, 1}}, pixels::white);
    stamp->setProgram(*compile(flatColor));
    RenderTexture* canvas = stage.add(RenderTexture::create({2, 1}));
    canvas->setPosition({1, 0.5f});
    canvas->render([&](Renderer& renderer) {
        // One state is changed between two visits of the same frame. Were the values read only
        // when the batch is sent, both pixels would be blue.
        stamp->getProgramState()->setUniform("color", Vec3{1, 0, 0});
        stamp->visit(renderer, {});
        stamp->getProgramState()->setUniform("color", Vec3{0, 0, 1});
        stamp->visit(renderer, {.origin = {1, 0}});
    });
    EXPECT_THAT(lettersOf(stage.capture()), ElementsAre("RB"));
}

TEST(Program, PlacesANodeAlikeWithEitherVertexShader) {
    PixelStage stage({3, 3});
    Sprite* sprite = stage.add(solidSprite({{1, 0}, {2, 2}}, pixels::white));
    sprite->setRotation(90);
    for (const VertexShader vertexShader : {VertexShader::viewSpace, VertexShader::nodeSpace}) {
        // Pixels with a node x below 1 turn blue, the others red. A clockwise quarter turn points
        // the node's x axis down the screen, so blue lies above red. Pixel centres fall on 0.5 and
        // 1.5, which keeps the two steps from overlapping.
        sprite->setProgram(*Program::get(vertexShader,
                                         "void main() { gl_FragColor = vec4(step(1.0, v_nodePosition.x), 0, "
                                         "step(v_nodePosition.x, 1.0), 1); }"));
        EXPECT_THAT(lettersOf(stage.capture()), ElementsAre("KKK", "KBB", "KRR"));
    }
}

}  // namespace
}  // namespace vantry
