#pragma once

#include "book/views/chapter2/StreetFigure.h"

namespace vantry {

/// The lady ("senyora", "mujer").
class View_chapter2_P17_senyora : public Bystander {
public:
    PLX_SCENE_CLASS(View_chapter2_P17_senyora)
    View_chapter2_P17_senyora() : Bystander("senyora", "mujer") {}
};
using View_chapter2_P17_senyoraReader = Reader<View_chapter2_P17_senyora>;

/// The first soldier ("soldado"). Only the right part of his skeleton takes a tap.
class View_chapter2_P17_soldado1 : public Bystander {
public:
    PLX_SCENE_CLASS(View_chapter2_P17_soldado1)
    View_chapter2_P17_soldado1() : Bystander("soldado1", "soldado1") {}

private:
    bool isTappedBy(const Touch* touch) const override {
        return hits(touch) && skeleton->convertToNodeSpace(touch->getLocation()).x > 10;
    }
};
using View_chapter2_P17_soldado1Reader = Reader<View_chapter2_P17_soldado1>;

/// The second soldier.
class View_chapter2_P17_soldado2 : public Bystander {
public:
    PLX_SCENE_CLASS(View_chapter2_P17_soldado2)
    View_chapter2_P17_soldado2() : Bystander("soldado2", "soldado2") {}
};
using View_chapter2_P17_soldado2Reader = Reader<View_chapter2_P17_soldado2>;

}  // namespace vantry
