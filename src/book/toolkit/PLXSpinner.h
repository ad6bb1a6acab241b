#pragma once

#include "book/runtime/Reader.h"
#include "platform/render/Sprite.h"

namespace vantry {

/// An activity indicator, hidden unless it is running.
class PLXSpinner : public Node {
public:
    PLX_SCENE_CLASS(PLXSpinner)
    bool init() override;

    void runSpinner();
    void stopSpinner();

private:
    Sprite* indicator = nullptr;
    std::vector<SpriteFrame> frames;
};
using PLXSpinnerReader = Reader<PLXSpinner>;

}  // namespace vantry
