#pragma once

#include "book/pages/StoryPage.h"

// The pages that are all picture and text. Each has a class only so that its scene file can name one.

#define PLX_PLAIN_PAGE(Class, Base) \
    class Class : public Base {     \
    public:                         \
        PLX_SCENE_CLASS(Class)      \
    };                              \
    using Class##Reader = Reader<Class>

namespace vantry {

/// The last page of the cover, where the reader is asked whether the makers may send messages.
class PermissionPage : public StoryPage {
public:
    void onEnter() override {
        StoryPage::onEnter();
        manager->askNotificationPermission();
    }
};

PLX_PLAIN_PAGE(cover_p3, StoryPage);
PLX_PLAIN_PAGE(cover_p4, PermissionPage);

PLX_PLAIN_PAGE(chapter1_p3, ScoredPage);
PLX_PLAIN_PAGE(chapter1_p13, StoryPage);
PLX_PLAIN_PAGE(chapter1_p16, ScoredPage);
PLX_PLAIN_PAGE(chapter1_p17, ScoredPage);
PLX_PLAIN_PAGE(chapter1_p22, ScoredPage);
PLX_PLAIN_PAGE(chapter1_p23, ScoredPage);
PLX_PLAIN_PAGE(chapter1_p24, ScoredPage);
PLX_PLAIN_PAGE(chapter1_p25, ScoredPage);

PLX_PLAIN_PAGE(chapter2_p4, StoryPage);
PLX_PLAIN_PAGE(chapter2_p6, StoryPage);
PLX_PLAIN_PAGE(chapter2_p14, StoryPage);
PLX_PLAIN_PAGE(chapter2_p18, StoryPage);
PLX_PLAIN_PAGE(chapter2_p22, StoryPage);
PLX_PLAIN_PAGE(chapter2_p25, StoryPage);
PLX_PLAIN_PAGE(chapter2_p28, StoryPage);

PLX_PLAIN_PAGE(chapter3_p3, StoryPage);
PLX_PLAIN_PAGE(chapter3_p7, StoryPage);
PLX_PLAIN_PAGE(chapter3_p8, StoryPage);
PLX_PLAIN_PAGE(chapter3_p9, StoryPage);

PLX_PLAIN_PAGE(sketchbook_p1, StoryPage);

}  // namespace vantry
