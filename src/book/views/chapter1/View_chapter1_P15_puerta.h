#pragma once

#include "book/views/ElementView.h"

namespace vantry {

/// A shut ("cerrada") door with the king behind it. After a touch anywhere he speaks, and it opens ("abrir")
/// and stays open ("abierta").
class View_chapter1_P15_puerta : public ElementView {
public:
    PLX_SCENE_CLASS(View_chapter1_P15_puerta)

    void onEnter() override;
    bool onTouchBegan(Touch* touch, Event* event) override;

private:
    void open();

    Node* dialog = nullptr;
};
using View_chapter1_P15_puertaReader = Reader<View_chapter1_P15_puerta>;

}  // namespace vantry
