#pragma once

#include "book/menu/PLXMenu.h"
#include "book/runtime/PLXManager.h"
#include "platform/base/Immortal.h"

namespace vantry {

/// The book's own menu, which the hub puts into every page's scene.
class PLXMenuScene : public PLXMenu {
public:
    static PLXMenuScene* sharedPLXMenuScene() {
        static Immortal<RefPtr<PLXMenuScene>> menu(makeRef<PLXMenuScene>());
        return *menu;
    }

    PLXMenuScene() {
        if (!hub().isIpad()) setSpaceBetweenthumbnails(15);
    }
};

}  // namespace vantry
