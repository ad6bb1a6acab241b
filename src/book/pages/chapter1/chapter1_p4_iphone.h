#pragma once

#include "book/pages/chapter1/RooftopsPage.h"

namespace vantry {

/// The rooftops on a phone, in three stops that lie a screen apart.
class chapter1_p4_iphone : public RooftopsPage {
public:
    PLX_SCENE_CLASS(chapter1_p4_iphone)

    void turnForwardPage() override;
    void turnBackPage() override;

private:
    enum class Towards { left, middle, right };

    static Stop stopAt(Towards place);
    void setUpStops() override;
    void moveParallax(Towards direction);

    Node* middleStopText = nullptr;
    Node* lastStopText = nullptr;
    bool lastStopShown = false;
};
using chapter1_p4_iphoneReader = Reader<chapter1_p4_iphone>;

}  // namespace vantry
