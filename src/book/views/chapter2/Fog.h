#pragma once

#include "book/views/ElementView.h"

namespace vantry {

/// Two layers of one bank of fog ("niebla"): grey ("gris") for the custom property "1", else orange
/// ("naranja").
class Fog : public ElementView {
public:
    void onEnter() override;

protected:
    Fog(const char* skeletonName, float orangeSpeed) : skeletonName(skeletonName), orangeSpeed(orangeSpeed) {}

private:
    const char* const skeletonName;
    const float orangeSpeed;
};

class View_chapter2_P29_niebla : public Fog {
public:
    PLX_SCENE_CLASS(View_chapter2_P29_niebla)
    View_chapter2_P29_niebla() : Fog("spine_chapter2_p29_niebla", 0.8f) {}
};
using View_chapter2_P29_nieblaReader = Reader<View_chapter2_P29_niebla>;

class View_chapter2_P29_niebla2 : public Fog {
public:
    PLX_SCENE_CLASS(View_chapter2_P29_niebla2)
    View_chapter2_P29_niebla2() : Fog("spine_chapter2_p29_niebla2", 0.6f) {}
};
using View_chapter2_P29_niebla2Reader = Reader<View_chapter2_P29_niebla2>;

}  // namespace vantry
