/*
 * Moves a scale between 1 and maxScale each frame, up while touching and down otherwise, and
 * derives overlay opacity and sound volume from it.
 */
#include "book/pages/HeldZoomPage.h"

namespace vantry {

void HeldZoomPage::onEnter() {
    StoryPage::onEnter();
    zoomSound = loadFX("fx_chapter1_p8_zoom");
}

void HeldZoomPage::update(float dt) {
    StoryPage::update(dt);
    const float step = maxScale / zoomDuration * dt;
    if (touching) {
        zoomIn(step);
    } else {
        zoomOut(step);
    }
}

void HeldZoomPage::zoomIn(float step) {
    // The sound starts once per zoom; a touch that resumes halfway does not restart it.
    if (std::exchange(soundReady, false)) zoomChannel = playFX(zoomSound);
    if (const float scale = zoomed->getScale() + step; scale < maxScale) setZoom(scale);
}

void HeldZoomPage::zoomOut(float step) {
    if (const float scale = zoomed->getScale() - step; scale > minScale) return setZoom(scale);
    setZoom(minScale);
    soundReady = true;
}

void HeldZoomPage::setZoom(float scale) {
    // With a maxScale of 3, a scale of 2 gives progress 0.5, opacity 127 and half volume. maxScale
    // must not be 1, or this divides by zero.
    const float progress = (scale - minScale) / (maxScale - minScale);
    zoomed->setScale(scale);
    for (Node* overlay : overlays) overlay->setOpacity(static_cast<std::uint8_t>(progress * 255));
    zoomChannel.setVolume(progress);
}

}  // namespace vantry
