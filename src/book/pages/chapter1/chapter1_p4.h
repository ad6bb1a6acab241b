/*
 * Declares the tablet page that replaces both page turns so that they can pan between two fixed
 * stops first.
 */
#pragma once

#include "book/pages/chapter1/RooftopsPage.h"

namespace vantry {

/// The rooftops on a tablet, in two stops.
class chapter1_p4 : public RooftopsPage {
public:
    PLX_SCENE_CLASS(chapter1_p4)

    void turnForwardPage() override;
    void turnBackPage() override;

private:
    enum class Towards { left, right };

    // Each stop rests at one of its own limits, this one at the right and the next at the left,
    // and the ranges don't touch: -200 to -11 and -800 to -600.
    static constexpr Stop firstStop{.position = {-11, -250}, .maxLeft = -200, .maxRight = -11};
    static constexpr Stop secondStop{.position = {-800, 450}, .maxLeft = -800, .maxRight = -600};

    void setUpStops() override;
    void moveParallax(Towards direction);

    Node* secondStopText = nullptr;
    bool secondStopShown = false;
};
using chapter1_p4Reader = Reader<chapter1_p4>;

}  // namespace vantry
