#pragma once

#include "platform/scene/Node.h"

namespace vantry {

/// The restless sway of a hand-held camera. It takes in all children of its target, a little enlarged so that
/// no edge shows, and drifts and tilts with them.
class PLXHandCam : public Node {
public:
    static PLXHandCam* create(Node* target) { return make<PLXHandCam>(target); }
    explicit PLXHandCam(Node* target) : target(target) {}
    bool init() override;

    void startMovement();

    // These count from the next step of the sway.

    void setRotationAngle(float degrees) { rotationAngle = degrees; }
    /// The pivot, as an anchor point.
    void setHandPosition(Vec2 anchor);
    void setMovementTime(float shortest, float longest) { movementTime = {shortest, longest}; }
    void setRotationTime(float shortest, float longest) { rotationTime = {shortest, longest}; }
    void setMovementReducerIndex(float divisor) { movementReducerIndex = divisor; }

private:
    struct Seconds {
        float shortest = 0;
        float longest = 0;
    };

    void createCameraNode();
    void configureToDefaults();
    void correctPosition();
    void setMaxDisplacement();
    void cameraMovement();
    void cameraRotation();

    Node* target;
    Vec2 basePosition;
    Vec2 maxDisplacement;
    float movementReducerIndex = 0;
    float rotationAngle = 0;
    Seconds movementTime;
    Seconds rotationTime;
};

}  // namespace vantry
