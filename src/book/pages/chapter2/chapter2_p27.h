#pragma once

#include "book/pages/StoryPage.h"
#include "book/views/SafeDoors.h"
#include "book/views/chapter2/View_chapter2_P27_maelis.h"

namespace vantry {

/// The cellar. The first touch opens the safe, brings Maelis in and dims the text; later ones bring it back.
class chapter2_p27 : public StoryPage {
public:
    PLX_SCENE_CLASS(chapter2_p27)

    void onEnter() override;
    void changeLanguage() override;
    bool onTouchBegan(Touch* touch, Event* event) override;

private:
    void registerElements() override;
    void placeTextOnPhone();
    void blowFogAway();

    SafeDoor* door = nullptr;
    View_chapter2_P27_maelis* maelis = nullptr;
    Node* textHolder = nullptr;
};
using chapter2_p27Reader = Reader<chapter2_p27>;

}  // namespace vantry
