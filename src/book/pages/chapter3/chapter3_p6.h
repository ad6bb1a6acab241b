/*
 * Passes every touch to both the safe door and the letter. Whatever opening the door returns goes
 * straight to the letter, so the two views, not the page, decide what a repeated touch does.
 */
#pragma once

#include "book/pages/StoryPage.h"
#include "book/views/SafeDoors.h"
#include "book/views/chapter3/View_chapter3_P6_carta.h"

namespace vantry {

/// One touch opens the safe and the letter in it, and another takes the letter.
class chapter3_p6 : public StoryPage {
public:
    PLX_SCENE_CLASS(chapter3_p6)

    void onEnter() override {
        StoryPage::onEnter();
        door = inBackground<View_chapter3_P6_puerta>("puerta");
        letter = inBackground<View_chapter3_P6_carta>("carta");
        // Hidden from the start; the page itself never shows the letter again and leaves that to
        // its view.
        letter->setOpacity(0);
    }

    bool onTouchBegan(Touch*, Event*) override {
        letter->takeLetterWithADelay(door->abrir());
        return true;
    }

private:
    void registerElements() override {
        registerReaders<View_chapter3_P6_puertaReader, View_chapter3_P6_cartaReader>();
    }

    SafeDoor* door = nullptr;
    View_chapter3_P6_carta* letter = nullptr;
};
using chapter3_p6Reader = Reader<chapter3_p6>;

}  // namespace vantry
