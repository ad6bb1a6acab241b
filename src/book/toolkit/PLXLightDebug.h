#pragma once

#include <string>

#include "book/runtime/Reader.h"
#include "platform/ui/Button.h"

namespace vantry {

/// A panel of buttons for tuning the point light of its parent on the screen.
class PLXLightDebug : public Node {
public:
    PLX_SCENE_CLASS(PLXLightDebug)

    void onEnter() override;

    void initWithValues(Vec2 position, float cutOff, float half, float height, float brightness,
                        float panelOpacity);
    /// Reaches the light with the next `updateInfo`.
    void updateLightPosition(Vec2 position) { lightPosition = position; }
    /// Sets the light, and shows its values.
    void updateInfo();
    void setParameters();

private:
    /// Wires the buttons `name` + "plus" and `name` + "minus".
    void addStepper(const std::string& name, float& value, double step, double ceiling = INFINITY);

    float cutOffRadius = 0;
    float halfRadius = 0;
    float depth = 0;
    float intensity = 0;
    Vec2 lightPosition;
    ui::Button* info = nullptr;
    Node* target = nullptr;
};
using PLXLightDebugReader = Reader<PLXLightDebug>;

}  // namespace vantry
