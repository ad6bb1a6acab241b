#pragma once

#include <atomic>

#include "platform/scene/Scene.h"
#include "platform/scene/Transition.h"
#include "platform/scene/View.h"

namespace vantry {

/// Runs the frames and decides which scene is on the stage.
class Director {
public:
    static Director& instance();

    View& getView() { return view; }
    Size getVisibleSize() const { return view.getDesignSize(); }
    Vec2 getVisibleOrigin() const { return {}; }

    /// The scene takes the stage at the next frame. Of two requests in one frame the later wins.
    void replaceScene(Scene* scene, Transition* withTransition = nullptr);
    void runWithScene(Scene* scene) { replaceScene(scene); }
    /// During a transition, the incoming scene.
    Scene* getRunningScene() const { return runningScene; }
    /// Safe from any thread.
    bool hasRunningScene() const { return anySceneRunning; }
    bool isInTransition() const { return transition; }

    float getAnimationInterval() const { return animationInterval; }
    void setAnimationInterval(float seconds) { animationInterval = seconds; }
    void startAnimation() { animating = true; }
    void stopAnimation() { animating = false; }

    /// Advances everything by one frame of `dt` seconds, unless the animation is stopped. A `dt` that can
    /// only be a stall, such as a long load, counts as an ordinary one.
    void step(float dt);
    /// Draws the stage in design points. Changes nothing but pixels.
    void draw(Renderer& renderer);
    /// Clears the stage, releasing its scenes.
    void end();

private:
    void presentNextScene();
    void finishTransition();

    View view;
    float animationInterval = 1.0f / 60;
    bool animating = true;

    RefPtr<Scene> runningScene;
    std::atomic<bool> anySceneRunning = false;
    RefPtr<Scene> nextScene;
    RefPtr<Transition> nextTransition;

    RefPtr<Scene> outgoingScene;
    RefPtr<Transition> transition;
    double transitionTime = 0;
};

/// The size of what the reader sees, in design points.
inline Size visibleSize() {
    return Director::instance().getVisibleSize();
}

}  // namespace vantry
