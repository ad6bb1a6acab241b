/*
 * Tries three widgets on a simulated stage: a multiplication question that keeps children out, a
 * spinner and a gently swaying camera. The gate is loaded from a scene written as text, then
 * tapped, and its listeners and its place on the page tell the outcome. The spinner and the camera
 * are run for a set time and their drawn state is compared with fixed numbers.
 */
#include <set>

#include "book/runtime/Require.h"
#include "book/support/BookStage.h"
#include "book/toolkit/PLXHandCam.h"
#include "book/toolkit/PLXParentalControl.h"
#include "book/toolkit/PLXSpinner.h"
#include "platform/skeleton/Skeleton.h"
#include "support/Matchers.h"
#include "support/SceneFile.h"

namespace vantry {
namespace {

constexpr const char* gateScene = R"({class_name: "PLXParentalControl", children: [
    {name: "pageHolder", size: {x: 900, y: 700}, anchor: {x: 0.5, y: 0.5}, children: [
        {class_name: "Text", name: "askYourParents", font_size: 60, position: {x: 450, y: 600}},
        {class_name: "Text", name: "question", font_size: 110, position: {x: 450, y: 420}},
        {name: "close", size: {x: 80, y: 80}, position: {x: 820, y: 620}},
        {name: "options", children: [
            {class_name: "Button", font_size: 80, size: {x: 180, y: 140}, position: {x: 200, y: 150}},
            {class_name: "Button", font_size: 80, size: {x: 180, y: 140}, position: {x: 450, y: 150}},
            {class_name: "Button", font_size: 80, size: {x: 180, y: 140}, position: {x: 700, y: 150}}]}]}]})";

struct ParentsGate : Test {
    BookStage stage{{.phone = true, .language = "es"}};
    Node& page = stage.openAt();
    // Holding a reference keeps the gate alive once it has closed and left the page, so that it
    // can be asked for its parent or added again.
    RefPtr<PLXParentalControl> gate;
    std::string outcome;
    // Records each touch that gets past the gate and returns false, so it does not claim it. It
    // writes to the outcome, which is therefore declared first.
    Subscription below = EventDispatcher::instance().listen(
        1, {.began = [this](Touch*, Event*) { return outcome += "leaked ", false; }});

    void show(const char* scene = gateScene) {
        gate = dynamic_cast<PLXParentalControl*>(
            SceneLoader::instance().load(stage.extraAssets.write("gate.csb", sceneFile(scene))));
        // Both listeners are set before the gate enters the page.
        gate->successListener = [this] { outcome += "passed"; };
        gate->failureListener = [this] { outcome += "failed"; };
        page.addChild(gate);
    }

    Vec2 middleOf(const Node* node) const {
        return node->convertToWorldSpace(node->getContentSize().center());
    }

    /// What the question asks, worked out from its text.
    std::string product() const {
        const std::string& question = require<ui::Text>(gate, "pageHolder/question")->getString();
        EXPECT_THAT(question, MatchesRegex("[5-9] x [5-9] = \\?"));
        // Both factors are single digits, so they stand at positions 0 and 4: "7 x 8 = ?" gives
        // "56".
        return std::to_string((question[0] - '0') * (question[4] - '0'));
    }

    const std::string& titleOf(Node* option) const {
        return static_cast<ui::Button*>(option)->getTitleText();
    }
    const Node::Children& options() const { return require(gate, "pageHolder/options")->getChildren(); }

    Vec2 answer(bool right) const {
        const std::string rightTitle = product();
        for (Node* option : options()) {
            // Takes the first button whose title agrees with what is wanted, right or wrong. If
            // there is none, the test fails and the tap goes to the origin.
            if ((titleOf(option) == rightTitle) == right) return middleOf(option);
        }
        ADD_FAILURE() << (right ? "No button shows " : "Every button shows ") << rightTitle;
        return {};
    }

    std::string outcomeOfTap(Vec2 point) {
        stage.tap(point);
        // Empties the record, so each tap is judged alone. "passed" without "open" therefore also
        // says that the gate has closed.
        return std::exchange(outcome, {}) + (gate->getParent() ? "open" : "");
    }
};

TEST_F(ParentsGate, OnlyTheRightAnswerPassesAndNoTouchGetsThrough) {
    // The factors change from one question to the next, so one round would prove little.
    for (int round = 0; round < 20; ++round) {
        show();
        EXPECT_EQ(outcomeOfTap(answer(true)), "passed");
    }
    show();
    EXPECT_EQ(require<ui::Text>(gate, "pageHolder/askYourParents")->getString(), "Pregunta a tus padres");
    // A tap on the card beside its buttons neither answers nor closes, and does not leak to the
    // page.
    EXPECT_EQ(outcomeOfTap(visibleSize().center()), "open");
    EXPECT_EQ(outcomeOfTap(answer(false)), "failed");
    show();
    EXPECT_EQ(outcomeOfTap(middleOf(require(gate, "pageHolder/close"))), "failed");
    show();
    // The card is drawn at 504 / 900 = 0.56 of its size, which leaves this point beside it. A tap
    // there counts as giving up.
    EXPECT_EQ(outcomeOfTap({60, 568}), "failed") << "on a phone the card is 504 wide";
}

