#include <set>

#include "book/runtime/PLXPage.h"
#include "book/support/BookStage.h"
#include "book/views/chapter2/PacingWalkers.h"
#include "book/views/chapter3/View_chapter3_P13_shadow.h"
#include "book/views/chapter3/View_chapter3_P5_vandreldefeat.h"
#include "support/Matchers.h"

namespace vantry {
namespace {

TEST(TremblingShadow, KeepsChangingWithinItsRange) {
    Stage stage;
    auto* element = View_chapter3_P13_shadow::create();
    auto* shadow = make<Node>();
    shadow->setName("shadow");
    element->addChild(shadow);
    stage.add(element);

    std::set<int> opacities;
    std::set<float> skews;
    for (int look = 0; look < 30; ++look) {
        stage.wait(0.25);
        opacities.insert(shadow->getOpacity());
        skews.insert(shadow->getSkew().x);
    }
    EXPECT_GT(opacities.size(), 5);
    EXPECT_GE(*opacities.begin(), 64);
    EXPECT_LE(*opacities.rbegin(), 99);
    EXPECT_GT(skews.size(), 5);
    EXPECT_LT(*skews.rbegin(), 1);
}

/// The figure of the bad news takes a touch anywhere.
constexpr Vec2 anywhere{700, 1000};

View_chapter3_P5_vandreldefeat* openBadNews(BookStage& stage) {
    return require<View_chapter3_P5_vandreldefeat>(&stage.openAt("chapter3", 5), "background/vandrel");
}

std::string pose(const View_chapter3_P5_vandreldefeat* vandrel) {
    return vandrel->skeleton->getTrackAnimations().at(0);
}

/// The blinks that begin in the next `seconds`.
int blinksWithin(Stage& stage, const View_chapter3_P5_vandreldefeat* vandrel, double seconds) {
    const auto shut = [vandrel] {
        const std::vector<std::string> tracks = vandrel->skeleton->getTrackAnimations();
        return tracks.size() > 1 && tracks[1] == "parpadeo";
    };
    int blinks = 0;
    for (bool wasShut = shut(); seconds > 0; seconds -= Stage::frame) {
        stage.runFrames(1);
        blinks += shut() && !wasShut;
        wasShut = shut();
    }
    return blinks;
}

// It blinks every 2 to 3.5 s, but not while it is held down.
TEST(BadNews, BlinksOnAndOnAndAgainOnceItHasRisen) {
    BookStage stage;
    const auto* vandrel = openBadNews(stage);
    EXPECT_THAT(blinksWithin(stage, vandrel, 12), AllOf(Ge(3), Le(6)));
    stage.down(anywhere);
    EXPECT_EQ(blinksWithin(stage, vandrel, 4), 0);
    stage.up(anywhere);
    stage.wait(1);
    EXPECT_THAT(blinksWithin(stage, vandrel, 8), AllOf(Ge(2), Le(4)));
}

TEST(BadNews, RewindsToTheBeginningHoweverLongTheFramesAre) {
    BookStage stage;
    auto* vandrel = openBadNews(stage);
    for (const float dt : {1 / 240.0f, 0.07f, 0.19f}) {
        const auto wait = [dt](float seconds) {
            for (; seconds > 0; seconds -= dt) Director::instance().step(dt);
        };
        for (const float held : {0.0f, 0.5f, 3.0f}) {
            stage.down(anywhere);
            wait(held);
            stage.up(anywhere);
            EXPECT_FALSE(vandrel->canBlink);
            wait(1);
            EXPECT_TRUE(vandrel->canBlink) << "held for " << held << " s in frames of " << dt;
        }
    }
}

// The shock takes 2.4 s. It sinks the figure while a finger is down anywhere, and runs back at nine times its
// speed when the finger lifts.
TEST(BadNews, RisesFromHoweverLowItSank) {
    BookStage stage;
    const auto* vandrel = openBadNews(stage);
    // Held past its end, the shock stops 0.1 s short of it.
    for (const auto& [held, sunk] : {std::pair{0.9, 0.9}, {1.8, 1.8}, {3.0, 2.3}}) {
        stage.down(anywhere);
        stage.wait(held);
        stage.up(anywhere);
        const double rising = sunk / 9;
        stage.wait(0.6 * rising);
        EXPECT_EQ(pose(vandrel), "shock") << "held for " << held << " s";
        stage.wait(0.4 * rising + 0.05);
        EXPECT_EQ(pose(vandrel), "inicio") << "held for " << held << " s";
    }
}

TEST(BadNews, SinksOnFromWhereverAPressCatchesItRising) {
    BookStage stage;
    const auto* vandrel = openBadNews(stage);
    stage.down(anywhere);
    stage.wait(2);
    stage.up(anywhere);
    stage.wait(0.1);
    // Back at about 1.1 s, so 1.3 s short of the end.
    stage.down(anywhere);
    stage.wait(1);
    EXPECT_EQ(pose(vandrel), "shock");
    stage.wait(0.6);
    EXPECT_EQ(pose(vandrel), "reposo");
}

// The passers-by of the fog street finish the crossing they are on when the reader walks into the fog, and
// begin no other.
TEST(IntoTheFog, NoPasserByCrossesAgain) {
    BookStage stage;
    Node& street = stage.openAt("chapter3", 11);
    hub().setCanTurnPage(false);  // which keeps the street on the screen for longer than its finale
    dynamic_cast<PLXPage&>(street).turnForwardPage();
    const auto places = [&] {
        return std::pair{
            require<View_chapter2_P29_muyblur1>(&street, "background/muyblur1")->skeleton->getPositionX(),
            require<View_chapter2_P29_senyorblur>(&street, "background/senyorblur")
                ->skeleton->getPositionX()};
    };
    stage.wait(8);
    const auto stopped = places();
    stage.wait(20);
    EXPECT_EQ(places(), stopped);
}

}  // namespace
}  // namespace vantry
