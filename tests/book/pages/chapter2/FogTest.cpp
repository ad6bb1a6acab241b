/*
 * Opens the foggy pages of chapters 2 and 3 and plays their scenes through, from the portrait to
 * the way into the fog. Book gives snapshots of nodes, boxes and events; BookStage gives the nodes
 * themselves where colours, textures or emitters are needed. The waits within a test add up from
 * the touch that starts its scene, and checks often sit just before and just after a moment, so
 * changing one wait moves the later ones. Reading the sounds uses them up, which lets a later
 * check ask for none.
 */
#include "book/runtime/PLXTextPage.h"
#include "book/runtime/Require.h"
#include "book/support/Book.h"
#include "book/support/BookStage.h"
#include "platform/io/SceneLoader.h"
#include "platform/particle/ParticleSystem.h"
#include "platform/skeleton/Skeleton.h"
#include "support/SceneFile.h"

namespace vantry {
namespace {

int pageNumber(Book& book) {
    return book.settings()["currentPage"].asInt();
}

NodeState figure(Book& book, const std::string& element) {
    return book.node(element + "/Skeleton");
}

void expectOneFade(Book& book, float seconds) {
    const auto transitions = book.events("transition");
    // Asserted before the index below, so that a page that has not turned fails here instead of
    // reading from an empty list.
    ASSERT_THAT(transitions, SizeIs(1));
    EXPECT_EQ(transitions[0]["style"].asString(), "fade");
    EXPECT_FLOAT_EQ(transitions[0]["seconds"].asFloat(), seconds);
}

TEST_ON_BOTH_DEVICES(FogPages, CanBeLeftBackwards) {
    for (const auto& [chapter, page] : {std::pair{"chapter2", 21},
                                        {"chapter2", 23},
                                        {"chapter2", 24},
                                        {"chapter2", 29},
                                        {"chapter3", 11}}) {
        auto book = Book::openAt(chapter, page, {device});
        book.swipeBack();
        EXPECT_EQ(pageNumber(book), page - 1);
    }
}

TEST(FogPages, TheirLampsBurnWithoutAFlicker) {
    for (const auto& [chapter, page] : {std::pair{"chapter2", 29}, {"chapter3", 11}}) {
        auto book = Book::openAt(chapter, page);
        EXPECT_THAT(book.all("View_chapter1_P5_farola"), SizeIs(2)) << chapter;
        EXPECT_FALSE(book.has("crepitar")) << chapter;
    }
}

TEST(Fog, IsGreyForVariant1AndSootyOrangeOtherwise) {
    BookStage stage;
    Node& page = stage.openAt("chapter2", 24);  // whose readers include the fog's
    Node* banks = SceneLoader::instance().load(stage.extraAssets.write("fog.csb", sceneFile(R"({children: [
        {class_name: "View_chapter2_P29_niebla", name: "1", custom_property: "1"},
        {class_name: "View_chapter2_P29_niebla", name: "2", custom_property: "2"},
        {class_name: "View_chapter2_P29_niebla", name: "10", custom_property: "10"},
        {class_name: "View_chapter2_P29_niebla", name: "none"}]})")));
    page.addChild(banks);
    const auto rgb = [](const Node* node) {
        const Color color = node->getColor();
        return std::tuple<int, int, int>(color.r, color.g, color.b);
    };
    // The value 10 starts with a 1 and is still orange, so the whole property counts and not its
    // first character. A bank without a property is treated like these others.
    const struct {
        const char* property;
        const char* animation;
        std::tuple<int, int, int> upperLayer;
    } fogs[] = {{"1", "gris", {255, 255, 255}},
                {"2", "naranja", {40, 7, 0}},
                {"10", "naranja", {40, 7, 0}},
                {"none", "naranja", {40, 7, 0}}};
    for (const auto& [property, animation, upperLayer] : fogs) {
        const auto& layers = require(banks, property)->getChildren();
        ASSERT_THAT(layers, SizeIs(2)) << property;
        for (const Node* layer : layers) {
            EXPECT_THAT(dynamic_cast<const Skeleton&>(*layer).getTrackAnimations(), ElementsAre(animation))
                << property;
        }
        // The lower layer stays white in either variant; the tint is on the upper one alone.
        EXPECT_EQ(rgb(layers[0]), std::tuple(255, 255, 255)) << property;
        EXPECT_EQ(rgb(layers[1]), upperLayer) << property;
    }
}

TEST_ON_BOTH_DEVICES(Portrait, WakesAtTheFirstTouchOnly) {
    auto book = Book::openAt("chapter2", 21, {device});
    book.wait(8);
    EXPECT_EQ(book.node("maelis").animation(1), "aclara");
    // While the figure is frozen its box keeps its size. The same comparison after the touch must
    // come out unequal, which shows that she moves again.
    const Rect frozen = figure(book, "maelis").box();
    book.wait(1);
    EXPECT_EQ(figure(book, "maelis").box().size, frozen.size);

    book.tap(book.center());
    book.wait(4);
    // The checks below fall 8.1 s after the first tap, when the zoom is complete. If this second
    // tap began it again, the scale would fall short.
    book.tap(book.center());
    book.wait(4.1);
    EXPECT_FLOAT_EQ(book.node(book.perDevice("bg", "background")).scale(), book.perDevice(1.1f, 1.3f));
    EXPECT_EQ(book.node("maelis").animation(1), "");
    const Rect awake = figure(book, "maelis").box();
    book.wait(0.4);
    EXPECT_NE(figure(book, "maelis").box().size, awake.size);
    book.tapForward();
    EXPECT_EQ(pageNumber(book), 22);
}

TEST(Portrait, TheDazzleShrinksWithTheZoomAndGoesOut) {
    BookStage stage;
    Node* picture = require(&stage.openAt("chapter2", 21), "background/bg");
    const auto expectLights = [&](float size, bool emitting) {
        for (const char* name : {"luz", "luz2"}) {
            const auto* light = require<ParticleSystem>(picture, name);
            EXPECT_NEAR(light->getSettings().startSize.mean, size, 1) << name;
            EXPECT_EQ(light->isEmitting(), emitting) << name;
        }
    };
    stage.tap(visibleSize().center());
    stage.wait(4);
    // Half way the lights are still shrinking, at 325; by 8 s they are down to 320 and switched
    // off.
    expectLights(325, true);
    stage.wait(4);
    expectLights(320, false);
}

TEST_ON_BOTH_DEVICES(Rocket, FliesOnceAndTrailsAnEmitterForEachFrame) {
    auto book = Book::openAt("chapter2", 23, {device});
    book.tap(book.center());
    book.wait(5);
    book.tap(book.center());
    EXPECT_THAT(book.node("cola").children(), IsEmpty());

    // The rocket is heard a while after it leaves the sill, a phone's while longer.
    const float onTheSill = book.node("proyectil").y();
    double waited = 0;
    // Goes frame by frame to find the launch, so waited holds its time to within a frame, counted
    // from the second tap. The limit of 2 s keeps a rocket that stays on the sill from holding up
    // the test for ever.
    for (; book.node("proyectil").y() == onTheSill; waited += 1 / 60.0) {
        ASSERT_LT(waited, 2) << "The rocket never left";
        book.waitFrames(1);
    }
    EXPECT_THAT(book.soundsPlayed(), ElementsAre("fx_chapter2_p23_ventana"));
    const double heard = book.perDevice(0.8, 1.6);
    book.wait(heard - 0.05);
    EXPECT_THAT(book.soundsPlayed(), IsEmpty());
    book.wait(0.1);
    EXPECT_THAT(book.soundsPlayed(), ElementsAre("fx_chapter2_p23_cohete"));

    // Takes off what has passed since the second tap, waited + heard + 0.05, so that the checks
    // below fall 8 s after it whatever the launch time was.
    book.wait(8 - waited - heard - 0.05);
    EXPECT_THAT(book.soundsPlayed(), IsEmpty());
    // With one emitter a frame at 60 frames a second, 180 stand for 3 s of flight and 240 for a
    // phone's 4 s.
    EXPECT_NEAR(book.node("cola").children().size(), book.perDevice(180, 240), 3);
    EXPECT_NEAR(book.node("proyectil").y(), book.node("endPoint").y(), 0.5);
    EXPECT_NEAR(book.node("proyectil").rotation(), -50, 0.01);

    // The whole order is compared, so the test fails if the flight leaves the rocket anywhere but
    // between doncella and ventanaizquierda.
    std::vector<std::string> order;
    for (const auto& child : book.node("background").children()) {
        // A phone's picture goes on under its foot, for taller screens, in a piece of its own.
        if (child.name() != "backgroundBelow") order.push_back(child.name());
    }
    EXPECT_THAT(order, ElementsAre("ventanaderecha", "midPoint", "endPoint", "doncella", "proyectil",
                                   "ventanaizquierda", "papelarriba", "papelbajo", "humo", "humo2"));
    book.tapForward();
    EXPECT_EQ(pageNumber(book), 24);
}

TEST_ON_BOTH_DEVICES(Smog, ShowsTheTextWhileHeldAndBrieflyForATap) {
    auto book = Book::openAt("chapter2", 24, {device});
    const Vec2 sky = book.at(0.5f, 0.8f);
    const auto opacityAfter = [&](double seconds) {
        book.wait(seconds);
        return book.node("text2PH").opacity();
    };
    EXPECT_TRUE(book.audio().channel("fx_chapter2_p24_toses").looping);
    EXPECT_EQ(book.node("text2PH/Sprite").box(), book.node("textPH/Sprite").box());
    EXPECT_EQ(opacityAfter(0), 0);

    book.down(sky);
    EXPECT_EQ(opacityAfter(3), 130);
    // A cancelled touch has to hide the copy too, or it would stay on the page with no finger
    // there to let go.
    book.cancel(sky);
    EXPECT_EQ(opacityAfter(1.1), 0);
    book.tap(sky);
    // A tap has no hold, so the copy comes and goes in one movement. This look falls near its
    // peak, and the tolerance allows for being slightly off it.
    EXPECT_NEAR(opacityAfter(0.52), 130, 6);
    EXPECT_EQ(opacityAfter(1.1), 0);
    book.tapForward();
    EXPECT_EQ(pageNumber(book), 25);
}

TEST(Smog, TheCopyFollowsTheTextIntoAnotherLanguage) {
    BookStage stage;
    auto& page = dynamic_cast<PLXTextPage&>(stage.openAt("chapter2", 24));
    // The RefPtr keeps the old texture alive across the change of language. Without it a new
    // texture could be given the freed address and pass for the old one.
    const auto textureIn = [&](const char* holder) {
        const auto& children = require(&page, holder)->getChildren();
        EXPECT_THAT(children, SizeIs(1)) << holder;
        return RefPtr<Texture>(dynamic_cast<Sprite&>(*children.back()).getTexture());
    };
    const auto english = textureIn("background/text2PH");

    hub().changeLanguage("es");
    page.changeLanguage();
    EXPECT_NE(textureIn("background/text2PH"), english);
    EXPECT_EQ(textureIn("background/text2PH"), textureIn("background/textPH"));
}

TEST(Smog, APasserByAnswersTapsInTurnAndStaysNearHome) {
    auto book = Book::openAt("chapter2", 24);
    for (const char* gesture : {"tap1", "tap2", "tap1"}) {
        book.tap("persona2/Skeleton");
        // Dropped while the gesture runs. If it counted, the gestures would get out of step with
        // the list.
        book.tap("persona2/Skeleton");
        EXPECT_EQ(book.node("persona2").animation(), gesture);
        book.wait(2.5);
    }
    std::vector<float> places;
    // Looks 30 times, 4 s apart. The outer bounds would also hold for someone standing still, so
    // one place must lie below 1000 and another above 1200.
    for (int leg = 0; leg < 30; ++leg) {
        book.wait(4);
        places.push_back(book.node("persona2").x());
    }
    EXPECT_THAT(places, AllOf(Each(AllOf(Ge(600), Le(1600))), Contains(Lt(1000)), Contains(Gt(1200))));
}

TEST_ON_BOTH_DEVICES(Homecoming, ClosesTheChapterOnceMaelisHasPassed) {
    auto book = Book::openAt("chapter2", 29, {device});
    book.waitUntil(14);
    EXPECT_EQ(book.node("maelis").animation(3), "saludo");
    EXPECT_EQ(book.node("colbry").animation(1), "");
    const float waving = figure(book, "maelis").x();
    book.waitUntil(15.5);
    EXPECT_GT(figure(book, "maelis").x(), waving + 300) << "she goes on, off to the right";
    // Too early to start the finale: at 16.2 s vandrel still plays llaves, and it is the tap after
    // that which changes his animation.
    book.swipeForward();
    book.waitUntil(16.2);
    EXPECT_EQ(book.node("vandrel").animation(), "llaves");

    book.tap(book.center());
    EXPECT_EQ(book.node("vandrel").animation(), "transicion-sorpresa");
    book.wait(6.8);
    // The finale still runs at 6.8 s, so this arrow is dropped; the single transition counted at
    // the end confirms it. By 7.2 s the closing state is in place.
    book.tapForward();
    EXPECT_FLOAT_EQ(book.audio().musicParameter("pags_ch2_b"), 29.2f);
    book.wait(0.4);
    EXPECT_FLOAT_EQ(book.node("background").scale(), book.perDevice(2.0f, 1.1f));
    EXPECT_EQ(book.node("dialogPH").opacity(), 255);
    EXPECT_EQ(book.node("textPH").opacity(), 0);
    EXPECT_EQ(book.audio().musicParameter("track"), 0);

    // A stopped walker only turns round.
    const NodeState stopped = figure(book, "senyorblur");
    book.wait(12);
    EXPECT_EQ(figure(book, "senyorblur").x(), stopped.x());

    book.tap(book.center());
    book.waitFrames(1);
    expectOneFade(book, 3);
    EXPECT_EQ(pageNumber(book), 1);
}

TEST(Homecoming, AfterTheFinaleOnlyTheBackRequestsGoBack) {
    const struct {
        const char* request;
        void (*make)(Book&);
        // The chapter in the settings runs one ahead of the number in the page's name: turning
        // back inside chapter2 leaves 3, so 4 is the chapter after it.
        int chapter, page;
        const char* transition;
        float seconds;
    } requests[] = {
        {"a tap", [](Book& book) { book.tap(book.center()); }, 4, 1, "fade", 3},
        {"a forward swipe", [](Book& book) { book.swipeForward(); }, 4, 1, "fade", 3},
        {"the forward arrow", [](Book& book) { book.tapForward(); }, 4, 1, "fade", 3},
        {"a back swipe", [](Book& book) { book.swipeBack(); }, 3, 28, "page-back", 1},
        {"the back arrow", [](Book& book) { book.tapBack(); }, 3, 28, "page-back", 1},
    };
    for (const auto& [request, make, chapter, page, transition, seconds] : requests) {
        auto book = Book::openAt("chapter2", 29);
        book.waitUntil(16.2);
        book.tap(book.center());
        // Long enough for the finale to be over, since a forward request during it would be
        // dropped.
        book.wait(7.2);
        make(book);
        book.finishTurning();
        const auto transitions = book.events("transition");
        ASSERT_THAT(transitions, SizeIs(1)) << request;
        EXPECT_EQ(transitions[0]["style"].asString(), transition) << request;
        EXPECT_FLOAT_EQ(transitions[0]["seconds"].asFloat(), seconds) << request;
        EXPECT_EQ(book.settings()["currentChapter"].asInt(), chapter) << request;
        EXPECT_EQ(pageNumber(book), page) << request;
    }
}

TEST_ON_BOTH_DEVICES(Homecoming, WalkersCrossAndComeBack) {
    // Where each stands when it turns round the first time and the second, in halves of a tablet's screen; a
    // phone's walkers go twice as many halves of theirs. The two ladies who walk in walk to places rather
    // than by distances, and their first walk overlaps their walk in: where that ends is only known to lie
    // right.
    const struct {
        const char* name;
        float firstTurn, secondTurn;
        bool walksIn = false;
    } walkers[] = {{"fakevandrel", -3, 0}, {"ladyblur", 4, 0},        {"muyblur1", 4, 0},
                   {"senyorblur", 3, 0},   {"senyora1", 3, -3, true}, {"senyora2", 3, -3, true}};
    auto book = Book::openAt("chapter2", 29, {device});
    // Twice a phone's half is 2 x 320 = 640, against 768 on a tablet, so a first turn at 3 lies at
    // 1920 or at 2304.
    const float half = book.screen().width / 2 * book.perDevice(1, 2);
    std::map<std::string, float> facing;
    for (const auto& walker : walkers) facing[walker.name] = figure(book, walker.name).scaleX();
    std::map<std::string, std::vector<float>> turns;
    for (int step = 0; step < 120; ++step) {
        const NodeState scene = book.scene();
        for (const auto& walker : walkers) {
            const NodeState skeleton = scene.node(std::string(walker.name) + "/Skeleton");
            // A change of scaleX marks a turn, and the place is noted at the first look after it,
            // up to 0.5 s late. It still has to match within a point, so the walker must be
            // standing there.
            if (skeleton.scaleX() == facing[walker.name]) continue;
            facing[walker.name] = skeleton.scaleX();
            turns[walker.name].push_back(skeleton.x());
        }
        book.wait(0.5);
    }
    for (const auto& [name, firstTurn, secondTurn, walksIn] : walkers) {
        SCOPED_TRACE(name);
        const std::vector<float>& places = turns[name];
        // Both places are read by index below. The 120 looks, 0.5 s apart, give each walker a
        // minute for its two turns.
        ASSERT_THAT(places, SizeIs(Ge(2)));
        if (walksIn) {
            EXPECT_GT(places[0], half);
        } else {
            EXPECT_NEAR(places[0], firstTurn * half, 1);
        }
        EXPECT_NEAR(places[1], secondTurn * half, 1);
    }
}

TEST(Homecoming, AFinaleThatEndsDuringATurnBackLeavesTheMusicAlone) {
    auto book = Book::openAt("chapter2", 29);
    book.waitUntil(16.2);
    book.tapForward();
    // The finale ends by 7.2 s, so from 6.7 s on its end falls into the page turn. If it were
    // still carried out, the track would be set to 0 as in the full run above.
    book.wait(6.7);
    book.turnBack();
    EXPECT_EQ(pageNumber(book), 28);
    EXPECT_NE(book.audio().musicParameter("track"), 0);
}

TEST_ON_BOTH_DEVICES(IntoTheFog, FadesToBlackAndTurnsByItself) {
    auto book = Book::openAt("chapter3", 11, {device});
    book.tap(book.center());
    book.wait(5);
    // None of these requests hurries or stops the fade that the tap began: at 5 + 3.9 = 8.9 s the
    // page is still 11, and at 9.2 s it is 12.
    book.swipeForward();
    book.tapBack();
    book.tapForward();
    book.wait(3.9);
    EXPECT_EQ(pageNumber(book), 11);
    EXPECT_GT(book.node("blackSolid").opacity(), 200);
    EXPECT_LT(book.node("imagenAmbiente").opacity(), 10);
    book.wait(0.3);
    expectOneFade(book, 1);
    EXPECT_EQ(pageNumber(book), 12);
}

TEST(IntoTheFog, ATurnThatFallsWhileTheMenuClosesIsMadeLate) {
    auto book = Book::openAt("chapter3", 11);
    // The arrow starts the scene as the tap does above, so the turn falls due about 9 s later. The
    // menu is opened after 3.8 s and told to close some 3 s after that, ahead of that moment.
    book.tapForward();
    book.wait(3.8);
    book.tapMenu();
    book.wait(3);
    EXPECT_EQ(pageNumber(book), 11);
    book.tap("closeMenuButton");
    book.wait(3);
    expectOneFade(book, 1);
    EXPECT_EQ(pageNumber(book), 12);
}

}  // namespace
}  // namespace vantry
