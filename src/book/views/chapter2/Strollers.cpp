/*
 * Strolls by chaining random legs: each one moves the element itself, and its closing call picks
 * the next. The idle loop stays on track 0 while the walk plays on track 1. A subclass calls
 * startStrolling once from onEnter, and the chain then keeps itself going.
 */
#include "book/views/chapter2/Strollers.h"

#include <cmath>

namespace vantry {
namespace {

constexpr float longestStep = 400;
/// For anything less the figure marks time.
constexpr float shortestStep = 200;

}  // namespace

void Stroller::startStrolling(const std::string& skeletonName, Band home) {
    band = home;
    addSkeleton(skeletonName);
    loop("reposo");
    loop("caminar", 1);
    mix({{"caminar", "caminar"}});
    randomWalk();
}

float Stroller::randomStep() const {
    const float x = getPositionX();
    // The band steers but does not confine. With {400, 500}, someone at 300 draws from 0 to 400,
    // and someone at 500 from -400 to 400, so may end at 900.
    return randomBetween(x < band.left ? 0 : -longestStep, x > band.right ? 0 : longestStep);
}

void Stroller::randomWalk() {
    const float step = randomStep();
    const bool walks = std::abs(step) >= shortestStep;
    // A step of 150 is too short: the walk plays once instead of looping, and the goal is the
    // present position, held for 3 to 5 seconds.
    skeleton->setAnimation(1, "caminar", walks);
    const Vec2 goal = getPosition() + Vec2{walks ? step : 0, 0};
    runAction(sequence(easeInOut(moveTo(randomBetween(3, 5), goal)), call([this] { randomWalk(); })));
}

void View_chapter2_P24_persona1::onEnter() {
    Stroller::onEnter();
    if (customPropertyOf(*this) == "2") {
        startStrolling("spine_chapter2_p24_persona2", {1000, 1200});
    } else {
        startStrolling("spine_chapter2_p24_persona1", {400, 500});
    }
    mixBothWays("reposo", "caminar");
    mixBothWays("tap1", "tap2");
    for (const char* tap : {"tap1", "tap2"}) {
        mixBothWays("reposo", tap);
        mixBothWays("caminar", tap);
    }
}

bool View_chapter2_P24_persona1::onTouchBegan(Touch* touch, Event*) {
    if (armed && hits(touch)) {
        react(tapToggle ? "tap2" : "tap1");
        tapToggle = !tapToggle;
    }
    return true;
}

void View_chapter2_P24_persona3::onEnter() {
    Stroller::onEnter();
    startStrolling("spine_chapter2_p24_persona3", {400, 1000});
}

}  // namespace vantry
