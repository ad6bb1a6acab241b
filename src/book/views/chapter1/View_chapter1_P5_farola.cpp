/*
 * Picks the skeleton for the lamp's side of the street, sways it, and takes the flicker child away
 * on a page marked as SteadyLampsPage.
 */
#include "book/views/chapter1/View_chapter1_P5_farola.h"

namespace vantry {

void View_chapter1_P5_farola::onEnter() {
    ElementView::onEnter();
    addSkeleton(customPropertyOf(*this) == "1" ? "spine_chapter1_p5_farol_izq"
                                               : "spine_chapter1_p5_farol_der");
    loop("viento");

    Node* flicker = getChildByName("crepitar");
    if (flicker && dynamic_cast<SteadyLampsPage*>(hub().currentPageNode)) flicker->removeFromParent();
}

}  // namespace vantry
