#pragma once

#include <string>
#include <vector>

#include "platform/base/Value.h"
#include "platform/input/EventDispatcher.h"
#include "platform/scene/Director.h"

namespace vantry {

/// An empty running scene on simulated time, with fingers to touch it. For tests inside the process.
class Stage {
public:
    static constexpr float frame = 1.0f / 60;

    explicit Stage(Size screen = {640, 480});
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage();

    Scene& scene() const { return *Director::instance().getRunningScene(); }

    /// Adds the node to the scene and hands it back.
    template <class T>
    T* add(T* node) const {
        scene().addChild(node);
        return node;
    }

    void runFrames(int count) const;
    void wait(double seconds) const;

    void down(Vec2 point, int id = 0) const;
    void move(Vec2 point, int id = 0) const;
    void up(Vec2 point, int id = 0) const;
    void cancel(Vec2 point, int id = 0) const;
    void tap(Vec2 point) const;

    /// The journal's entries of one kind so far.
    std::vector<Value> journal(std::string_view kind) const;

private:
    std::vector<Value> entries;
};

std::ostream& operator<<(std::ostream& stream, Vec2 point);
std::ostream& operator<<(std::ostream& stream, Size size);
std::ostream& operator<<(std::ostream& stream, const Rect& box);

}  // namespace vantry
