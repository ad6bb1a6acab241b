/*
 * Blurs a texture with a Gaussian in two passes, first along the rows and then down the columns of
 * the first result, which needs far fewer samples than a square of them. One table of weights
 * serves both passes. The uniforms live in the program's shared state, so each pass has to be
 * drawn before the shader is set up for the next. Arguments out of range or a shader that does not
 * load give a null result.
 */
#include "book/menu/TextureBlur.h"

#include <array>
#include <cmath>

#include "book/runtime/PLXShaders.h"
#include "platform/base/Log.h"
#include "platform/render/Program.h"
#include "platform/render/RenderTexture.h"

namespace vantry {
namespace {

bool canBlur(const Texture* texture, int radius, int step) {
    // The checks stop at the first failure. Together they keep radius / step at 1 or more and
    // within the table: radius 8 allows steps up to 5.
    return verify(texture, "Null pointer passed as a texture to blur") &&
           verify(radius <= TextureBlur::largestRadius, "Blur radius is too big") &&
           verify(radius >= 1, "Blur radius is too small") &&
           verify(step <= radius / 2 + 1, "Step is too big") && verify(step >= 1, "Step is too small");
}

RenderTexture* drawPass(Texture* texture, Program* program, bool flipped) {
    if (!program) return nullptr;
    Sprite* sprite = Sprite::createWithTexture(texture);
    sprite->setPosition(texture->getContentSize().center());
    sprite->setFlippedY(flipped);
    sprite->setProgram(*program);
    RenderTexture* target = RenderTexture::create(texture->getContentSize());
    target->renderNode(*sprite);
    return target;
}

}  // namespace

RenderTexture* TextureBlur::create(Texture* texture, int radius, int step) {
    if (!canBlur(texture, radius, step)) return nullptr;
    const auto [width, height] = texture->getContentSize();
    const Vec2 pixelSize{static_cast<float>(step) / width, static_cast<float>(step) / height};
    // Whole division: radius 9 with step 2 gives 4 weights, the centre included.
    const int n = radius / step;
    std::array<float, largestRadius> weights{};
    calculateGaussianWeights(n, weights);

    const RenderTexture* across = drawPass(texture, getBlurShader(pixelSize, {1, 0}, n, weights), true);
    if (!across) return nullptr;
    return drawPass(across->getTexture(), getBlurShader(pixelSize, {0, 1}, n, weights), false);
}

void TextureBlur::calculateGaussianWeights(int n, std::span<float> weights) {
    if (!verify(n >= 1 && n <= std::ssize(weights), "The blur's weights do not fit their table")) return;
    constexpr float sigma = 1.0f / 3;
    constexpr float rootOfTwoPi = 2.50663f;
    const float norm = 1 / (sigma * rootOfTwoPi * static_cast<float>(n));
    // The centre takes what the others leave, each counted twice for its two sides, so the sum is
    // 1 and brightness is kept. For n = 4 the outer weights are about 0.18, 0.04 and 0.003,
    // leaving 0.55. For n = 1 the loop, and its division by n - 1, is skipped.
    weights[0] = 1;
    for (int i = 1; i < n; ++i) {
        const float x = static_cast<float>(i) / static_cast<float>(n - 1);
        weights[i] = std::exp(-x * x * 0.5f / (sigma * sigma)) * norm;
        weights[0] -= 2 * weights[i];
    }
}

Program* TextureBlur::getBlurShader(Vec2 pixelSize, Vec2 direction, int n, std::span<const float> weights) {
    const ProgramState* loaded = PLXShaders::initGLProgramState("TextureBlur.fsh", false);
    if (!loaded) return nullptr;
    ProgramState& state = loaded->getProgram().getSharedState();
    state.setUniform("pixelSize", pixelSize);
    state.setUniform("direction", direction);
    state.setUniform("radius", n);
    state.setUniform("weights", weights.first(std::min<std::size_t>(n, weights.size())));
    return &loaded->getProgram();
}

}  // namespace vantry
