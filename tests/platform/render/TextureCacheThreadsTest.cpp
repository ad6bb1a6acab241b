/*
 * Checks which textures the cache keeps and how it treats damaged files. The fixture writes PNG
 * files into a temporary assets folder, and the tests tell a cached texture from a newly read one
 * by rewriting a file with another width.
 */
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
    // The file is now 2 pixels wide, but the cached texture is returned without reading it again.
    EXPECT_EQ(cache.load("dropped.png")->getWidth(), 1);

    cache.removeUnusedTextures();
    // The full path and the name within the assets folder must lead to the same texture.
    EXPECT_EQ(cache.load(assets.path() / "held.png"), held.get());
    EXPECT_EQ(cache.load("dropped.png")->getWidth(), 2);
}

TEST_F(TextureCacheTest, DecodesManyFilesAtOnce) {
    std::vector<Texture*> textures;
    for (int width = 1; width <= 20; ++width) {
        const std::string file = std::to_string(width) + ".png";
        assets.write(file, Image(width, 200, pixels::red).encodePng());
        textures.push_back(cache.load(file));
    }
    // The pictures are looked at in a second loop, after the 20 loads, so that decoding can
    // overlap. Each width is different, which would reveal pictures that were mixed up.
    for (int width = 1; width <= 20; ++width) {
        EXPECT_EQ(textures[width - 1]->getInkBox().size, (Size{1.0f * width, 200}));
    }
}

TEST_F(TextureCacheTest, RefusesWhatIsCutShortAndRemembersNoFailure) {
    const std::string whole = Image(30, 30, pixels::red).encodePng();
    assets.write("late.png", whole.substr(0, whole.size() / 2));
    EXPECT_FALSE(cache.load("late.png"));
    // Bytes after the end of the image do no harm, and the earlier failure must not be remembered
    // for this name.
    assets.write("late.png", whole + "and a postscript");
    EXPECT_TRUE(cache.load("late.png"));
}

TEST_F(TextureCacheTest, DamageInTheMiddleLeavesAnEmptyPicture) {
    std::string bytes = Image(30, 30, pixels::red).encodePng();
    // In a PNG the chunk's data follows its type, so this spoils the start of the compressed
    // pixels. The header stays readable: loading gives a texture, but one without ink.
    bytes.replace(bytes.find("IDAT") + 4, 8, "scribble");
    assets.write("damaged.png", bytes);
    EXPECT_EQ(cache.load("damaged.png")->getInkBox(), Rect{});
}

}  // namespace
}  // namespace vantry
