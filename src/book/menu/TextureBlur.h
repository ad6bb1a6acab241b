#pragma once

#include <span>

#include "platform/base/Geometry.h"

namespace vantry {

class Program;
class RenderTexture;
class Texture;

/// A Gaussian blur in two passes, one across and one up.
class TextureBlur {
public:
    static constexpr int largestRadius = 64;

    /// Samples every `step`-th pixel within `radius`. The picture is turned over on the way, so a render
    /// texture's comes out upright for a plain sprite. Autoreleased; null, with the reason in the log, when
    /// an argument is out of range or the shader is missing.
    static RenderTexture* create(Texture* texture, int radius, int step);
    /// From the centre outwards. With each but the first counted twice, they add up to 1.
    static void calculateGaussianWeights(int n, std::span<float> weights);
    /// With its shared state set for one pass; null when the shader is missing.
    static Program* getBlurShader(Vec2 pixelSize, Vec2 direction, int n, std::span<const float> weights);
};

}  // namespace vantry
