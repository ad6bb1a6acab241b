#pragma once

#include "book/pages/StoryPage.h"

namespace vantry {

/// Six links to the makers. Each opens as soon as a finger comes down on its button.
class credits_p2 : public StoryPage {
public:
    PLX_SCENE_CLASS(credits_p2)

    void onEnter() override;

    static void openLink(const std::string& url);

private:
    void link(std::string_view button, const std::string& url);
};
using credits_p2Reader = Reader<credits_p2>;

}  // namespace vantry
