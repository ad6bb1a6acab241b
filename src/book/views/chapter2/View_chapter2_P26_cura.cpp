/*
 * Loads two skeletons on entering but adds them to the scene only on request, so `onEnter` must
 * run before the other two methods.
 */
#include "book/views/chapter2/View_chapter2_P26_cura.h"

#include "book/runtime/PLXSpine.h"

namespace vantry {

void View_chapter2_P26_cura::onEnter() {
    ElementView::onEnter();
    // Entering again keeps the first pair, which the `RefPtr` members own even without a parent.
    if (priestSkeleton) return;
    priestSkeleton = PLXSpine::loadSpineNamed("spine_chapter2_p26_cura");
    bloodSkeleton = PLXSpine::loadSpineNamed("spine_chapter2_p26_sangre");
}

void View_chapter2_P26_cura::initSpine() {
    if (priestSkeleton->getParent()) return;
    addChild(priestSkeleton);
    addChild(bloodSkeleton);
}

void View_chapter2_P26_cura::reset() {
    priestSkeleton->setAnimation(0, "camaralenta", false);
    bloodSkeleton->setAnimation(0, "camaralenta", false);
}

}  // namespace vantry
