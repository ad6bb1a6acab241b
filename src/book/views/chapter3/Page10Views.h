#pragma once

#include "book/views/ElementView.h"

namespace vantry {

/// The king ("rey"), seeing Vandrel off.
class View_chapter3_P10_rey : public ElementView {
public:
    PLX_SCENE_CLASS(View_chapter3_P10_rey)

    void onEnter() override;

    /// "Wave": he raises his hand ("mano") for a while.
    void saluda();
};
using View_chapter3_P10_reyReader = Reader<View_chapter3_P10_rey>;

/// Vandrel taking his leave, with the smoke ("humo") of his pipe.
class View_chapter3_P10_vandrel : public ElementView {
public:
    PLX_SCENE_CLASS(View_chapter3_P10_vandrel)

    void onEnter() override;
    void update(float dt) override;

    /// "I order you to walk": off to the left.
    void teOrdenoQueCamines();

private:
    Node* smoke = nullptr;
    Bone refBone;
};
using View_chapter3_P10_vandrelReader = Reader<View_chapter3_P10_vandrel>;

}  // namespace vantry
