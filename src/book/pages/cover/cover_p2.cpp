/*
 * Swings a finger to and fro and keeps smoke attached to a bone of the figure. animateFinger calls
 * itself at the end of each leg, while update moves the smoke using the bone found in onEnter.
 */
#include "book/pages/cover/cover_p2.h"

#include "book/runtime/PLXUtilities.h"

namespace vantry {
namespace {

constexpr Vec2 fingerReach{-80, -20};
constexpr Vec2 smokeFromBone{0, -10};

}  // namespace

void cover_p2::onEnter() {
    StoryPage::onEnter();
    finger = inBackground("finger");
    animateFinger();
    smoke = inBackground("humo");
    vandrel = inBackground<View_cover_P2_vandrel>("vandrel");
    refBone = vandrel->skeleton->findBone("ref");
    PLXUtilities::updateParticle(smoke, 200, 0.1f);
}

void cover_p2::animateFinger() {
    const Vec2 here = finger->getPosition();
    Action* drift = fingerGoesOut ? easeInOut(spawn(moveTo(1, here + fingerReach), fadeIn(1)))
                                  : easeOut(spawn(moveTo(1.5f, here - fingerReach), fadeTo(1.5f, 100)), 0.5f);
    fingerGoesOut = !fingerGoesOut;
    finger->runAction(sequence(drift, call([this] { animateFinger(); })));
}

void cover_p2::update(float dt) {
    StoryPage::update(dt);
    // Turns the skeleton's coordinates into the background's. With the bone at (10, 60), scale 0.5
    // and the figure at (400, 300), the smoke lands at (405, 325).
    smoke->setPosition((refBone.getWorldPosition() + smokeFromBone) * vandrel->getScale() +
                       vandrel->getPosition());
}

}  // namespace vantry
