#pragma once

#include "book/views/ElementView.h"

namespace vantry {

/// One of the three who meet in the foggy street. Each walks to a mark on the screen's bottom edge; it is the
/// skeleton that moves, not the element.
class Homecomer : public ElementView {
protected:
    /// The mark lies `pastMiddle` points to the right of the middle of the screen.
    Action* walkToMark(float seconds, float pastMiddle) const;
};

/// Vandrel walks in and takes out his keys ("llaves").
class View_chapter2_P29_vandrel : public Homecomer {
public:
    PLX_SCENE_CLASS(View_chapter2_P29_vandrel)

    void onEnter() override;
    /// His surprise ("sorpresa").
    void startAnimation() { playOnce("transicion-sorpresa", "reposo"); }

private:
    void takeOutKeys();
};
using View_chapter2_P29_vandrelReader = Reader<View_chapter2_P29_vandrel>;

/// Colbry follows him, and stands.
class View_chapter2_P29_colbry : public Homecomer {
public:
    PLX_SCENE_CLASS(View_chapter2_P29_colbry)

    void onEnter() override;
};
using View_chapter2_P29_colbryReader = Reader<View_chapter2_P29_colbry>;

/// Maelis passes them on her cue.
class View_chapter2_P29_maelis : public Homecomer {
public:
    PLX_SCENE_CLASS(View_chapter2_P29_maelis)

    void onEnter() override;
    /// She walks in, gives a greeting ("saludo") and leaves to the right.
    void startAnimation();
};
using View_chapter2_P29_maelisReader = Reader<View_chapter2_P29_maelis>;

}  // namespace vantry
