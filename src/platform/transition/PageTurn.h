#pragma once

#include "platform/render/Mesh.h"
#include "platform/render/ProgramState.h"
#include "platform/render/Snapshot.h"
#include "platform/scene/Transition.h"
#include "platform/transition/PageCurl.h"

namespace vantry {

/// Peels the old scene off the new one. The old one is photographed once and turns as a printed sheet, so
/// that no frame has to draw two scenes.
class PageTurn : public Transition {
public:
    PageTurn(float seconds, bool backwards);

    void draw(Renderer& renderer, Scene& outgoing, Scene& incoming, float progress) override;

private:
    void prepare(Renderer& renderer, Scene& outgoing);
    void drawUncovered(Renderer& renderer, const PageCurl& curl, Scene& incoming) const;
    void drawRollShadow(Renderer& renderer, const PageCurl& curl, float strength) const;
    void drawFront(Renderer& renderer, const PageCurl& curl) const;
    void drawFlapShadow(Renderer& renderer, const PageCurl& curl, float strength) const;
    void drawBack(Renderer& renderer, const PageCurl& curl) const;

    /// Where a point of the page is drawn, and in what colour.
    struct Painted {
        Vec2 position;
        ColorF color;
    };

    /// A stretch of `area`, measured from the crease, and how many strips make it look smooth.
    struct Stretch {
        Rect area;
        float from = 0;
        float to = 0;
        int strips = 1;
    };

    template <class Painter>
    void drawStretch(Renderer& renderer, const PageCurl& curl, const Stretch& stretch,
                     const Material& material, Painter paint) const;

    bool backwards;
    Rect page;
    /// A backward turn is a forward one in the mirror.
    Transform toView;

    Snapshot snapshot;
    Texture* print = nullptr;
    RefPtr<ProgramState> backOfSheet;
    RefPtr<ProgramState> softShadow;
};

}  // namespace vantry
