#pragma once

#include "book/views/ElementView.h"

namespace vantry {

/// The letter ("carta") in its envelope ("sobre").
class View_chapter3_P6_carta : public ElementView {
public:
    PLX_SCENE_CLASS(View_chapter3_P6_carta)

    void onEnter() override;

    /// The first call shows it, and opens it after `seconds`. Once it is open, another takes it away.
    void takeLetterWithADelay(float seconds);

private:
    void open();

    bool closed = true;
};
using View_chapter3_P6_cartaReader = Reader<View_chapter3_P6_carta>;

}  // namespace vantry
