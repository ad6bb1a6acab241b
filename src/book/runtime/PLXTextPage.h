#pragma once

#include <string>
#include <vector>

#include "book/runtime/PLXPage.h"
#include "platform/render/Sprite.h"

namespace vantry {

/// A page with a text, and with dialogs for its beats. Both are images, one for each language.
class PLXTextPage : public PLXPage {
public:
    void onEnter() override;
    bool isOnEnterFinished() const { return onEnterFinished; }

    virtual void changeLanguage();
    /// Shows the page's own text or, from the first non-empty `name` on, the shared text of that name.
    /// A null `parent` is the page.
    virtual void renderText(Node* parent, Vec2 position, const std::string& name, float opacity);
    void removeText();
    /// Does nothing when the page has no such dialog in the current language.
    void loadDialogWithIndex(int index, Node* holder, bool replace = false);

protected:
    /// Null after `removeText`.
    RefPtr<Sprite> textImage;

private:
    std::vector<RefPtr<Sprite>> dialogs;
    std::string textName;
    bool textFound = false;
    bool onEnterFinished = false;
};

}  // namespace vantry
