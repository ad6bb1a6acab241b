/*
 * Switches the menu between chapters and cross-fades the chapter picture. changeChapterTo() moves
 * the book model first, because names, thumbnails, arrows and picture are then worked out from it.
 * The pictures are loaded once into chapterImages and lend their textures to two stacked sprites,
 * of which the front one fades to uncover the back.
 */
#include "book/menu/PLXMenu.h"
#include "book/runtime/PLXManager.h"
#include "book/runtime/Require.h"
#include "platform/action/Actions.h"
#include "platform/ui/Button.h"

namespace vantry {
namespace {

constexpr float crossFadeTime = 0.3f;

std::string chapterImageFile(const std::string& name) {
    return "Menu/chapterImages/chapterImage_" + name + ".png";
}

Sprite* createChapterImage(const std::string& name) {
    Sprite* image = Sprite::create();
    if (!image->setFile(chapterImageFile(name))) image->setFile(chapterImageFile("default"));
    return image;
}

}  // namespace

void PLXMenu::changeChapterTo(int delta) {
    selected.chapter += delta;
    bookModel().setCurrentPlace(selected.chapter, 1);
    selected.chapterName = bookModel().getCurrentChapterName();
    // The page goes back to 1 before the strip is rebuilt, since createThumbnails() ends by
    // marking the thumbnail of selected.page, and the new chapter may have fewer pages.
    selectThumbnailLogic(0, false);
    updateLanguageForLabels();
    createThumbnails();
    updateChapterButtonsVisibility();
    updateChapterImage(delta);
}

void PLXMenu::updateChapterButtonsVisibility() {
    gates.nextChapter = selected.chapter != bookModel().getNumberOfChapters();
    gates.previousChapter = selected.chapter != 1;
    nextChapterArrow->setEnabled(gates.nextChapter);
    previousChapterArrow->setEnabled(gates.previousChapter);
}

void PLXMenu::loadChapterImages(Name name) {
    Node* holder = require(pageHolder, name);
    std::string suffix = customPropertyOf(*holder);
    if (suffix.empty()) suffix = bookModel().getDevice();

    for (int index = 0; index < bookModel().getNumberOfChapters(); ++index) {
        const std::string chapter = bookModel().nameOfChapter(index);
        chapterImages.emplace_back(createChapterImage(chapter + "_" + suffix))->setName(chapter);
    }
    holder->addChild(backChapterImage = createChapterImage("default"));
    holder->addChild(frontChapterImage = createChapterImage("default"));
    updateChapterImage(0);
}

void PLXMenu::updateChapterImage(int delta) {
    if (chapterImages.empty()) return;
    const auto show = [this](Sprite* sprite, int chapter) {
        // Chapters count from 1 and the vector from 0: chapter 3 is chapterImages[2].
        sprite->setTexture(chapterImages[chapter - 1]->getTexture());
        sprite->setTextureRect(chapterImages.front()->getTextureRect());
    };
    const int chapter = bookModel().getCurrentChapter();
    // From chapter 2 to 3, delta is 1: the front shows 2 and fades over 3. With delta 0 both show
    // the same picture.
    show(frontChapterImage, chapter - delta);
    show(backChapterImage, chapter);
    // A fade still running would later put its own, older chapter on the front sprite.
    frontChapterImage->stopAllActions();
    frontChapterImage->setOpacity(255);
    frontChapterImage->runAction(
        sequence(fadeOut(crossFadeTime), call([this, show, chapter] { show(frontChapterImage, chapter); })));
}

}  // namespace vantry
