/*
 * Moves the stage on by one frame in `step` and shows it in `draw`. A replacement is only noted
 * when asked for and carried out at the start of the next step, so a scene can request it during
 * its own update. During a transition both scenes are stepped, and the old one is dismissed when
 * it ends.
 */
#include "platform/scene/Director.h"

#include <algorithm>

#include "platform/action/Scheduler.h"
#include "platform/base/Immortal.h"
#include "platform/base/Journal.h"
#include "platform/input/EventDispatcher.h"

namespace vantry {
namespace {

constexpr float longestFrame = 0.2f;

void dismiss(const RefPtr<Scene>& scene) {
    if (!scene) return;
    scene->onExit();
    scene->cleanup();
}

}  // namespace

Director& Director::instance() {
    static Immortal<Director> director;
    return *director;
}

void Director::replaceScene(Scene* scene, Transition* withTransition) {
    nextScene = scene;
    nextTransition = withTransition;
}

void Director::step(float dt) {
    if (!animating) return;
    // After a stall of, say, 0.5 seconds the frame counts as one ordinary interval, so that
    // actions do not leap ahead.
    if (dt > longestFrame) dt = animationInterval;

    if (nextScene) presentNextScene();
    Scheduler::instance().step(dt);
    if (outgoingScene) outgoingScene->step(dt);
    if (runningScene) runningScene->step(dt);
    if (transition && hasReached(transitionTime += dt, transition->duration)) finishTransition();
    AutoreleasePool::drain();
}

void Director::presentNextScene() {
    // There is room for one outgoing scene, so a transition still under way is ended first.
    finishTransition();
    // Cancelled fingers may ask for yet another scene, so the request is read after them.
    EventDispatcher::instance().setTouchesEnabled(false);

    outgoingScene = std::exchange(runningScene, std::move(nextScene));
    anySceneRunning = true;
    transition = std::move(nextTransition);
    transitionTime = 0;

    if (outgoingScene) outgoingScene->onExitTransitionDidStart();
    if (transition && outgoingScene) {
        Journal::record("transition", {{"style", transition->style}, {"seconds", transition->duration}});
    } else {
        // Without a transition the old scene is dismissed here, before the new one enters.
        // Otherwise touches stay off until the transition ends.
        finishTransition();
    }
    runningScene->onEnter();
}

void Director::finishTransition() {
    transition = nullptr;
    dismiss(std::exchange(outgoingScene, nullptr));
    EventDispatcher::instance().setTouchesEnabled(true);
}

void Director::draw(Renderer& renderer) {
    if (transition) {
        // A duration of 0 counts as complete, which avoids dividing by it.
        const double progress = transition->duration > 0 ? transitionTime / transition->duration : 1;
        // Both scenes exist here, because a transition is kept only when there is an outgoing
        // scene.
        transition->draw(renderer, *outgoingScene, *runningScene,
                         static_cast<float>(std::min(progress, 1.0)));
    } else if (runningScene) {
        runningScene->visit(renderer, {});
    }
}

void Director::end() {
    finishTransition();
    anySceneRunning = false;
    dismiss(std::exchange(runningScene, nullptr));
    // Comes after the dismissal, to drop also a request made while the scene was exiting.
    replaceScene(nullptr);
    AutoreleasePool::drain();
}

}  // namespace vantry
