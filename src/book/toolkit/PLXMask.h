#pragma once

#include "book/runtime/Reader.h"
#include "book/toolkit/PLXClippingNode.h"

namespace vantry {

/// Mixed into a child of a mask that wants to know when it has been moved under the clipping node.
class PLXMaskChild {
public:
    virtual void addedToMask() = 0;

protected:
    ~PLXMaskChild() = default;
};

/// Shows its children only inside the shape of the one named "mask". It rearranges them when it first enters,
/// which stops their actions and, but for a parallax container, their updates.
class PLXMask : public Node {
public:
    PLX_SCENE_CLASS(PLXMask)

    void onEnter() override;

    /// Where the children are to be found afterwards. Null until then.
    PLXClippingNode* clippingNode = nullptr;

private:
    void makeStencil(Node* shape);
    void clip(Node* child, int z);
};
using PLXMaskReader = Reader<PLXMask>;

}  // namespace vantry
