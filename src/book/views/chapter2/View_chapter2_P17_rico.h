#pragma once

#include "book/views/ElementView.h"

namespace vantry {

/// A rich ("rico") stroller, who drifts to one side of his parent's origin and then to the other.
/// The custom property chooses who he is: nothing, "2" or "3".
class View_chapter2_P17_rico : public ElementView {
public:
    PLX_SCENE_CLASS(View_chapter2_P17_rico)

    void onEnter() override;
};
using View_chapter2_P17_ricoReader = Reader<View_chapter2_P17_rico>;

}  // namespace vantry
