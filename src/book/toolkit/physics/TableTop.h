#pragma once

#include "book/toolkit/physics/DraggableBox.h"
#include "platform/sound/Sound.h"

// What the pages share whose things lie flat and are pushed about with a finger.

namespace vantry {

/// The loop of something that slides: "carta" is a letter.
inline constexpr const char* slidingSoundName = "fx_chapter1_p11_carta";

/// What a page adds to a drag. Any of them may be left out.
struct DragListeners {
    Draggable::Callback began = [] {};
    Draggable::Callback moved = [] {};
    Draggable::Callback ended = [] {};
};

/// Switches gravity off in the world of `page`, and puts a wall of `size` around the middle of the screen.
void layTableTop(Node* page, Size size, float wallDensity);

/// Lays a table top on which `painting` slides heavily, until the wall stops it half its size beyond the
/// screen. Fingers drag it until the page lets go of the result, which it does when it leaves the stage.
RefPtr<DraggableBox> createPaintingDragger(Node* page, Node* painting);

/// Sets the listeners, and keeps swiping off from the start of each drag to its end.
void setDragListeners(Draggable& dragger, DragListeners listeners);

/// Makes a silent loop heard from a drag's first movement to its end.
DragListeners soundWhileDragging(FMOD::Channel loop);

}  // namespace vantry
