/*
 * Writes small scene files into a temporary assets folder, loads them with SceneLoader and checks
 * the node tree by its properties, world positions and drawn pixels. A scene is described as text,
 * which sceneFile turns into the bytes that loadBytes saves and loads. Custom node classes reach
 * the loader through ReaderOf, registered under the class name followed by "Reader", and this has
 * to happen before the loader meets the class. What the loader could not find is read back from
 * the stage's journal.
 */
#include "platform/io/SceneLoader.h"

#include "platform/io/FileUtils.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutPass.h"
#include "support/Matchers.h"
#include "support/PixelStage.h"
#include "support/SceneFile.h"
#include "support/TempFolder.h"

namespace vantry {
namespace {

template <class T>
struct ReaderOf : NodeReader {
    static ReaderOf* getInstance() {
        static ReaderOf reader;
        return &reader;
    }
    Node* createNodeWithFlatBuffers(const NodeOptions* options) override {
        return withProperties(make<T>(), options);
    }
};

struct Bell : Node {
    void update(float) override { ++updates; }
    int updates = 0;
};

// Registers the reader of Bell only in its own init, so a scene with a Belfry root gets its bells
// only if the root is built before the readers of its children are looked up.
struct Belfry : Node {
    bool init() override {
        SceneLoader::instance().registerReader<ReaderOf<Bell>>("BellReader");
        return true;
    }
};

// Has a reader but fails in init, so the loader finds the class and still gets no usable node of
// it.
struct Stillborn : Node {
    bool init() override { return false; }
};

class SceneLoaderTest : public Test {
protected:
    SceneLoaderTest() { FileUtils::instance().setAssetsFolder(folder.path()); }

    // Reuses one file name: a second call in a test overwrites the first scene and relies on the
    // loader reading the file again.
    Node* loadBytes(std::string_view bytes) {
        folder.write("scene.csb", bytes);
        return SceneLoader::instance().load("scene.csb");
    }
    Node* load(const std::string& json) { return loadBytes(sceneFile(json)); }

    std::vector<std::string> missing() const {
        std::vector<std::string> names;
        for (const Value& entry : stage.journal("missing")) names.push_back(entry["what"].asString());
        return names;
    }

    TempFolder folder;
    PixelStage stage{{40, 20}};
};

TEST_F(SceneLoaderTest, BuildsCustomClassesWhoseReadersTheRootRegisters) {
    SceneLoader::instance().registerReader<ReaderOf<Belfry>>("BelfryReader");
    Node* root = stage.add(load(R"({class_name: "Belfry", children: [
        {class_name: "Bell", name: "bell", tag: 7, action_tag: 9, custom_property: "brass", z: 2,
         position: {x: 100, y: 50}, size: {x: 20, y: 10}, anchor: {x: 1, y: 0}, scale: {x: 2, y: 3},
         rotation: 90, visible: false, opacity: 51, color: {r: 1, g: 2, b: 3}},
        {name: "rope"}]})"));

    ASSERT_THAT(root->getChildren(), SizeIs(2));
    // The bell is first in the file but second here, because its z of 2 sorts it after the rope,
    // which gives no z.
    auto* bell = dynamic_cast<Bell*>(root->getChildren()[1].get());
    ASSERT_TRUE(bell);
    EXPECT_EQ(bell, root->getChildByName("bell"));
    EXPECT_EQ(bell, root->getChildByTag(7));
    // Seen from the anchor at (20, 0) the point is (-20, 10). Scaling makes it (-40, 30), the
    // clockwise quarter turn (30, 40), and the position (130, 90).
    EXPECT_THAT(bell->convertToWorldSpace({0, 10}), IsAt(130, 90));
    EXPECT_FALSE(bell->isVisible());
    EXPECT_EQ(bell->getDisplayedColor(), ColorF::from({1, 2, 3}, 51));
    EXPECT_EQ(customPropertyOf(*bell), "brass");
    EXPECT_EQ(bell->getComponent<CustomData>()->actionTag, 9);

    Node* clapper = Node::create();
    bell->addChild(clapper);
    EXPECT_EQ(clapper->getDisplayedColor(), bell->getDisplayedColor());
    // The clapper was not in the file, so its scene has to be found through its parent.
    EXPECT_EQ(sceneFileOf(*clapper), "scene.csb");
    stage.runFrames(3);
    EXPECT_EQ(bell->updates, 3);
}

TEST_F(SceneLoaderTest, DrawsSpritesFlippedBlendedAndClipped) {
    folder.write("pair.png", imageOf({"RB"}, 10).encodePng());
    folder.write("green.png", imageOf({"GGGG"}, 10).encodePng());
    folder.write("white.png", imageOf({"W"}, 10).encodePng());
    stage.add(load(R"({children: [
        {class_name: "Sprite", image: "pair.png", position: {x: 10, y: 15}, flip_x: true},
        {class_name: "Button", image: "pair.png", position: {x: 20, y: 5}, size: {x: 40, y: 10}},
        {class_name: "Sprite", image: "white.png", position: {x: 5, y: 5}, blend: Multiply},
        {class_name: "Layout", clips: true, position: {x: 20, y: 10}, size: {x: 10, y: 10}, children: [
            {class_name: "Sprite", image: "green.png", position: {x: 0, y: 5}}]}]})"));

