/*
 * Exercises the pages that show a text as a picture per language, the music that rises when such a
 * page is entered, and the lookup of nodes that a scene must have. The tests work on the page
 * object in this process and write the pictures and scenes they need into the stage's extra
 * assets. A change of language takes two calls in order: the hub switches the language, then the
 * page reloads its pictures.
 */
#include "book/runtime/PLXAudioManager.h"
#include "book/runtime/PLXTextPage.h"
#include "book/runtime/Reader.h"
#include "book/runtime/Require.h"
#include "book/support/Book.h"
#include "book/support/BookStage.h"
#include "platform/io/SceneLoader.h"
#include "support/SceneFile.h"

namespace vantry {
namespace {

// The page belongs to the stage, so stage must stay declared before page. The cast to a reference
// throws if cover page 3 is of another class.
struct TextPage : Test {
    BookStage stage{{.phone = true}};
    PLXTextPage& page = dynamic_cast<PLXTextPage&>(stage.openAt("cover", 3));

    void addImage(const std::string& name) {
        stage.extraAssets.write(name, imageOf({"WW"}, 160).encodePng());
    }

    Node* addHolder() {
        Node* holder = Node::create();
        page.addChild(holder);
        return holder;
    }

    // Looks at direct children only and skips those that are no sprites.
    static std::vector<std::string> imagesIn(const Node& parent) {
        std::vector<std::string> files;
        for (const auto& child : parent.getChildren()) {
            if (auto* sprite = dynamic_cast<Sprite*>(child.get())) files.push_back(sprite->getFile());
        }
        return files;
    }
};

TEST_F(TextPage, AChangeOfLanguageReplacesTheTextAndEveryDialogThatHasOne) {
    // Dialog 1 has both languages, dialog 2 only English and dialog 3 no picture. After the change
    // the first therefore turns Spanish, the second keeps its English picture and the third holder
    // stays empty.
    for (const char* dialog : {"1_cover_iphone_p3_en", "1_cover_iphone_p3_es", "2_cover_iphone_p3_en"}) {
        addImage(std::string("Texts/iphone/cover/dialog_") + dialog + ".png");
    }
    Node* holders[] = {addHolder(), addHolder(), addHolder()};
    for (const int index : {1, 2, 3}) page.loadDialogWithIndex(index, holders[index - 1]);

    hub().changeLanguage("es");
    page.changeLanguage();
    EXPECT_THAT(imagesIn(page),
                AllOf(Contains(EndsWith("text_cover_iphone_p3_es.png")), Not(Contains(EndsWith("_en.png")))));
    EXPECT_THAT(imagesIn(*holders[0]), ElementsAre(EndsWith("dialog_1_cover_iphone_p3_es.png")));
    EXPECT_THAT(imagesIn(*holders[1]), ElementsAre(EndsWith("dialog_2_cover_iphone_p3_en.png")));
    EXPECT_THAT(imagesIn(*holders[2]), IsEmpty());
}

TEST_F(TextPage, ASharedTextSpansTheScreenAndKeepsItsPlaceInAnotherLanguage) {
    addImage("Texts/iphone/z.commons/motto_en.png");
    Node* holder = addHolder();
    page.renderText(holder, {10, 20}, "motto", 99.9f);
    EXPECT_THAT(imagesIn(*holder), ElementsAre(EndsWith("motto_en.png")));
    // The picture is 320 wide, two cells of 160, and the phone's design is 640 wide, hence the
    // scale of 2.
    EXPECT_EQ(holder->getChildren().front()->getScale(), 2);

    hub().changeLanguage("es");
    page.changeLanguage();
    ASSERT_THAT(imagesIn(*holder), ElementsAre(EndsWith("text_00notFound_ipad.png")));
    EXPECT_THAT(holder->getChildren().front()->getPosition(), IsAt(10, 20));
    EXPECT_EQ(holder->getChildren().front()->getOpacity(), 99);
}

struct ListeningPage : PLXTextPage {
    PLX_SCENE_CLASS(ListeningPage)
    void fadeMusicDidEnd() override { ++fadesEnded; }
    int fadesEnded = 0;
};

TEST_F(TextPage, BringsTheMusicUpOnEnteringAndHearsWhenItIsThere) {
    stage.extraAssets.write("page.csb", sceneFile(R"({class_name: "ListeningPage"})"));
    registerReaders<Reader<ListeningPage>>();
    Reader<ListeningPage>::purge();  // the loader asks for a new one
    Director::instance().replaceScene(hub().loadSceneNamed("page.csb"));
    auto& entering = dynamic_cast<ListeningPage&>(*hub().currentPageNode);
    EXPECT_FALSE(entering.isOnEnterFinished());

    // Silence gives the rise a known beginning. At 0.4 s the page has entered but the music is
    // still rising; at 0.6 s it has reached 0.5 and the page has been told once.
    audio().changeMusicVolume(0);
    stage.wait(0.4);
    EXPECT_TRUE(entering.isOnEnterFinished());
    EXPECT_EQ(entering.fadesEnded, 0);
    stage.wait(0.2);
    EXPECT_EQ(audio().getMusicVolume(), 0.5f);
    EXPECT_EQ(entering.fadesEnded, 1);
}

TEST(Require, ReportsOnceWhichFileLacksWhichNodeAndGivesAStandIn) {
    const Stage stage;
    const TempFolder folder;
    Node* root = SceneLoader::instance().load(
        folder.write("room.csb", sceneFile(R"({children: [{name: "wall", children: [{name: "clock"}]}]})")));

    EXPECT_EQ(require(root, "wall/clock"), requireChildAt(require(root, "wall"), 0));
    EXPECT_THAT(stage.journal("missing"), IsEmpty());

    const Sprite* ofAnotherClass = require<Sprite>(root, "wall/clock");
    EXPECT_FALSE(ofAnotherClass->isVisible());
    EXPECT_EQ(require<Sprite>(root, "wall/clock"), ofAnotherClass);
    EXPECT_THAT(Remote::column(stage.journal("missing"), "what"),
                ElementsAre(AllOf(HasSubstr("clock"), HasSubstr("wall"), HasSubstr("room.csb"))));
}

}  // namespace
}  // namespace vantry
