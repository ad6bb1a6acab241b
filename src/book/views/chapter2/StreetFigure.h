#pragma once

#include "book/toolkit/PLXParallaxChild.h"
#include "book/views/ElementView.h"

namespace vantry {

/// Someone in the crowded street. The figure is built when the element has reached its parallax layer.
class StreetFigure : public ElementView, public PLXParallaxChild {
public:
    /// Entering does not build the figure, so it must not take it away either.
    void onEnter() override { Node::onEnter(); }  // NOLINT(bugprone-parent-virtual-call)

protected:
    /// Adds the skeleton of that name, at rest. Returns the entry of its idle animation.
    TrackEntry addFigure(const std::string& name);
};

/// One who answers a tap with a gesture and a sound.
class Bystander : public StreetFigure {
public:
    void addedToParallax() override;
    bool onTouchBegan(Touch* touch, Event* event) override;

    /// Builds the figure, without its sound. A page that has no parallax layers calls this itself.
    virtual void initSpine() { idleEntry = addFigure(figureName); }
    /// The gesture alone.
    virtual void startAnimation() { react(); }

    TrackEntry idleEntry;

protected:
    Bystander(const char* figureName, const char* soundName) : figureName(figureName), soundName(soundName) {}

    virtual bool isTappedBy(const Touch* touch) const { return hits(touch); }

private:
    const char* figureName;
    const char* soundName;
    FMOD::Sound sound;
};

}  // namespace vantry
