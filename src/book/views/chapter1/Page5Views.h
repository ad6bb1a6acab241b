#pragma once

#include "book/views/ElementView.h"

namespace vantry {

/// Plants ("plantas") in the wind.
class View_chapter1_P5_plantas : public ElementView {
public:
    PLX_SCENE_CLASS(View_chapter1_P5_plantas)

    void onEnter() override;
};
using View_chapter1_P5_plantasReader = Reader<View_chapter1_P5_plantas>;

/// Vandrel, pacing from side to side for ever.
class View_chapter1_P5_vandrel : public ElementView {
public:
    PLX_SCENE_CLASS(View_chapter1_P5_vandrel)

    void onEnter() override;

private:
    void walk();

    bool nextLegRight = false;
};
using View_chapter1_P5_vandrelReader = Reader<View_chapter1_P5_vandrel>;

/// Colbry, who walks on the spot until the page sends him in.
class View_chapter1_P5_colbry : public ElementView {
public:
    PLX_SCENE_CLASS(View_chapter1_P5_colbry)

    void onEnter() override;
    /// Only the first call counts.
    void animate();
};
using View_chapter1_P5_colbryReader = Reader<View_chapter1_P5_colbry>;

}  // namespace vantry
