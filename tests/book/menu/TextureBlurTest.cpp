/*
 * Checks the blur weights as numbers, then as pixels, then the refusal of bad arguments. The
 * weight function serves as the reference for the drawn result, so its own test comes first in
 * importance: a wrong curve there would also shift what the pixel test expects.
 */
#include "book/menu/TextureBlur.h"

#include <numeric>

#include "book/support/BookStage.h"
#include "platform/render/RenderTexture.h"
#include "support/Matchers.h"

namespace vantry {
namespace {

TEST(TextureBlur, WeighsByABellCurveThatAddsUpToOne) {
    std::array<float, 64> weights{};
    TextureBlur::calculateGaussianWeights(64, weights);
    // The array holds the centre and one side, so doubling the sum counts weights[0] twice and one
    // is taken off.
    EXPECT_NEAR(2 * std::reduce(weights.begin(), weights.end()) - weights[0], 1, 1e-5);
    EXPECT_NEAR(weights[21], std::exp(-0.5) * 3 / (2.50663 * 64), 1e-6);

    TextureBlur::calculateGaussianWeights(1, weights);
    // Radius 65 exceeds the 64 weights and must leave the result of the call before it, where a
    // lone weight holds the whole total of 1.
    TextureBlur::calculateGaussianWeights(65, weights);
    EXPECT_EQ(weights[0], 1);
}

TEST(TextureBlur, SpreadsALineByItsWeights) {
    BookStage stage({.phone = true});
    stage.openAt();
    const std::string row = std::string(20, 'K') + "W" + std::string(20, 'K');
    const auto line = makeRef<Texture>(imageOf({row, row}));

    for (const auto& [radius, step] : {std::pair{1, 1}, {6, 1}, {7, 1}, {12, 3}}) {
        Sprite* blurred = Sprite::createWithTexture(TextureBlur::create(line, radius, step)->getTexture());
        blurred->setAnchorPoint({});
        stage.scene().addChild(blurred, 100);
        Image image = stage.capture();
        std::array<float, 64> weights{};
        TextureBlur::calculateGaussianWeights(radius / step, weights);
        for (int distance = -15; distance <= 15; ++distance) {
            // With radius 12 and step 3 there are four weights: distance 6 reads weights[2],
            // distance 7 falls between samples and gives 0, and distance 15 reads the zero still
            // in weights[5].
            const float expected = distance % step ? 0 : 255 * weights[std::abs(distance) / step];
            EXPECT_NEAR(image.row(image.getHeight() - 1)[20 + distance].r, expected, 2)
                << "radius " << radius << ", step " << step << ", at " << distance;
        }
    }
}

TEST(TextureBlur, RefusesArgumentsOutOfRange) {
    const auto texture = makeRef<Texture>(imageOf({"W"}));
    // Each row has one bad argument. Step 4 is too big for radius 4, although radius 1 with step 1
    // is accepted above, so the limit is not simply the radius.
    const std::tuple<Texture*, int, int, const char*> cases[] = {
        {nullptr, 4, 1, "Null pointer passed as a texture to blur"},
        {texture, 65, 1, "Blur radius is too big"},
        {texture, 0, 1, "Blur radius is too small"},
        {texture, 4, 4, "Step is too big"},
        {texture, 4, 0, "Step is too small"},
    };
    for (const auto& [picture, radius, step, reason] : cases) {
        internal::CaptureStderr();
        EXPECT_EQ(TextureBlur::create(picture, radius, step), nullptr);
        EXPECT_THAT(internal::GetCapturedStderr(), HasSubstr(reason));
    }
}

}  // namespace
}  // namespace vantry
