/*
 * Moves three figures along timed paths by running actions on their skeletons. Two set off from
 * onEnter, after a delay that is zero on a phone, and change their animation on reaching the mark.
 * The third only loops her animations until startAnimation sends her off.
 */
#include "book/views/chapter2/Homecomers.h"

namespace vantry {
namespace {

constexpr PerDevice<float> entranceDelay{.tablet = 0.5f, .phone = 0};
constexpr PerDevice<float> markOfVandrel{.tablet = 200, .phone = 100};
constexpr PerDevice<float> markOfColbry{.tablet = 500, .phone = 300};
constexpr float markOfMaelis = 120;

}  // namespace

// The goal is worked out when the action is built, not when a preceding delay has passed.
Action* Homecomer::walkToMark(float seconds, float pastMiddle) const {
    const Vec2 mark{visibleSize().width / 2 + pastMiddle, skeleton->getPositionY()};
    return easeInOut(moveTo(seconds, skeleton->convertToNodeSpace(mark)));
}

void View_chapter2_P29_vandrel::onEnter() {
    Homecomer::onEnter();
    addSkeleton("spine_chapter2_p29_vandrel");
    loop("caminar");
    mix({{"caminar", "transicion-llaves"},
         {"transicion-llaves", "llaves"},
         {"llaves", "transicion-sorpresa"},
         {"transicion-sorpresa", "reposo"}});
    skeleton->runAction(
        sequence(delay(entranceDelay), walkToMark(8, markOfVandrel), call([this] { takeOutKeys(); })));
}

void View_chapter2_P29_vandrel::takeOutKeys() {
    playOnce("transicion-llaves");
    skeleton->queueAnimation(0, "llaves", true).setTimeScale(0.8f);
}

void View_chapter2_P29_colbry::onEnter() {
    Homecomer::onEnter();
    addSkeleton("spine_chapter2_p29_colbry");
    loop("reposo");
    loop("caminar", 1);
    // Blends the walk with itself, so that the switch from the loop to the single last pass on
    // arrival does not jump.
    mix({{"caminar", "caminar"}});
    skeleton->runAction(sequence(delay(entranceDelay), walkToMark(10, markOfColbry),
                                 call([this] { playOnce("caminar", 1); })));
}

void View_chapter2_P29_maelis::onEnter() {
    Homecomer::onEnter();
    addSkeleton("spine_chapter2_p29_maelis");
    loop("reposo");
    loop("caminar", 1);
}

void View_chapter2_P29_maelis::startAnimation() {
    skeleton->runAction(walkToMark(7, markOfMaelis));
    // Runs alongside the walk above: the greeting and the exit begin at 5.5 seconds, 1.5 before
    // the 7-second walk is over, so she does not halt at the mark.
    skeleton->runAction(
        sequence(after(5.5f, [this] { playOnce("saludo", 3); }), easeIn(moveBy(4, {2000, 0}))));
}

}  // namespace vantry
