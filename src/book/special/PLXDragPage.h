#pragma once

#include "book/runtime/PLXTextPage.h"
#include "book/runtime/Reader.h"
#include "book/toolkit/SwellingSound.h"
#include "book/toolkit/physics/DraggableBox.h"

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

    RefPtr<DraggableBox> dragger;
    SwellingSound dragSound;
};
using PLXDragPageReader = Reader<PLXDragPage>;

}  // namespace vantry
