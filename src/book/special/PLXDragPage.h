#pragma once

#include "book/runtime/PLXTextPage.h"
#include "book/runtime/Reader.h"
#include "book/toolkit/physics/DraggableBox.h"
#include "platform/sound/Sound.h"

namespace vantry {

/// A painting larger than the screen, which the reader drags about with the page's text on it. The sound that
/// its custom property names swells while it moves.
class PLXDragPage : public PLXTextPage {
public:
    PLX_SCENE_CLASS(PLXDragPage)

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

private:
    void putTextOn(Node* painting);
    void createPaintingPhysics(Node* painting);
    void changeVolumeBy(float step);

    RefPtr<DraggableBox> dragger;
    FMOD::Channel dragSound;
    float volume = 0;
    float idleTime = 0;
    int movingFrames = 0;
    /// Lapses every few frames unless the finger renews it.
    bool moving = false;
};
using PLXDragPageReader = Reader<PLXDragPage>;

}  // namespace vantry
