/*
 * Answers touches on the menu's elements by playing a click and passing the work on to the
 * chapter, language, mail, link or closing code; listen() has checked state and gate by then, so
 * the handlers other than the closing one repeat no check.
 */
#include "book/app/PLXConstants.h"
#include "book/menu/PLXMenu.h"
#include "book/runtime/PLXAudioManager.h"
#include "book/runtime/PLXEmail.h"
#include "book/runtime/PLXManager.h"
#include "platform/base/Device.h"

namespace vantry {

void PLXMenu::play(FMOD::Sound click) {
    // A click that was not set is skipped without a sound.
    if (click) audio().playFX(click, FXKind::ungrouped);
}

void PLXMenu::setChapterRightButtonTouch() {
    play(clicks.chapter);
    changeChapterTo(+1);
}

void PLXMenu::setChapterLeftButtonTouch() {
    play(clicks.chapter);
    changeChapterTo(-1);
}

void PLXMenu::setLanguageLabelTouch() {
    play(clicks.language);
    setNextLanguage();
}

void PLXMenu::setNextLanguageButtonTouch() {
    play(clicks.language);
    setNextLanguage();
}

void PLXMenu::setBannerImageButtonTouch() {
    play(clicks.banner);
    // shownBanner keeps its entry until its fade has ended, so the link belongs to the picture
    // fading out, not to the one below.
    Device::openURL(shownBanner.entry.getLink());
}

void PLXMenu::setShareLabelTouch() {
    play(clicks.share);
    PLXEmail::sendSocialShareEmail();
}

void PLXMenu::setContactLabelTouch() {
    play(clicks.share);
    PLXEmail::sendEmailTo(PLXConstants::supportAddress);
}

void PLXMenu::setCloseMenuButtonTouch() {
    // While the panel is still opening, hideMenu() would refuse; checking here also keeps the
    // click silent.
    if (state != State::open) return;
    play(clicks.close);
    hideMenu();
}

}  // namespace vantry
