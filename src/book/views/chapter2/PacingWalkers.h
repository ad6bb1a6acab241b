#pragma once

#include "book/views/ElementView.h"

namespace vantry {

/// A passer-by of the foggy street, who for ever waits, crosses and turns round. It is the skeleton that
/// moves, not the element.
class PacingWalker : public ElementView {
public:
    void onEnter() override;
    /// One cycle, and then the next.
    void startAnimation();

    /// A walk that has begun is finished, but no other begins.
    bool stop = false;

protected:
    /// Distances are in halves of the screen's width.
    struct Gait {
        struct Loop {
            const char* animation = nullptr;
            float speed = 1;
        };
        struct Wait {
            float shortest = 0;
            float range = 0;
        };
        struct Walk {
            float distance = 0;
            float seconds = 0;
        };

        const char* skeleton = nullptr;
        Loop tracks[2];
        Wait wait;
        /// On a tablet; a phone doubles the distance.
        Walk crossing;
        /// Whoever makes an entrance measures each crossing from the element's origin, not from where they
        /// are.
        Walk entrance;
        int firstDirection = 1;

        bool makesEntrance() const { return entrance.seconds > 0; }
    };

    explicit PacingWalker(const Gait& gait) : gait(gait), direction(gait.firstDirection) {}

private:
    Vec2 ahead(float halfScreens) const;
    void cross();
    void turnRound();

    const Gait gait;
    int direction;
};

/// A man who could be taken for Vandrel.
class View_chapter2_P29_fakevandrel : public PacingWalker {
public:
    PLX_SCENE_CLASS(View_chapter2_P29_fakevandrel)
    View_chapter2_P29_fakevandrel()
        : PacingWalker({.skeleton = "spine_chapter2_p29_fakevandrel",
                        .tracks = {{"reposo"}, {"caminar", 1.8f}},
                        .wait = {10, 6},
                        .crossing = {3, 7},
                        .firstDirection = -1}) {}
};
using View_chapter2_P29_fakevandrelReader = Reader<View_chapter2_P29_fakevandrel>;

/// A lady, out of focus.
class View_chapter2_P29_ladyblur : public PacingWalker {
public:
    PLX_SCENE_CLASS(View_chapter2_P29_ladyblur)
    View_chapter2_P29_ladyblur()
        : PacingWalker({.skeleton = "spine_chapter2_p29_ladyblur",
                        .tracks = {{"caminar", 1.8f}, {"reposo"}},
                        .wait = {3, 3},
                        .crossing = {4, 4.6f}}) {}
};
using View_chapter2_P29_ladyblurReader = Reader<View_chapter2_P29_ladyblur>;

/// Someone so near as to be very ("muy") blurred.
class View_chapter2_P29_muyblur1 : public PacingWalker {
public:
    PLX_SCENE_CLASS(View_chapter2_P29_muyblur1)
    View_chapter2_P29_muyblur1()
        : PacingWalker({.skeleton = "spine_chapter2_p29_muyblur1",
                        .tracks = {{"animation"}},
                        .wait = {3, 4},
                        .crossing = {4, 3}}) {}
};
using View_chapter2_P29_muyblur1Reader = Reader<View_chapter2_P29_muyblur1>;

/// A gentleman ("señor"), out of focus.
class View_chapter2_P29_senyorblur : public PacingWalker {
public:
    PLX_SCENE_CLASS(View_chapter2_P29_senyorblur)
    View_chapter2_P29_senyorblur()
        : PacingWalker({.skeleton = "spine_chapter2_p29_senyorblur",
                        .tracks = {{"caminar"}, {"reposo"}},
                        .wait = {4, 3},
                        .crossing = {3, 4}}) {}
};
using View_chapter2_P29_senyorblurReader = Reader<View_chapter2_P29_senyorblur>;

/// A lady ("señora") who walks in as the page opens.
class View_chapter2_P29_senyora1 : public PacingWalker {
public:
    PLX_SCENE_CLASS(View_chapter2_P29_senyora1)
    View_chapter2_P29_senyora1()
        : PacingWalker({.skeleton = "spine_chapter2_p29_senyora1",
                        .tracks = {{"caminar"}, {"reposo"}},
                        .wait = {3, 2},
                        .crossing = {3, 11},
                        .entrance = {2.4f, 8}}) {}
};
using View_chapter2_P29_senyora1Reader = Reader<View_chapter2_P29_senyora1>;

/// Another, whose entrance goes the other way.
class View_chapter2_P29_senyora2 : public PacingWalker {
public:
    PLX_SCENE_CLASS(View_chapter2_P29_senyora2)
    View_chapter2_P29_senyora2()
        : PacingWalker({.skeleton = "spine_chapter2_p29_senyora2",
                        .tracks = {{"caminar", 1.6f}, {"reposo"}},
                        .wait = {4, 3},
                        .crossing = {3, 13},
                        .entrance = {-1.5f, 6}}) {}
};
using View_chapter2_P29_senyora2Reader = Reader<View_chapter2_P29_senyora2>;

}  // namespace vantry
