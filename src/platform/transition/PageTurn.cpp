/*
 * Draws a page turn as layers of triangles over the incoming scene. The first `draw` photographs
 * the outgoing scene and sets up page, mirror and shaders, which the drawing methods then rely on.
 * Each frame builds a `PageCurl` for its progress, and `drawStretch` cuts the page into strips
 * parallel to the crease, placed and coloured by the painter it is given. Geometry is worked out
 * for a forward turn, and `toView` mirrors it for a backward one.
 */
#include "platform/transition/PageTurn.h"

#include <algorithm>

#include "platform/render/Program.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"

namespace vantry {
namespace {

constexpr float quarterTurn = toRadians(90);
/// Farther from the crease than any point of a page.
constexpr float far = 1e6f;
constexpr int stripsInQuarterTurn = 16;
constexpr BlendFunc replace{BlendFactor::one, BlendFactor::zero};

/// Warm paper with the print showing faintly through it, its edges smoothed over one pixel.
constexpr const char* backOfSheetShader = R"(
uniform vec2 u_pixels;
void main() {
    vec3 paper = mix(vec3(0.97, 0.94, 0.87), texture2D(u_texture, v_texCoord).rgb, 0.13);
    vec2 inside = clamp(min(v_texCoord, 1.0 - v_texCoord) * u_pixels, 0.0, 1.0);
    gl_FragColor = vec4(paper * v_color.rgb, 1.0) * inside.x * inside.y;
})";

/// The sheet's shape, dying away over `u_blur` outside its edges.
constexpr const char* softShadowShader = R"(
uniform vec2 u_blur;
void main() {
    vec2 outside = max(max(-v_texCoord, v_texCoord - 1.0) / u_blur, 0.0);
    float nearness = max(1.0 - length(outside), 0.0);
    gl_FragColor = v_color * nearness * nearness;
})";

RefPtr<ProgramState> stateOf(const char* shader) {
    return ProgramState::create(Program::get(VertexShader::viewSpace, shader));
}

constexpr ColorF grey(float light) {
    return {light, light, light, 1};
}

constexpr ColorF shadow(float depth) {
    return {0, 0, 0, depth};
}

}  // namespace

PageTurn::PageTurn(float seconds, bool backwards)
    : Transition(backwards ? "page-back" : "page-forward", seconds), backwards(backwards) {}

void PageTurn::draw(Renderer& renderer, Scene& outgoing, Scene& incoming, float progress) {
    if (!print) prepare(renderer, outgoing);
    const PageCurl curl(page.size, progress);
    // Full from an eighth of the turn on; at progress 0.0625 it is 0.5.
    const float shadowStrength = std::min(1.0f, progress * 8);

    // Painted from the table upwards. Later layers cover parts of earlier ones, so the order
    // matters.
    drawUncovered(renderer, curl, incoming);
    drawRollShadow(renderer, curl, shadowStrength);
    drawFront(renderer, curl);
    drawFlapShadow(renderer, curl, shadowStrength);
    drawBack(renderer, curl);
}

void PageTurn::prepare(Renderer& renderer, Scene& outgoing) {
    page = {{}, renderer.getViewSize()};
    // Maps x to the width minus x: on a page 1000 wide, 1000 becomes 0.
    if (backwards) toView = {.xAxis = {-1, 0}, .origin = {page.size.width, 0}};
    print = snapshot.take(renderer, [&] {
        renderer.clear(grey(0));
        outgoing.visit(renderer, {});
    });
    backOfSheet = stateOf(backOfSheetShader);
    softShadow = stateOf(softShadowShader);
    if (backOfSheet) backOfSheet->setUniform("u_pixels", renderer.getPixelSize().toVec2());
}

void PageTurn::drawUncovered(Renderer& renderer, const PageCurl& curl, Scene& incoming) const {
    const PageCurl::Piece uncovered = curl.band(page, 0, far);
    // At progress 0 nothing lies past the crease, and the incoming scene isn't visited.
    if (uncovered.corners().empty()) return;
    const float left = std::ranges::min(uncovered.corners(), {}, &Vec2::x).x - 1;
    const Rect box{{left, 0}, {page.size.width - left, page.size.height}};
    // The box is upright while the crease slants, so the incoming scene also covers some of the
    // page that is still flat; `drawFront` paints over that. Only the box is mirrored for a
    // backward turn, not the scene.
    renderer.clipToBox(toView.apply(box), [&] { incoming.visit(renderer, {}); });
}

void PageTurn::drawRollShadow(Renderer& renderer, const PageCurl& curl, float strength) const {
    const float reach = curl.getShadowReach();
    drawStretch(renderer, curl, {page, 0, reach, stripsInQuarterTurn}, {}, [&](Vec2 point) {
        const float t = curl.pastCrease(point) / reach;
        // Falls smoothly from 0.7 of the strength at the crease through 0.35 half-way to 0 at the
        // end. The shadow lies on the table, so its points stay where they are.
        return Painted{point, shadow(0.7f * strength * (1 - t * t * (3 - 2 * t)))};
    });
}

