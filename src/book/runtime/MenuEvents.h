#pragma once

#include <functional>

namespace vantry {

/// What the menu tells the pieces of a page, which cannot see its class. It is the parent of the hub's
/// `menuRootNode`.
class MenuEvents {
public:
    virtual ~MenuEvents() = default;

    void setOnHideMenuAnimationEndedEventListener(std::function<void()> listener) {
        onHideEnded = std::move(listener);
    }
    void removeOnHideMenuAnimationEndedEventListener() { onHideEnded = nullptr; }

protected:
    std::function<void()> onHideEnded;
};

}  // namespace vantry