    // The picture is four by two cells of 10 pixels. Above, the flipped pair gives BR, and the
    // green sprite, 40 wide, shows only in the layout's cell from 20 to 30. Below, the button
    // stretches the pair to RRBB, and white multiplied onto its first cell leaves that red.
    EXPECT_THAT(lettersOf(stage.capture(), 10), ElementsAre("BRGK", "RRBB"));
}

TEST_F(SceneLoaderTest, PinnedNodesFollowTheSizeOfTheRoot) {
    Node* root = load(R"({size: {x: 640, y: 1136}, children: [
        {name: "panel", stretch: {x: 1, y: 0.5}, size: {x: -40, y: 0}, position: {x: 20, y: 0}, children: [
            {name: "corner", pin: {x: 1, y: 1}, position: {x: -10, y: -10}}]}]})");
    Node* corner = root->getChildByName("panel")->getChildByName("corner");
    // The panel is 640 - 40 = 600 wide and 1136 / 2 = 568 high, so the corner is at (590, 558)
    // inside it, and the panel itself starts at x = 20.
    EXPECT_THAT(corner->convertToWorldSpace({}), IsAt(610, 558));

    root->setContentSize({640, 960});
    ui::layOut(*root);
    EXPECT_THAT(corner->convertToWorldSpace({}), IsAt(610, 470));
}

TEST_F(SceneLoaderTest, ReportsWhatIsMissingAndKeepsTheTree) {
    SceneLoader::instance().registerReader<ReaderOf<Stillborn>>("StillbornReader");
    Node* root = load(R"({children: [
        {class_name: "Ghost", name: "ghost", children: [{class_name: "Sprite", name: "a", image: "a.png"}]},
        {class_name: "Stillborn"},
        {class_name: "Button", image: "b.png"},
        {class_name: "ParticleSystem", particles: "c.plist"}]})");

    ASSERT_THAT(root->getChildren(), SizeIs(4));
    EXPECT_TRUE(root->getChildByName("ghost")->getChildByName<Sprite>("a"));
    // The order is that of a walk which finishes a node's children before its next sibling: a.png
    // belongs to the ghost's child and so comes before Stillborn.
    EXPECT_THAT(missing(),
                ElementsAre(HasSubstr("Ghost"), "a.png", HasSubstr("Stillborn"), "b.png", "c.plist"));
    // Inside a tree a node takes the place of a class that cannot be built; at the root the load
    // gives null instead.
    EXPECT_FALSE(load(R"({class_name: "Ghost"})"));
    EXPECT_FALSE(load(R"({class_name: "Stillborn"})"));
}

TEST_F(SceneLoaderTest, SurvivesAnyDamageToTheFile) {
    EXPECT_FALSE(SceneLoader::instance().load("absent.csb"));
    const std::string whole = sceneFile(R"({name: "root", children: [{name: "child", pin: {x: 1, y: 1}}]})");
    ASSERT_TRUE(loadBytes(whole));

    // The file may end in padding, without which it is still whole, so the loop stops before cuts
    // that remove 3 bytes or fewer.
    constexpr std::size_t padding = 3;
    for (std::size_t i = 0; i + padding < whole.size(); ++i) {
        EXPECT_FALSE(loadBytes(whole.substr(0, i))) << "cut to " << i << " bytes";
        std::string damaged = whole;
        damaged[i] = static_cast<char>(~damaged[i]);
        loadBytes(damaged);  // May well load; must not crash.
    }
}

TEST_F(SceneLoaderTest, TextsAndTitlesTakeTheirFontSizeAndColour) {
    Node* root = load(R"({children: [
        {class_name: "Text", name: "small", text: "Share", font_size: 20, text_color: {r: 9, g: 8, b: 7}},
        {class_name: "Button", name: "large", text: "Share", font_size: 40}]})");
    auto* small = root->getChildByName<ui::Text>("small");
    const float width = small->getContentSize().width;

    EXPECT_EQ(small->getTextColor(), (Color{9, 8, 7}));
    EXPECT_NEAR(root->getChildByName<ui::Button>("large")->getTitle().getContentSize().width, 2 * width, 6);
    small->setString("Compartir");
    EXPECT_GT(small->getContentSize().width, width);
}

}  // namespace
}  // namespace vantry
