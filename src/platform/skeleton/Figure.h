#pragma once

#include <memory>

#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"
#include "platform/skeleton/SkeletonData.h"

namespace vantry {

class Renderer;

/// What shows of a skeleton: the pictures of a skin, hung on the bones of a pose. Empty until it is loaded.
class Figure {
public:
    /// False, with the reason in the log, when a file is missing or malformed.
    bool load(const std::string& jsonFile, const std::string& atlasFile);

    const SkeletonData& getData() const { return data; }
    /// Shared with the handles of bones and slots.
    const std::shared_ptr<Pose>& getPose() const { return pose; }
    /// `newSkin` belongs to this figure's data.
    void setSkin(const Skin& newSkin) { skin = &newSkin; }

    /// Around the pictures, mapped by `transform`.
    Rect getBounds(const Transform& transform) const;
    void drawPictures(Renderer& renderer, Material material, ColorF tint, const Transform& transform) const;
    void drawBones(Renderer& renderer, float alpha, const Transform& transform) const;

private:
    bool loadTextures(const Atlas& atlas, const std::string& atlasFile);
    const Attachment* attachmentOf(const SlotPose& slot) const;
    /// Calls `visit(slot, attachment, corners)` from the back to the front; corners are in the figure's
    /// space.
    void forEachPicture(auto visit) const;

    SkeletonData data;
    std::shared_ptr<Pose> pose = std::make_shared<Pose>();
    std::vector<RefPtr<Texture>> textures;
    const Skin* skin = nullptr;
    const Skin* defaultSkin = nullptr;
};

}  // namespace vantry
