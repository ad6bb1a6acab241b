#pragma once

#include "book/pages/StoryPage.h"
#include "book/toolkit/physics/PLXDraggableCustom.h"

namespace vantry {

/// Two coins ("monedas") to flick about a table. They clink when the first runs sideways into the second.
class chapter2_p5 : public StoryPage {
public:
    PLX_SCENE_CLASS(chapter2_p5)

    bool init() override;
    void onEnter() override;
    void onExit() override;

private:
    void setupPhysics();
    /// Null when the shape files lack that body.
    RefPtr<PLXDraggableCustom> makeDraggable(Node* node, const std::string& bodyName);
    void listenToCoins(FMOD::Channel dragChannel);
    void clinkIfFast(const PhysicsShape& firstCoin) const;

    RefPtr<PLXDraggableCustom> coin1Drag;
    RefPtr<PLXDraggableCustom> coin2Drag;
    /// On tablets, the sack that is drawn in the background stands in the coins' way.
    RefPtr<PLXDraggableCustom> sackDrag;
    FMOD::Sound clinkSound;
};
using chapter2_p5Reader = Reader<chapter2_p5>;

}  // namespace vantry
