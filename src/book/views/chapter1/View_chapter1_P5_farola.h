#pragma once

#include "book/views/ElementView.h"

namespace vantry {

/// Marks a page on which the street lamps burn without their flicker.
class SteadyLampsPage {
protected:
    ~SteadyLampsPage() = default;
};

/// A street lamp ("farola") that sways in the wind ("viento"). The custom property "1" makes it the one for
/// the left ("izq") of the street, any other the one for the right ("der"). Its child "crepitar" is the
/// flicker.
class View_chapter1_P5_farola : public ElementView {
public:
    PLX_SCENE_CLASS(View_chapter1_P5_farola)

    void onEnter() override;
};
using View_chapter1_P5_farolaReader = Reader<View_chapter1_P5_farola>;

}  // namespace vantry
