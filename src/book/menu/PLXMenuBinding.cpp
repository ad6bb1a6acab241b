/*
 * Connects the nodes of a loaded layout to the menu. getUIReferences() matches node names against
 * two tables of loaders: one for the panel's elements, which are fetched and mostly given a touch
 * reaction, and one for the nodes beside it, which supply colours, a background and a spacing.
 * Touches go through listen(), which checks the menu's state and an optional gate at the moment of
 * the touch and then calls a member function. Arrows missing from the layout are bound afterwards,
 * because the chapter logic uses them without a null check.
 */
#include <map>

#include "book/menu/PLXMenu.h"
#include "book/runtime/Require.h"
#include "book/toolkit/PLXTouch.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace vantry {
namespace {

using Loaders = std::map<std::string, void (PLXMenu::*)(const std::string&)>;

/// Walks a copy, since a loader may add a stand-in beside them.
void loadEach(PLXMenu& menu, const Node::Children& nodes, const Loaders& loaders) {
    for (const auto& node : Node::Children(nodes)) {
        // Nodes without an entry in the table are passed over, so a layout may hold extra
        // decoration.
        if (const auto loader = loaders.find(node->getName()); loader != loaders.end()) {
            (menu.*loader->second)(loader->first);
        }
    }
}

}  // namespace

void PLXMenu::getUIReferences() {
    const Loaders elements{
        {"background", &PLXMenu::loadBackground},
        {"chapterLabel", &PLXMenu::loadChapterLabel},
        {"chapterRightButton", &PLXMenu::loadChapterRightButton},
        {"chapterLeftButton", &PLXMenu::loadChapterLeftButton},
        {"languageLabel", &PLXMenu::loadLanguageLabel},
        {"nextLanguageButton", &PLXMenu::loadNextLanguageButton},
        {"bannerImageButton", &PLXMenu::loadBannerImageButton},
        {"shareLabel", &PLXMenu::loadShareLabel},
        {"contactLabel", &PLXMenu::loadContactLabel},
        {"musicLabel", &PLXMenu::loadMusicLabel},
        {"musicOnLabel", &PLXMenu::loadMusicOnLabel},
        {"musicOffLabel", &PLXMenu::loadMusicOffLabel},
        {"selectedMenuItemSprite", &PLXMenu::loadSelectedMenuItemSprite},
        {"toggleMusicSprite", &PLXMenu::loadToggleMusicSprite},
        {"BSOLabel", &PLXMenu::loadBSOLabel},
        {"moreAppsLabel", &PLXMenu::loadMoreAppsLabel},
        {"closeMenuButton", &PLXMenu::loadCloseMenuButton},
        {"chapterImage", &PLXMenu::loadChapterImages},
    };
    const Loaders styles{
        {"selectedMenuItemColorLabel", &PLXMenu::loadSelectedMenuItemColorLabel},
        {"unselectedMenuItemColorLabel", &PLXMenu::loadUnselectedMenuItemColorLabel},
        {"selectedThumbnailColorLabel", &PLXMenu::loadSelectedThumbnailColorLabel},
        {"selectedThumbnailBackgroundSprite", &PLXMenu::loadSelectedThumbnailBackgroundSprite},
        {"spaceBetweenMusicAndToggle", &PLXMenu::loadSpaceBetweenMusicAndToggle},
    };
    loadEach(*this, pageHolder->getChildren(), elements);
    // bannerButton is set by the pass above, and the two banner sprites become its children, so
    // this cannot come earlier.
    if (bannerButton) loadBannerImages();
    // The range starts at the root's second child, so the root must have at least one child; the
    // first is not looked up among the styles.
    loadEach(*this, {root->getChildren().begin() + 1, root->getChildren().end()}, styles);

    // The menu cannot do without these: if the file lacks them, stand-ins are bound.
    if (!nextChapterArrow) loadChapterRightButton("chapterRightButton");
    if (!previousChapterArrow) loadChapterLeftButton("chapterLeftButton");
}

template <class T>
T* PLXMenu::bind(Name name, Reaction reaction) {
    T* element = require<T>(pageHolder, name);
    listen(element, reaction);
    return element;
}

// The lambda keeps the menu as a plain pointer, so the menu has to outlive the listeners it puts
// on its nodes.
void PLXMenu::listen(Node* element, Reaction reaction) {
    PLXGestures::createTouch(element)->setOnTouchEndedEventListener([this, reaction](Touch*, Event* event) {
        // Closed, the panel waits below the page, where a screen with bars can still be touched.
        // Closing, it has already acted on what was chosen.
        if (state == State::closed || state == State::closing) return;
        // Propagation is stopped before the gate is read, so a reaction with a closed gate can
        // still keep the touch from other listeners.
        if (reaction.stopsPropagation) event->stopPropagation();
        // The gate is a pointer to a flag, read anew at the touch: changing gates.nextChapter
        // takes effect without binding again. A null gate counts as open.
        if (!reaction.gate || *reaction.gate) (this->*reaction.hook)();
    });
}

