/*
 * A panel for tuning the light of its parent node while the scene runs. Plus and minus buttons
 * change the panel's own copies of four values, and every press then writes the whole set to the
 * light and shows it in the info button. `initWithValues` supplies the starting values and the
 * light's position, which has no buttons.
 */
#include "book/toolkit/PLXLightDebug.h"

#include "book/runtime/PLXLight.h"
#include "book/runtime/Require.h"
#include "book/runtime/mstd.h"

namespace vantry {
namespace {

constexpr Color atTheLimit{255, 0, 0};

}  // namespace

void PLXLightDebug::onEnter() {
    Node::onEnter();
    target = getParent();
    info = require<ui::Button>(this, "info");
    addStepper("half", halfRadius, 0.1, 0.99);
    addStepper("cut", cutOffRadius, 100);
    addStepper("depth", depth, 10);
    addStepper("int", intensity, 1);
    setOpacity(127);
}

void PLXLightDebug::addStepper(const std::string& name, float& value, double step, double ceiling) {
    // Captures the value by reference, so that the buttons change the member itself. The name's
    // two buttons share this code and differ in the sign of the change.
    const auto wire = [this, &value, ceiling](ui::Button* button, ui::Button* opposite, double change) {
        button->setTouchCallback([=, this, &value](ui::Widget*, TouchPhase phase) {
            // One step per press, however long the finger stays down.
            if (phase != TouchPhase::began) return;
            // The ceiling binds only plus, and zero only minus. At 0 a press on minus turns its
            // title red; a press on plus then steps up and turns the title of minus black again.
            if (change > 0 ? value < ceiling : value > 0) {
                value = static_cast<float>(value + change);
                opposite->getTitle().setTextColor(Color::black());
            } else {
                button->getTitle().setTextColor(atTheLimit);
            }
            updateInfo();
        });
    };
    auto* plus = require<ui::Button>(this, name + "plus");
    auto* minus = require<ui::Button>(this, name + "minus");
    wire(plus, minus, step);
    wire(minus, plus, -step);
}

// `onEnter` sets the opacity to 127, so `panelOpacity` lasts only when this is called after it.
void PLXLightDebug::initWithValues(Vec2 position, float cutOff, float half, float height, float brightness,
                                   float panelOpacity) {
    lightPosition = position;
    cutOffRadius = cutOff;
    halfRadius = half;
    depth = height;
    intensity = brightness;
    setOpacity(static_cast<std::uint8_t>(static_cast<int>(panelOpacity)));
    updateInfo();
}

void PLXLightDebug::updateInfo() {
    // Before `onEnter` there is neither a label nor a target, so the values are merely stored.
    if (!info) return;
    setParameters();
    info->setTitleText("Intensity: " + mstd::to_string(intensity) + " Depth: " + mstd::to_string(depth) +
                       " CutOff Radius: " + mstd::to_string(cutOffRadius) +
                       " Half Radius: " + mstd::to_string(halfRadius));
}

void PLXLightDebug::setParameters() {
    PLXLight::setLightCutoffRadius(target, cutOffRadius);
    PLXLight::setLightHalfRadius(target, halfRadius);
    PLXLight::setLightPos(target, lightPosition, depth);
    PLXLight::setBrightness(target, intensity);
}

}  // namespace vantry
