/*
 * Fills the strip with the current chapter's thumbnails and follows the reader's choice among
 * them. createThumbnails() empties and rebuilds the strip, measuring scale and width on the way.
 * selectThumbnailLogic() records the page in selected and in the model and scrolls to it, whereas
 * selectThumbnail() moves the highlight to the recorded page, so on a tap the first has to precede
 * the second. A tap on the thumbnail already selected closes the menu instead.
 */
#include <fmt/core.h>

#include "book/menu/PLXMenu.h"
#include "book/menu/PLXScrollView.h"
#include "book/runtime/PLXManager.h"
#include "book/runtime/Require.h"
#include "platform/render/DrawNode.h"
#include "platform/ui/Button.h"

namespace vantry {
namespace {

constexpr float borderWidth = 8;
constexpr float baseScrollTime = 2;

/// "Miniaturas" are thumbnails.
std::string thumbnailFile(std::string_view page) {
    return fmt::format("Menu/Miniaturas/mini_{}_{}.jpg", page, bookModel().getDevice());
}

std::vector<std::string> thumbnailFilesOfChapter() {
    std::vector<std::string> files;
    for (int page = 1; page <= bookModel().getCurrentChapterTotalPages(); ++page) {
        files.push_back(thumbnailFile(fmt::format("{}_p{}", bookModel().getCurrentChapterName(), page)));
    }
    return files;
}

/// The height of a selected thumbnail before scaling.
float highlightedHeight(const Node& button, const Node* background) {
    const float height = background ? background->getContentSize().height * background->getScale() : 0;
    // Without a background, or with one of no height, the border counts: a button 200 high gives
    // 200 + 2 * 8 = 216.
    return height > 0 ? height : button.getContentSize().height + 2 * borderWidth;
}

Node* createBorder(Size around, Color color) {
    constexpr Vec2 margin{borderWidth, borderWidth};
    DrawNode* border = DrawNode::create();
    border->drawSolidRect(-margin, around.toVec2() + margin, ColorF::from(color));
    return border;
}

}  // namespace

void PLXMenu::loadThumbnailsScrollView(Name name) {
    Node* placeholder = require(pageHolder, name);
    strip = PLXScrollView::create();
    strip->setContentSize(placeholder->getContentSize());
    placeholder->addChild(strip);
}

void PLXMenu::createThumbnails() {
    setThumbnailsProperties();
    generateThumbnails();
}

void PLXMenu::setThumbnailsProperties() {
    strip->removeAllChildren();
    strip->setBounceEnabled(true);
    strip->setTouchEnabled(true);
}

void PLXMenu::generateThumbnails() {
    const std::vector<std::string> files = thumbnailFilesOfChapter();
    const Size view = strip->getContentSize();
    float x = 0;
    for (int index = 0; index < std::ssize(files); ++index) {
        ui::Layout* holder = ui::Layout::create();
        holder->setAnchorPoint({0.5f, 0.5f});
        holder->setPosition({x, view.height / 2});
        holder->addChild(createThumbnail(files[index], index));
        strip->addChild(holder);
        x += thumbnailWidth + thumbnailSpacing;
    }
    const float lastCenter = x - (thumbnailWidth + thumbnailSpacing);
    // The first centre lies at 0. Three thumbnails 100 wide and 15 apart have centres at 0, 115
    // and 230, so in a view of 800 the container is 1030 wide.
    strip->setInnerContainerSize({view.width + lastCenter, view.height});
    strip->scrollToLeft(0, attenuatedScroll);
    selectThumbnail();
}

ui::Button* PLXMenu::createThumbnail(const std::string& file, int index) {
    ui::Button* button = ui::Button::create(file);
    // No width means that the picture was not loaded, so the default takes its place before
    // anything is measured.
    if (button->getContentSize().width == 0) button->loadImage(thumbnailFile("default"));
    // Zero stands for not yet measured; the first button sets the scale for later ones too. With a
    // strip 324 high and a highlighted height of 216, it is 1.5.
    if (thumbnailScale == 0) {
        thumbnailScale = strip->getContentSize().height / highlightedHeight(*button, thumbnailBackground);
    }
    createPageNumberInThumbnail(button, index);
    button->setPressZoom(0);
    button->setScale(thumbnailScale);
    thumbnailWidth = button->getContentSize().width * thumbnailScale;
    setThumbnailListener(button, index);
    return button;
}

void PLXMenu::setThumbnailListener(ui::Button* button, int index) {
    button->setTouchCallback([this, index](ui::Widget*, TouchPhase phase) {
        if (phase == TouchPhase::ended) onThumbnailTapped(index);
    });
}

void PLXMenu::onThumbnailTapped(int index) {
    if (index == selected.page - 1) return hideMenu();
    selectThumbnailLogic(index, false);
    selectThumbnail();
    play(clicks.thumbnail);
}

void PLXMenu::selectThumbnailLogic(int index, bool immediate) {
    selected.page = index + 1;
    bookModel().setCurrentPage(selected.page);
    if (timeFromTouch) setAutoscrollDisplacementTimeLogic();
    // Brings the thumbnail's centre to the middle: in a view of 800 with steps of 115, index 2
    // gives 400 - 230 = 170.
    const float x =
        strip->getContentSize().width / 2 - (thumbnailWidth + thumbnailSpacing) * static_cast<float>(index);
    strip->startAutoScrollToDestination({x, 0}, immediate ? 0 : selectionScrollTime, attenuatedScroll);
}

/// The nearer the middle a tap is, the more gently the strip moves.
void PLXMenu::setAutoscrollDisplacementTimeLogic() {
    const float half = strip->getContentSize().width / 2;
    const float nearness = 1 - std::abs(strip->getTouchBeganPosition().x - half) / half;
    // In a view of 800 a tap at 400 takes 2 seconds and one at 300 takes 1.5; from 200 outwards
    // the floor of 0.5 holds it at 1.
    selectionScrollTime = baseScrollTime * std::max(0.5f, nearness);
}

void PLXMenu::selectThumbnail() {
    Node* button = requireChildAt(requireChildAt(strip, selected.page - 1), 0);
    const int behind = button->getLocalZOrder() - 1;
    if (thumbnailBackground) {
        // One background node serves the whole strip and travels from button to button. For a
        // button with z-order 0 it gets -1, which draws it behind the picture.
        thumbnailBackground->moveToParent(button, behind);
        thumbnailBackground->setPosition(button->getPosition() + button->getContentSize().center());
    } else {
        if (thumbnailBorder) thumbnailBorder->removeFromParent();
        thumbnailBorder = createBorder(button->getContentSize(), selectedThumbnailColor);
        button->addChild(thumbnailBorder, behind);
    }
}

}  // namespace vantry
