/*
 * Shows the page's text and dialogs as images picked by device, chapter, page and language.
 * `renderText` puts up the text, or a substitute picture when its image is missing.
 * `changeLanguage` loads the text again under the same parent and at the same position, and
 * dialogs again in their holders.
 */
#include "book/runtime/PLXTextPage.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/base/Journal.h"
#include "platform/render/TextureCache.h"

namespace vantry {
namespace {

/// The current page's image of a kind: "text" or "dialog_2".
std::string pageImagePath(const std::string& kind) {
    const PLXBookModel& model = bookModel();
    // For device D, chapter C, page 5 and language L, the kind "text" gives
    // "Texts/D/C/text_C_D_p5_L.png".
    return fmt::format("Texts/{0}/{1}/{2}_{1}_{0}_p{3}_{4}.png", model.getDevice(),
                       model.getCurrentChapterName(), kind, model.getCurrentPage(), model.getLanguage());
}

std::string sharedTextPath(const std::string& name) {
    return fmt::format("Texts/{}/z.commons/{}_{}.png", bookModel().getDevice(), name,
                       bookModel().getLanguage());
}

/// A language may lack an image, and the page works all the same: that is for the journal, not for the log.
Sprite* loadImage(const std::string& path) {
    TextureCache::instance().removeUnusedTextures();
    Sprite* image = Sprite::create(path);
    if (!image) Journal::record("missing", {{"what", path}});
    return image;
}

}  // namespace

void PLXTextPage::onEnter() {
    PLXPage::onEnter();
    renderText(nullptr, visibleSize().center(), "", 255);
    onEnterFinished = true;
}

void PLXTextPage::renderText(Node* parent, Vec2 position, const std::string& name, float opacity) {
    // The first non-empty name stays for good, so `changeLanguage` can pass an empty one and still
    // get the shared text.
    if (textName.empty()) textName = name;
    if (!textName.empty()) removeText();

    textImage = loadImage(textName.empty() ? pageImagePath("text") : sharedTextPath(textName));
    textFound = textImage;
    if (!textFound) {
        textImage = Sprite::create();
        textImage->setFile("Texts/text_00notFound_ipad.png");
    }

    // Fits the image to the visible width: 2000 wide on a screen of 1000 gives 0.5. The lower
    // bound of 1 prevents a division by zero.
    textImage->setScale(visibleSize().width / std::max(textImage->getContentSize().width, 1.0f));
    textImage->setPosition(position);
    // Converting a float outside the range of a byte is undefined, hence the clamp before the
    // cast.
    textImage->setOpacity(static_cast<std::uint8_t>(std::clamp(opacity, 0.0f, 255.0f)));
    (parent ? parent : this)->addChild(textImage);
}

void PLXTextPage::removeText() {
    if (textImage) std::exchange(textImage, nullptr)->removeFromParent();
}

void PLXTextPage::loadDialogWithIndex(int index, Node* holder, bool replace) {
    Sprite* dialog = loadImage(pageImagePath("dialog_" + std::to_string(index)));
    // Leaving before anything is removed keeps the old dialog in place when the new language has
    // none.
    if (!dialog) return;
    // `changeLanguage` reads the index back from this name, so it must remain a number.
    dialog->setName(std::to_string(index));

    if (replace && !holder->getChildren().empty()) {
        const RefPtr<Node> previous = holder->getChildren().front();
        holder->removeChild(previous);
        std::erase(dialogs, previous.get());
    }
    dialogs.emplace_back(dialog);
    holder->addChild(dialog);
}

void PLXTextPage::changeLanguage() {
    // The reference keeps the old image alive after `removeText`, as its position and opacity are
    // still needed. Its parent has to be read before the removal.
    if (const RefPtr<Sprite> previous = textImage) {
        Node* parent = previous->getParent();
        removeText();
        renderText(parent, previous->getPosition(), "", previous->getOpacity());
    }
    // Loading a dialog changes `dialogs`, so the loop walks a copy. Dialogs that have left their
    // holder are skipped.
    for (const auto& dialog : std::vector(dialogs.rbegin(), dialogs.rend())) {
        if (Node* holder = dialog->getParent())
            loadDialogWithIndex(std::stoi(dialog->getName()), holder, true);
    }
}

}  // namespace vantry
