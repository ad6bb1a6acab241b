#pragma once

#include "book/pages/StoryPage.h"

namespace vantry {

class ParticleSystem;

/// Maelis in a dazzle of light ("luz") and dust ("polvo"). The first touch draws near, and the dazzle dies
/// down.
class chapter2_p21 : public StoryPage {
public:
    PLX_SCENE_CLASS(chapter2_p21)

    void onEnter() override;
    void update(float dt) override;
    bool onTouchBegan(Touch* touch, Event* event) override;

private:
    void registerElements() override;

    bool zooming = false;
    bool armed = true;
    Node* zoomNode = nullptr;
    ParticleSystem* luz = nullptr;
    ParticleSystem* luz2 = nullptr;
};
using chapter2_p21Reader = Reader<chapter2_p21>;

}  // namespace vantry
