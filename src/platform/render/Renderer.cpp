/*
 * Turns drawing requests into batched triangles, under a current pass that says which surface,
 * viewport, scissor and stencil bits apply. Drawing into a surface and both kinds of clipping work
 * alike: drawIn enters a changed copy of the pass, runs the callback and enters the former pass
 * again, so they can nest freely. Whatever changes OpenGL's state must flush the batch first,
 * because gathered triangles belong to the state they were requested under.
 */
#include "platform/render/Renderer.h"

#include <bit>

#include <GLES2/gl2.h>

#include "platform/base/Immortal.h"
#include "platform/base/Log.h"
#include "platform/render/Boxes.h"
#include "platform/render/Program.h"
#include "platform/scene/Director.h"

namespace vantry {
namespace {

constexpr Rect clipSpace{{-1, -1}, {2, 2}};
constexpr unsigned allStencilBits = 0xFF;

Rect snappedToPixels(const Rect& box) {
    // Rounds the edges rather than the size, so boxes that share an edge still meet: 0.4 to 10.6
    // becomes 0 to 11.
    return boxBetween({std::round(box.minX()), std::round(box.minY())},
                      {std::round(box.maxX()), std::round(box.maxY())});
}

void setPixelBox(decltype(&glViewport) setter, const Rect& box) {
    setter(static_cast<GLint>(box.minX()), static_cast<GLint>(box.minY()),
           static_cast<GLsizei>(box.size.width), static_cast<GLsizei>(box.size.height));
}

Rect boundsOf(std::span<const Vertex> vertices) {
    // Needs at least one vertex; drawTriangles checks for that first.
    Rect bounds{vertices.front().position};
    for (const Vertex& vertex : vertices) bounds = boxAround(bounds, {vertex.position});
    return bounds;
}

bool leavesNoTrace(std::span<const Vertex> vertices, BlendFunc blend) {
    return blend.ignoresTransparent() &&
           std::ranges::all_of(vertices, [](const Vertex& vertex) { return vertex.color == Pixel{}; });
}

}  // namespace

Renderer& Renderer::instance() {
    static Immortal<Renderer> renderer;
    return *renderer;
}

void Renderer::drawFrame(Surface& surface, Node* onTop) {
    Director& director = Director::instance();
    const View& view = director.getView();
    const Rect viewport =
        stretching(view.getFrameSize(), surface.fit(view.getFrameSize())).apply(view.getViewport());
    drawIn({&surface, view.getDesignSize(), snappedToPixels(viewport)}, [&] {
        clear({0, 0, 0, 1});
        inFrame = true;
        director.draw(*this);
        // Off before the overlays are visited, so that an overlay cannot add to the list while it
        // is being walked.
        inFrame = false;
        for (const auto& [node, parentTransform] : overlays) node->visit(*this, parentTransform);
        overlays.clear();
        if (onTop) onTop->visit(*this, {});
    });
}

void Renderer::drawInto(Surface& surface, Size viewSize, Drawing drawing) {
    drawIn({&surface, viewSize, {{}, surface.getSize()}}, drawing);
}

void Renderer::drawAboveScene(Node& node, const Transform& parentTransform) {
    if (inFrame) overlays.push_back({&node, parentTransform});
}

void Renderer::drawTriangles(const Material& material, std::span<const Vertex> vertices,
                             std::span<const std::uint16_t> indices, const Transform& transform) {
    // A transparent shape still counts in a stencil, where coverage matters and colour does not.
    if (vertices.empty() || (!isDrawingStencil() && leavesNoTrace(vertices, material.blend))) return;
    const Rect seen = intersection(transform.apply(boundsOf(vertices)), getVisibleBox());
    if (isEmpty(seen)) return;
    // Only the visible part counts. The bounds stay unset until something is really drawn.
    if (auto* bounds = pass.stencilBounds) *bounds = boxAround(bounds->value_or(seen), seen);

    Material complete = material;
    // White times the vertex colour is the vertex colour, so plain fills can use the same shader
    // as textured quads.
    if (!complete.texture) complete.texture = white;
    if (!complete.programState) {
        complete.programState =
            &Program::builtIn(VertexShader::viewSpace, FragmentShader::tinted).getSharedState();
    }
    batch.add(complete, vertices, indices, transform, stretching(pass.viewSize, clipSpace));
}

void Renderer::drawQuad(const Material& material, const Quad& quad, const Transform& transform) {
    // Two triangles that share the diagonal from corner 0 to corner 2.
    static constexpr std::array<std::uint16_t, 6> indices{0, 1, 2, 0, 2, 3};
    drawTriangles(material, quad, indices, transform);
}

void Renderer::drawLine(Vec2 from, Vec2 to, float width, const ColorF& color, const Transform& transform) {
    if (from == to) return;
    const Vec2 along = to - from;
    // Equal ends would divide by zero here. From (0, 0) to (10, 0) at width 2, across is (0, 10) *
    // 0.2 = (0, 2), and the box's half unit to each side makes 1 above and 1 below.
    const Vec2 across = Vec2{-along.y, along.x} * (width / along.length());
    fillRect({{0, -0.5f}, {1, 1}}, color, transform * Transform{along, across, from});
}

void Renderer::fillRect(const Rect& box, const ColorF& color, const Transform& transform) {
    drawQuad({}, makeQuad(box, Pixel::from(color)), transform);
}

void Renderer::clear(const ColorF& color) {
    // Triangles requested before the clear must not appear on top of it.
    flush();
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Renderer::clipToBox(const Rect& box, Drawing content) {
    Pass clipped = pass;
    clipped.scissor = intersection(box, getVisibleBox());
    if (!isEmpty(*clipped.scissor)) drawIn(clipped, content);
}

void Renderer::clipToStencil(Drawing stencil, Drawing content) {
    // The lowest bit above those in use: with bits 1 and 2 tested, the width of 3 is 2 and the new
    // bit is 4. With eight in use it would be 256, which the mask turns into 0.
    const unsigned bit = 1u << std::bit_width(pass.testedBits | pass.writtenBit);
    if (!verify(bit & allStencilBits, "Stencils nest at most eight deep")) return;

    std::optional<Rect> bounds;
    Pass writing = pass;
    writing.writtenBit = bit;
    writing.stencilBounds = &bounds;
    drawIn(writing, [&] {
        // The stencil mask is already the written bit, so the outer stencils' bits survive this.
        glClear(GL_STENCIL_BUFFER_BIT);
        stencil(*this);
    });
    // An empty stencil lets nothing through, so the content is not even run.
    if (!bounds) return;

    Pass clipped = pass;
    clipped.testedBits |= bit;
    // Saves testing the pixels that the stencil is nowhere near.
    clipped.scissor = intersection(grown(*bounds, 1), getVisibleBox());
    drawIn(clipped, content);
}

void Renderer::finish() {
    flush();
    glFinish();
}

void Renderer::drawIn(const Pass& inner, Drawing drawing) {
    // A copy, since entering the inner pass overwrites the member.
    const Pass outer = pass;
    enter(inner);
    drawing(*this);
    enter(outer);
}

void Renderer::enter(const Pass& next) {
    flush();
    pass = next;
    // Outside any drawing there is no surface, and so nothing to set up.
    if (!pass.surface) return;
    pass.surface->bind(pass.testedBits || pass.writtenBit);
    setPixelBox(glViewport, pass.viewport);
    applyScissor();
    applyStencil();
}

void Renderer::applyScissor() const {
    if (!pass.scissor) return glDisable(GL_SCISSOR_TEST);
    glEnable(GL_SCISSOR_TEST);
    // The scissor is in view points and OpenGL wants pixels of the surface, so it is scaled and
    // shifted just as the viewport is.
    setPixelBox(glScissor, snappedToPixels(stretching(pass.viewSize, pass.viewport).apply(*pass.scissor)));
}

void Renderer::applyStencil() const {
    (pass.testedBits || pass.writtenBit ? glEnable : glDisable)(GL_STENCIL_TEST);
    // Passes where every tested bit is set; with none tested, everywhere. Replacing writes the
    // reference's ones, but the mask lets through only the written bit. With 1 tested and 2
    // written, a pixel at 1 becomes 3 and a pixel at 0 stays 0, so a nested stencil is confined to
    // its parent.
    glStencilFunc(GL_EQUAL, allStencilBits, pass.testedBits);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glStencilMask(pass.writtenBit);
    // A stencil's shapes leave their mark in the stencil buffer alone, not in the picture.
    const GLboolean paints = !pass.writtenBit;
    glColorMask(paints, paints, paints, paints);
}

}  // namespace vantry
