#pragma once

#include "book/views/ElementView.h"

namespace vantry {

/// A stack of pages ("páginas") that a finger pulls up a little, and that sinks back when it lets go.
class View_chapter1_P20_paginas : public ElementView {
public:
    PLX_SCENE_CLASS(View_chapter1_P20_paginas)

    void onEnter() override;
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override { onTouchEnded(touch, event); }

private:
    bool dragging = false;
    Node* stack = nullptr;
};
using View_chapter1_P20_paginasReader = Reader<View_chapter1_P20_paginas>;

}  // namespace vantry
