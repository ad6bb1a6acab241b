/*
 * Loads a skeleton with its textures and turns the pose into textured quads, bounds and an overlay
 * of bones. `load` fills the data, the shared pose and the textures that the other methods work
 * from. Bounds and pictures both come from `forEachPicture`, which refreshes the world transforms
 * and carries the attachment corners into the figure's space, so both follow what was last written
 * to the pose.
 */
#include "platform/skeleton/Figure.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextureCache.h"

namespace vantry {
namespace {

/// Upright: the bottom of a picture is the region's last row.
Rect texCoordsOf(const Rect& pixels, Size texture) {
    // Rows count downwards, so v starts at the lower edge and the height is negative: rows 32 to
    // 64 of a texture 128 high give v 0.5 and height -0.25.
    return {{pixels.minX() / texture.width, pixels.maxY() / texture.height},
            {pixels.size.width / texture.width, -pixels.size.height / texture.height}};
}

}  // namespace

bool Figure::load(const std::string& jsonFile, const std::string& atlasFile) {
    const auto atlas = Atlas::read(atlasFile);
    auto read = atlas ? SkeletonData::read(jsonFile, *atlas) : std::nullopt;
    if (!read || !loadTextures(*atlas, atlasFile)) return false;

    // A failed load leaves data and pose as they were. The pose is assigned into, not replaced,
    // because handles share the object.
    data = std::move(*read);
    *pose = data.setupPose;
    // Taken after the move, as the pointer must lead into this figure's own map. A file without a
    // default skin gets an empty one here.
    defaultSkin = &data.skins["default"];
    return true;
}

bool Figure::loadTextures(const Atlas& atlas, const std::string& atlasFile) {
    for (const std::string& file : atlas.imageFiles) {
        // Kept in the order of `imageFiles`, because `region.image` indexes this list.
        if (textures.emplace_back(TextureCache::instance().load(file))) continue;
        logLine("%s: its image %s cannot be read", atlasFile.c_str(), file.c_str());
        return false;
    }
    for (const auto& [name, region] : atlas.regions) {
        const Rect image{{}, textures[region.image]->getContentSize()};
        if (image.contains({region.pixels.maxX(), region.pixels.maxY()})) continue;
        logLine("%s: region %s reaches out of its image", atlasFile.c_str(), name.c_str());
        return false;
    }
    return true;
}

const Attachment* Figure::attachmentOf(const SlotPose& slot) const {
    // The chosen skin wins; what it lacks is looked up in the default one.
    for (const Skin* candidate : {skin, defaultSkin}) {
        if (!candidate || !slot.attachment) continue;
        if (const auto found = candidate->find(*slot.attachment); found != candidate->end()) {
            return &found->second;
        }
    }
    return nullptr;
}

void Figure::forEachPicture(auto visit) const {
    pose->updateWorldTransforms();
    for (const SlotPose& slot : pose->slots) {
        const Attachment* attachment = attachmentOf(slot);
        if (!attachment) continue;
        auto corners = attachment->corners;
        for (Vec2& corner : corners) corner = pose->bones[slot.bone].world.apply(corner);
        visit(slot, *attachment, corners);
    }
}

Rect Figure::getBounds(const Transform& transform) const {
    // Starts inside out so that the first corner sets both: (2, 3) and (5, 1) end as low (2, 1)
    // and high (5, 3).
    Vec2 low{INFINITY, INFINITY};
    Vec2 high = -low;
    forEachPicture([&](const SlotPose&, const Attachment&, const std::array<Vec2, 4>& corners) {
        for (const Vec2 corner : corners) {
            const Vec2 point = transform.apply(corner);
            low = {std::min(low.x, point.x), std::min(low.y, point.y)};
            high = {std::max(high.x, point.x), std::max(high.y, point.y)};
        }
    });
    // Still inside out, so no picture was visited.
    if (low.x > high.x) return {transform.origin, {}};
    return {low, {high.x - low.x, high.y - low.y}};
}

void Figure::drawPictures(Renderer& renderer, Material material, ColorF tint,
                          const Transform& transform) const {
    forEachPicture(
        [&](const SlotPose& slot, const Attachment& attachment, const std::array<Vec2, 4>& corners) {
            material.texture = textures[attachment.region.image];
            Quad quad = makeQuad({}, Pixel::from(slot.color * tint),
                                 texCoordsOf(attachment.region.pixels, material.texture->getContentSize()));
            // Replaces the empty rectangle's positions; the quad's vertices must run in the same
            // order as the corners for the picture to sit right.
            for (std::size_t i = 0; i < quad.size(); ++i) quad[i].position = corners[i];
            renderer.drawQuad(material, quad, transform);
        });
}

void Figure::drawBones(Renderer& renderer, float alpha, const Transform& transform) const {
    constexpr float boneWidth = 4;
    constexpr Size joint{10, 10};

    pose->updateWorldTransforms();
    for (const BonePose& bone : pose->bones) {
        if (bone.length == 0) continue;
        renderer.drawLine(bone.world.origin, bone.world.apply(Vec2{bone.length, 0}), boneWidth,
                          {0.9f, 0.2f, 0.15f, alpha}, transform);
    }
    // A pass of its own, so that no bone's line covers a joint. Bones of zero length get a joint
    // too.
    for (const BonePose& bone : pose->bones) {
        renderer.fillRect({bone.world.origin - joint.center(), joint}, {1, 0.8f, 0.2f, alpha}, transform);
    }
}

}  // namespace vantry
