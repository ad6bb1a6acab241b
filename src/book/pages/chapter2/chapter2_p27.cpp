/*
 * A touch calls on Maelis and the door, and the door's answer decides what becomes of the text: it
 * dims while the fog is blown away, or it returns to full strength.
 */
#include "book/pages/chapter2/chapter2_p27.h"

#include "book/runtime/PLXUtilities.h"
#include "book/views/chapter2/Fog.h"

namespace vantry {

void chapter2_p27::registerElements() {
    registerReaders<View_chapter2_P27_maelisReader, View_chapter2_P27_puertaReader,
                    View_chapter2_P29_nieblaReader>();
}

void chapter2_p27::onEnter() {
    StoryPage::onEnter();
    maelis = inBackground<View_chapter2_P27_maelis>("maelis");
    door = inBackground<View_chapter2_P27_puerta>("puerta");
    textHolder = moveTextIntoPicture();
    placeTextOnPhone();
    PLXUtilities::updateParticles({inBackground("humo"), inBackground("humo2")}, 300, 0.1f);
}

void chapter2_p27::changeLanguage() {
    StoryPage::changeLanguage();
    placeTextOnPhone();
}

void chapter2_p27::placeTextOnPhone() {
    if (manager->isIpad()) return;
    // The text hangs by the middle of its lower edge from its holder's origin, so this must follow
    // the move into the picture.
    textImage->setAnchorPoint({0.5f, 0});
    textImage->setPosition({});
    textImage->setScale(1.55f);
}

bool chapter2_p27::onTouchBegan(Touch*, Event*) {
    maelis->aparece();
    if (door->abrir() != 0) {
        textHolder->runAction(fadeTo(6, 160));
        blowFogAway();
    } else {
        // The slow dimming may still be running, and two fades on one node would fight over its
        // opacity.
        textHolder->stopAllActions();
        textHolder->runAction(fadeTo(3, 255));
    }
    return true;
}

// The fog drifts off and is gone after 5.4 seconds. It is then removed, so the lookup by name
// works only as long as the node is there.
void chapter2_p27::blowFogAway() {
    inBackground("niebla2")->runAction(
        sequence(delay(3.4f), spawn(fadeOut(2), moveBy(2, {400, 0})), removeSelf()));
}

}  // namespace vantry
