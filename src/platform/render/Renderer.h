#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/render/Batch.h"
#include "platform/render/Drawing.h"
#include "platform/render/Mesh.h"
#include "platform/render/Surface.h"
#include "platform/scene/Node.h"

namespace vantry {

/// Draws in the order it is asked to, joining neighbours of the same material into one draw call and leaving
/// out what cannot be seen. View space is the design area, or a render texture's own points.
class Renderer {
public:
    static Renderer& instance();

    // Where to draw

    /// Draws the director's stage, then `onTop`, with the device's screen fitted into the surface.
    void drawFrame(Surface& surface, Node* onTop = nullptr);
    /// Draws at once, with a view space of `viewSize` covering the surface. May be called while drawing.
    void drawInto(Surface& surface, Size viewSize, Drawing drawing);

    Size getViewSize() const { return pass.viewSize; }
    /// How many pixels the view space covers.
    Size getPixelSize() const { return pass.viewport.size; }

    // What to draw. `transform` maps the vertices' space to the view's.

    void drawTriangles(const Material& material, std::span<const Vertex> vertices,
                       std::span<const std::uint16_t> indices, const Transform& transform = {});
    void drawQuad(const Material& material, const Quad& quad, const Transform& transform = {});
    void drawLine(Vec2 from, Vec2 to, float width, const ColorF& color, const Transform& transform = {});
    void fillRect(const Rect& box, const ColorF& color, const Transform& transform = {});
    /// Replaces every pixel of the surface.
    void clear(const ColorF& color = {});

    /// Visits the node once the frame's scenes are drawn, outside any clipping, grid or transition, as a
    /// native view would show. Does nothing outside `drawFrame`.
    void drawAboveScene(Node& node, const Transform& parentTransform);

    // Clipping. Both kinds nest.

    /// Shows `content` only inside `box`, which is in view space.
    void clipToBox(const Rect& box, Drawing content);
    /// Shows `content` only where `stencil` would draw, whatever its opacity.
    void clipToStencil(Drawing stencil, Drawing content);
    bool isDrawingStencil() const { return pass.writtenBit; }

    /// Sends off what has been gathered.
    void flush() { batch.flush(); }
    /// Returns when the pixels are really there.
    void finish();
    /// Since the start of the process.
    int getDrawCalls() const { return batch.getDrawCalls(); }

private:
    /// Where drawing goes at the moment.
    struct Pass {
        Surface* surface = nullptr;
        Size viewSize;
        Rect viewport;
        /// In view space.
        std::optional<Rect> scissor;
        /// Each stencil has a bit of the stencil buffer: those that clip, and the one being drawn.
        unsigned testedBits = 0;
        unsigned writtenBit = 0;
        /// Grows around what is drawn into that bit.
        std::optional<Rect>* stencilBounds = nullptr;
    };

    struct Overlay {
        RefPtr<Node> node;
        Transform parentTransform;
    };

    void drawIn(const Pass& inner, Drawing drawing);
    void enter(const Pass& next);
    void applyScissor() const;
    void applyStencil() const;
    Rect getVisibleBox() const { return pass.scissor.value_or(Rect{{}, pass.viewSize}); }

    Pass pass;
    Batch batch;
    RefPtr<Texture> white = makeRef<Texture>(Image(1, 1, Pixel::white()));
    bool inFrame = false;
    std::vector<Overlay> overlays;
};

}  // namespace vantry
