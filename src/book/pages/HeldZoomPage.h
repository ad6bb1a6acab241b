#pragma once

#include <vector>

#include "book/pages/StoryPage.h"

namespace vantry {

/// A page that zooms in while a finger is held on it. Its overlays and a sound come up with the zoom.
class HeldZoomPage : public StoryPage {
public:
    void onEnter() override;
    void update(float dt) override;
    void onTouchEnded(Touch*, Event*) override { touching = false; }
    void onTouchCancelled(Touch*, Event*) override { touching = false; }

protected:
    HeldZoomPage(float maxScale, float zoomDuration) : maxScale(maxScale), zoomDuration(zoomDuration) {}

    // A page finds these when it enters.
    Node* zoomed = nullptr;
    std::vector<Node*> overlays;

    bool touching = false;

private:
    static constexpr float minScale = 1;

    void zoomIn(float step);
    void zoomOut(float step);
    void setZoom(float scale);

    float maxScale;
    float zoomDuration;
    FMOD::Sound zoomSound;
    FMOD::Channel zoomChannel;
    /// Only once the zoom has gone all the way back.
    bool soundReady = false;
};

}  // namespace vantry
