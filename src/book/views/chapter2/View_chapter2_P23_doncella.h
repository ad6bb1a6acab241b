#pragma once

#include "book/views/chapter2/Windows.h"

namespace vantry {

class ParticleSystem;

/// The maid ("doncella"), who leans out of her window and launches a rocket ("cohete"). It is her sibling
/// "proyectil", and ends in the two bursts of smoke ("humo").
class View_chapter2_P23_doncella : public WindowPlayer {
public:
    PLX_SCENE_CLASS(View_chapter2_P23_doncella)

    void onEnter() override;
    void update(float dt) override;

private:
    void onOpening() override;
    void launch();
    void burst();

    bool trailOn = false;
    Node* projectile = nullptr;
    ParticleSystem* smoke = nullptr;
    ParticleSystem* smoke2 = nullptr;
};
using View_chapter2_P23_doncellaReader = Reader<View_chapter2_P23_doncella>;

}  // namespace vantry
