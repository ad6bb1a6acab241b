#pragma once

#include "book/pages/HeldZoomPage.h"
#include "book/views/chapter2/CarriagePages.h"

namespace vantry {

class View_chapter2_P8_carruajes;

/// A carriage drives in. Once it has stopped, a held finger looks closer.
class chapter2_p7 : public HeldZoomPage, public CarriageArrivalPage {
public:
    PLX_SCENE_CLASS(chapter2_p7)
    chapter2_p7() : HeldZoomPage(/*maxScale=*/1.5f, /*zoomDuration=*/0.5f) {}

    void onEnter() override;
    bool onTouchBegan(Touch*, Event*) override;

private:
    void registerElements() override;

    View_chapter2_P8_carruajes* carriage = nullptr;
};
using chapter2_p7Reader = Reader<chapter2_p7>;

}  // namespace vantry
