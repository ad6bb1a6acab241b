/*
 * Gives page elements their figures, animations and hit tests. An override of `onEnter` calls this
 * one to clear the old figures, then `addSkeleton`. That must come before `mix`, `loop`,
 * `playOnce`, `react` or `blink`, which use `skeleton` without a null check.
 */
#include "book/views/ElementView.h"

#include "book/runtime/PLXSpine.h"

namespace vantry {

bool ElementView::init() {
    if (!Node::init()) return false;
    listenForTouches();
    return true;
}

void ElementView::listenForTouches() {
    addTouchListener(touchHandlersOf(this));
}

void ElementView::onEnter() {
    // The exchange empties `figures`, so the next skeleton added counts as the first again and
    // becomes `skeleton`.
    for (const auto& figure : std::exchange(figures, {})) figure->removeFromParent();
    skeleton = nullptr;
    Node::onEnter();
}

Skeleton* ElementView::addSkeleton(const std::string& name, const std::string& sharedAtlas) {
    Skeleton* figure = PLXSpine::loadSpineNamed(name, 1, sharedAtlas);
    if (figures.empty()) skeleton = figure;
    figures.emplace_back(figure);
    addChild(figure);
    return figure;
}

void ElementView::mix(std::initializer_list<AnimationPair> pairs, float seconds) {
    for (const auto& [from, to] : pairs) skeleton->setMix(from, to, seconds);
}

void ElementView::mixBothWays(std::string_view first, std::string_view second) {
    mix({{first, second}, {second, first}});
}

TrackEntry ElementView::loop(std::string_view animation, int track) {
    return skeleton->setAnimation(track, animation, true);
}

TrackEntry ElementView::playOnce(std::string_view animation, int track) {
    return skeleton->setAnimation(track, animation, false);
}

TrackEntry ElementView::playOnce(std::string_view animation, std::string_view afterwards, int track) {
    TrackEntry entry = playOnce(animation, track);
    skeleton->queueAnimation(track, afterwards, true);
    return entry;
}

TrackEntry ElementView::react(std::string_view animation) {
    // Does not test `armed`; that is up to the caller. The callback hangs on the entry of
    // `animation`, not on the "reposo" queued after it.
    armed = false;
    return playOnce(animation, "reposo").onEnd([this] { armed = true; });
}

void ElementView::blink() {
    // Ends the chain for good: setting `canBlink` again needs a new call to `blink`.
    if (!canBlink) return;
    const TrackEntry entry = skeleton->queueAnimation(blinkRhythm.track, "parpadeo", false);
    entry.setTimeScale(randomBetween(0.9f, 1.3f));

    const auto waitForTheNext = [this] {
        // With the default rhythm, a draw of 0.4 waits 1 + 1.5 * 0.4 = 1.6 seconds.
        runAction(
            after(blinkRhythm.shortestPause + blinkRhythm.pauseRange * randomUnit(), [this] { blink(); }));
    };
    if (blinkRhythm.counts == BlinkRhythm::Pause::afterTheBlink) {
        entry.onEnd(waitForTheNext);
    } else {
        waitForTheNext();
    }
}

bool ElementView::hits(const Touch* touch) const {
    return skeleton &&
           skeleton->getBoundingBox().contains(skeleton->convertToNodeSpace(touch->getLocation()));
}

bool ElementView::hits(const Touch* touch, const Node* child) const {
    // A child's box is tested in the element's space, the skeleton's in its own.
    return child->getBoundingBox().contains(convertToNodeSpace(touch->getLocation()));
}

}  // namespace vantry