void PageTurn::drawFront(Renderer& renderer, const PageCurl& curl) const {
    const Material material{.texture = print, .blend = replace};
    const auto paint = [&](Vec2 point) {
        // Full light where the paper is flat, down to 0.45 where it stands upright.
        return Painted{curl.seen(point), grey(0.45f + 0.55f * std::cos(curl.turnAt(point)))};
    };
    drawStretch(renderer, curl, {page, -far, 0}, material, paint);
    // The print is drawn up to a quarter turn; from there on `drawBack` shows the other side.
    drawStretch(renderer, curl, {page, 0, quarterTurn * curl.getRadius(), stripsInQuarterTurn}, material,
                paint);
}

void PageTurn::drawFlapShadow(Renderer& renderer, const PageCurl& curl, float strength) const {
    if (!softShadow) return;
    const float blur = 1.1f * curl.getRadius();
    // The shader measures in texture coordinates: a blur of 110 on a page 1000 wide is 0.11. The
    // area below is widened to match, so that the coordinates run from -0.11 to 1.11 and leave
    // room for the soft edge.
    softShadow->setUniform("u_blur", Vec2{blur / page.size.width, blur / page.size.height});

    const Rect area{{-blur, -blur}, {page.size.width + 2 * blur, page.size.height + 2 * blur}};
    const Material material{.programState = softShadow};
    const auto paint = [&](Vec2 point) {
        // It sets in gradually, where the roll's own shadow leaves off.
        const float overhang = -std::cos(curl.turnAt(point));
        // Placed with `under`, not `seen`, because the shadow falls on the table. At full strength
        // its depth is 0 at a quarter turn, 0.3 at 135 degrees and 0.6 at a half turn.
        return Painted{curl.under(point), shadow(0.6f * strength * overhang * overhang)};
    };
    const float quarter = quarterTurn * curl.getRadius();
    drawStretch(renderer, curl, {area, quarter, 2 * quarter, stripsInQuarterTurn}, material, paint);
    drawStretch(renderer, curl, {area, 2 * quarter, far}, material, paint);
}

void PageTurn::drawBack(Renderer& renderer, const PageCurl& curl) const {
    const Material material{.texture = print, .programState = backOfSheet};
    const auto paint = [&](Vec2 point) {
        // Brightest a little short of the top of the roll, where the paper faces the light.
        const float facing = std::cos(curl.turnAt(point) - toRadians(155));
        // About 0.52 at a quarter turn, 1 at 155 degrees and 0.9 on the part that runs back flat.
        return Painted{curl.seen(point), grey(0.42f + 0.58f * facing * facing)};
    };
    const float quarter = quarterTurn * curl.getRadius();
    drawStretch(renderer, curl, {page, quarter, 2 * quarter, stripsInQuarterTurn}, material, paint);
    drawStretch(renderer, curl, {page, 2 * quarter, far}, material, paint);
}

// Draws each strip as a fan of triangles from its first corner. Positions and colours are worked
// out at the corners alone and run straight between them, so a curved stretch needs many strips
// and a flat one needs a single strip.
template <class Painter>
void PageTurn::drawStretch(Renderer& renderer, const PageCurl& curl, const Stretch& stretch,
                           const Material& material, Painter paint) const {
    static constexpr std::uint16_t fan[] = {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 6, 0, 6, 7};
    const auto edge = [&](int strip) {
        // Neighbouring strips work out their shared edge in the same way, so no gap opens between
        // them.
        return std::lerp(stretch.from, stretch.to, static_cast<float>(strip) / stretch.strips);
    };
    for (int strip = 0; strip < stretch.strips; ++strip) {
        const PageCurl::Piece piece = curl.band(stretch.area, edge(strip), edge(strip + 1));
        // A strip that misses the area has no corners, and `count - 2` below would wrap round.
        if (piece.count < 3) continue;

        std::array<Vertex, PageCurl::Piece::mostCorners> vertices;
        std::ranges::transform(piece.corners(), vertices.begin(), [&](Vec2 point) {
            const Painted painted = paint(point);
            // Taken in view space, like the photograph, so a backward turn mirrors the motion but
            // not the print: on a page 1000 wide, page x 1000 reads the photograph at 0.
            const Vec2 texCoord = toView.apply(point) * Vec2{1 / page.size.width, 1 / page.size.height};
            return Vertex{painted.position, texCoord, Pixel::from(painted.color)};
        });
        // Five corners make three triangles and use the first nine indices; the table is long
        // enough for eight corners.
        renderer.drawTriangles(material, {vertices.data(), piece.count}, {fan, 3 * (piece.count - 2)},
                               toView);
    }
}

}  // namespace vantry
