#include "book/support/Book.h"

namespace vantry {
namespace {

/// Where a passer-by of the smoky street was, frame by frame, and whether his walk had played out.
struct Path {
    std::vector<float> x;
    std::vector<bool> standing;

    /// How far each whole walk went. A walk eases in and out, so walks meet where the figure is slowest; the
    /// time marked on the spot after one counts with it.
    std::vector<float> walks() const {
        std::vector<float> speed;
        for (std::size_t frame = 1; frame < x.size(); ++frame)
            speed.push_back(std::abs(x[frame] - x[frame - 1]));
        std::vector<float> walks;
        std::optional<float> start;
        for (std::size_t frame = 1; frame + 1 < speed.size(); ++frame) {
            if (speed[frame] > speed[frame - 1] || speed[frame] >= speed[frame + 1]) continue;
            if (start) walks.push_back(std::abs(x[frame] - *start));
            start = x[frame];
        }
        return walks;
    }
};

TEST(PassersBy, MarkTimeOnTheSpotRatherThanTakeAShortStep) {
    auto book = Book::openAt("chapter2", 24);
    const std::string walkers[] = {"persona1", "persona2", "persona3"};
    std::map<std::string, Path> paths;
    for (int frame = 0; frame < 60 * 60; ++frame) {
        const NodeState scene = book.scene();
        for (const std::string& name : walkers) {
            const NodeState walker = scene.node(name);
            paths[name].x.push_back(walker.x());
            paths[name].standing.push_back(walker.animation(1).empty());
        }
        book.waitFrames(1);
    }

    for (const std::string& name : walkers) {
        SCOPED_TRACE(name);
        const Path& path = paths[name];
        int standing = 0;
        for (std::size_t frame = 1; frame < path.x.size(); ++frame) {
            if (!path.standing[frame - 1] || !path.standing[frame]) continue;
            ++standing;
            EXPECT_EQ(path.x[frame], path.x[frame - 1]) << "frame " << frame;
        }
        EXPECT_GT(standing, 0) << "a short step plays the walk once";
        EXPECT_THAT(path.walks(), AllOf(SizeIs(Ge(3)), Each(Ge(199)))) << "none is shorter than 200 points";
    }
}

}  // namespace
}  // namespace vantry
