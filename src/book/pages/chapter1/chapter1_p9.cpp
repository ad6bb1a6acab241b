/*
 * Shows a hidden dialog in step with the figure's animation and the music. A touch can bring the
 * dialog in, while a forward request first starts the figure and the dialog together, and leaves
 * the page once he can no longer animate. Turning back hands the chimney loop over first.
 */
#include "book/pages/chapter1/FiresidePages.h"
#include "book/views/chapter1/View_chapter1_P9_vandrel.h"

namespace vantry {

void chapter1_p9::registerElements() {
    registerReaders<View_chapter1_P9_vandrelReader>();
}

void chapter1_p9::onEnter() {
    FirelitPage::onEnter();
    dialog = loadHiddenDialog(1, inBackground("dialog"));
    vandrel = inBackground<View_chapter1_P9_vandrel>("vandrel");

    crackle.setup(0.05f, 0.2f, 1.5f, 2.0f);
    floodRoom(background(), 210000);
    lightElement(vandrel);
    playChimneyLoop();
}

void chapter1_p9::showDialog() {
    setPageTrack(9.2f);
    // Stops later touches from starting the fade again; turnForwardPage goes by the figure instead
    // and doesn't ask this flag.
    dialogArmed = false;
    // By then the music may belong to the next page.
    dialog->runAction(sequence(fadeIn(3), call([this] {
                                   if (!isLeaving()) setPageTrack(10);
                               })));
}

bool chapter1_p9::onTouchBegan(Touch*, Event*) {
    if (dialogArmed) showDialog();
    return true;
}

void chapter1_p9::turnForwardPage() {
    if (!vandrel->getCanAnimate()) return FirelitPage::turnForwardPage();
    vandrel->initAnimation();
    showDialog();
}

void chapter1_p9::turnBackPage() {
    handChimneyLoopOver([this] { FirelitPage::turnBackPage(); });
}

}  // namespace vantry
