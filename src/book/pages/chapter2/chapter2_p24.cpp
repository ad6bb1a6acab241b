/*
 * A touch fades in a copy of the text, and letting go fades it out, but not before the fade-in has
 * finished. The two events can come in either order, so each sets its flag and calls
 * fadeCopyOutWhenDue, which acts on the later one.
 */
#include "book/pages/chapter2/chapter2_p24.h"

#include "book/runtime/PLXUtilities.h"
#include "book/views/chapter2/Fog.h"
#include "book/views/chapter2/Strollers.h"

namespace vantry {

void chapter2_p24::registerElements() {
    registerReaders<View_chapter2_P24_persona1Reader, View_chapter2_P24_persona3Reader,
                    View_chapter2_P29_nieblaReader>();
}

void chapter2_p24::onEnter() {
    StoryPage::onEnter();
    loopFX("fx_chapter2_p24_toses");
    PLXUtilities::updateParticle(inBackground("humo"), 600, 0.1f);
    textImage->moveToParent(inBackground("textPH"));
    textImage->setPosition({});
    copyHolder = inBackground("text2PH");
    copyHolder->setOpacity(0);
    changeTextLanguage();
}

void chapter2_p24::changeLanguage() {
    StoryPage::changeLanguage();
    changeTextLanguage();
}

void chapter2_p24::changeTextLanguage() {
    if (!copyHolder->getChildren().empty()) copyHolder->getChildren().front()->removeFromParent();
    // The copy is built from the texture the text has now, so it must be remade after the base
    // class has changed the language.
    copyHolder->addChild(Sprite::createWithTexture(textImage->getTexture()));
}

bool chapter2_p24::onTouchBegan(Touch*, Event*) {
    fadeInDone = false;
    released = false;
    // Ends a fade-out left from the last touch, which would pull against the new fade-in.
    copyHolder->stopAllActions();
    copyHolder->runAction(sequence(fadeTo(0.5f, 130), call([this] {
                                       fadeInDone = true;
                                       fadeCopyOutWhenDue();
                                   })));
    return true;
}

void chapter2_p24::onTouchEnded(Touch*, Event*) {
    released = true;
    fadeCopyOutWhenDue();
}

void chapter2_p24::fadeCopyOutWhenDue() {
    // `released` is tested first, so that `fadeInDone` is not used up while the finger is still
    // down. After a tap of 0.1 seconds the fade-out starts at 0.5.
    if (released && std::exchange(fadeInDone, false)) copyHolder->runAction(fadeOut(1));
}

}  // namespace vantry
