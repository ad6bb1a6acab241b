#pragma once

#include "book/views/chapter1/FirelitView.h"
#include "platform/particle/ParticleSystem.h"

namespace vantry {

/// Vandrel with his cigar and its smoke ("humo"). Once, he steps out of the shadow ("sombra") into the
/// light ("luz").
class View_chapter1_P9_vandrel : public FirelitView {
public:
    PLX_SCENE_CLASS(View_chapter1_P9_vandrel)

    void onEnter() override;
    void update(float dt) override;
    bool onTouchBegan(Touch* touch, Event* event) override;

    void setupLight() override;
    void setLightBrightness(float brightness) override;
    bool getCanAnimate() const { return canAnimate; }
    void initAnimation();

private:
    void lightCigar();
    void humoRandom();
    void raiseLight(float dt);
    void placeLight();

    Node* cigar = nullptr;
    ParticleSystem* smoke = nullptr;
    Bone refBone;

    bool canAnimate = true;
    float elapsed = 0;
    float transitionLength = 0;
    float lightFactor = 1;
    float lightY = 0;
};
using View_chapter1_P9_vandrelReader = Reader<View_chapter1_P9_vandrel>;

}  // namespace vantry
