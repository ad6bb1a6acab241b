/*
 * Lines children up, clips them to the layout's box and finds the next widget to focus. Changes of
 * type, size or children run `doLayout`, which does nothing for the absolute type. It works on
 * bounding boxes, so the children's scale and anchor need no care of their own.
 */
#include "platform/ui/Layout.h"

#include "platform/render/Renderer.h"

namespace vantry::ui {

void Layout::setLayoutType(Type newType) {
    type = newType;
    doLayout();
}

void Layout::doLayout() {
    if (type == Type::absolute) return;
    Vec2 topLeft{0, getContentSize().height};
    for (const auto& child : getChildren()) {
        const Rect box = child->getBoundingBox();
        // Moves the box's top left corner to the next free spot: in a height of 100, the first
        // box, with minX 5 and maxY 30, shifts by (-5, 70).
        child->setPosition(child->getPosition() + topLeft - Vec2{box.minX(), box.maxY()});
        topLeft += type == Type::horizontal ? Vec2{box.size.width, 0} : Vec2{0, -box.size.height};
    }
}

Widget* Layout::findNextFocusedWidget(Widget* current) const {
    bool passed = false;
    for (const auto& child : getChildren()) {
        auto* widget = dynamic_cast<Widget*>(child.get());
        // Tested before `passed` is updated, so the search starts behind `current`.
        if (passed && widget && widget->isEnabled()) return widget;
        passed = passed || child == current;
    }
    return current;
}

void Layout::addChild(Node* child, int z) {
    Widget::addChild(child, z);
    doLayout();
}

void Layout::removeChild(Node* child, bool cleanup) {
    Widget::removeChild(child, cleanup);
    doLayout();
}

void Layout::visit(Renderer& renderer, const Transform& parentTransform) {
    if (!clipping || !isVisible()) return Widget::visit(renderer, parentTransform);
    const Transform transform = parentTransform * getNodeToParentTransform();
    renderer.clipToBox(transform.apply(Rect{{}, getContentSize()}),
                       [&] { drawWithChildren(renderer, transform); });
}

void Layout::copySpecialProperties(const Widget& source) {
    const auto& other = static_cast<const Layout&>(source);
    clipping = other.clipping;
    setLayoutType(other.getLayoutType());
}

}  // namespace vantry::ui
