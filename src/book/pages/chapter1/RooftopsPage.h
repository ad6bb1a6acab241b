#pragma once

#include <vector>

#include "book/pages/StoryPage.h"
#include "book/toolkit/PLXParallax.h"

namespace vantry {

/// What both versions of page 4 share: a town in parallax layers, wider than the screen, with smoking
/// chimneys and a clock tower. Turning pans it from stop to stop, and it tells where it stands by its
/// position alone.
class RooftopsPage : public StoryPage {
public:
    void onEnter() override;
    bool onTouchBegan(Touch* touch, Event* event) override;

protected:
    /// Where a pan ends, and how far tilt and finger may move the layers from there.
    struct Stop {
        Vec2 position;
        float maxLeft;
        float maxRight;
    };

    /// Makes the layers, which reach from the first stop to the last, and takes its place at one of the two.
    virtual void setUpStops() = 0;
    void makeLayers(const std::vector<Vec2>& ratios, const Stop& first, const Stop& last);
    /// The area's middle is in the layer "background1".
    void addClockArea(Vec2 position, Size size);

    void jumpTo(const Stop& stop);
    void panTo(const Stop& stop, float seconds);
    Node* layers() const { return parallax->parallaxNode; }
    float layersX() const { return layers()->getPositionX(); }

    PLXParallax* parallax = nullptr;
    Node* firstStopText = nullptr;
    /// False while a pan runs; turn requests are lost meanwhile.
    bool stopReady = false;

private:
    void registerElements() override;
    void limitTo(const Stop& stop);
    void lightChimneys();

    Node* clockArea = nullptr;
    bool clockArmed = true;
    FMOD::Sound clockSound;
};

}  // namespace vantry