// The elements of the panel

void PLXMenu::loadBackground(Name name) {
    bind(name, {&PLXMenu::setBackgroundTouch, &gates.background});
}

void PLXMenu::loadChapterLabel(Name name) {
    labels.chapter = bind<ui::Text>(name, {&PLXMenu::setChapterLabelTouch});
}

void PLXMenu::loadChapterRightButton(Name name) {
    // The gate is closed on the last chapter, which keeps changeChapterTo(+1) within the book.
    nextChapterArrow = bind<ui::Button>(name, {.hook = &PLXMenu::setChapterRightButtonTouch,
                                               .gate = &gates.nextChapter,
                                               .stopsPropagation = false});
}

void PLXMenu::loadChapterLeftButton(Name name) {
    previousChapterArrow = bind<ui::Button>(name, {.hook = &PLXMenu::setChapterLeftButtonTouch,
                                                   .gate = &gates.previousChapter,
                                                   .stopsPropagation = false});
}

void PLXMenu::loadLanguageLabel(Name name) {
    labels.language = bind<ui::Text>(name, {&PLXMenu::setLanguageLabelTouch, &gates.language});
}

void PLXMenu::loadNextLanguageButton(Name name) {
    bind(name, {.hook = &PLXMenu::setNextLanguageButtonTouch, .stopsPropagation = false});
}

void PLXMenu::loadBannerImageButton(Name name) {
    bannerButton = bind(name, {.hook = &PLXMenu::setBannerImageButtonTouch, .stopsPropagation = false});
}

void PLXMenu::loadShareLabel(Name name) {
    labels.share = bind<ui::Text>(name, {&PLXMenu::setShareLabelTouch});
}

void PLXMenu::loadContactLabel(Name name) {
    labels.contact = bind<ui::Text>(name, {&PLXMenu::setContactLabelTouch});
}

void PLXMenu::loadMusicLabel(Name name) {
    labels.music = bind<ui::Text>(name, {&PLXMenu::setMusicLabelTouch, &gates.music});
}

void PLXMenu::loadMusicOnLabel(Name name) {
    labels.musicOn = bind<ui::Text>(name, {&PLXMenu::setMusicOnLabelTouch});
}

void PLXMenu::loadMusicOffLabel(Name name) {
    labels.musicOff = bind<ui::Text>(name, {&PLXMenu::setMusicOffLabelTouch});
}

void PLXMenu::loadSelectedMenuItemSprite(Name name) {
    musicMarker = require(pageHolder, name);
}

void PLXMenu::loadToggleMusicSprite(Name name) {
    // Calls the same hook as the music label but has no gate, so gates.music does not hold it
    // back.
    musicToggle = bind(name, {&PLXMenu::setMusicLabelTouch});
}

void PLXMenu::loadBSOLabel(Name name) {
    labels.soundtrack = bind<ui::Text>(name, {&PLXMenu::setBSOLabelTouch});
}

void PLXMenu::loadMoreAppsLabel(Name name) {
    labels.moreApps = bind<ui::Text>(name, {&PLXMenu::setBannerImageButtonTouch});
}

void PLXMenu::loadCloseMenuButton(Name name) {
    const Reaction close{&PLXMenu::setCloseMenuButtonTouch};
    // The direct children listen as well as the button itself. If one touch on the open menu
    // reaches two of them, the first call moves the state to closing and the second is dropped in
    // listen().
    for (Node* part : require(pageHolder, name)->getChildren()) listen(part, close);
    bind(name, close);
}

// The nodes beside the panel, which only carry a style

void PLXMenu::loadSelectedMenuItemColorLabel(Name name) {
    selectedItemColor = require<ui::Text>(root, name)->getTextColor();
}

void PLXMenu::loadUnselectedMenuItemColorLabel(Name name) {
    unselectedItemColor = require<ui::Text>(root, name)->getTextColor();
}

void PLXMenu::loadSelectedThumbnailColorLabel(Name name) {
    selectedThumbnailColor = require<ui::Text>(root, name)->getTextColor();
}

void PLXMenu::loadSelectedThumbnailBackgroundSprite(Name name) {
    // Stays unset when the layout has no such node; selectThumbnail() then draws a border in
    // selectedThumbnailColor instead.
    thumbnailBackground = require(root, name);
}

void PLXMenu::loadSpaceBetweenMusicAndToggle(Name name) {
    const Node* space = require(root, name);
    // The spacing is the width as drawn: a node 40 wide at a horizontal scale of 0.5 gives 20.
    musicSpacing = space->getContentSize().width * space->getScaleX();
}

}  // namespace vantry
