#pragma once

#include "platform/ui/Widget.h"

namespace vantry::ui {

/// A widget that holds others, and may arrange them and clip them to its box.
class Layout : public Widget {
public:
    /// Children stay where they are put, or line up from the top left corner.
    enum class Type { absolute, vertical, horizontal };

    static Layout* create() { return make<Layout>(); }
    std::string getDescription() const override { return "Layout"; }

    /// Clips by the scissor rectangle, so to the upright box around the layout.
    void setClippingEnabled(bool clips) { clipping = clips; }

    virtual Type getLayoutType() const { return type; }
    virtual void setLayoutType(Type newType);
    /// Arranges the children. Runs by itself when they, the size or the type change.
    virtual void doLayout();
    /// The first enabled widget after `current` among the children; `current` when there is none.
    virtual Widget* findNextFocusedWidget(Widget* current) const;

    using Node::addChild;
    void addChild(Node* child, int z) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void visit(Renderer& renderer, const Transform& parentTransform) override;

protected:
    void onSizeChanged() override { doLayout(); }
    bool exposes(Vec2 worldPoint) const override { return !clipping || contains(worldPoint); }
    Widget* createCloneInstance() const override { return create(); }
    void copySpecialProperties(const Widget& source) override;

private:
    Type type = Type::absolute;
    bool clipping = false;
};

}  // namespace vantry::ui