TEST_F(ParentsGate, AsksAnewEachTimeItAppears) {
    show();
    std::set<std::string> questions;
    for (int round = 0; round < 20; ++round) {
        questions.insert(require<ui::Text>(gate, "pageHolder/question")->getString());
        EXPECT_EQ(outcomeOfTap(answer(true)), "passed");
        // The same gate goes in again without being loaded anew, so a question made only at
        // loading would stay the same in all rounds.
        page.addChild(gate);
    }
    EXPECT_THAT(questions, SizeIs(Gt(1)));
}

TEST_F(ParentsGate, OnlyOneButtonEverShowsTheAnswer) {
    show();
    for (int question = 0; question < 500; ++question) {
        gate->resetQuestion();
        std::set<std::string> titles;
        for (Node* option : options()) titles.insert(titleOf(option));
        // A set drops equal titles, so its size falls short if two buttons agree. Together with
        // the next check this leaves exactly one right button.
        ASSERT_THAT(titles, SizeIs(options().size())) << "question " << question;
        ASSERT_THAT(titles, Contains(product())) << "question " << question;
    }
}

TEST_F(ParentsGate, OneWithoutItsCardIsReportedAndCanBeDismissed) {
    show(R"({class_name: "PLXParentalControl"})");
    EXPECT_THAT(stage.journal("missing"), Not(IsEmpty()));
    // With no card, a tap on the screen has to close the gate, or the page would stay blocked.
    EXPECT_EQ(outcomeOfTap({60, 568}), "failed");
}

TEST(Spinner, GoesRoundOnceHoweverOftenItIsStarted) {
    BookStage stage({.phone = true});
    stage.openAt();
    auto* spinner = stage.add(PLXSpinner::create());
    const auto* indicator = requireChildAt<Sprite>(spinner, 0);
    // The frames lie side by side in the texture, so the left edge divided by the width of one
    // gives its number.
    const auto frame = [&] { return indicator->getTextureRect().minX() / indicator->getContentSize().width; };
    EXPECT_FALSE(indicator->isVisible());

    spinner->runSpinner();
    stage.wait(0.35);
    // The second start comes 0.35 s into the run and must leave it alone: the frame below is the
    // one due 1.55 s after the first start.
    spinner->runSpinner();
    stage.wait(1.2);
    EXPECT_TRUE(indicator->isVisible());
    EXPECT_EQ(frame(), 3);

    spinner->stopSpinner();
    stage.wait(0.5);
    EXPECT_FALSE(indicator->isVisible());
    // Stopping hides the spinner and halts it, so half a second later the frame is unchanged.
    EXPECT_EQ(frame(), 3);
}

TEST(HandCam, TakesInThePageAndSwaysWithinItsLimits) {
    const Stage stage({1000, 2000});
    Node* page = stage.add(Node::create());
    Node* element = Node::create();
    element->addChild(Skeleton::createEmpty());
    page->addChild(element);
    page->addChild(Skeleton::createEmpty());

    PLXHandCam* camera = PLXHandCam::create(page);
    // The camera takes the page's children into itself and becomes the only one left. A skeleton
    // directly on the page moves along, but one inside an element is dropped.
    EXPECT_THAT(page->getChildren(), ElementsAre(camera));
    EXPECT_THAT(camera->getChildren(), SizeIs(2));
    EXPECT_THAT(element->getChildren(), IsEmpty());
    EXPECT_THAT(camera->getBoundingBox().center(), IsAt(500, 1000));

    const Vec2 base = camera->getPosition();
    camera->startMovement();
    Vec2 farthest;
    float steepest = 0;
    // At 60 frames a second this is one minute, long enough for the sway to come near its limits.
    for (int frame = 0; frame < 3600; ++frame) {
        stage.runFrames(1);
        const Vec2 drift = camera->getPosition() - base;
        // Each axis keeps its own record, so the two extremes may come from different frames.
        farthest = {std::max(farthest.x, std::abs(drift.x)), std::max(farthest.y, std::abs(drift.y))};
        steepest = std::max(steepest, std::abs(camera->getRotation()));
    }
    // Both limits are the same share of the stage: 2.9 of 1000 and 5.8 of 2000.
    EXPECT_THAT(farthest, IsNear(2.9, 5.8, 0.3));
    // The lower bound shows that the camera really tilts, the upper one that it stays within 0.3
    // either way.
    EXPECT_THAT(steepest, AllOf(Gt(0.25f), Le(0.3f)));
}

}  // namespace
}  // namespace vantry
