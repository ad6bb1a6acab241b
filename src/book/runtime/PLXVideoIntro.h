#pragma once

#include "platform/scene/Scene.h"
#include "platform/ui/VideoPlayer.h"

namespace vantry {

class PLXManager;

class PLXCustomizedVideoPlayer : public VideoPlayer {
public:
    static PLXCustomizedVideoPlayer* create() { return make<PLXCustomizedVideoPlayer>(); }
};

/// The first scene: a video over black, during which the rest of the book comes up.
class PLXVideoIntro : public Node {
public:
    static Scene* createScene();
    static PLXVideoIntro* create() { return make<PLXVideoIntro>(); }

    void onEnter() override;

private:
    void videoEventCallback(VideoPlayer* sender, VideoPlayer::EventType event);

    PLXManager* manager = nullptr;
    VideoPlayer* videoPlayer = nullptr;
};

}  // namespace vantry
