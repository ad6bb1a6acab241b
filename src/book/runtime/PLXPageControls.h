#pragma once

#include "book/runtime/PLXManager.h"
#include "book/runtime/Reader.h"
#include "platform/ui/Button.h"

namespace vantry {

/// The root of the buttons' scene file.
class PLXButtonsScene : public Node {
public:
    PLX_SCENE_CLASS(PLXButtonsScene)
};
using PLXButtonsSceneReader = Reader<PLXButtonsScene>;

/// The layer above every page: the two arrows, the menu button, and the touches that may be swipes.
class PLXPageControls : public Layer {
public:
    static PLXPageControls* create() { return make<PLXPageControls>(); }
    bool init() override;

    void setCanSwipe(bool allowed) { canSwipe = allowed; }

    bool onTouchBegan(Touch* touch, Event* event);
    void onTouchMoved(Touch* touch, Event* event);
    void onTouchEnded(Touch* touch, Event* event);
    void onTouchCancelled(Touch* touch, Event* event);

    /// Never null: an invisible button stands in for one that the scene file lacks.
    ui::Button* leftButton = nullptr;
    ui::Button* rightButton = nullptr;
    ui::Button* menuButton = nullptr;

private:
    void createButtons();

    bool canSwipe = false;
};

}  // namespace vantry
