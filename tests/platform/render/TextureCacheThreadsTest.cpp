#include "platform/io/FileUtils.h"
#include "platform/render/TextureCache.h"
#include "support/Matchers.h"
#include "support/PixelStage.h"
#include "support/TempFolder.h"

namespace vantry {
namespace {

struct TextureCacheTest : Test {
    TextureCacheTest() { FileUtils::instance().setAssetsFolder(assets.path()); }

    void writeImage(const std::string& file, int width) { assets.write(file, Image(width, 1).encodePng()); }

    TempFolder assets;
    TextureCache& cache = TextureCache::instance();
};

TEST_F(TextureCacheTest, KeepsATextureUntilNothingUsesIt) {
    writeImage("held.png", 1);
    writeImage("dropped.png", 1);
    const RefPtr<Texture> held = cache.load("held.png");
    cache.load("dropped.png");
    writeImage("dropped.png", 2);
    EXPECT_EQ(cache.load("dropped.png")->getWidth(), 1);

    cache.removeUnusedTextures();
    EXPECT_EQ(cache.load(assets.path() / "held.png"), held.get());
    EXPECT_EQ(cache.load("dropped.png")->getWidth(), 2);
}

TEST_F(TextureCacheTest, PreloadsWhatItCanAndRemembersNoFailure) {
    assets.write("broken.png", "\x89PNG and no more");
    std::vector<std::string> files{"broken.png", "late.png", "1.png"};
    for (int width = 1; width <= 20; ++width)
        writeImage(files.emplace_back(std::to_string(width) + ".png"), width);
    cache.preload(files);

    for (int width = 1; width <= 20; ++width) {
        const std::string file = std::to_string(width) + ".png";
        assets.write(file, "no longer an image");
        ASSERT_TRUE(cache.load(file));
        EXPECT_EQ(cache.load(file)->getWidth(), width);
    }
    EXPECT_FALSE(cache.load("broken.png"));
    EXPECT_FALSE(cache.load("late.png"));
    writeImage("late.png", 1);
    EXPECT_TRUE(cache.load("late.png"));
}

}  // namespace
}  // namespace vantry
