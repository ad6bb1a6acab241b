#pragma once

#include "book/runtime/PLXLight.h"
#include "book/views/ElementView.h"

namespace vantry {

/// An element that the fire shines on. Its page lights it, and hands it the fire's brightness every frame.
class FirelitView : public ElementView {
public:
    virtual void setupLight() { PLXLight::init(skeleton); }
    virtual void setLightBrightness(float brightness) { PLXLight::setBrightness(skeleton, brightness / 2); }

protected:
    /// So far that the light does not weaken across a figure.
    static constexpr float farCutoff = 80000;
};

/// A figure in a room that has light of its own, to which the fire only adds.
class LamplitFigure : public FirelitView {
public:
    void setupLight() override {
        FirelitView::setupLight();
        PLXLight::setLightCutoffRadius(skeleton, farCutoff);
        PLXLight::setAmbientLightColor(skeleton, Color::white());
    }
};

}  // namespace vantry
