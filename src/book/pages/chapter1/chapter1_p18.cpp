/*
 * Lights the whole background from its origin by a fire that is not shown, and lets Vandrel's view
 * flicker at the same brightness as the room.
 */
#include "book/pages/chapter1/FiresidePages.h"
#include "book/views/chapter1/FiresideViews.h"

namespace vantry {

void chapter1_p18::registerElements() {
    registerReaders<View_chapter1_P18_vandrelReader>();
}

void chapter1_p18::onEnter() {
    FirelitPage::onEnter();
    lightRoom(background(), 3000);
    PLXLight::setAmbientLightColor(background(), Color::white());
    PLXLight::setLightPos(background(), {0, 0}, fireHeight);
    crackle.setup(0.05f, 0.2f, 0.1f, 1.0f);
    lightElement(inBackground<View_chapter1_P18_vandrel>("vandrel"));
}

}  // namespace vantry
